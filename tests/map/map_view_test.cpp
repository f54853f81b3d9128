#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_picture.h"
#include "map/map_view.h"
#include "map/pixel_font.h"
#include "map/run_study.h"
#include "map/study_view.h"
#include "platform/core/dib.h"
#include "tests/map/map_test_util.h"

namespace {

COLORREF PixelAt(const RgbImage& image, int x, int y) {
    const BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    return RGB(p[0], p[1], p[2]);
}

int Grey(COLORREF c) {
    return GetRValue(c);
}

bool IsGrey(COLORREF c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

// A map that shows every kind of pixel: walls, passable cells, both points, waves and the path.
void RunMaze(CGridMap& grid, int pitch, int gap) {
    DrawMap(grid, {
                      "##########",
                      "#E.......#",
                      "#.######.#",
                      "#......#.#",
                      "#.####.#S#",
                      "##########",
                  });
    grid.SetCellGeometry(pitch, pitch, gap, gap);
    grid.FindPath();
    ASSERT_GT(grid.m_nPathLength, 1);
}

// The piece is the part of the whole picture, pixel for pixel.
void ExpectPartOf(const RgbImage& piece, const RgbImage& whole, const RECT& part) {
    ASSERT_EQ(piece.width, part.right - part.left);
    ASSERT_EQ(piece.height, part.bottom - part.top);
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
            ASSERT_EQ(PixelAt(piece, x, y), PixelAt(whole, x + part.left, y + part.top))
                << x + part.left << "," << y + part.top;
        }
    }
}

class ScaledPicture : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Every pixel of the picture at scale s is the pixel of the unscaled picture under it: each
// bitmap pixel a block of s × s, path and colours included.
TEST_P(ScaledPicture, IsTheUnscaledOneBlockForBlock) {
    const auto [scale, readable] = GetParam();
    CGridMap grid;
    RunMaze(grid, 5, 1);
    const RgbImage one = ComposePicture(grid, MapView{1, readable, false});
    const RgbImage scaled = ComposePicture(grid, MapView{scale, readable, false});
    ASSERT_EQ(scaled.width, one.width * scale);
    ASSERT_EQ(scaled.height, one.height * scale);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            ASSERT_EQ(PixelAt(scaled, x, y), PixelAt(one, x / scale, y / scale)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPicture,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 6, 8),
                                            ::testing::Bool()));

// Composed from the cells, the bitmap's own view gives the very picture of the bitmap through
// its colour table; a part of the picture is that part of the whole.
TEST(ComposeView, AgreesWithTheBitmapAndWithItsParts) {
    CGridMap grid;
    RunMaze(grid, 6, 2);
    const CellLayout layout = LayoutOf(grid);
    const MapView view;
    ASSERT_TRUE(IsBitmapView(view, layout));
    const RgbImage bitmap = ComposePicture(grid);
    const RgbImage cells =
        ComposeView(layout, view, RECT{0, 0, bitmap.width, bitmap.height}, PathOverlay(grid));
    EXPECT_EQ(cells.rgb, bitmap.rgb);

    const MapView zoomed{3, true, true};
    const SIZE size = ViewSize(zoomed, layout);
    const RgbImage whole =
        ComposeView(layout, zoomed, RECT{0, 0, size.cx, size.cy}, PathOverlay(grid));
    const RECT part{17, 5, 101, 77};
    ExpectPartOf(ComposeView(layout, zoomed, part, PathOverlay(grid)), whole, part);
}

