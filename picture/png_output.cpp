#include "picture/png_output.h"

#include <png.h>

#include <array>

#include "picture/encoded_bytes.h"
#include "picture/palette.h"

namespace {

// When memory runs out, appending becomes a libpng error, which jumps back to the writer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    if (!AppendEncodedBytes(*out, data, length)) {
        png_error(png, "out of memory");
    }
}

void NoFlush(png_structp) {}

// Warnings are of no use here.
void IgnoreWarning(png_structp, png_const_charp) {}

// The write and info structures of libpng, released when it goes.
class PngOutput {
public:
    explicit PngOutput(std::vector<BYTE>& out) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
        if (png == nullptr) {
            return;
        }
        info = png_create_info_struct(png);
        png_set_write_fn(png, &out, AppendBytes, NoFlush);
    }
    PngOutput(const PngOutput&) = delete;
    PngOutput& operator=(const PngOutput&) = delete;
    ~PngOutput() { png_destroy_write_struct(&png, &info); }

    // FALSE when libpng had no memory for its structures.
    bool Ready() const { return png != nullptr && info != nullptr; }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

void WriteHeader(const PngOutput& output, int width, int height, const Palette* palette,
                 int bitDepth) {
    if (palette != nullptr) {
        png_set_IHDR(output.png, output.info, png_uint_32(width), png_uint_32(height), bitDepth,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        std::array<png_color, Palette::MAX_COLOURS> colours{};
        for (int i = 0; i < palette->Count(); ++i) {
            const BYTE* c = palette->Colour(i);
            colours[size_t(i)] = png_color{c[0], c[1], c[2]};
        }
        png_set_PLTE(output.png, output.info, colours.data(), palette->Count());
    } else {
        png_set_IHDR(output.png, output.info, png_uint_32(width), png_uint_32(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(output.png, output.info);
}

}  // namespace

bool WritePngFile(int width, int height, const Palette* palette, int bitDepth,
                  const std::vector<BYTE>& stream, std::vector<BYTE>& png) {
    png.clear();
    PngOutput output(png);
    // libpng reports an error by a long jump back here.
    if (!output.Ready() || setjmp(png_jmpbuf(output.png))) {
        png.clear();
        return false;
    }
    WriteHeader(output, width, height, palette, bitDepth);
    png_write_chunk(output.png, reinterpret_cast<png_const_bytep>("IDAT"), stream.data(),
                    stream.size());
    png_write_chunk(output.png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}
