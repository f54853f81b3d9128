/*
 * Feeds one PngFrameEncoder a run of frames, each painted over the one before, and checks that
 * every PNG decodes to the full frame, with the colour type and bit depth expected for that step.
 * The order of the steps matters, since colours left by earlier ones count towards later ones.
 * Paint alters the frame, and the same rectangles then go to Encode as the changed area. Separate
 * tests cover a change of size and an empty frame.
 */
#include "picture/png_frame_encoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/png_file.h"

namespace {

constexpr int WIDTH = 70;
constexpr int HEIGHT = 300;  // rows enough for several bands at every bit depth

// Right and bottom are exclusive, and the rectangle must lie inside the image because nothing is
// clipped here.
void Paint(RgbImage& image, const RECT& rc, const std::function<COLORREF(int, int)>& colourAt) {
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const COLORREF c = colourAt(x, y);
            BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
            p[0] = GetRValue(c);
            p[1] = GetGValue(c);
            p[2] = GetBValue(c);
        }
    }
}

COLORREF Grey(int level) {
    return RGB(level, level, level);
}

// One frame of a sequence: what is painted over the frame before, and the header it must get.
struct FrameStep {
    const char* what;
    // Also handed to Encode, so it must cover every pixel that colourAt alters.
    std::vector<RECT> changed;
    std::function<COLORREF(int, int)> colourAt;  // painted over the changed rectangles
    int colourType;                              // 3 a palette, 2 RGB
    int bitDepth;
};

const RECT WHOLE{0, 0, WIDTH, HEIGHT};

// A run's frames as they come: a few colours at first, a new one now and then in a few small
// places, so that the palette grows through every bit depth; then colours enough to outgrow a
// palette, in one frame and over several.
std::vector<FrameStep> Steps() {
    // The colours present in the frame decide the depth: 2, then 3, 4, 4 + 8 = 12, and 12 + 188 =
    // 200. Replacing the 188 by 60 leaves 72 in the frame, but 200 + 60 = 260 with the replaced
    // ones, so a palette that only grew would overflow. The last step returns to 3 colours and
    // depth 2.
    return {
        {"two colours", {WHOLE}, [](int x, int) { return x < 35 ? Grey(0) : Grey(255); }, 3, 1},
        {"nothing changes", {}, nullptr, 3, 1},
        {"a third colour in two places far apart",
         {RECT{3, 5, 9, 8}, RECT{60, 280, 66, 290}},
         [](int, int) { return RGB(255, 0, 255); },
         3,
         2},
        {"a fourth colour inside the rectangle only in part",
         {RECT{10, 100, 30, 140}},
         [](int x, int) { return x < 20 ? Grey(0) : RGB(0, 0, 255); },
         3,
         2},
        {"colours five to twelve across a band's edge",
         {RECT{0, 120, WIDTH, 180}},
         [](int x, int) { return Grey(10 + x % 8); },
         3,
         4},
        {"colours up to 200, one a row",
         {RECT{40, 0, 41, HEIGHT}},
         [](int, int y) { return Grey(20 + y % 188); },
         3,
         8},
        {"a changed rectangle that changes nothing",
         {RECT{0, 0, WIDTH, 10}},
         [](int x, int) { return x < 35 ? Grey(0) : Grey(255); },
         3,
         8},
        {"60 new colours in place of the 188 outgrow the palette, not the frame",
         {RECT{40, 0, 41, HEIGHT}},
         [](int, int y) { return RGB(200, y % 60, 0); },
         3,
         8},
        {"more than a palette holds in one frame",
         {WHOLE},
         [](int x, int y) { return RGB(x, y % 256, 7); },
         2,
         8},
        {"an RGB frame changed in part",
         {RECT{5, 5, 6, 6}},
         [](int, int) { return RGB(1, 2, 3); },
         2,
         8},
        {"back to three colours",
         {WHOLE},
         [](int x, int y) { return (x + y) % 3 == 0 ? Grey(1) : (x % 2 ? Grey(2) : Grey(3)); },
         3,
         2},
    };
}

TEST(PngFrameEncoderTest, EveryFrameOfASequenceDecodesToItsPixelsAtTheDepthOfItsColours) {
    // Shared by all steps: a new encoder for each would never have a previous frame to build on.
    PngFrameEncoder encoder;
    RgbImage frame{WIDTH, HEIGHT, std::vector<BYTE>(size_t(WIDTH) * HEIGHT * 3)};
    for (const FrameStep& step : Steps()) {
        SCOPED_TRACE(step.what);
        // Without a painter the frame stays as it was, and the encoder must still give a complete
        // picture.
        if (step.colourAt) {
            for (const RECT& rc : step.changed) {
                Paint(frame, rc, step.colourAt);
            }
        }
        std::vector<BYTE> png;
        ASSERT_TRUE(encoder.Encode(frame, step.changed, png));
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png[24], step.bitDepth);
        EXPECT_EQ(png[25], step.colourType);
        const RgbImage decoded = ReadPngBytes(png);
        ASSERT_EQ(decoded.width, WIDTH);
        ASSERT_EQ(decoded.height, HEIGHT);
        EXPECT_TRUE(decoded.rgb == frame.rgb);
    }
}

TEST(PngFrameEncoderTest, AFrameOfAnotherSizeIsTakenWhole) {
    PngFrameEncoder encoder;
    RgbImage big{WIDTH, HEIGHT, std::vector<BYTE>(size_t(WIDTH) * HEIGHT * 3, 9)};
    std::vector<BYTE> png;
    ASSERT_TRUE(encoder.Encode(big, {WHOLE}, png));

    RgbImage small{13, 7, {}};
    small.rgb.resize(size_t(small.width) * small.height * 3);
    // x * 7 + y gives each of the 91 pixels its own grey, 0 to 90, so a misplaced pixel shows.
    Paint(small, RECT{0, 0, 13, 7}, [](int x, int y) { return Grey(x * 7 + y); });
    // No rectangle is reported, so only the new size tells the encoder to read everything.
    ASSERT_TRUE(encoder.Encode(small, {}, png));
    EXPECT_TRUE(ReadPngBytes(png).rgb == small.rgb);
}

TEST(PngFrameEncoderTest, RefusesAnEmptyFrame) {
    PngFrameEncoder encoder;
    std::vector<BYTE> png{1, 2, 3};
    EXPECT_FALSE(encoder.Encode(RgbImage{0, 5, {}}, {}, png));
    EXPECT_TRUE(png.empty());
}

}  // namespace
