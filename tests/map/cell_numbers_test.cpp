// The numbers written in the cells of a run with the view's numbers on, read back from the
// picture's pixels: every algorithm's labelled cells show the search's own numbers (a detour of
// 0 as 0, a g past the wave limit as it is, where the block is wide enough for its digits), A*'s
// cells their h under the g where a block is 24 pixels or more; the colours stay the labels'
// codes; Lee's pictures keep their pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_picture.h"
#include "map/map_view.h"
#include "map/pixel_font.h"
#include "map/run_frames.h"
#include "map/run_recorder.h"
#include "map/run_study.h"
#include "map/search_record.h"
#include "map/study_view.h"
#include "tests/map/map_test_util.h"
#include "tests/search/route_scenarios.h"
#include "wave/cell_codes.h"

namespace {

COLORREF PixelAt(const RgbImage& image, int x, int y) {
    const BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    return RGB(p[0], p[1], p[2]);
}

// A glyph's 3 × 5 font pixels as bits, the top row's left pixel the highest.
using GlyphBits = unsigned;

GlyphBits BitsOfGlyph(char ch) {
    RgbImage image{GLYPH_WIDTH, GLYPH_HEIGHT, std::vector<BYTE>(GLYPH_WIDTH * GLYPH_HEIGHT * 3)};
    DrawText(image, 0, 0, std::string(1, ch), 1, RGB(255, 255, 255));
    GlyphBits bits = 0;
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            bits = bits << 1 | (PixelAt(image, x, y) != RGB(0, 0, 0) ? 1u : 0u);
        }
    }
    return bits;
}

