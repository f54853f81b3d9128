// The printed page of a map: the title at the top, the map as large as the page allows below
// it, centred across, the legend of the window's colours under the map, and the wave numbers
// exactly where a cell comes out 4 mm or more each way, on a table of maps and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/map_colors.h"
#include "wave/cell_codes.h"
#include "worksheet/print_layout.h"
#include "worksheet/sheet_texts.h"

namespace {

struct PrintLayoutCase {
    const char* name;
    int cols, rows, cellWidth, cellHeight, gap;
    double pageWidth, pageHeight;  // the printable area, millimetres
    bool readable;
    bool numbers;
    double cellWidthMm, cellHeightMm;
};

void PrintTo(const PrintLayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Marks each text as translated, so that the page is seen to show the translations.
std::string Translated(const char* source) {
    return std::string("<") + source + ">";
}

class PrintLayoutTest : public testing::TestWithParam<PrintLayoutCase> {};

TEST_P(PrintLayoutTest, LaysOutTheTitleTheMapAndTheLegend) {
    const PrintLayoutCase& c = GetParam();
    const std::vector<BYTE> codes(size_t(c.cols) * c.rows, CELL_FREE);
    const CellLayout cells{codes.data(), c.cols, c.rows, c.cellWidth, c.cellHeight, c.gap, c.gap};
    const MapColors& colors = c.readable ? ReadableColors() : BitmapColors();
    const PrintLayout layout =
        LayOutPrint(cells, c.pageWidth, c.pageHeight, colors, "maze.map", Translated);
    const SheetPage& page = layout.page;
    EXPECT_EQ(page.width, c.pageWidth);
    EXPECT_EQ(page.height, c.pageHeight);

    // The title first, from the left edge, above the map, at most the page wide.
    ASSERT_FALSE(page.texts.empty());
    const SheetText& title = page.texts.front();
    EXPECT_EQ(title.text, "maze.map");
    EXPECT_EQ(title.anchor, TextAnchor::BaselineLeft);
    EXPECT_EQ(title.x, 0);
    EXPECT_GT(title.y, 0);
    EXPECT_LT(title.y + 2, layout.mapTop);
    EXPECT_LE(title.maxWidth, c.pageWidth);

    // The map: its picture's proportions, centred across, the cells of the table.
    EXPECT_NEAR(layout.mapWidth / layout.mapHeight,
                double(c.cols * c.cellWidth) / (c.rows * c.cellHeight), 1e-9);
    EXPECT_NEAR(layout.mapLeft * 2 + layout.mapWidth, c.pageWidth, 1e-9);
    EXPECT_GE(layout.mapLeft, -1e-9);
    EXPECT_NEAR(layout.cellWidth, c.cellWidthMm, 1e-6);
    EXPECT_NEAR(layout.cellHeight, c.cellHeightMm, 1e-6);
    EXPECT_NEAR(layout.cellWidth * c.cols, layout.mapWidth, 1e-9);
    EXPECT_NEAR(layout.cellHeight * c.rows, layout.mapHeight, 1e-9);

    // The legend: six squares, each framed in the gaps' colour, with their texts translated,
    // all below the map and on the page, the last row at its foot when the map fills the page
    // down, else the map as wide as the page.
    const std::vector<std::string> texts{"<Wall>",          "<Free cell>",
                                         "<Start point S>", "<End point E, where the waves start>",
                                         "<Wave number>",   "<Path>"};
    const std::vector<COLORREF> swatches{colors.code[CELL_WALL],  colors.code[CELL_FREE],
                                         colors.code[CELL_START], colors.code[CELL_END],
                                         colors.code[1],          colors.path};
    ASSERT_EQ(page.boxes.size(), 2 * swatches.size());
    double bottom = 0;
    for (size_t i = 0; i < swatches.size(); ++i) {
        const SheetBox& frame = page.boxes[2 * i];
        const SheetBox& square = page.boxes[2 * i + 1];
        EXPECT_EQ(frame.color, colors.gap);
        EXPECT_EQ(square.color, swatches[i]);
        EXPECT_GE(frame.top, layout.mapTop + layout.mapHeight + 2);
        EXPECT_GE(frame.left, 0);
        EXPECT_LE(frame.left + frame.width, c.pageWidth);
        bottom = std::max(bottom, frame.top + frame.height);
    }
    EXPECT_LE(bottom, c.pageHeight + 1e-9);
    EXPECT_TRUE(std::abs(bottom - c.pageHeight) < 1e-6 ||
                std::abs(layout.mapWidth - c.pageWidth) < 1e-6);
    for (const std::string& text : texts) {
        EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(), [&](const SheetText& each) {
            return each.text == text;
        })) << text;
    }

    // Numbers where a cell is 4 mm or more each way, in a picture at a scale that shows them.
    EXPECT_EQ(layout.numbers, c.numbers);
    EXPECT_EQ(layout.numbers,
              std::min(layout.cellWidth, layout.cellHeight) >= PRINT_NUMBERS_MIN_CELL);
    const MapView window{.scale = 8, .readable = c.readable, .numbers = !c.numbers, .front = true};
    const MapView printed = PrintedView(window, layout);
    EXPECT_EQ(printed.readable, c.readable);
    EXPECT_FALSE(printed.front);
    EXPECT_EQ(ShowsNumbers(printed, cells), c.numbers);
    EXPECT_TRUE(ViewFits(printed, cells));
    if (c.numbers) {
        EXPECT_GE(std::min(c.cellWidth - c.gap, c.cellHeight - c.gap) * printed.scale,
                  PRINT_LABEL_BLOCK);
    } else {
        EXPECT_EQ(printed.scale, 1);
    }
}

// A4 with margins of 5 mm (200 x 287), A5 (138 x 200) and Letter across (269 x 206): the map's
// room is the page less 28 mm for the title and the legend.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintLayoutTest,
    testing::Values(
        PrintLayoutCase{"CellsOf4mmAcrossA4", 50, 50, 8, 8, 1, 200, 287, false, true, 4, 4},
        PrintLayoutCase{"CellsJustUnder4mmAcrossA4", 51, 51, 8, 8, 1, 200, 287, false, false,
                        200.0 / 51, 200.0 / 51},
        PrintLayoutCase{"CellsOf4mmDownA5", 20, 43, 8, 8, 1, 138, 200, true, true, 4, 4},
        PrintLayoutCase{"CellsJustUnder4mmDownA5", 20, 44, 8, 8, 1, 138, 200, true, false,
                        172.0 / 44, 172.0 / 44},
        PrintLayoutCase{"OblongCellsTooLowOnA4", 30, 30, 16, 6, 1, 200, 287, false, false,
                        200.0 / 30, 200.0 / 30 * 6 / 16},
        PrintLayoutCase{"OblongCellsOnA4", 12, 30, 16, 6, 1, 200, 287, false, true, 200.0 / 12,
                        200.0 / 12 * 6 / 16},
        PrintLayoutCase{"PitchOfOnePixelOnLetterAcross", 40, 20, 1, 1, 0, 269, 206, true, true,
                        269.0 / 40, 269.0 / 40},
        PrintLayoutCase{"BlocksOfOnePixelInAGap", 30, 20, 2, 2, 1, 200, 287, false, true,
                        200.0 / 30, 200.0 / 30},
        PrintLayoutCase{"LargeMapOnLetterAcross", 128, 128, 8, 8, 1, 269, 206, false, false,
                        178.0 / 128, 178.0 / 128}),
    [](const testing::TestParamInfo<PrintLayoutCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