// The readable table: the wave greys step by at least 20 levels from wave to wave and are never
// darker than 40, the points have colours of their own, walls, passable cells and the path
// readable colours of their own (map_colors_test.cpp checks their contrast), and the gaps keep
// the bitmap's colour. The bitmap's table is the one the bitmap's palette holds.
TEST(MapColors, ReadableTableKeepsItsContrastRules) {
    const MapColors& readable = ReadableColors();
    const MapColors& bitmap = BitmapColors();
    std::set<COLORREF> waves;
    for (int w = 1; w <= MAX_WAVE; ++w) {
        const COLORREF c = readable.code[w];
        ASSERT_TRUE(IsGrey(c)) << w;
        EXPECT_GE(Grey(c), 40) << w;
        if (w > 1) {
            EXPECT_GE(std::abs(Grey(c) - Grey(readable.code[w - 1])), 20) << w;
        }
        waves.insert(c);
    }
    for (BYTE point : {CELL_END, CELL_START}) {
        EXPECT_EQ(waves.count(readable.code[point]), 0u) << int(point);
        EXPECT_NE(readable.code[point], readable.gap);
    }
    EXPECT_NE(readable.code[CELL_END], readable.code[CELL_START]);
    for (BYTE kind : {CELL_FREE, CELL_WALL}) {
        EXPECT_EQ(waves.count(readable.code[kind]), 0u) << int(kind);
        EXPECT_NE(readable.code[kind], bitmap.code[kind]) << int(kind);
    }
    EXPECT_NE(readable.path, readable.pathOutline);
    EXPECT_EQ(bitmap.path, PATH_COLOR);
    EXPECT_EQ(bitmap.pathOutline, bitmap.path);
    EXPECT_EQ(readable.gap, bitmap.gap);

    CGridMap grid;
    grid.Init(4, 4, 2, 2, 1, 1);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(grid.GetCodeColor(BYTE(c)), bitmap.code[c]) << c;
    }
    EXPECT_EQ(bitmap.gap, grid.GetCodeColor(GAP_INDEX));
}

// The gaps share the palette entry of wave 128; readable colours change the wave, not the gaps.
TEST(MapColors, ReadableColoursLeaveTheGapsOfWave128Alone) {
    CGridMap grid;
    grid.Init(4, 4, 4, 4, 1, 1);
    grid.SetCell(1, 1, 128);
    const RgbImage picture = ComposePicture(grid, MapView{1, true, false});
    EXPECT_EQ(PixelAt(picture, 4, 4), ReadableColors().code[128]);
    EXPECT_EQ(PixelAt(picture, 7, 4), BitmapColors().gap);
    EXPECT_NE(ReadableColors().code[128], BitmapColors().gap);
}

struct OutlineCase {
    int pitch;
    int gap;
    int scale;
    int ring;  // the outline's width in bitmap pixels
};

void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch << " gap " << c.gap << " scale " << c.scale;
}

class PathOutline : public ::testing::TestWithParam<OutlineCase> {};

