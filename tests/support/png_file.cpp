/*
 * Decodes PNG data through libpng's simplified API: each reader begins the read from its source,
 * and FinishRead converts the pixels and throws libpng's message on failure.
 */
#include "tests/support/png_file.h"

#include <png.h>

#include <stdexcept>

namespace {

// Finishes a read begun by libpng's simplified reader; what names the source in a failure.
RgbImage FinishRead(png_image& png, const std::string& what) {
    // Set between begin and finish: begin stores the file's own format here, and PNG_IMAGE_SIZE
    // below depends on the field.
    png.format = PNG_FORMAT_RGB;
    RgbImage image;
    image.width = int(png.width);
    image.height = int(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
        throw std::runtime_error(what + ": " + png.message);
    }
    return image;
}

}  // namespace

RgbImage ReadPngFile(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        throw std::runtime_error(path + ": " + png.message);
    }
    return FinishRead(png, path);
}

RgbImage ReadPngBytes(const std::vector<BYTE>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        throw std::runtime_error(std::string("PNG in memory: ") + png.message);
    }
    return FinishRead(png, "PNG in memory");
}

COLORREF PixelAt(const RgbImage& image, int x, int y) {
    // Three bytes a pixel without row padding: at width 10, pixel (2,1) starts at byte 36. The
    // point must lie within the picture.
    const BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    return RGB(p[0], p[1], p[2]);
}
