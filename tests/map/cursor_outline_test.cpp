// The keyboard cursor's outline as the faces draw it: a black frame round the cell's block and a
// white one round that, a bitmap pixel each at every zoom, the block itself left alone and the
// picture's edge cutting the frames; and the least scroll that brings a part into sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "map/cursor_outline.h"
#include "map/map_colors.h"
#include "map/map_view.h"

namespace {

struct OutlineCase {
    const char* name;
    int cols, rows, pitch, gap, scale;
    POINT cell;
};

class CursorOutlineTest : public testing::TestWithParam<OutlineCase> {};

bool Inside(LONG x, LONG y, const RECT& rc) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// Every pixel of the picture, painted by the strips in order over a colour no strip has, is black
// on the ring of scale pixels round the block, white on the next ring out, and untouched elsewhere.
TEST_P(CursorOutlineTest, FramesTheBlockBlackInsideWhite) {
    const OutlineCase& c = GetParam();
    const CellLayout layout{nullptr, c.cols, c.rows, c.pitch, c.pitch, c.gap, c.gap};
    const MapView view{c.scale, false, false};
    const SIZE size = ViewSize(view, layout);
    constexpr COLORREF UNTOUCHED = RGB(1, 2, 3);
    std::vector<COLORREF> picture(size_t(size.cx) * size.cy, UNTOUCHED);
    for (const OutlineStrip& strip : CursorOutline(layout, view, c.cell)) {
        ASSERT_LE(0, strip.rect.left);
        ASSERT_LE(0, strip.rect.top);
        ASSERT_LE(strip.rect.right, size.cx);
        ASSERT_LE(strip.rect.bottom, size.cy);
        for (LONG y = strip.rect.top; y < strip.rect.bottom; ++y) {
            for (LONG x = strip.rect.left; x < strip.rect.right; ++x) {
                picture[size_t(y) * size.cx + x] = strip.color;
            }
        }
    }
    const LONG s = c.scale;
    const RECT block{c.cell.x * c.pitch * s, c.cell.y * c.pitch * s,
                     (c.cell.x * c.pitch + c.pitch - c.gap) * s,
                     (c.cell.y * c.pitch + c.pitch - c.gap) * s};
    const RECT black{block.left - s, block.top - s, block.right + s, block.bottom + s};
    const RECT white{block.left - 2 * s, block.top - 2 * s, block.right + 2 * s,
                     block.bottom + 2 * s};
    RECT covered{size.cx, size.cy, 0, 0};
    for (LONG y = 0; y < size.cy; ++y) {
        for (LONG x = 0; x < size.cx; ++x) {
            COLORREF expected = UNTOUCHED;
            if (Inside(x, y, black) && !Inside(x, y, block)) {
                expected = RGB(0, 0, 0);
            } else if (Inside(x, y, white) && !Inside(x, y, black)) {
                expected = RGB(255, 255, 255);
            }
            ASSERT_EQ(picture[size_t(y) * size.cx + x], expected) << x << "," << y;
            if (expected != UNTOUCHED) {
                covered = RECT{std::min(covered.left, x), std::min(covered.top, y),
                               std::max(covered.right, x + 1), std::max(covered.bottom, y + 1)};
            }
        }
    }
    const RECT bounds = CursorOutlineBounds(layout, view, c.cell);
    EXPECT_EQ(bounds.left, covered.left);
    EXPECT_EQ(bounds.top, covered.top);
    EXPECT_EQ(bounds.right, covered.right);
    EXPECT_EQ(bounds.bottom, covered.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CursorOutlineTest,
    testing::Values(OutlineCase{"DefaultPitch", 8, 6, 8, 1, 1, {3, 2}},
                    OutlineCase{"Zoomed", 8, 6, 8, 1, 3, {3, 2}},
                    OutlineCase{"NoGapAtTheLastInteriorCell", 7, 5, 5, 0, 2, {5, 3}},
                    OutlineCase{"OnePixelCellsCutByThePicturesEdge", 4, 4, 1, 0, 1, {1, 1}},
                    OutlineCase{"WideGapsZoomed", 6, 6, 9, 3, 4, {1, 4}}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

double Luminance(COLORREF c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) +
           0.0722 * linear(GetBValue(c));
}

double Contrast(COLORREF a, COLORREF b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whatever a cell shows, in either table, one of the outline's frames stands out against it.
TEST(CursorOutlineColours, OneFrameHasThreeToOneAgainstEveryCellColour) {
    for (const MapColors* colors : {&BitmapColors(), &ReadableColors()}) {
        for (int code = 0; code < 256; ++code) {
            const COLORREF cell = colors->code[code];
            EXPECT_GE(
                std::max(Contrast(cell, CURSOR_INNER_COLOR), Contrast(cell, CURSOR_OUTER_COLOR)),
                3.0)
                << code;
        }
    }
}

struct ShowCase {
    const char* name;
    RECT part;
    RECT sight;
    POINT expected;
};

class ScrollToShowTest : public testing::TestWithParam<ShowCase> {};

// In a picture of 400 x 300.
TEST_P(ScrollToShowTest, MovesTheLeastWithinThePicture) {
    const ShowCase& c = GetParam();
    const POINT to = ScrollToShow(c.part, c.sight, SIZE{400, 300});
    EXPECT_EQ(to.x, c.expected.x);
    EXPECT_EQ(to.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollToShowTest,
    testing::Values(
        ShowCase{"InSightStays", {20, 30, 40, 50}, {10, 20, 110, 120}, {10, 20}},
        ShowCase{"RightAndBelowComeToTheEdges", {130, 150, 140, 170}, {10, 20, 110, 120}, {40, 70}},
        ShowCase{"LeftAndAboveComeToTheStart", {2, 5, 12, 15}, {10, 20, 110, 120}, {2, 5}},
        ShowCase{
            "WiderThanTheSightComesToItsStart", {50, 60, 250, 70}, {100, 0, 200, 100}, {50, 0}},
        ShowCase{"KeptWithinThePicture", {390, 290, 410, 310}, {0, 0, 100, 100}, {300, 200}}),
    [](const testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

}  // namespace
