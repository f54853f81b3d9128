/*
 * Wraps an already deflated stream in the chunks of a PNG file, so libpng neither filters nor
 * compresses here. WritePngFile makes a PngOutput whose callback appends to the caller's vector,
 * has WriteHeader send what precedes the pixels, then writes the last two chunks itself. From the
 * setjmp on, a libpng error in these steps lands back in WritePngFile, which empties the vector.
 */
#include "picture/png_output.h"

#include <array>

#include "picture/encoded_bytes.h"
#include "picture/palette.h"
#include "picture/picture_libraries.h"

namespace {

// When memory runs out, appending becomes a libpng error, which jumps back to the writer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    const PngFunctions& lib = *Png();
    auto* out = static_cast<std::vector<BYTE>*>(lib.png_get_io_ptr(png));
    if (!AppendEncodedBytes(*out, data, length)) {
        lib.png_error(png, "out of memory");
    }
}

// The vector needs no flushing, but a null function would make libpng use its own, which takes the
// io pointer for a FILE.
void NoFlush(png_structp) {}

// Warnings are of no use here.
void IgnoreWarning(png_structp, png_const_charp) {}

// The write and info structures of libpng, released when it goes.
class PngOutput {
public:
    PngOutput(const PngFunctions& lib, std::vector<BYTE>& out) : m_lib(lib) {
        png = lib.png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
        if (png == nullptr) {
            return;
        }
        info = lib.png_create_info_struct(png);
        lib.png_set_write_fn(png, &out, AppendBytes, NoFlush);
    }
    PngOutput(const PngOutput&) = delete;
    PngOutput& operator=(const PngOutput&) = delete;
    // Also runs when only some structures were made: libpng skips a null one.
    ~PngOutput() { m_lib.png_destroy_write_struct(&png, &info); }

    // FALSE when libpng had no memory for its structures.
    bool Ready() const { return png != nullptr && info != nullptr; }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    const PngFunctions& m_lib;
};

void WriteHeader(const PngFunctions& lib, const PngOutput& output, int width, int height,
                 const Palette* palette, int bitDepth) {
    if (palette != nullptr) {
        lib.png_set_IHDR(output.png, output.info, png_uint_32(width), png_uint_32(height), bitDepth,
                         PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
        // A libpng error jumps past this function's locals, so they must have no destructor to
        // run, as a vector would. libpng copies the colours, so the array may end before
        // png_write_info.
        std::array<png_color, Palette::MAX_COLOURS> colours{};
        for (int i = 0; i < palette->Count(); ++i) {
            const BYTE* c = palette->Colour(i);
            colours[size_t(i)] = png_color{c[0], c[1], c[2]};
        }
        // The count must fit the depth set above: at bit depth 4, 16 colours pass and 17 are an
        // error.
        lib.png_set_PLTE(output.png, output.info, colours.data(), palette->Count());
    } else {
        lib.png_set_IHDR(output.png, output.info, png_uint_32(width), png_uint_32(height), 8,
                         PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
    }
    lib.png_write_info(output.png, output.info);
}

}  // namespace

bool WritePngFile(int width, int height, const Palette* palette, int bitDepth,
                  const std::vector<BYTE>& stream, std::vector<BYTE>& png) {
    png.clear();
    const PngFunctions* lib = Png();
    if (lib == nullptr) {
        return false;
    }
    // Made before the setjmp, so that both ways out release the structures.
    PngOutput output(*lib, png);
    // libpng reports an error by a long jump back here (png_jmpbuf, through the table).
    if (!output.Ready() || setjmp(*lib->png_set_longjmp_fn(output.png, longjmp, sizeof(jmp_buf)))) {
        png.clear();
        return false;
    }
    WriteHeader(*lib, output, width, height, palette, bitDepth);
    lib->png_write_chunk(output.png, reinterpret_cast<png_const_bytep>("IDAT"), stream.data(),
                         stream.size());
    // png_write_end would fail here, since libpng has been given no rows of its own.
    lib->png_write_chunk(output.png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}
