/*
 * Checks what the map window paints by working out the expected colour of a pixel from the grid's
 * own fields and comparing it with both the window surface and the screen. A test changes the map,
 * the scroll position or the path, lets the pending paint run, and then compares the client area.
 * Where a paint must cover everything, the window is smeared first, so that missed pixels stand
 * out. Runs that succeed, runs that fail and a refused file check when the path overlay appears
 * and when it goes.
 */
#include <string>
#include <vector>

#include <QApplication>

#include "platform/core/archive.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/surface.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

// What bitmap pixel (px, py) must look like: the background beyond the bitmap, gap grey
// outside the blocks, magenta on the cells that the path overlay covers, else its cell's code.
Rgb Expected(const CGrid& g, int px, int py) {
    // Tested first, so the cell worked out below lies on the map and its code can be read. Both
    // pixel coordinates must be zero or more.
    if (px >= g.m_nBitmapWidth || py >= g.m_nBitmapHeight) {
        return BACKGROUND_COLOUR;
    }
    const int x = px / g.m_nCellWidth;
    const int y = py / g.m_nCellHeight;
    // The gap is the last pixels of a cell. With width 12 and border 3 the remainders 9 to 11 are
    // gap: pixel 20 leaves 8 and shows cell 1, while pixel 21 leaves 9 and is grey.
    if (px % g.m_nCellWidth >= g.m_nCellWidth - g.m_nBorderX ||
        py % g.m_nCellHeight >= g.m_nCellHeight - g.m_nBorderY) {
        return GAP_COLOUR;
    }
    if (g.m_bShowPath) {
        // The last entry is the end point, which keeps its own colour. For a failed run with
        // length 0 or -1 the bound is negative and the loop does not start.
        for (int i = 0; i < g.m_nPathLength - 1; ++i) {
            if (g.m_path[i].x == x && g.m_path[i].y == y) {
                return PATH_COLOUR;
            }
        }
    }
    return CodeColour(g.m_pCells[y * g.m_nCols + x]);
}

