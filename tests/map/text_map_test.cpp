// Text grid maps read through CGridMap::Serialize: the characters, the ring, the points, the
// pitch and gap rule, and the text maps that are refused with the current map kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "map/text_map.h"
#include "platform/core/archive.h"
#include "tests/map/map_test_util.h"
#include "tests/support/text_grid.h"
#include "wave/cell_codes.h"

namespace {

// Takes the length from the string's own size, so a text with zero bytes inside it, such as the
// case BinaryAfterTheTag, reaches the reader whole.
std::vector<BYTE> Bytes(const std::string& text) {
    return std::vector<BYTE>(text.begin(), text.end());
}

// A map to be replaced, with a run on it, so that a refused file has something to keep.
void MakeCurrentMap(CGridMap& grid) {
    // The search leaves its labels and result in the map and the bitmap is built as well, so a
    // refused read that cleared or redrew either would show up against the snapshot taken
    // afterwards. Its 7 x 5 cells also differ in size from the small damaged grids.
    DrawMap(grid, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    grid.FindPath();
    grid.EnsureBitmap();
}

// Reads a grid of 4 x 3 characters that mixes passable and blocked ones, then stores the result
// and loads it again, to tie the text reader to the binary format. In the text, S is just another
// passable character and not the start point: the first row's S becomes a free cell.
TEST(TextMapRead, CharactersRingAndPointsGiveTheMap) {
    CGridMap grid;
    Load(grid, Bytes(TextGridMap({"@.GS", "OTW.", "x#S+"})));

    // Each text cell one place right and down, inside a ring of walls.
    const BYTE W = CELL_WALL, F = CELL_FREE;
    EXPECT_EQ(Cells(grid), (std::vector<BYTE>{W, W, W,        W,          W, W,  //
                                              W, W, CELL_END, F,          F, W,  //
                                              W, W, W,        W,          F, W,  //
                                              W, W, W,        CELL_START, W, W,  //
                                              W, W, W,        W,          W, W}));
    // The points come from reading order, not from letters: the end is the first passable cell,
    // text (1, 0), and the start the last, text (2, 2). The ring moves each by one, to (2, 1) and
    // (3, 3).
    EXPECT_EQ(grid.m_ptEnd, (POINT{2, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{3, 3}));
    // 6 x 5 cells: pitch 16 with gaps 1.
    EXPECT_EQ(grid.m_nCellWidth, 16);
    EXPECT_EQ(grid.m_nBorderX, 1);
    EXPECT_TRUE(grid.LastReadWasText());
    EXPECT_FALSE(grid.m_bShowPath);
    ExpectBitmapShowsMap(grid);

    // Saving writes the binary format, which reads back as the same map.
    CGridMap copy;
    // The flag tells of the last read only: the copy holds the same cells, yet it came from the
    // stored form and so answers false.
    Load(copy, Store(grid));
    EXPECT_EQ(Cells(copy), Cells(grid));
    EXPECT_FALSE(copy.LastReadWasText());
}

// Width and height are those of the text grid, without the ring. The pitch follows from the longer
// side plus 2: 62 columns make a side of 64, and 64 x 16 = 1024 still fits.
struct SizeCase {
    const char* name;
    int width, height;
    const char* eol;
    bool bFinalEol;
    int pitch, gap;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failed case would be printed as raw bytes rather than by its name.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMapSizes : public testing::TestWithParam<SizeCase> {};

// Every cell of larger grids (read across the reader's blocks), with both line ends, with and
// without a last line end, at every branch of the pitch rule.
TEST_P(TextMapSizes, GiveThePatternAtTheLargestPitchThatFits1024Pixels) {
    const SizeCase& c = GetParam();
    std::string text = TextGridMap(PatternRows(c.width, c.height), c.eol);
    if (!c.bFinalEol) {
        // Cuts exactly one line end, one character for "\n" and two for "\r\n", so the last row
        // runs straight into the end of the file and must still count as a full row.
        text.resize(text.size() - std::string(c.eol).size());
    }
    CGridMap grid;
    Load(grid, Bytes(text));

    // An ASSERT, because the cell by cell comparison below lines up with the pattern only when the
    // map is the text grid plus one ring cell on each side.
    ASSERT_EQ(grid.m_nCols, c.width + 2);
    ASSERT_EQ(grid.m_nRows, c.height + 2);
    EXPECT_EQ(grid.m_nCellWidth, c.pitch);
    EXPECT_EQ(grid.m_nCellHeight, c.pitch);
    EXPECT_EQ(grid.m_nBorderX, c.gap);
    EXPECT_EQ(grid.m_nBorderY, c.gap);
    // The expected points are worked out here from the pattern alone. The scan goes row by row, so
    // the first passable cell is kept once, with -1 meaning none yet, and the last is overwritten
    // until the scan ends.
    POINT first{-1, -1}, last{-1, -1};
    int wrong = 0;
    for (int y = 0; y < grid.m_nRows; ++y) {
        for (int x = 0; x < grid.m_nCols; ++x) {
            const bool ring = x == 0 || y == 0 || x == grid.m_nCols - 1 || y == grid.m_nRows - 1;
            // The ring test comes first, so the pattern is asked only for cells inside the text
            // grid: map cell (1, 1) is text cell (0, 0).
            const bool passable = !ring && PatternIsPassable(x - 1, y - 1);
            if (passable) {
                if (first.x < 0) {
                    first = POINT{x, y};
                }
                last = POINT{x, y};
            }
            const BYTE code = CellAt(grid, x, y);
            // A passable cell may hold any code but a wall, since two of them hold the points,
            // which are checked on their own below. Mismatches are summed, so a shifted grid of a
            // million cells gives one failure and not one for each cell.
            wrong += passable ? code == CELL_WALL : code != CELL_WALL;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(grid.m_ptEnd, first);
    EXPECT_EQ(grid.m_ptStart, last);
    EXPECT_EQ(CellAt(grid, first.x, first.y), CELL_END);
    EXPECT_EQ(CellAt(grid, last.x, last.y), CELL_START);
}

// The sides sit on both edges of a pitch step: 64 cells take 16 but 65 take 12, and 256 take 4
// with a gap while 257 take 3 without one. At 1025 no pitch fits 1024 pixels, and the size stays
// at 1 rather than falling to 0.
INSTANTIATE_TEST_SUITE_P(
    Grids, TextMapSizes,
    testing::Values(SizeCase{"Side64Pitch16", 62, 10, "\n", true, 16, 1},
                    SizeCase{"Side65Pitch12", 63, 40, "\r\n", true, 12, 1},
                    SizeCase{"Side256Pitch4", 30, 254, "\n", false, 4, 1},
                    SizeCase{"Side257Pitch3Gap0", 255, 20, "\r\n", false, 3, 0},
                    SizeCase{"Side1024Pitch1", 1022, 300, "\n", true, 1, 0},
                    SizeCase{"Side1025AtLeastPitch1", 1023, 1023, "\r\n", true, 1, 0}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// The pairs stand on each side of a step: 85 cells at 12 make 1020 pixels, but 86 would make 1032
// and drop to 10. Not every whole number is a pitch: 65 cells would fit at 15, yet get 12. The
// longer side decides, whether it is the columns or the rows.
TEST(TextMapPitch, IsTheLargestCellSizeAtWhichTheLongerSideFits1024Pixels) {
    const struct {
        int cols, rows, pitch;
    } cases[] = {{3, 3, 16},  {64, 10, 16},  {10, 64, 16}, {65, 3, 12},  {3, 85, 12},
                 {86, 3, 10}, {102, 3, 10},  {103, 3, 8},  {128, 3, 8},  {129, 3, 7},
                 {146, 3, 7}, {147, 3, 6},   {170, 3, 6},  {171, 3, 5},  {204, 3, 5},
                 {205, 3, 4}, {256, 256, 4}, {257, 3, 3},  {341, 3, 3},  {342, 3, 2},
                 {512, 3, 2}, {513, 3, 1},   {1024, 3, 1}, {1025, 3, 1}, {4096, 4096, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextMapPitch(c.cols, c.rows), c.pitch) << c.cols << " x " << c.rows;
    }
    // The gap appears from pitch 4 on. At 3 and below the cells touch.
    EXPECT_EQ(TextMapGap(3), 0);
    EXPECT_EQ(TextMapGap(4), 1);
    EXPECT_EQ(TextMapGap(16), 1);
}

// 4094 cells a side and the ring make 4096. With every cell passable the points land in opposite
// corners just inside the ring.
TEST(TextMapRead, LargestGridGivesTheLargestMap) {
    std::vector<std::string> rows(TEXT_MAP_MAX_SIDE, std::string(TEXT_MAP_MAX_SIDE, '.'));
    CGridMap grid;
    Load(grid, Bytes(TextGridMap(rows)));
    EXPECT_EQ(grid.m_nCols, 4096);
    EXPECT_EQ(grid.m_nRows, 4096);
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{4094, 4094}));
}

// The bound that a reader of an endless stream stops at holds the longest text map the reader
// takes: the longest header lines, the largest grid, "\r\n" after every line. One byte less
// cuts the last line end in two, which the reader refuses.
TEST(TextMapRead, LongestTextMapIsTheBoundOfATextMapFile) {
    // Fills a header line with trailing spaces, which the reader must accept, up to the longest
    // length allowed. A longer line would be cut by the resize, so the texts passed in must be
    // shorter than the limit.
    const auto padded = [](std::string line) {
        line.resize(TEXT_MAP_MAX_HEADER_LINE, ' ');
        return line + "\r\n";
    };
    // The word "type" stands outside the padding, so the first line is four characters longer than
    // the other three. Padding it like the others would leave the text four bytes short of the
    // bound.
    std::string text =
        "type" + padded(" octile") + padded("height 4094") + padded("width 4094") + padded("map");
    const std::string row = std::string(TEXT_MAP_MAX_SIDE, '.') + "\r\n";
    for (int y = 0; y < TEXT_MAP_MAX_SIDE; ++y) {
        text += row;
    }
    const std::vector<BYTE> bytes = Bytes(text);
    ASSERT_EQ(bytes.size(), CGridMap::FileBound(bytes.data(), bytes.size()));
    CGridMap grid;
    Load(grid, bytes);
    EXPECT_EQ(grid.m_nCols, 4096);
    EXPECT_EQ(grid.m_ptStart, (POINT{4094, 4094}));
    // Without its last byte the text ends in a lone carriage return after a full row.
    EXPECT_THROW(Load(grid, std::vector<BYTE>(bytes.begin(), bytes.end() - 1)), CArchiveException);
}

// The text is a std::string and not a plain pointer, since one case holds zero bytes and others
// are joined from parts while the table is built.
struct DamagedCase {
    const char* name;
    std::string text;
    const char* reason;  // what the refusal says, with the line
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMapDamaged : public testing::TestWithParam<DamagedCase> {};

// Loads a damaged text over a map that already has a run, and compares the exact reason and then
// the whole state. A text that is wrongly accepted is recorded without leaving the test, so the
// state is still compared.
TEST_P(TextMapDamaged, IsRefusedAndLeavesTheMapAsItWas) {
    CGridMap grid;
    MakeCurrentMap(grid);
    const GridState before = Snapshot(grid);
    try {
        Load(grid, Bytes(GetParam().text));
        ADD_FAILURE() << "not refused";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_strReason, GetParam().reason);
    }
    ExpectSameMap(before, Snapshot(grid));
    EXPECT_FALSE(grid.LastReadWasText());
}

const std::string HEAD = "type octile\nheight 2\nwidth 3\nmap\n";

// Builds runs of line ends longer than one character, which the string constructor that repeats a
// single char can't do. A count of 0 gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// The reader names the first line that fails, so a missing height and a swapped one give the same
// reason. The height 4294967298 is 2 to the 32nd plus 2: wrapped to 32 bits it would pass as the 2
// rows the text has. The two reasons about passable cells name no line, as they concern the whole
// grid. In the cases of too many lines, 4 + 2 + 4093 makes 4099.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextMapDamaged,
    testing::Values(
        DamagedCase{"TagAlone", "type", "line 1: the file ends inside the four header lines"},
        DamagedCase{"TypeNotOctile", "type tile\nheight 2\nwidth 3\nmap\n...\n...\n",
                    "line 1: the type is \"tile\"; only \"octile\" maps are read"},
        DamagedCase{"TypeWithoutValue", "type\nheight 2\nwidth 3\nmap\n...\n...\n",
                    "line 1: \"type\" without its value"},
        DamagedCase{"TypeWithTwoValues", "type octile x\nheight 2\nwidth 3\nmap\n...\n...\n",
                    "line 1: more than one value after \"type\""},
        DamagedCase{"WidthBeforeHeight", "type octile\nwidth 3\nheight 2\nmap\n...\n...\n",
                    "line 2: \"height\" expected here, not \"width 3\""},
        DamagedCase{"HeightMissing", "type octile\nwidth 3\nmap\n...\n...\n",
                    "line 2: \"height\" expected here, not \"width 3\""},
        DamagedCase{"MapLineMissing", "type octile\nheight 2\nwidth 3\n...\n...\n",
                    "line 4: \"map\" expected here, not \"...\""},
        DamagedCase{"MapLineWrong", "type octile\nheight 2\nwidth 3\nmaps\n...\n...\n",
                    "line 4: \"map\" expected here, not \"maps\""},
        DamagedCase{"HeaderCut", "type octile\nheight 2\nwid",
                    "line 3: the file ends inside the four header lines"},
        DamagedCase{"HeightZero", "type octile\nheight 0\nwidth 3\nmap\n",
                    "line 2: the height must be a number from 1 to 4094, not \"0\""},
        DamagedCase{"WidthTooLarge", "type octile\nheight 2\nwidth 4095\nmap\n...\n...\n",
                    "line 3: the width must be a number from 1 to 4094, not \"4095\""},
        DamagedCase{"HeightOverflows", "type octile\nheight 4294967298\nwidth 3\nmap\n...\n...\n",
                    "line 2: the height must be a number from 1 to 4094, not \"4294967298\""},
        DamagedCase{"WidthNegative", "type octile\nheight 2\nwidth -3\nmap\n...\n...\n",
                    "line 3: the width must be a number from 1 to 4094, not \"-3\""},
        DamagedCase{"WidthNotANumber", "type octile\nheight 2\nwidth 3a\nmap\n...\n...\n",
                    "line 3: the width must be a number from 1 to 4094, not \"3a\""},
        DamagedCase{"FewerRows", HEAD + "...\n", "line 6: the grid ends after 1 of its 2 rows"},
        DamagedCase{"NoRows", HEAD, "line 5: the grid ends after 0 of its 2 rows"},
        DamagedCase{"ShorterRow", HEAD + "..\n...\n", "line 5: a row shorter than the width, 3"},
        DamagedCase{"LastRowShorter", HEAD + "...\n..", "line 6: a row shorter than the width, 3"},
        DamagedCase{"LongerRow", HEAD + "....\n...\n", "line 5: a row longer than the width, 3"},
        DamagedCase{"MoreRows", HEAD + "...\n...\n...\n", "line 7: more rows than the height, 2"},
        DamagedCase{"LoneCarriageReturn", HEAD + "...\r...\n",
                    "line 5: a carriage return without a line feed"},
        // The 4 header lines and 2 rows, then empty lines past the 4098th.
        DamagedCase{"EmptyLinesPastTheLargestMap", HEAD + "...\n...\n" + std::string(4093, '\n'),
                    "line 4099: more lines than the largest text map has, 4098"},
        DamagedCase{"CrLfLinesPastTheLargestMap", HEAD + "...\n...\n" + Repeated("\r\n", 4093),
                    "line 4099: more lines than the largest text map has, 4098"},
        DamagedCase{"CarriageReturnsPastTheLargestMap",
                    HEAD + "...\n...\n" + std::string(4093, '\r'),
                    "line 4099: more lines than the largest text map has, 4098"},
        DamagedCase{"OnePassableCell", HEAD + "@@@\n@.@\n",
                    "fewer than two passable cells, so no place for both points"},
        DamagedCase{"NoPassableCell", HEAD + "@@@\nTTT\n",
                    "fewer than two passable cells, so no place for both points"},
        DamagedCase{"BinaryAfterTheTag", std::string("type\0\0\0\0\x10\0\0\0", 12),
                    "line 1: the file ends inside the four header lines"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

struct TrailCase {
    const char* name;
    const char* lineEnd;  // what the empty lines after the grid end with
};

void PrintTo(const TrailCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMapTrailingLines : public testing::TestWithParam<TrailCase> {};

// Empty lines may follow the grid up to the largest text map's last line, 4098, whatever their
// line ends; one more is refused (the tables above).
TEST_P(TextMapTrailingLines, AreReadUpToTheLargestMapsLastLine) {
    CGridMap grid;
    // The 4 header lines, 2 rows and 4092 empty lines make 4098. The empty lines add no rows: the
    // map stays 2 rows plus the ring, and the last passable cell, text (2, 1), becomes the start
    // at (3, 2).
    Load(grid, Bytes(HEAD + "...\n.@.\n" + Repeated(GetParam().lineEnd, 4092)));
    EXPECT_EQ(grid.m_nCols, 5);
    EXPECT_EQ(grid.m_nRows, 4);
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{3, 2}));
    EXPECT_TRUE(grid.LastReadWasText());
}

// A lone carriage return counts as a line end here, after the grid, though the same character
// inside a row is refused.
INSTANTIATE_TEST_SUITE_P(LineEnds, TextMapTrailingLines,
                         testing::Values(TrailCase{"LineFeeds", "\n"}, TrailCase{"CrLfs", "\r\n"},
                                         TrailCase{"CarriageReturns", "\r"}),
                         [](const testing::TestParamInfo<TrailCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
