#include "picture/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <new>

#include "picture/encoded_bytes.h"

namespace {

constexpr int MAX_PALETTE = 256;

// libpng's output function. When memory runs out it becomes a libpng error, which jumps back
// to the encoder.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    if (!AppendEncodedBytes(*out, data, length)) {
        png_error(png, "out of memory");
    }
}

void NoFlush(png_structp) {}

// libpng reports errors by a long jump back to the encoder; warnings are of no use here.
void IgnoreWarning(png_structp, png_const_charp) {}

// The colours of a picture and each pixel's index among them, when there are few enough.
struct IndexedPicture {
    std::vector<BYTE> indices;  // a byte a pixel, rows top-down
    std::array<png_color, MAX_PALETTE> palette{};
    int colours = 0;  // 0: not indexed
};

// Gives each pixel the index of its colour in the order the colours first appear; false when
// the picture has more than 256. Neighbouring pixels mostly share a colour, so the last one is
// looked at first; the others are found in a small open-addressed table.
bool IndexColours(const RgbImage& image, IndexedPicture& out) {
    constexpr uint32_t SLOTS = 1024;  // a power of two, four times the most colours kept
    constexpr uint32_t EMPTY = 0xFFFFFFFF;
    std::array<uint32_t, SLOTS> keys;
    std::array<BYTE, SLOTS> values{};
    keys.fill(EMPTY);

    const size_t pixels = size_t(image.width) * image.height;
    out.indices.resize(pixels);
    uint32_t lastKey = EMPTY;
    BYTE lastIndex = 0;
    const BYTE* p = image.rgb.data();
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        const uint32_t key = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        if (key != lastKey) {
            uint32_t slot = (key * 2654435761u) >> 22;  // the top 10 bits of a Fibonacci hash
            while (keys[slot] != key && keys[slot] != EMPTY) {
                slot = (slot + 1) & (SLOTS - 1);
            }
            if (keys[slot] == EMPTY) {
                if (out.colours == MAX_PALETTE) {
                    return false;
                }
                keys[slot] = key;
                values[slot] = BYTE(out.colours);
                out.palette[size_t(out.colours)] = png_color{p[0], p[1], p[2]};
                ++out.colours;
            }
            lastKey = key;
            lastIndex = values[slot];
        }
        out.indices[i] = lastIndex;
    }
    return true;
}

// The fewest bits a pixel that tell the colours apart.
int BitDepthFor(int colours) {
    if (colours <= 2) {
        return 1;
    }
    if (colours <= 4) {
        return 2;
    }
    return colours <= 16 ? 4 : 8;
}

// The row filters tried: unfiltered rows, which suit large areas of one colour and irregular
// walls, and libpng's choice for each row, which suits regular patterns such as rings of
// waves. Neither wins on every map, so the smallest setting tries both.
enum class Filters { none, adaptive };

// The fast setting matches runs only, at a low level, which costs a fraction of a full search.
void SetCompression(png_structp png, Filters filters, PngCompression compression) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   filters == Filters::none ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
    if (compression == PngCompression::fast) {
        png_set_compression_level(png, 1);
        png_set_compression_strategy(png, Z_RLE);
    } else {
        png_set_compression_level(png, Z_BEST_COMPRESSION);
        png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
        png_set_compression_mem_level(png, MAX_MEM_LEVEL);
    }
}

// Writes the picture through libpng, as a palette image when it was indexed.
BOOL WritePng(const RgbImage& image, const IndexedPicture& indexed, Filters filters,
              PngCompression compression, std::vector<BYTE>& out) {
    const bool palette = indexed.colours > 0;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (png == nullptr) {
        return FALSE;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return FALSE;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    SetCompression(png, filters, compression);
    if (palette) {
        png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height),
                     BitDepthFor(indexed.colours), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, indexed.palette.data(), indexed.colours);
    } else {
        png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    if (palette) {
        png_set_packing(png);  // a byte an index in the rows, packed to the bit depth
    }
    const BYTE* rows = palette ? indexed.indices.data() : image.rgb.data();
    const size_t stride = size_t(image.width) * (palette ? 1 : 3);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rows + size_t(y) * stride));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return TRUE;
}

}  // namespace

BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& out, PngCompression compression) {
    out.clear();
    if (image.width <= 0 || image.height <= 0) {
        return FALSE;
    }
    IndexedPicture indexed;
    try {
        if (!IndexColours(image, indexed)) {
            indexed = IndexedPicture{};  // more colours than a palette holds: RGB
        }
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    if (compression == PngCompression::fast) {
        return WritePng(image, indexed, Filters::none, compression, out);
    }
    std::vector<BYTE> adaptive;
    if (!WritePng(image, indexed, Filters::none, compression, out) ||
        !WritePng(image, indexed, Filters::adaptive, compression, adaptive)) {
        out.clear();
        return FALSE;
    }
    if (adaptive.size() < out.size()) {
        out.swap(adaptive);
    }
    return TRUE;
}