class GridPaintTest : public GridWindowTest {
protected:
    // Every client pixel, on the surface and on the screen, shows what Expected says at the
    // scroll position.
    void ExpectWindowShowsMap() {
        const SIZE client = ClientSize();
        const QImage screen = GrabScreen();
        int wrong = 0;
        for (int y = 0; y < client.cy; ++y) {
            for (int x = 0; x < client.cx; ++x) {
                // The model works in bitmap pixels, so the scroll position is added to the client
                // pixel.
                const Rgb want = Expected(m_grid, x + m_grid.m_nScrollX, y + m_grid.m_nScrollY);
                const QColor seen = screen.pixelColor(x, y);
                const Rgb onScreen{seen.red(), seen.green(), seen.blue()};
                if (!(Pixel(x, y) == want) || !(onScreen == want)) {
                    // Reports the first five wrong pixels in detail and just counts the rest, so a
                    // broken paint does not flood the output; the total is checked at the end.
                    if (++wrong <= 5) {
                        ADD_FAILURE() << "client pixel " << x << "," << y << " should be "
                                      << testing::PrintToString(want) << ", surface "
                                      << testing::PrintToString(Pixel(x, y)) << ", screen "
                                      << testing::PrintToString(onScreen);
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // Reads the top left pixel of each cell's block. It does not test whether a cell is in view,
    // so the whole map must fit in the client area.
    int CountPathCells() {
        int count = 0;
        for (int y = 0; y < m_grid.m_nRows; ++y) {
            for (int x = 0; x < m_grid.m_nCols; ++x) {
                RECT rc;
                m_grid.GetCellRect(x, y, &rc);
                count += Pixel(rc.left, rc.top) == PATH_COLOUR ? 1 : 0;
            }
        }
        return count;
    }

    bool AnyPixelIs(const Rgb& colour) {
        const SIZE client = ClientSize();
        for (int y = 0; y < client.cy; ++y) {
            for (int x = 0; x < client.cx; ++x) {
                if (Pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace

TEST(GridConstruction, DrawsWallsWithTheDefaultDelay) {
    const CGrid grid;
    EXPECT_EQ(grid.GetBrush(), CELL_WALL);
    EXPECT_EQ(grid.m_nDelay, 33);
    // The constructor allocates no map; the cells come with Init or a loaded file.
    EXPECT_EQ(grid.m_pCells, nullptr);
}

TEST(GridCellRect, IsTheVisibleBlockLessTheScrollPosition) {
    CGrid grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    grid.m_nScrollX = 16;
    grid.m_nScrollY = 8;
    RECT rc;
    // Works without a window. The left edge is 3 * 8 - 16 = 8 and the top 2 * 8 - 8 = 8; right and
    // bottom are 8 + 8 - 1 = 15, exclusive as usual for a RECT, so the gap is left out.
    grid.GetCellRect(3, 2, &rc);
    EXPECT_EQ(rc.left, 8);
    EXPECT_EQ(rc.top, 8);
    EXPECT_EQ(rc.right, 15);
    EXPECT_EQ(rc.bottom, 15);
}

TEST_F(GridPaintTest, MapWindowIsAChildOfItsOwnClassAndStyle) {
    EXPECT_EQ(m_grid.GetParent(), &m_host);
    EXPECT_EQ(m_grid.GetDlgCtrlID(), 4096);
    EXPECT_EQ(m_grid.GetStyle(), WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
    const WindowClass& windowClass = m_grid.m_hWnd->windowClass();
    // CS_OWNDC gives the window one lasting device context, so an origin changed by a paint would
    // remain in force afterwards. The two redraw styles repaint the whole client area when its
    // size changes.
    EXPECT_EQ(windowClass.style, CS_OWNDC | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(windowClass.cursor, nullptr);
    // With no class background, the colour beyond the map has to come from the grid's own
    // painting.
    EXPECT_FALSE(windowClass.hasBackground);
    EXPECT_EQ(windowClass.icon, nullptr);
    EXPECT_TRUE(m_grid.m_hWnd->windowTitle().isEmpty());
}

struct GeometryCase {
    const char* name;
    int cols, rows, cellWidth, cellHeight, borderX, borderY;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class GridPaintGeometry : public GridPaintTest, public testing::WithParamInterface<GeometryCase> {};

// Every code appears somewhere on the map, so each colour of the table is checked in place.
TEST_P(GridPaintGeometry, PaintShowsEachCellInItsColourTheGapsGreyAndTheBackgroundBeyond) {
    const GeometryCase& c = GetParam();
    m_grid.Init(c.cols, c.rows, c.cellWidth, c.cellHeight, c.borderX, c.borderY);
    for (int y = 1; y < c.rows - 1; ++y) {
        for (int x = 1; x < c.cols - 1; ++x) {
            // Leaves the ring alone and gives neighbours different codes: one column adds 31 and
            // one row 17, modulo 256. Cell (5, 9) gets 155 + 153 = 308, hence 52. A paint that
            // swapped or shifted rows and columns would show.
            m_grid.SetCell(x, y, BYTE((x * 31 + y * 17) % 256));
        }
    }
    Smear();
    PaintAll();
    ExpectWindowShowsMap();
}

// OddRowWidth makes a bitmap 17 * 3 = 51 pixels wide, and Tiny has a single interior cell in a
// bitmap of 12 by 12 pixels, with background around it.
INSTANTIATE_TEST_SUITE_P(Geometries, GridPaintGeometry,
                         testing::Values(GeometryCase{"Default", 32, 32, 8, 8, 1, 1},
                                         GeometryCase{"WideGaps", 20, 14, 12, 10, 3, 2},
                                         GeometryCase{"NoGaps", 24, 20, 9, 7, 0, 0},
                                         GeometryCase{"OddRowWidth", 17, 9, 3, 5, 1, 1},
                                         GeometryCase{"Tiny", 3, 3, 4, 4, 1, 1}),
                         [](const testing::TestParamInfo<GeometryCase>& info) {
                             return std::string(info.param.name);
                         });

// The map scrolled in both directions with the path shown: the bitmap and the overlay move
// together, and the origin of the window's own context is back at (0, 0) after the paint.
TEST_F(GridPaintTest, ScrolledPaintShowsTheMapAndPathFromTheScrollPosition) {
    m_grid.Init(64, 48, 8, 8, 1, 1);
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    ASSERT_GT(m_grid.m_nPathLength, 40);
    SetClientSize(200, 150);
    m_grid.OnHScroll(SB_PAGERIGHT, 0, nullptr);
    m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_LINEDOWN, 0, nullptr);
    m_grid.OnVScroll(SB_LINEDOWN, 0, nullptr);
    // One page is the client width of 200 and one line is 8, together 208. Two lines down make 16.
    ASSERT_EQ(m_grid.m_nScrollX, 208);
    ASSERT_EQ(m_grid.m_nScrollY, 16);
    // Smeared while the repaint is still pending, so the paint run by processEvents has to cover
    // all of it.
    Smear();
    QApplication::processEvents();
    ExpectWindowShowsMap();
    CClientDC dc(&m_grid);
    EXPECT_EQ(dc.GetWindowOrg().x, 0);
    EXPECT_EQ(dc.GetWindowOrg().y, 0);
}

struct PathCase {
    const char* name;
    std::vector<std::string> map;
    // Moves from S to E, the last one landing on E. Neighbours therefore take 1 step and have no
    // cell between them.
    int steps;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class GridPathOverlay : public GridPaintTest, public testing::WithParamInterface<PathCase> {};

// The overlay covers the cells strictly between the points: the last path entry is the end
// point, and the start point is not in the path.
TEST_P(GridPathOverlay, RunOfNStepsPaintsNMinusOneCellsMagentaAndKeepsBothPoints) {
    const PathCase& c = GetParam();
    DrawMap(m_grid, c.map);
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    ASSERT_EQ(m_grid.m_nPathLength, c.steps);
    QApplication::processEvents();

    EXPECT_EQ(CountPathCells(), c.steps - 1);
    for (int i = 0; i < c.steps - 1; ++i) {
        EXPECT_EQ(CellColour(m_grid.m_path[i].x, m_grid.m_path[i].y), PATH_COLOUR) << i;
    }
    EXPECT_EQ(CellColour(m_grid.m_ptStart.x, m_grid.m_ptStart.y), START_COLOUR);
    EXPECT_EQ(CellColour(m_grid.m_ptEnd.x, m_grid.m_ptEnd.y), END_COLOUR);
    ExpectWindowShowsMap();
}

// A diagonal move counts as one step, so S seven columns and five rows from E takes 7. AroundAWall
// needs at least 6 by distance and takes 7 through the gap in the wall; that route passes wall
// corners diagonally where one of the two side cells is free.
INSTANTIATE_TEST_SUITE_P(
    Maps, GridPathOverlay,
    testing::Values(PathCase{"Neighbours", {"#####", "#ES.#", "#...#", "#####"}, 1},
                    PathCase{"TwoSteps", {"#####", "#E..#", "#..S#", "#####"}, 2},
                    PathCase{"AroundAWall",
                             {"#########", "#E..#...#", "#...#.#.#", "#.....#S#", "#########"},
                             7},
                    PathCase{"Diagonal",
                             {"##########", "#E.......#", "#........#", "#........#", "#........#",
                              "#........#", "#.......S#", "##########"},
                             7}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// A plain TEST_F on a fixture with parameters, so GetParam() must not be called here. The points
// are 29 columns and 29 rows apart, and 29 steps allow no route but the pure diagonal, with cells
// (2, 2) to (29, 29) between them.
TEST_F(GridPathOverlay, DefaultMapRunPaintsTheDiagonal) {
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    ASSERT_EQ(m_grid.m_nPathLength, 29);
    QApplication::processEvents();
    EXPECT_EQ(CountPathCells(), 28);
    for (int i = 2; i < 30; ++i) {
        EXPECT_EQ(CellColour(i, i), PATH_COLOUR) << i;
    }
    EXPECT_EQ(CellColour(30, 30), START_COLOUR);
    EXPECT_EQ(CellColour(1, 1), END_COLOUR);
}

struct FailedRunCase {
    const char* name;
    std::vector<std::string> map;
    // Above zero, DrawCorridor builds the map from this number and the drawn map is ignored; zero
    // selects the drawn map.
    int corridor;
    int result;
};

void PrintTo(const FailedRunCase& c, std::ostream* os) {
    *os << c.name;
}

class GridFailedRun : public GridPaintTest, public testing::WithParamInterface<FailedRunCase> {};

TEST_P(GridFailedRun, DrawsNoOverlayEvenWhenThePathIsShown) {
    const FailedRunCase& c = GetParam();
    if (c.corridor > 0) {
        DrawCorridor(m_grid, c.corridor);
    } else {
        DrawMap(m_grid, c.map);
    }
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    ASSERT_EQ(m_grid.m_nPathLength, c.result);
    QApplication::processEvents();
    EXPECT_FALSE(AnyPixelIs(PATH_COLOUR));
    // Turns the overlay on by hand, so what keeps the window free of path colour is the path
    // length and not the flag.
    m_grid.ShowPath(TRUE);
    QApplication::processEvents();
    EXPECT_FALSE(AnyPixelIs(PATH_COLOUR));
    ExpectWindowShowsMap();
}

// In NoRoute the E touches open ground just diagonally, at (2, 2), between walls at (2, 1) and (1,
// 2). The result 0 shows that a step between two walls is not taken. The long corridor ends with
// -1 instead.
INSTANTIATE_TEST_SUITE_P(
    Runs, GridFailedRun,
    testing::Values(FailedRunCase{"NoRoute", {"#######", "#E#...#", "##...S#", "#######"}, 0, 0},
                    FailedRunCase{"WaveLimit", {}, 253, -1}),
    [](const testing::TestParamInfo<FailedRunCase>& info) { return std::string(info.param.name); });

TEST_F(GridPaintTest, HidingThePathShowsThePathCellsInTheirWaveGreys) {
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    QApplication::processEvents();
    ASSERT_EQ(CellColour(5, 5), PATH_COLOUR);
    m_grid.ShowPath(FALSE);
    QApplication::processEvents();
    EXPECT_EQ(CountPathCells(), 0);
    // Cell (5, 5) is four diagonal steps from the end at (1, 1), and 4 is the code the run left in
    // it.
    EXPECT_EQ(CellColour(5, 5), CodeColour(4));
    ExpectWindowShowsMap();
}

// A file that is refused forgets the path but keeps the map: the window repaints, and the
// path's cells show their wave greys on the surface and on the screen.
TEST_F(GridPaintTest, ARefusedFileTakesTheForgottenPathOffTheScreen) {
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    QApplication::processEvents();
    ASSERT_EQ(CellColour(5, 5), PATH_COLOUR);
    EXPECT_THROW(Load(m_grid, MapFile(MapHeader{16, 16, 0, 4, 1, 1, 1, 1, 14, 14})),
                 CArchiveException);
    EXPECT_FALSE(m_grid.m_bShowPath);
    QApplication::processEvents();
    EXPECT_EQ(CountPathCells(), 0);
    EXPECT_EQ(CellColour(5, 5), CodeColour(4));
    ExpectWindowShowsMap();
}

TEST_F(GridPaintTest, WithoutABitmapThePaintLeavesTheWindowAlone) {
    // Created but never given a map by Init, so there is no bitmap to paint.
    CGrid bare;
    CRect rect(0, 0, 120, 100);
    ASSERT_TRUE(bare.CreateGrid(&m_host, rect));
    // Lets the paints from creating the window finish before the smear, so they cannot be mistaken
    // for the one under test.
    QApplication::processEvents();
    {
        CClientDC dc(&bare);
        CBrush brush(RGB(SMEAR_COLOUR.r, SMEAR_COLOUR.g, SMEAR_COLOUR.b));
        dc.FillRect(CRect(0, 0, 120, 100), &brush);
    }
    // Asks for erasing as well as painting, and UpdateWindow carries it out at once. The smear has
    // to survive both.
    bare.Invalidate(TRUE);
    bare.UpdateWindow();
    RECT client;
    bare.GetClientRect(&client);
    // A sample at every fifth pixel is enough, as a background fill would cover the whole area.
    for (int y = 0; y < client.bottom; y += 5) {
        for (int x = 0; x < client.right; x += 5) {
            ASSERT_EQ(ToRgb(GetSurfacePixel(&bare, x, y)), SMEAR_COLOUR) << x << "," << y;
        }
    }
}