// In the readable colours each path block is framed in the outline colour, a seventh of its
// side wide (at least a pixel, scaled), and filled in the path colour inside the frame; blocks too
// small for a fill inside a frame are all fill. The bitmap's colours draw no frame.
TEST_P(PathOutline, FramesEachPathBlockInTheReadableColours) {
    const OutlineCase c = GetParam();
    CGridMap grid;
    RunMaze(grid, c.pitch, c.gap);
    const int block = c.pitch - c.gap;
    EXPECT_EQ(PathOutlineWidth(ReadableColors(), block, block), c.ring);
    EXPECT_EQ(PathOutlineWidth(BitmapColors(), block, block), 0);
    const RgbImage readable = ComposePicture(grid, MapView{c.scale, true, false});
    const RgbImage plain = ComposePicture(grid, MapView{c.scale, false, false});
    const int ring = c.ring * c.scale;
    for (const RECT& rc : PathOverlay(grid)) {
        for (LONG y = rc.top * c.scale; y < rc.bottom * c.scale; ++y) {
            for (LONG x = rc.left * c.scale; x < rc.right * c.scale; ++x) {
                const bool inRing = x < rc.left * c.scale + ring ||
                                    x >= rc.right * c.scale - ring || y < rc.top * c.scale + ring ||
                                    y >= rc.bottom * c.scale - ring;
                ASSERT_EQ(PixelAt(readable, x, y),
                          inRing ? ReadableColors().pathOutline : ReadableColors().path)
                    << x << "," << y;
                ASSERT_EQ(PixelAt(plain, x, y), PATH_COLOR) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, PathOutline,
                         ::testing::Values(OutlineCase{8, 1, 1, 1}, OutlineCase{8, 1, 3, 1},
                                           OutlineCase{16, 1, 1, 2}, OutlineCase{16, 0, 2, 2},
                                           OutlineCase{4, 1, 2, 1}, OutlineCase{3, 1, 4, 0},
                                           OutlineCase{1, 0, 8, 0}),
                         [](const testing::TestParamInfo<OutlineCase>& info) {
                             const OutlineCase& c = info.param;
                             return "Pitch" + std::to_string(c.pitch) + "Gap" +
                                    std::to_string(c.gap) + "Scale" + std::to_string(c.scale);
                         });

struct NumbersCase {
    int pitch;
    int gap;
    int scale;
    bool shown;
};

class WaveNumbers : public ::testing::TestWithParam<NumbersCase> {};

// A block of one colour holds no label; a labelled block holds pixels in the label's colour.
bool BlockHasLabel(const RgbImage& picture, const RECT& block, int scale) {
    const COLORREF fill = PixelAt(picture, block.left * scale, block.top * scale);
    for (int y = block.top * scale; y < block.bottom * scale; ++y) {
        for (int x = block.left * scale; x < block.right * scale; ++x) {
            if (PixelAt(picture, x, y) != fill) {
                return PixelAt(picture, x, y) == LabelColor(fill);
            }
        }
    }
    return false;
}

// Numbers appear exactly on cells whose scaled block is at least 16 pixels each way: on every
// wave cell and both points then, on passable cells and walls never.
TEST_P(WaveNumbers, AppearExactlyOnCellsLargeEnough) {
    const NumbersCase c = GetParam();
    CGridMap grid;
    RunMaze(grid, c.pitch, c.gap);
    grid.ShowPath(FALSE);
    const MapView view{c.scale, false, true};
    EXPECT_EQ(ShowsNumbers(view, LayoutOf(grid)), c.shown);
    const RgbImage picture = ComposePicture(grid, view);
    for (int y = 0; y < grid.m_nRows; ++y) {
        for (int x = 0; x < grid.m_nCols; ++x) {
            RECT block;
            grid.GetCellBlock(x, y, &block);
            const BYTE code = CellAt(grid, x, y);
            const bool labelled = c.shown && !CellLabel(code).empty();
            ASSERT_EQ(BlockHasLabel(picture, block, c.scale), labelled)
                << x << "," << y << " code " << int(code);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PitchByZoom, WaveNumbers,
                         ::testing::Values(NumbersCase{16, 0, 1, true},
                                           NumbersCase{16, 1, 1, false}, NumbersCase{8, 0, 2, true},
                                           NumbersCase{8, 1, 2, false}, NumbersCase{8, 1, 3, true},
                                           NumbersCase{5, 1, 4, true}, NumbersCase{3, 1, 6, false},
                                           NumbersCase{3, 1, 8, true}, NumbersCase{2, 0, 8, true},
                                           NumbersCase{1, 0, 8, false},
                                           NumbersCase{4, 1, 6, true}));

// Each label is its own glyphs: the codes' labels are what the cells mean, the glyphs of the
// font all differ, and a label is centred in its block in black or white against the cell.
TEST(PixelFont, LabelsAreDistinctAndCentred) {
    EXPECT_EQ(CellLabel(1), "1");
    EXPECT_EQ(CellLabel(MAX_WAVE), "252");
    EXPECT_EQ(CellLabel(CELL_START), "S");
    EXPECT_EQ(CellLabel(CELL_END), "E");
    EXPECT_EQ(CellLabel(CELL_FREE), "");
    EXPECT_EQ(CellLabel(CELL_WALL), "");

    std::set<std::vector<BYTE>> glyphs;
    for (char ch : std::string("0123456789SE")) {
        RgbImage image{GLYPH_WIDTH, GLYPH_HEIGHT,
                       std::vector<BYTE>(GLYPH_WIDTH * GLYPH_HEIGHT * 3, 0)};
        DrawText(image, 0, 0, std::string(1, ch), 1, RGB(255, 255, 255));
        EXPECT_TRUE(glyphs.insert(image.rgb).second) << ch;
    }

    EXPECT_EQ(LabelColor(RGB(250, 250, 250)), RGB(0, 0, 0));
    EXPECT_EQ(LabelColor(RGB(1, 1, 1)), RGB(255, 255, 255));

    // "12" at size 2 is 14 × 10 pixels: centred in a 20 × 20 block it spans x 3..16, y 5..14.
    RgbImage image{20, 20, std::vector<BYTE>(20 * 20 * 3, 0)};
    PaintBlock(image, 0, 0, 20, 20, RGB(0, 0, 0), BlockLabel{CellLabel(12), ""});
    ASSERT_EQ(LabelSize("12", 20, 20), 2);
    int left = 20, right = -1, top = 20, bottom = -1;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (PixelAt(image, x, y) != RGB(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 16);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 14);
}

// A studied run of the maze, pitch 5 with gaps of 1.
class StudyView : public ::testing::Test {
protected:
    void SetUp() override {
        RunMaze(grid, 5, 1);
        ASSERT_TRUE(study.Take(grid));
    }
    // The area of the whole picture in the view.
    RECT Whole(const MapView& view) const {
        const SIZE size = ViewSize(view, LayoutOf(grid));
        return RECT{0, 0, size.cx, size.cy};
    }

    // The step through the bitmap's colour table, from the study's bits and overlay: the
    // picture the step shows at scale 1 in the bitmap's colours.
    RgbImage BitmapPicture(int step) const {
        std::vector<BYTE> bits;
        study.ComposeBits(step, bits);
        return ComposePixels(bits.data(), size_t(DibStride(grid.m_nBitmapWidth, 8)),
                             grid.m_nBitmapWidth, grid.m_nBitmapHeight, grid.m_pPalette,
                             study.Overlay(step));
    }

    CGridMap grid;
    RunStudy study;
};

// A studied run in a view: its last step is the view's picture of the map as the run left it,
// and every step, scaled, is its picture through the bitmap's colour table block for block.
TEST_F(StudyView, StepsInAViewAreTheStudysPicturesScaled) {
    const MapView zoomed{3, false, false};
    const RECT whole = Whole(zoomed);
    EXPECT_EQ(ComposeStepView(grid, study, study.LastStep(), zoomed, whole).rgb,
              ComposePicture(grid, zoomed).rgb);
    for (int step : {0, 1, study.WaveCount(), study.WaveCount() + 2}) {
        const RgbImage one = BitmapPicture(step);
        const RgbImage scaled = ComposeStepView(grid, study, step, zoomed, whole);
        ASSERT_EQ(scaled.width, one.width * 3);
        for (int y = 0; y < scaled.height; ++y) {
            for (int x = 0; x < scaled.width; ++x) {
                ASSERT_EQ(PixelAt(scaled, x, y), PixelAt(one, x / 3, y / 3))
                    << "step " << step << " " << x << "," << y;
            }
        }
    }
}

// A part of a step in a view, which works out only the cells it meets, is that part of the
// step's whole picture, path and labels included (blocks of 16 pixels at scale 4), for parts
// that cut cells and gaps anywhere.
TEST_F(StudyView, APartOfAStepIsThatPartOfTheWhole) {
    const MapView zoomed{4, true, true};
    ASSERT_TRUE(ShowsNumbers(zoomed, LayoutOf(grid)));
    const RECT whole = Whole(zoomed);
    for (int step : {0, 3, study.WaveCount() + 1, study.LastStep()}) {
        SCOPED_TRACE("step " + std::to_string(step));
        const RgbImage all = ComposeStepView(grid, study, step, zoomed, whole);
        for (const RECT part :
             {RECT{17, 5, 101, 77}, RECT{0, 0, 1, 1},
              RECT{whole.right - 40, whole.bottom - 31, whole.right, whole.bottom}}) {
            ExpectPartOf(ComposeStepView(grid, study, step, zoomed, part), all, part);
        }
    }
}

// A map's geometry and the largest scale at which its whole picture keeps within 16,384 pixels
// a side and 64 MiB of pixels.
struct BudgetCase {
    const char* name;
    int cols, rows, pitch;
    int largest;
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureBudget : public testing::TestWithParam<BudgetCase> {};

TEST_P(PictureBudget, TheLargestScaleFitsAndTheNextDoesNot) {
    const BudgetCase& c = GetParam();
    CellLayout layout;
    layout.cols = c.cols;
    layout.rows = c.rows;
    layout.cellWidth = layout.cellHeight = c.pitch;
    EXPECT_EQ(LargestFittingScale(layout), c.largest);
    EXPECT_TRUE(ViewFits(MapView{c.largest}, layout));
    if (c.largest < MAX_VIEW_SCALE) {
        EXPECT_FALSE(ViewFits(MapView{c.largest + 1}, layout));
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, PictureBudget,
                         testing::Values(BudgetCase{"DefaultMapEveryScale", 32, 32, 8, 8},
                                         // 16,384 pixels wide at scale 4, 20,480 at 5.
                                         BudgetCase{"SideAtTheEdge", 4096, 3, 1, 4},
                                         // 8,192 x 8,192 pixels, 64 MiB exactly, at scale 4.
                                         BudgetCase{"PixelsAtTheEdge", 2048, 2048, 1, 4},
                                         BudgetCase{"LargestMapAtPitch1", 4096, 4096, 1, 2},
                                         BudgetCase{"LargestMapAtPitch2", 4096, 4096, 2, 1},
                                         BudgetCase{"LargestOfferedMap", 128, 128, 16, 4}),
                         [](const testing::TestParamInfo<BudgetCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