// The lines of text written in a block of the picture, top to bottom, read glyph by glyph: the
// block's corner is its colour, every other colour in it is ink. Each line's size is its height
// over the glyphs' five rows; its glyphs stand a blank column of that size apart. A glyph the
// font does not draw reads as '?'.
std::vector<std::string> ReadBlock(const RgbImage& picture, const RECT& block) {
    static const std::string ALPHABET = "0123456789SE";
    const COLORREF fill = PixelAt(picture, block.left, block.top);
    const auto ink = [&](LONG x, LONG y) { return PixelAt(picture, int(x), int(y)) != fill; };
    const auto rowHasInk = [&](LONG y) {
        for (LONG x = block.left; x < block.right; ++x) {
            if (ink(x, y)) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> lines;
    for (LONG y = block.top; y < block.bottom;) {
        if (!rowHasInk(y)) {
            ++y;
            continue;
        }
        const LONG top = y;
        while (y < block.bottom && rowHasInk(y)) {
            ++y;
        }
        const int size = int(y - top) / GLYPH_HEIGHT;
        EXPECT_EQ(int(y - top), size * GLYPH_HEIGHT) << "a line of " << y - top << " rows";
        LONG left = block.right;
        LONG right = block.left;
        for (LONG row = top; row < y; ++row) {
            for (LONG x = block.left; x < block.right; ++x) {
                if (ink(x, row)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        }
        std::string line;
        for (LONG x = left; x < right; x += (GLYPH_WIDTH + 1) * size) {
            GlyphBits bits = 0;
            for (int gy = 0; gy < GLYPH_HEIGHT; ++gy) {
                for (int gx = 0; gx < GLYPH_WIDTH; ++gx) {
                    bits = bits << 1 | (ink(x + gx * size, top + gy * size) ? 1u : 0u);
                }
            }
            char read = '?';
            for (const char ch : ALPHABET) {
                if (BitsOfGlyph(ch) == bits) {
                    read = ch;
                }
            }
            line += read;
        }
        lines.push_back(line);
    }
    return lines;
}

// The rule's distance written apart from the searches: Manhattan for the sides, Chebyshev else.
int DistanceBetween(MoveRule rule, POINT a, POINT b) {
    const int dx = std::abs(int(a.x - b.x));
    const int dy = std::abs(int(a.y - b.y));
    return rule == MoveRule::Four ? dx + dy : std::max(dx, dy);
}

struct NumbersCase {
    const char* name;
    TestMap map;
    MoveRule rule;
    int pitch;
    int gap;
    int scale;
    bool readable;
};

void PrintTo(const NumbersCase& c, std::ostream* os) {
    *os << c.name;
}

TestMap ScenarioMap(const char* name) {
    for (const RouteScenario& scenario : RouteScenarios()) {
        if (std::string(scenario.name) == name) {
            return ParseMap(scenario.rows);
        }
    }
    ADD_FAILURE() << "no scenario " << name;
    return TestMap{};
}

std::vector<NumbersCase> NumbersCases() {
    const TestMap maze = ScenarioMap("Maze");
    const TestMap corner = ScenarioMap("WallCorner");
    // Paths of about 360 and 1,080 steps: numbers past the wave limit, of four digits.
    const TestMap winding = WindingCorridor(3, 120);
    const TestMap longer = WindingCorridor(9, 120);
    return {
        {"Maze21px", maze, MoveRule::Four, 8, 1, 3, false},
        {"WallCorner28px", corner, MoveRule::Eight, 8, 1, 4, false},
        {"WallCorner28pxReadable", corner, MoveRule::EightStrict, 8, 1, 4, true},
        {"Maze23px", maze, MoveRule::Eight, 23, 0, 1, false},
        {"Maze24px", maze, MoveRule::Eight, 24, 0, 1, false},
        {"Winding21px", winding, MoveRule::Four, 8, 1, 3, false},
        {"Longer16px", longer, MoveRule::Four, 16, 0, 1, false},
        {"Longer17px", longer, MoveRule::Four, 17, 0, 1, false},
    };
}

class CellNumbers : public testing::TestWithParam<std::tuple<NumbersCase, Algorithm>> {
protected:
    void SetUp() override {
        const auto& [c, algorithm] = GetParam();
        DrawTestMap(grid, c.map);
        ASSERT_TRUE(grid.SetCellGeometry(c.pitch, c.pitch, c.gap, c.gap));
        grid.m_moveRule = c.rule;
        grid.m_algorithm = algorithm;
        grid.FindPath();
        ASSERT_TRUE(study.Take(grid));
        expected = SearchApart(c.map, c.rule, algorithm);
        view = MapView{c.scale, c.readable, true};
        block = (c.pitch - c.gap) * c.scale;
        ASSERT_TRUE(ShowsNumbers(view, LayoutOf(grid)));
    }

    // The lines cell (x, y) writes once its step is shown: its label's number, for A* its h
    // under it where the block is 24 pixels or more each way; the points' letters; nothing on
    // any other cell. A number of four digits or more only where it fits at size 1 with a pixel
    // free at each side of the block, inside the path's ring when the path is drawn over it.
    std::vector<std::string> ExpectedLines(int x, int y, bool bPathDrawn) const {
        const TestMap& map = std::get<0>(GetParam()).map;
        const POINT cell{x, y};
        if (cell == map.start) {
            return {"S"};
        }
        if (cell == map.end) {
            return {"E"};
        }
        const int index = y * map.cols + x;
        for (size_t i = 0; i < expected.labelled.size(); ++i) {
            if (expected.labelled[i] != index) {
                continue;
            }
            const std::string number = std::to_string(expected.labels[i]);
            const int width = int(number.size()) * (GLYPH_WIDTH + 1) - 1;
            if (number.size() > 3 && width > BlockInside(x, y, bPathDrawn) - 2) {
                return {};
            }
            if (std::get<1>(GetParam()) == Algorithm::AStar && block >= 24) {
                return {number, std::to_string(DistanceBetween(std::get<0>(GetParam()).rule, cell,
                                                               map.start))};
            }
            return {number};
        }
        return {};
    }

    // The block's width, inside the path's ring on a cell of the path drawn (all but the end
    // point), where the label is written.
    int BlockInside(int x, int y, bool bPathDrawn) const {
        const std::span<const POINT> path = grid.PathCells();
        for (size_t i = 0; bPathDrawn && i + 1 < path.size(); ++i) {
            if (path[i].x == x && path[i].y == y) {
                const int ring =
                    PathOutlineWidth(ColorsOf(view), block / view.scale, block / view.scale);
                return block - 2 * ring * view.scale;
            }
        }
        return block;
    }

    // The cell's block in the whole picture, inside the ring of the path drawn.
    RECT BlockOf(int x, int y, bool bPathDrawn) const {
        const int pitch = grid.m_nCellWidth * view.scale;
        const int inset = (block - BlockInside(x, y, bPathDrawn)) / 2;
        return RECT{x * pitch + inset, y * pitch + inset, x * pitch + block - inset,
                    y * pitch + block - inset};
    }

    CGridMap grid;
    RunStudy study;
    SearchResult expected;
    MapView view;
    int block = 0;
};

// The run's end as korvel-solve --png writes it and the page's Export PNG: each cell's lines
// read back against the search run apart.
TEST_P(CellNumbers, EachCellShowsTheSearchsOwnNumber) {
    const RgbImage picture = ComposeRunEnd(grid, study, view);
    for (int y = 0; y < grid.m_nRows; ++y) {
        for (int x = 0; x < grid.m_nCols; ++x) {
            ASSERT_EQ(ReadBlock(picture, BlockOf(x, y, true)), ExpectedLines(x, y, true))
                << x << "," << y << " code " << int(study.ShownCode(study.LastStep(), x, y));
        }
    }
}

// Each frame of the run, as the GIF and --frames write them, writes the numbers of the cells
// its steps labelled, and its blocks keep the colours of the labels' codes.
TEST_P(CellNumbers, FramesWriteTheNumbersInTheLabelsColours) {
    RunRecorder run;
    run.RunCopyOf(grid);
    const RunStudy& played = run.Study();
    // A step half-way, the first of a run of one or two.
    const int middle = std::max(1, played.WaveCount() / 2);
    int k = 0;
    PlayRunView(run, view, [&](const ViewFrame& frame) {
        if (k++ != middle) {
            return;
        }
        for (int y = 0; y < grid.m_nRows; ++y) {
            for (int x = 0; x < grid.m_nCols; ++x) {
                const int index = y * grid.m_nCols + x;
                const SearchRecord& record = grid.m_searchRecord;
                const bool shown =
                    record.IsActive()
                        ? record.StepOf(index) >= 1 && record.StepOf(index) <= middle
                        : IsWaveCode(CellAt(grid, x, y)) && CellAt(grid, x, y) <= middle;
                if (!shown) {
                    continue;
                }
                const RECT rc = BlockOf(x, y, false);
                ASSERT_EQ(ReadBlock(*frame.screen, rc), ExpectedLines(x, y, false))
                    << x << "," << y;
                const BYTE code = record.IsActive() ? record.CodeOf(index) : CellAt(grid, x, y);
                ASSERT_EQ(PixelAt(*frame.screen, int(rc.left), int(rc.top)),
                          ColorsOf(view).code[code])
                    << x << "," << y;
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Maps, CellNumbers,
                         testing::Combine(testing::ValuesIn(NumbersCases()),
                                          testing::ValuesIn(ALGORITHMS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    AlgorithmCaseName(std::get<1>(info.param));
                         });

// The layout the painters share gives A*'s h where a cell's block, its gap left out, is 24
// pixels or more each way at the view's scale, and to no other algorithm; the zero that a detour,
// a level or Soukup's first line starts from is written as 0.
TEST(CellNumbers, TheSecondLineIsAStarsFromTwentyFourPixels) {
    struct Block {
        int pitchX, pitchY, gap, scale;
        bool second;
    };
    const Block BLOCKS[] = {
        {24, 24, 0, 1, true}, {23, 24, 0, 1, false}, {24, 23, 0, 1, false},
        {25, 31, 1, 1, true}, {8, 8, 0, 3, true},    {8, 8, 1, 3, false},
        {8, 8, 1, 4, true},   {7, 7, 1, 4, true},    {7, 7, 2, 4, false},
    };
    const TestMap map = ScenarioMap("Open");
    for (const Algorithm algorithm : ALGORITHMS) {
        SCOPED_TRACE(AlgorithmCaseName(algorithm));
        CGridMap grid;
        DrawTestMap(grid, map);
        grid.m_moveRule = MoveRule::Four;
        grid.m_algorithm = algorithm;
        grid.FindPath();
        RunStudy study;
        ASSERT_TRUE(study.Take(grid));
        const std::vector<BYTE> cells = StepCells(grid, study, study.LastStep());
        const CellLayout layout = StepLayout(grid, study, cells);
        const std::span<const int> first = study.WaveCells(1);
        ASSERT_FALSE(first.empty());
        bool zero = false;
        for (const int cell : first) {
            const int x = cell % grid.m_nCols;
            const int y = cell / grid.m_nCols;
            const BlockLabel plain = BlockLabelOf(layout, MapView{1}, x, y, cells[size_t(cell)]);
            EXPECT_TRUE(plain.second.empty());
            zero = zero || plain.text == "0";
            for (const Block& b : BLOCKS) {
                CellLayout sized = layout;
                sized.cellWidth = b.pitchX;
                sized.cellHeight = b.pitchY;
                sized.borderX = sized.borderY = b.gap;
                const BlockLabel label =
                    BlockLabelOf(sized, MapView{b.scale}, x, y, cells[size_t(cell)]);
                EXPECT_EQ(label.text, plain.text);
                EXPECT_EQ(!label.second.empty(), b.second && algorithm == Algorithm::AStar)
                    << b.pitchX << "x" << b.pitchY << " gap " << b.gap << " scale " << b.scale;
            }
        }
        EXPECT_EQ(zero, LabelsFromZero(algorithm)) << "a 0 in the first step";
    }
}

// Lee's pictures with numbers, in either colour table, with and without the front view's marks,
// at the end and at a step of the back-trace, keep the pixels they had before other algorithms
// wrote their own numbers: a hash of each, as they were.
std::uint64_t Fnv1a(const std::vector<BYTE>& bytes, std::uint64_t hash) {
    for (const BYTE b : bytes) {
        hash = (hash ^ b) * 1099511628211u;
    }
    return hash;
}

TEST(CellNumbers, LeesPicturesKeepTheirPixels) {
    struct Pinned {
        int scale;
        std::uint64_t hash;
    };
    const Pinned PINNED[] = {{2, 1110704594913219431u},
                             {3, 856913498387466323u},
                             {4, 14240430494747694047u},
                             {6, 12588875786085927519u},
                             {8, 9234323588605169003u}};
    for (const Pinned& pinned : PINNED) {
        CGridMap grid;
        DrawMap(grid, {
                          "############",
                          "#E.........#",
                          "#.########.#",
                          "#......#...#",
                          "#.####.#.#S#",
                          "############",
                      });
        grid.SetCellGeometry(4, 4, 0, 0);
        grid.FindPath();
        RunStudy study;
        ASSERT_TRUE(study.Take(grid));
        std::uint64_t hash = 14695981039346656037u;
        for (const bool readable : {false, true}) {
            for (const bool front : {false, true}) {
                const MapView view{pinned.scale, readable, true, front};
                const SIZE size = ViewSize(view, LayoutOf(grid));
                hash = Fnv1a(ComposeRunEnd(grid, study, view).rgb, hash);
                hash = Fnv1a(ComposeStudiedStep(grid, study, study.WaveCount() + 3, view,
                                                RECT{0, 0, size.cx, size.cy})
                                 .rgb,
                             hash);
            }
        }
        EXPECT_EQ(hash, pinned.hash) << "scale " << pinned.scale;
    }
}

}  // namespace
