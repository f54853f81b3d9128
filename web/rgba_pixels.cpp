/*
 * Widens three-byte pixels to four, each fully opaque.
 */
#include "web/rgba_pixels.h"

std::vector<BYTE> ToRgba(const RgbImage& image) {
    std::vector<BYTE> rgba(size_t(image.width) * image.height * 4);
    // Pixel 2 is read from i = 6 and written from j = 8.
    for (size_t i = 0, j = 0; i < image.rgb.size(); i += 3, j += 4) {
        rgba[j] = image.rgb[i];
        rgba[j + 1] = image.rgb[i + 1];
        rgba[j + 2] = image.rgb[i + 2];
        rgba[j + 3] = 255;
    }
    return rgba;
}
