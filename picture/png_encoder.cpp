#include "picture/png_encoder.h"

#include <png.h>

#include "picture/encoded_bytes.h"

namespace {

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

}  // namespace

BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& out) {
    out.clear();
    if (image.width <= 0 || image.height <= 0) {
        return FALSE;
    }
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
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = size_t(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(image.rgb.data() + size_t(y) * stride));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return TRUE;
}
