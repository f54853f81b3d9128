#include "picture/png_encoder.h"

#include <gtest/gtest.h>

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
            const int colour = (x / 3 + y * 7) % colours;
            BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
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

    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], c.bitDepth);
    EXPECT_EQ(png[25], c.colourType);
    const RgbImage decoded = ReadPngBytes(png);
    EXPECT_EQ(decoded.width, picture.width);
    EXPECT_EQ(decoded.height, picture.height);
    EXPECT_TRUE(decoded.rgb == picture.rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PngEncodingTest,
    testing::Values(EncodingCase{"One", 1, 3, 1}, EncodingCase{"Two", 2, 3, 1},
                    EncodingCase{"Three", 3, 3, 2}, EncodingCase{"Five", 5, 3, 4},
                    EncodingCase{"Sixteen", 16, 3, 4}, EncodingCase{"Seventeen", 17, 3, 8},
                    EncodingCase{"All256", 256, 3, 8}, EncodingCase{"MoreThanAPalette", 257, 2, 8}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(PngEncoderTest, RefusesAnEmptyPicture) {
    std::vector<BYTE> png{1, 2, 3};
    EXPECT_FALSE(EncodePng(RgbImage{0, 5, {}}, png));
    EXPECT_TRUE(png.empty());
}

}  // namespace
