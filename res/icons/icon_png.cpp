// korvel-icon-png: writes the program's 32 x 32 icon (korvel.xpm) as a square PNG of another
// size for the icon theme. The picture is pixel art, so it is scaled nearest-neighbour,
// sampling each source pixel at the centre of the target pixel: every size keeps the grey gaps
// between the cells.
//
//   korvel-icon-png SIZE OUT.png
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "picture/png_encoder.h"
#include "picture/rgb_image.h"
#include "platform/core/file.h"

#include "res/korvel.xpm"

namespace {

struct Rgb {
    BYTE r, g, b;
};

// The XPM picture: its pixels as colours, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

// Reads an XPM array whose colours are all given as "c #RRGGBB". False when it is not one.
bool ReadXpm(const char* const* xpm, Picture& picture) {
    int colors = 0;
    int charsPerPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &picture.width, &picture.height, &colors,
                    &charsPerPixel) != 4 ||
        picture.width <= 0 || picture.height <= 0 || charsPerPixel <= 0) {
        return false;
    }
    std::map<std::string, Rgb> palette;
    for (int i = 1; i <= colors; ++i) {
        const std::string line = xpm[i];
        unsigned value = 0;
        if (line.size() < size_t(charsPerPixel) ||
            std::sscanf(line.c_str() + charsPerPixel, " c #%6x", &value) != 1) {
            return false;
        }
        palette[line.substr(0, charsPerPixel)] = {BYTE(value >> 16), BYTE(value >> 8), BYTE(value)};
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = xpm[1 + colors + y];
        if (row.size() != size_t(picture.width * charsPerPixel)) {
            return false;
        }
        for (int x = 0; x < picture.width; ++x) {
            const auto color = palette.find(row.substr(x * charsPerPixel, charsPerPixel));
            if (color == palette.end()) {
                return false;
            }
            picture.pixels.push_back(color->second);
        }
    }
    return true;
}

// The source pixel under the centre of target pixel i of n along a side of the given length.
int SourceIndex(int i, int n, int length) {
    return (2 * i + 1) * length / (2 * n);
}

RgbImage Scale(const Picture& picture, int size) {
    RgbImage scaled{size, size, {}};
    scaled.rgb.reserve(size_t(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        const int sy = SourceIndex(y, size, picture.height);
        for (int x = 0; x < size; ++x) {
            const Rgb& pixel =
                picture.pixels[sy * picture.width + SourceIndex(x, size, picture.width)];
            scaled.rgb.insert(scaled.rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return scaled;
}

// Writes the image as a PNG file; false when it cannot be encoded or written.
bool WritePng(const char* path, const RgbImage& image) {
    std::vector<BYTE> png;
    if (!EncodePng(image, png)) {
        return false;
    }
    try {
        WriteWholeFile(path, png);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size <= 0) {
        std::fprintf(stderr, "usage: korvel-icon-png SIZE OUT.png\n");
        return 1;
    }
    Picture picture;
    if (!ReadXpm(korvel_xpm, picture)) {
        std::fprintf(stderr, "korvel-icon-png: the icon is not an XPM picture it can read\n");
        return 1;
    }
    if (!WritePng(argv[2], Scale(picture, size))) {
        std::fprintf(stderr, "korvel-icon-png: %s: cannot write the picture\n", argv[2]);
        return 1;
    }
    return 0;
}
