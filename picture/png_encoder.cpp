#include "picture/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <new>

#include "picture/palette.h"
#include "picture/png_output.h"

namespace {

// The colours of a picture and each pixel's index among them, when there are few enough.
struct IndexedPicture {
    std::vector<BYTE> indices;  // a byte a pixel, rows top-down
    Palette palette;
    bool indexed = false;  // FALSE: more colours than a palette holds
};

// Gives each pixel the index of its colour; FALSE when the picture has more than 256.
bool IndexColours(const RgbImage& image, IndexedPicture& out) {
    const size_t pixels = size_t(image.width) * image.height;
    out.indices.resize(pixels);
    const BYTE* p = image.rgb.data();
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        const int index = out.palette.IndexOf(p);
        if (index < 0) {
            return false;
        }
        out.indices[i] = BYTE(index);
    }
    out.indexed = true;
    return true;
}

// The row filters tried: unfiltered rows, which suit large areas of one colour and irregular
// walls, and libpng's choice for each row, which suits regular patterns such as rings of
// waves. Neither wins on every map, so the smallest setting tries both.
enum class Filters { none, adaptive };

// zlib's best level, since the pictures are kept and shared.
void SetCompression(png_structp png, Filters filters) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   filters == Filters::none ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_set_compression_mem_level(png, MAX_MEM_LEVEL);
}

// Writes the picture through libpng, as a palette image when it was indexed.
BOOL WritePng(const RgbImage& image, const IndexedPicture& indexed, Filters filters,
              std::vector<BYTE>& out) {
    PngOutput output(out);
    if (!output.Ready() || setjmp(png_jmpbuf(output.png))) {
        out.clear();
        return FALSE;
    }
    png_structp png = output.png;
    SetCompression(png, filters);
    const bool palette = indexed.indexed;
    output.WriteHeader(image.width, image.height, palette ? &indexed.palette : nullptr,
                       BitDepthFor(indexed.palette.Count()));
    if (palette) {
        png_set_packing(png);  // a byte an index in the rows, packed to the bit depth
    }
    const BYTE* rows = palette ? indexed.indices.data() : image.rgb.data();
    const size_t stride = size_t(image.width) * (palette ? 1 : 3);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rows + size_t(y) * stride));
    }
    png_write_end(png, output.info);
    return TRUE;
}

}  // namespace

BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& out) {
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
    std::vector<BYTE> adaptive;
    if (!WritePng(image, indexed, Filters::none, out) ||
        !WritePng(image, indexed, Filters::adaptive, adaptive)) {
        out.clear();
        return FALSE;
    }
    if (adaptive.size() < out.size()) {
        out.swap(adaptive);
    }
    return TRUE;
}
