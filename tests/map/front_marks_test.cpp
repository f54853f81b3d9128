/*
 * Draws direction arrows and block outlines into small white images in memory and compares what
 * comes out, either as text rows or by where the black pixels gather. The images start white and
 * are drawn on only in black, so a pixel is one or the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/front_marks.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);

RgbImage WhiteImage(int width, int height) {
    RgbImage image{width, height, {}};
    image.rgb.assign(size_t(width) * height * 3, 255);
    return image;
}

// One byte of the three is enough, as these pictures hold only pure white, 255, and pure black, 0.
bool IsBlack(const RgbImage& image, int x, int y) {
    return image.rgb[(size_t(y) * image.width + x) * 3] == 0;
}

std::vector<std::string> Rows(const RgbImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            row += IsBlack(image, x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The arrow is 5 pixels square, so in the 7 pixel block starting at 1 it leaves one pixel on each
// side and fills 2 to 6.
TEST(FrontMarks, AnArrowIsCentredInItsBlock) {
    RgbImage image = WhiteImage(9, 9);
    DrawArrow(image, 1, 1, 7, 7, 0, BLACK);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{
                               ".........",
                               ".........",
                               "....#....",
                               "...###...",
                               "..#.#.#..",
                               "....#....",
                               "....#....",
                               ".........",
                               ".........",
                           }));
}

// Each arrow's weight, its head, lies toward its neighbour, in the engine's order.
TEST(FrontMarks, EachArrowPointsTowardItsMove) {
    const POINT moves[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int move = 0; move < 8; ++move) {
        RgbImage image = WhiteImage(14, 14);
        DrawArrow(image, 0, 0, 14, 14, move, BLACK);
        long sumX = 0;
        long sumY = 0;
        long count = 0;
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 14; ++x) {
                if (IsBlack(image, x, y)) {
                    // Doubling keeps the distance from the centre, 6.5, whole: pixel 6 counts -1
                    // and pixel 7 counts 1. A straight arrow's two halves cancel to exactly 0
                    // across its direction.
                    sumX += 2 * x - 13;
                    sumY += 2 * y - 13;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0) << "move " << move;
        auto sign = [](long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
        EXPECT_EQ(sign(sumX), moves[move].x) << "move " << move;
        EXPECT_EQ(sign(sumY), moves[move].y) << "move " << move;
    }
}

TEST(FrontMarks, ABlockTooSmallForAnArrowGetsNone) {
    RgbImage image = WhiteImage(6, 6);
    DrawArrow(image, 0, 0, 6, 6, 3, BLACK);
    EXPECT_EQ(Rows(image), std::vector<std::string>(6, "......"));
    EXPECT_EQ(ArrowSize(14, 20), 2);
}

TEST(FrontMarks, AnOutlineKeepsInsideItsBlockAndOffTheImage) {
    RgbImage image = WhiteImage(6, 5);
    OutlineBlock(image, 1, 1, 4, 4, 1, BLACK);
    // This block spans columns 4 to 7 and rows -2 to 1, so only its left edge and part of its
    // bottom edge land on the image.
    OutlineBlock(image, 4, -2, 4, 4, 1, BLACK);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{
                               "....#.",
                               ".#####",
                               ".#..#.",
                               ".#..#.",
                               ".####.",
                           }));
}

}  // namespace
