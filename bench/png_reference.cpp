/*
 * Reduces an RGB picture to a palette with one index byte a pixel, then has libpng write that as a
 * PNG into a byte vector. IndexPicture must have returned true before WriteReferencePng is called,
 * as the writer takes size, palette and indices from the structure without checking them.
 */
#include "bench/png_reference.h"

#include <png.h>
#include <zlib.h>

#include <stdexcept>

bool IndexPicture(const RgbImage& image, ReferencePicture& out) {
    out.width = image.width;
    out.height = image.height;
    out.palette.Clear();
    out.indices.resize(size_t(image.width) * image.height);
    for (size_t i = 0; i < out.indices.size(); ++i) {
        const int index = out.palette.IndexOf(image.rgb.data() + i * 3);
        // A false return leaves out with the new size but only the indices before the failing
        // pixel, so the caller must drop it.
        if (index < 0) {
            return false;
        }
        out.indices[i] = BYTE(index);
    }
    return true;
}

namespace {

// libpng calls this many times for one file, handing back the vector given to png_set_write_fn as
// its io pointer.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// With a null flush callback libpng would use its default, which takes the io pointer for a FILE.
void NoFlush(png_structp) {}

}  // namespace

std::vector<BYTE> WriteReferencePng(const ReferencePicture& picture) {
    std::vector<BYTE> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    // An error in a later libpng call jumps back here with a nonzero value, so one branch frees
    // both structures and throws for all of them.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed");
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
    const int colours = picture.palette.Count();
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height),
                 BitDepthFor(colours), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[Palette::MAX_COLOURS];
    for (int i = 0; i < colours; ++i) {
        const BYTE* c = picture.palette.Colour(i);
        palette[i] = png_color{c[0], c[1], c[2]};
    }
    png_set_PLTE(png, info, palette, colours);
    png_write_info(png, info);
    png_set_packing(png);  // a byte an index in the rows, packed to the bit depth
    for (int y = 0; y < picture.height; ++y) {
        png_write_row(png, picture.indices.data() + size_t(y) * picture.width);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}
