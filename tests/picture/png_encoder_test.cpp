/*
 * Encodes generated pictures with EncodePng, reads bit depth and colour type straight from the PNG
 * header, and decodes the bytes again to compare every pixel. PictureOfColours varies the number
 * of colours, while LaidOutPicture also varies how they are arranged, over a larger picture. The
 * expected depths rest on how many different colours these generators really produce, so a change
 * to their formulas or sizes can shift them.
 */
#include "picture/png_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/png_file.h"

namespace {

// A picture of the given number of colours, each in blocks of a few pixels spread over the
// whole picture, so that every colour appears in several rows and columns.
RgbImage PictureOfColours(int colours) {
    RgbImage image{61, 37, {}};
    image.rgb.resize(size_t(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // x / 3 reaches 20 and y * 7 reaches 252, so the sums take every value from 0 to 272
            // and even 257 colours all appear.
            const int colour = (x / 3 + y * 7) % colours;
            BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
            // Blue alone tells colours 0 to 255 apart. Colour 256 has the red and blue of colour 0
            // and differs only in green: 256 / 7 * 11 = 396, stored as 140.
            p[0] = BYTE(colour * 37);
            p[1] = BYTE(colour / 7 * 11);
            p[2] = BYTE(colour % 256);
        }
    }
    return image;
}

struct EncodingCase {
    const char* name;
    int colours;
    int colourType;  // as the file's header gives it: 3 a palette, 2 RGB
    int bitDepth;
};

class PngEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(PngEncodingTest, DecodesToThePicturesPixelsAtTheSmallestDepthThatHoldsThem) {
    const EncodingCase& c = GetParam();
    const RgbImage picture = PictureOfColours(c.colours);
    std::vector<BYTE> png;
    ASSERT_TRUE(EncodePng(picture, png));

    // The 8-byte signature, the chunk's length and type, and the width and height fill bytes 0 to
    // 23; bit depth and colour type follow.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], c.bitDepth);
    EXPECT_EQ(png[25], c.colourType);
    const RgbImage decoded = ReadPngBytes(png);
    // The sides are checked separately because the pixel bytes alone could match a picture of
    // another shape.
    EXPECT_EQ(decoded.width, picture.width);
    EXPECT_EQ(decoded.height, picture.height);
    EXPECT_TRUE(decoded.rgb == picture.rgb);
}

// A palette picture has 1, 2, 4 or 8 bits a pixel, so 5 colours take 4 and 17 take 8; a 257th
// colour no longer fits a palette and forces RGB.
INSTANTIATE_TEST_SUITE_P(
    Colours, PngEncodingTest,
    testing::Values(EncodingCase{"One", 1, 3, 1}, EncodingCase{"Two", 2, 3, 1},
                    EncodingCase{"Three", 3, 3, 2}, EncodingCase{"Five", 5, 3, 4},
                    EncodingCase{"Sixteen", 16, 3, 4}, EncodingCase{"Seventeen", 17, 3, 8},
                    EncodingCase{"All256", 256, 3, 8}, EncodingCase{"MoreThanAPalette", 257, 2, 8}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// Pictures large enough that the rows are filtered and deflated in several bands, the last one
// short, and that the trial of the row filters takes a sample of them.
enum class Layout { repeatedRows, rings, noise };

// colours 0 stands for more colours than a palette holds.
RgbImage LaidOutPicture(Layout layout, int colours) {
    RgbImage image{150, 97, {}};
    image.rgb.resize(size_t(image.width) * image.height * 3);
    unsigned noise = 12345;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int value = 0;
            switch (layout) {
                case Layout::repeatedRows:  // cells of 7 x 7 pixels, each row of pixels 7 times
                    // The largest value is 21 * 5 + 13 * 3 = 144, so a limit of 200 colours yields
                    // fewer, yet more than 16 and so still depth 8.
                    value = (x / 7) * 5 + (y / 7) * 3;
                    break;
                case Layout::rings:
                    value = std::max(std::abs(x - 40), std::abs(y - 30));
                    break;
                case Layout::noise:
                    // Unsigned arithmetic wraps by definition and the seed is fixed, so each run
                    // gets the same noise; the shift leaves at most 65535, so value is never
                    // negative.
                    noise = noise * 1103515245u + 12345u;
                    value = int(noise >> 16);
                    break;
            }
            BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
            if (colours == 0) {
                // Adding x and y makes pixels within one cell or ring differ, which takes the
                // count well past 256.
                p[0] = BYTE(value * 7 + x);
                p[1] = BYTE(value * 3 + y);
                p[2] = BYTE(value);
            } else {
                const int colour = value % colours;
                p[0] = BYTE(colour * 5);
                // Green alone keeps up to 256 colours apart, so no two colour numbers share a
                // palette entry.
                p[1] = BYTE(255 - colour);
                p[2] = BYTE(colour * 11);
            }
        }
    }
    return image;
}

struct LayoutCase {
    const char* name;
    Layout layout;
    int colours;
    int bitDepth;
};

class PngLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PngLayoutTest, DecodesToThePicturesPixels) {
    const LayoutCase& c = GetParam();
    const RgbImage picture = LaidOutPicture(c.layout, c.colours);
    std::vector<BYTE> png;
    ASSERT_TRUE(EncodePng(picture, png));

    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], c.bitDepth);
    EXPECT_EQ(png[25], c.colours == 0 ? 2 : 3);
    const RgbImage decoded = ReadPngBytes(png);
    EXPECT_EQ(decoded.width, picture.width);
    EXPECT_EQ(decoded.height, picture.height);
    EXPECT_TRUE(decoded.rgb == picture.rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PngLayoutTest,
    testing::Values(LayoutCase{"RepeatedRowsDepth1", Layout::repeatedRows, 2, 1},
                    LayoutCase{"RepeatedRowsDepth2", Layout::repeatedRows, 4, 2},
                    LayoutCase{"RepeatedRowsDepth4", Layout::repeatedRows, 13, 4},
                    LayoutCase{"RepeatedRowsDepth8", Layout::repeatedRows, 200, 8},
                    LayoutCase{"RepeatedRowsRgb", Layout::repeatedRows, 0, 8},
                    LayoutCase{"RingsDepth1", Layout::rings, 2, 1},
                    LayoutCase{"RingsDepth2", Layout::rings, 3, 2},
                    LayoutCase{"RingsDepth4", Layout::rings, 16, 4},
                    LayoutCase{"RingsDepth8", Layout::rings, 90, 8},
                    LayoutCase{"RingsRgb", Layout::rings, 0, 8},
                    LayoutCase{"NoiseDepth1", Layout::noise, 2, 1},
                    LayoutCase{"NoiseDepth2", Layout::noise, 4, 2},
                    LayoutCase{"NoiseDepth4", Layout::noise, 9, 4},
                    LayoutCase{"NoiseDepth8", Layout::noise, 256, 8},
                    LayoutCase{"NoiseRgb", Layout::noise, 0, 8}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(PngEncoderTest, RefusesAnEmptyPicture) {
    // Filled beforehand so that the last check shows the refusal empties the output.
    std::vector<BYTE> png{1, 2, 3};
    EXPECT_FALSE(EncodePng(RgbImage{0, 5, {}}, png));
    EXPECT_TRUE(png.empty());
}

}  // namespace
