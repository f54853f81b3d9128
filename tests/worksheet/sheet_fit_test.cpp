#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "worksheet/sheet_fit.h"

namespace {

struct FitCase {
    const char* name;
    int cols, rows;
    bool fits;
    bool across;
    double cell;  // millimetres, when it fits
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetFit : public testing::TestWithParam<FitCase> {};

// A map that fits lies on the page within the margins, between the head and the foot, centred
// across, with cells of 8 mm at least; one that does not fit has no place.
TEST_P(SheetFit, PlacesTheMapWithinThePage) {
    const FitCase& c = GetParam();
    const std::optional<SheetPlacement> at = PlaceOnSheet(c.cols, c.rows);
    ASSERT_EQ(at.has_value(), c.fits);
    if (!at) {
        return;
    }
    EXPECT_EQ(at->across, c.across);
    EXPECT_EQ(at->pageWidth > at->pageHeight, c.across);
    EXPECT_NEAR(at->cell, c.cell, 1e-9);
    EXPECT_GE(at->cell, SHEET_MIN_CELL);
    EXPECT_GE(at->left, SHEET_MARGIN);
    EXPECT_NEAR(at->left * 2 + c.cols * at->cell, at->pageWidth, 1e-9);
    EXPECT_EQ(at->top, SHEET_MARGIN + SHEET_HEAD);
    EXPECT_LE(at->top + c.rows * at->cell + SHEET_FOOT, at->pageHeight - SHEET_MARGIN + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, SheetFit,
    testing::Values(FitCase{"SmallMapAtTheLargestCells", 5, 5, true, false, SHEET_MAX_CELL},
                    FitCase{"SetMazeUpright", 15, 11, true, false, 186.0 / 15},
                    FitCase{"LargestUpright", 23, 25, true, false, 186.0 / 23},
                    FitCase{"WideMapAcross", 30, 12, true, true, 273.0 / 30},
                    FitCase{"LargestAcross", 34, 14, true, true, 273.0 / 34},
                    FitCase{"ACellTooWideAcross", 35, 14, false, false, 0},
                    FitCase{"ARowTooTallUpright", 23, 26, false, false, 0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The largest sizes fit and a cell more each way does not, and the refusal names them.
TEST(SheetFit, LargestSizesFitAndTheRefusalNamesThem) {
    for (const bool across : {false, true}) {
        const SIZE largest = LargestOnSheet(across);
        EXPECT_TRUE(PlaceOnSheet(largest.cx, largest.cy).has_value());
        EXPECT_FALSE(PlaceOnSheet(largest.cx + 1, largest.cy).has_value());
        EXPECT_FALSE(PlaceOnSheet(largest.cx, largest.cy + 1).has_value());
    }
    EXPECT_EQ(SheetRefusal(40, 30, [](const char* source) { return std::string(source); }),
              "a map of 40x30 cells does not fit on an A4 worksheet with cells of 8 mm: it takes "
              "at most 23x25 upright or 34x14 across");
}

}  // namespace
