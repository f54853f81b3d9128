/*
 * Drives drags on the map window with mouse events and checks what a drag touches: the capture and
 * drag flag, the previewed pixels and the cell codes. A press on an interior cell starts the drag,
 * moves repaint the preview without changing a cell, and the release commits the brush up to the
 * last cell reached. Tables of cases cover lines, the two points and refused presses; further
 * tests scroll, resize, repaint or rebuild the map around a drag. Where a step may leave a paint
 * pending, processEvents runs before pixels are read.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCursor>

#include "platform/ui/client_dc.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

// What a cell of the preview shows: the light or the dark preview colour, or its map colour.
enum class Shade { Light, Dark, Map };

struct CellShade {
    POINT cell;
    Shade shade;
};

struct CellCode {
    POINT cell;
    BYTE code;
};

// A drag as data: cells set before it, the drawing code, the pressed cell, the cells moved to
// (each at a point inside the cell), what the preview shows then, and the cells that the
// release changes. Every other cell keeps its code.
struct DragCase {
    const char* name;
    std::vector<CellCode> before;
    BYTE brush;
    POINT press;
    // An empty list means a press and release with no move between, so the preview checked is the
    // one the press itself paints.
    std::vector<POINT> moves;
    std::vector<CellShade> preview;
    std::vector<CellCode> changed;
    // The recorded points expected after the release. The defaults are the points of the default
    // map, so a case that moves neither point can leave both out.
    POINT start{30, 30};
    POINT end{1, 1};
};

// googletest finds this overload through the namespace of DragCase and prints the name in failure
// messages. Without it the parameter would be shown as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class GridMouseTest : public GridWindowTest {
protected:
    // Starts from the map colour of the code the cell holds now and replaces it for the two
    // preview shades. Shade::Map therefore means that no preview colour is left on the cell,
    // whatever its code is.
    void ExpectShade(const CellShade& s, const char* when) {
        Rgb want = CodeColour(CellAt(m_grid, s.cell.x, s.cell.y));
        if (s.shade == Shade::Light) {
            want = LINE_END_COLOUR;
        } else if (s.shade == Shade::Dark) {
            want = LINE_COLOUR;
        }
        EXPECT_EQ(CellColour(s.cell.x, s.cell.y), want)
            << when << ": cell " << s.cell.x << "," << s.cell.y;
    }

    // Every cell shows its map colour on the surface.
    void ExpectSurfaceShowsMap() {
        for (int y = 0; y < m_grid.m_nRows; ++y) {
            for (int x = 0; x < m_grid.m_nCols; ++x) {
                RECT rc;
                m_grid.GetCellRect(x, y, &rc);
                // GetCellRect gives client coordinates less the scroll position, so a cell out of
                // view can have negative edges or edges beyond the client area. Cells that are not
                // wholly in view are skipped, since their pixels cannot be read in full.
                if (rc.left >= 0 && rc.top >= 0 && rc.right <= ClientSize().cx &&
                    rc.bottom <= ClientSize().cy) {
                    // A failed ASSERT leaves just this helper, at the first wrong cell; the
                    // calling test goes on.
                    ASSERT_EQ(CellColour(x, y), CodeColour(CellAt(m_grid, x, y))) << x << "," << y;
                }
            }
        }
    }

    // Takes the client area row by row, so two snapshots compare equal only when the size and each
    // pixel agree.
    std::vector<Rgb> AllPixels() {
        std::vector<Rgb> pixels;
        for (int y = 0; y < ClientSize().cy; ++y) {
            for (int x = 0; x < ClientSize().cx; ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    }
};

class GridDrag : public GridMouseTest, public testing::WithParamInterface<DragCase> {};

}  // namespace

TEST_P(GridDrag, PreviewsOnTheWindowAndCommitsOnRelease) {
    const DragCase& c = GetParam();
    for (const CellCode& b : c.before) {
        m_grid.SetCell(b.cell.x, b.cell.y, b.code);
    }
    // The preview is compared with map colours, so the surface must show the prepared cells before
    // the drag begins.
    PaintAll();
    m_grid.SetBrush(c.brush);
    // Copies the whole map after the setup and lays the listed changes over it, so the comparison
    // after the release also catches a write to a cell the case does not name. Cells lie row by
    // row: on 32 columns, cell (5, 5) is entry 5 * 32 + 5 = 165.
    std::vector<BYTE> expected = Cells(m_grid);
    for (const CellCode& change : c.changed) {
        expected[size_t(change.cell.y) * m_grid.m_nCols + change.cell.x] = change.code;
    }

    // Taken ahead of the press, so the comparison before the release proves that neither the press
    // nor the moves wrote a code.
    const std::vector<BYTE> before = Cells(m_grid);
    Press(CellPoint(c.press.x, c.press.y));
    EXPECT_TRUE(m_grid.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), &m_grid);
    for (const POINT move : c.moves) {
        Move(CellPoint(move.x, move.y, 2, 5));
    }
    for (const CellShade& s : c.preview) {
        ExpectShade(s, "preview");
    }
    EXPECT_EQ(Cells(m_grid), before);

    // The release comes at the pressed cell, not at the last one moved to. A case that dragged
    // from (5, 5) to (7, 5) still expects three wall cells, so the commit must use the last move
    // and not the position of the release.
    Release(CellPoint(c.press.x, c.press.y));
    EXPECT_FALSE(m_grid.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(Cells(m_grid), expected);
    EXPECT_EQ(m_grid.m_ptStart, c.start);
    EXPECT_EQ(m_grid.m_ptEnd, c.end);
    for (const CellCode& change : c.changed) {
        EXPECT_EQ(CellColour(change.cell.x, change.cell.y), CodeColour(change.code))
            << "after release: cell " << change.cell.x << "," << change.cell.y;
    }
    // The commit paints the cells it changes; a full repaint then shows nothing else.
    PaintAll();
    ExpectSurfaceShowsMap();
}

// A line is light at both ends and dark between: from (5, 5) to (7, 5), cells 5 and 7 are light
// and 6 is dark. A point brush previews one cell, light on the press and dark once moved, and
// cells it has left get their map colour back. Committing a point frees its old cell, unless it
// stays where it was. The end dropped on the start writes CELL_END at (30, 30), frees (1, 1) and
// leaves both recorded points at (30, 30). A wall line over the start replaces the code there but
// not the recorded point.
INSTANTIATE_TEST_SUITE_P(
    Drags, GridDrag,
    testing::Values(
        DragCase{"WallInOneCell",
                 {},
                 CELL_WALL,
                 {5, 5},
                 {},
                 {{{5, 5}, Shade::Light}},
                 {{{5, 5}, CELL_WALL}}},
        DragCase{"FreeInOneCell",
                 {{{5, 5}, CELL_WALL}},
                 CELL_FREE,
                 {5, 5},
                 {},
                 {{{5, 5}, Shade::Light}},
                 {{{5, 5}, CELL_FREE}}},
        DragCase{"TwoCellLineIsLightAtBothEnds",
                 {},
                 CELL_WALL,
                 {5, 5},
                 {{6, 5}},
                 {{{5, 5}, Shade::Light}, {{6, 5}, Shade::Light}, {{7, 5}, Shade::Map}},
                 {{{5, 5}, CELL_WALL}, {{6, 5}, CELL_WALL}}},
        DragCase{"ThreeCellLineIsDarkInside",
                 {},
                 CELL_WALL,
                 {5, 5},
                 {{6, 5}, {7, 5}},
                 {{{5, 5}, Shade::Light}, {{6, 5}, Shade::Dark}, {{7, 5}, Shade::Light}},
                 {{{5, 5}, CELL_WALL}, {{6, 5}, CELL_WALL}, {{7, 5}, CELL_WALL}}},
        DragCase{"DiagonalLine",
                 {},
                 CELL_FREE,
                 {5, 5},
                 {{8, 8}},
                 {{{5, 5}, Shade::Light},
                  {{6, 6}, Shade::Dark},
                  {{7, 7}, Shade::Dark},
                  {{8, 8}, Shade::Light},
                  {{6, 5}, Shade::Map}},
                 {}},
        DragCase{"ShrinkingLineTakesBackItsEnd",
                 {},
                 CELL_WALL,
                 {5, 5},
                 {{9, 5}, {7, 5}},
                 {{{5, 5}, Shade::Light},
                  {{6, 5}, Shade::Dark},
                  {{7, 5}, Shade::Light},
                  {{8, 5}, Shade::Map},
                  {{9, 5}, Shade::Map}},
                 {{{5, 5}, CELL_WALL}, {{6, 5}, CELL_WALL}, {{7, 5}, CELL_WALL}}},
        DragCase{
            "TurningLineTakesBackTheOldOne",
            {},
            CELL_WALL,
            {5, 5},
            {{8, 5}, {5, 8}},
            {{{5, 5}, Shade::Light},
             {{6, 5}, Shade::Map},
             {{8, 5}, Shade::Map},
             {{5, 6}, Shade::Dark},
             {{5, 7}, Shade::Dark},
             {{5, 8}, Shade::Light}},
            {{{5, 5}, CELL_WALL}, {{5, 6}, CELL_WALL}, {{5, 7}, CELL_WALL}, {{5, 8}, CELL_WALL}}},
        DragCase{"BackToTheAnchorLeavesOnlyTheAnchor",
                 {},
                 CELL_WALL,
                 {5, 5},
                 {{8, 5}, {5, 5}},
                 {{{5, 5}, Shade::Light},
                  {{6, 5}, Shade::Map},
                  {{7, 5}, Shade::Map},
                  {{8, 5}, Shade::Map}},
                 {{{5, 5}, CELL_WALL}}},
        DragCase{"LineOverTheStartPoint",
                 {},
                 CELL_WALL,
                 {28, 30},
                 {{30, 30}},
                 {{{29, 30}, Shade::Dark}, {{30, 30}, Shade::Light}},
                 {{{28, 30}, CELL_WALL}, {{29, 30}, CELL_WALL}, {{30, 30}, CELL_WALL}}},
        DragCase{"StartPointOntoAWall",
                 {{{12, 10}, CELL_WALL}},
                 CELL_START,
                 {10, 10},
                 {{11, 10}, {12, 10}},
                 {{{10, 10}, Shade::Map},
                  {{11, 10}, Shade::Map},
                  {{12, 10}, Shade::Dark},
                  {{30, 30}, Shade::Map}},
                 {{{12, 10}, CELL_START}, {{30, 30}, CELL_FREE}},
                 {12, 10},
                 {1, 1}},
        DragCase{"EndPointOntoTheStartPoint",
                 {},
                 CELL_END,
                 {20, 20},
                 {{25, 25}, {30, 30}},
                 {{{20, 20}, Shade::Map}, {{25, 25}, Shade::Map}, {{30, 30}, Shade::Dark}},
                 {{{30, 30}, CELL_END}, {{1, 1}, CELL_FREE}},
                 {30, 30},
                 {30, 30}},
        DragCase{"EndPointJumpsToThePressedCell",
                 {},
                 CELL_END,
                 {7, 9},
                 {},
                 {{{7, 9}, Shade::Light}},
                 {{{7, 9}, CELL_END}, {{1, 1}, CELL_FREE}},
                 {30, 30},
                 {7, 9}},
        DragCase{"PressingThePointsOwnCellKeepsIt",
                 {},
                 CELL_START,
                 {30, 30},
                 {},
                 {{{30, 30}, Shade::Light}},
                 {},
                 {30, 30},
                 {1, 1}},
        DragCase{"StartPointDroppedBackOnItsCell",
                 {},
                 CELL_START,
                 {30, 30},
                 {{28, 28}, {30, 30}},
                 {{{28, 28}, Shade::Map}, {{30, 30}, Shade::Dark}},
                 {},
                 {30, 30},
                 {1, 1}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Both points on one cell hold the dropped point's code; the run then stamps the end there
// last and finds no path.
TEST_F(GridMouseTest, EndDroppedOnTheStartMakesTheNextRunFindNoPath) {
    m_grid.SetBrush(CELL_END);
    Press(CellPoint(30, 30));
    Release(CellPoint(30, 30));
    ASSERT_EQ(CellAt(m_grid, 30, 30), CELL_END);
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    // A run that finds no route reports length 0.
    EXPECT_EQ(m_grid.m_nPathLength, 0);
}

struct OutsideCase {
    const char* name;
    // Client pixel of the press, not a cell, since some of these points belong to no cell.
    QPoint press;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class GridPressOutside : public GridMouseTest, public testing::WithParamInterface<OutsideCase> {};

TEST_P(GridPressOutside, StartsNothing) {
    // The default map is 32 * 8 = 256 pixels wide and high. The client area must reach past 270,
    // or the two points beyond the map would miss the window too.
    ASSERT_GT(ClientSize().cx, 270);
    ASSERT_GT(ClientSize().cy, 270);
    const std::vector<BYTE> cells = Cells(m_grid);
    const std::vector<Rgb> pixels = AllPixels();
    Press(GetParam().press);
    EXPECT_FALSE(m_grid.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // With no drag started, moves and a release over interior cells must paint nothing and commit
    // nothing either.
    Move(CellPoint(5, 5));
    Move(CellPoint(9, 9));
    Release(CellPoint(9, 9));
    EXPECT_EQ(Cells(m_grid), cells);
    EXPECT_EQ(AllPixels(), pixels);
}

// The ring is row and column 0 and 31. Pixel (40, 3) is in row 3 / 8 = 0 and (7, 40) in column 7 /
// 8 = 0; 31 * 8 + 2 = 250 falls in column 31, and 31 * 8 + 7 = 255 is the last pixel row of the
// map, in row 31. A coordinate of 270 lies past the map but still inside the window.
INSTANTIATE_TEST_SUITE_P(
    Points, GridPressOutside,
    testing::Values(OutsideCase{"TopRing", {40, 3}}, OutsideCase{"LeftRing", {7, 40}},
                    OutsideCase{"RightRing", {31 * 8 + 2, 40}},
                    OutsideCase{"BottomRing", {40, 31 * 8 + 7}},
                    OutsideCase{"RightOfTheMap", {270, 40}}, OutsideCase{"BelowTheMap", {40, 270}}),
    [](const testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

TEST_F(GridMouseTest, AGapPixelBelongsToTheCellOnItsLeftAndAbove) {
    POINT cell;
    // Pixel (47, 31) is the last column and row of its 8-pixel cell, hence gap in both directions.
    // Division gives 47 / 8 = 5 and 31 / 8 = 3, so the gap counts with cell (5, 3).
    EXPECT_TRUE(m_grid.CellFromPoint(5 * 8 + 7, 3 * 8 + 7, cell));
    EXPECT_EQ(cell, (POINT{5, 3}));
    Press(QPoint(5 * 8 + 7, 3 * 8 + 7));
    Release(QPoint(5 * 8 + 7, 3 * 8 + 7));
    EXPECT_EQ(CellAt(m_grid, 5, 3), CELL_WALL);
    EXPECT_EQ(CellAt(m_grid, 6, 3), CELL_FREE);
    EXPECT_EQ(CellAt(m_grid, 5, 4), CELL_FREE);
    // The commit fills the visible 7 by 7 block and leaves the gap pixel to its right grey.
    EXPECT_EQ(Pixel(5 * 8 + 7, 3 * 8 + 3), GAP_COLOUR);
}

TEST_F(GridMouseTest, MovesWithinOneCellPaintTheSamePreviewAndChangeNoCell) {
    const std::vector<BYTE> cells = Cells(m_grid);
    Press(CellPoint(5, 5));
    // The three moves hit the first pixel of the block, its last pixel (6, 6) and the gap corner
    // (7, 7), all of which belong to cell (7, 5).
    Move(CellPoint(7, 5, 0, 0));
    const std::vector<Rgb> first = AllPixels();
    Move(CellPoint(7, 5, 6, 6));
    Move(CellPoint(7, 5, 7, 7));
    EXPECT_EQ(AllPixels(), first);
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{7, 5}));
    // A move that hits a cell first hands the current cell on to the previous one. After the first
    // move previous is still the anchor (5, 5); after a second move in the same cell both are (7,
    // 5).
    EXPECT_EQ(m_grid.m_ptPrevious, (POINT{7, 5}));
    EXPECT_EQ(Cells(m_grid), cells);
}

// The cursor is confined to the interior in view: a move beyond it arrives at the interior's
// edge, and a release anywhere commits to the last cell reached.
TEST_F(GridMouseTest, TheCursorStaysOnTheInteriorAndTheReleaseCommitsToTheLastCell) {
    QWidget* client = m_grid.m_hWnd->client();
    Press(CellPoint(5, 5));
    // The x of -20 is brought to 8, the first pixel of column 1, as column 0 is ring. The y of 43
    // is already inside and stays in row 43 / 8 = 5.
    Move(QPoint(-20, 5 * 8 + 3));
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{1, 5}));
    EXPECT_EQ(QCursor::pos(), client->mapToGlobal(QPoint(8, 5 * 8 + 3)));
    Move(QPoint(400, 400));
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{30, 30}));
    // The interior ends before pixel 31 * 8 = 248, so the farthest pixel is 247, in cell 247 / 8 =
    // 30.
    EXPECT_EQ(QCursor::pos(), client->mapToGlobal(QPoint(31 * 8 - 1, 31 * 8 - 1)));
    Move(QPoint(5 * 8 + 3, -30));
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{5, 1}));
    // The last move reached (5, 1), so this release, far outside the map, commits column 5 from
    // row 5 up to row 1.
    Release(QPoint(500, 500));
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(CellAt(m_grid, 5, y), CELL_WALL) << y;
    }
    // Cells (1, 5) and (30, 30) were line ends on the way. Both keep their codes, as the commit
    // draws just the final line.
    EXPECT_EQ(CellAt(m_grid, 1, 5), CELL_FREE);
    EXPECT_EQ(CellAt(m_grid, 30, 30), CELL_START);
}

TEST_F(GridMouseTest, AMoveThatMissesTheInteriorChangesNothing) {
    Press(CellPoint(5, 5));
    Move(CellPoint(8, 5));
    const std::vector<Rgb> pixels = AllPixels();
    // Calling the handler directly hands it points that the confined cursor would not deliver: (3,
    // 3) is in the ring and (270, 40) is beyond the map. They are refused, not pulled to the
    // nearest interior cell.
    m_grid.OnMouseMove(0, CPoint(3, 3));
    m_grid.OnMouseMove(0, CPoint(270, 40));
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{8, 5}));
    // The one accepted move left previous at the anchor. A refused move must not copy current over
    // it, or the next preview would start from wrong cells.
    EXPECT_EQ(m_grid.m_ptPrevious, (POINT{5, 5}));
    EXPECT_EQ(AllPixels(), pixels);
    Release(CellPoint(8, 5));
    EXPECT_EQ(CellAt(m_grid, 8, 5), CELL_WALL);
}

// On a scrolled map the cells are hit and painted where the scroll puts them, and the cursor
// is kept within the client area, so cells out of view cannot be reached.
TEST_F(GridMouseTest, ScrolledMapIsHitAndPaintedAtItsScrolledPlaces) {
    // A map of 64 * 8 = 512 pixels in a client area of 200 by 150 can scroll both ways. A line
    // step is 8 pixels, so ten steps right and five down give 80 and 40.
    m_grid.Init(64, 64, 8, 8, 1, 1);
    SetClientSize(200, 150);
    for (int i = 0; i < 10; ++i) {
        m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    }
    for (int i = 0; i < 5; ++i) {
        m_grid.OnVScroll(SB_LINEDOWN, 0, nullptr);
    }
    ASSERT_EQ(m_grid.m_nScrollX, 80);
    ASSERT_EQ(m_grid.m_nScrollY, 40);
    // Runs the paints left pending by the scrolling, so that they cannot wipe the preview later.
    QApplication::processEvents();

    POINT cell;
    // The scroll position is added before the division: (0 + 80) / 8 = 10 and (0 + 40) / 8 = 5.
    EXPECT_TRUE(m_grid.CellFromPoint(0, 0, cell));
    EXPECT_EQ(cell, (POINT{10, 5}));
    Press(QPoint(3, 3));
    // The scroll position is a whole number of cells, so the block of (10, 5) covers client pixels
    // 0 to 6 and its gap is pixel 7.
    EXPECT_EQ(Pixel(0, 0), LINE_END_COLOUR);
    EXPECT_EQ(Pixel(6, 6), LINE_END_COLOUR);
    EXPECT_EQ(Pixel(7, 7), GAP_COLOUR);

    QWidget* client = m_grid.m_hWnd->client();
    Move(QPoint(-30, 500));
    // The pointer is held at (0, 149), the lower left pixel in view, which gives column 80 / 8 =
    // 10 and row (149 + 40) / 8 = 23.
    EXPECT_EQ(m_grid.m_ptCurrent, (POINT{10, 23}));
    EXPECT_EQ(QCursor::pos(), client->mapToGlobal(QPoint(0, 149)));
    // Row 23 begins at client y 23 * 8 - 40 = 144, still in view. Row 20 begins at 120 and is
    // inside the line, hence dark.
    EXPECT_EQ(Pixel(0, 23 * 8 - 40), LINE_END_COLOUR);
    EXPECT_EQ(Pixel(0, 20 * 8 - 40), LINE_COLOUR);
    Release(QPoint(-30, 500));
    for (int y = 5; y <= 23; ++y) {
        EXPECT_EQ(CellAt(m_grid, 10, y), CELL_WALL) << y;
    }
    // The neighbours to the left of and below the last cell are out of view and must stay free.
    EXPECT_EQ(CellAt(m_grid, 9, 23), CELL_FREE);
    EXPECT_EQ(CellAt(m_grid, 10, 24), CELL_FREE);
}

// A full repaint shows the map without the preview; the next move draws the line again from
// its second cell, so the anchor keeps its map colour until the release.
TEST_F(GridMouseTest, ARepaintDuringADragShowsTheMapWithoutThePreview) {
    Press(CellPoint(5, 5));
    Move(CellPoint(8, 5));
    ASSERT_EQ(CellColour(6, 5), LINE_COLOUR);
    PaintAll();
    ExpectSurfaceShowsMap();
    Move(CellPoint(9, 5));
    EXPECT_EQ(CellColour(5, 5), FREE_COLOUR);
    EXPECT_EQ(CellColour(6, 5), LINE_COLOUR);
    EXPECT_EQ(CellColour(8, 5), LINE_COLOUR);
    EXPECT_EQ(CellColour(9, 5), LINE_END_COLOUR);
    // The commit paints all five cells in their new colour, which covers the preview and also
    // brings the anchor, still in its free colour, up to date.
    Release(CellPoint(9, 5));
    for (int x = 5; x <= 9; ++x) {
        EXPECT_EQ(CellColour(x, 5), WALL_COLOUR) << x;
    }
}

// The commit paints only the cells it changes and leaves the path overlay as it was: the next
// repaint draws the path over the edited cells again.
TEST_F(GridMouseTest, CommitPaintsOnlyItsCellsAndKeepsThePath) {
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    QApplication::processEvents();
    // The default run goes straight along the diagonal, so (10, 10) is a path cell.
    ASSERT_EQ(CellColour(10, 10), PATH_COLOUR);
    {
        // The smear marks a cell off both the path and the coming line. A commit that repainted
        // more than its own cells would wipe it out. The braces release the context before the
        // drag begins.
        CClientDC dc(&m_grid);
        CBrush smear(RGB(SMEAR_COLOUR.r, SMEAR_COLOUR.g, SMEAR_COLOUR.b));
        RECT rc;
        m_grid.GetCellRect(20, 3, &rc);
        dc.FillRect(&rc, &smear);
    }
    // The line runs (9, 11), (10, 10), (11, 9) and crosses the path in its middle cell alone.
    Press(CellPoint(9, 11));
    Move(CellPoint(11, 9));
    Release(CellPoint(11, 9));
    // Runs a repaint if the commit asked for one, so that it would show in the smeared cell.
    QApplication::processEvents();
    EXPECT_EQ(CellColour(20, 3), SMEAR_COLOUR);
    EXPECT_EQ(CellColour(10, 10), WALL_COLOUR);
    EXPECT_EQ(CellAt(m_grid, 10, 10), CELL_WALL);
    EXPECT_TRUE(m_grid.m_bShowPath);
    // Still the length of the finished run from (30, 30) to (1, 1): the edit neither starts a new
    // run nor drops the old path.
    EXPECT_EQ(m_grid.m_nPathLength, 29);
    PaintAll();
    EXPECT_EQ(CellColour(10, 10), PATH_COLOUR);
    EXPECT_EQ(CellColour(9, 11), WALL_COLOUR);
}

// The window resized while the button is held (by the window system, the mouse being taken):
// the scroll position goes back to the origin under the cursor. The drag ends as with a new
// map: the cursor is free again, the preview goes with the repaint and the release commits
// nothing.
TEST_F(GridMouseTest, AWindowResizedDuringADragEndsTheDrag) {
    m_grid.Init(64, 64, 8, 8, 1, 1);
    SetClientSize(200, 150);
    for (int i = 0; i < 10; ++i) {
        m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    }
    QApplication::processEvents();
    const std::vector<BYTE> cells = Cells(m_grid);
    // With the map scrolled by 80 pixels, x = 3 is column 83 / 8 = 10 and x = 60 is column 140 / 8
    // = 17; y = 11 is row 1.
    Press(QPoint(3, 11));
    Move(QPoint(60, 11));
    ASSERT_EQ(m_grid.m_ptCurrent, (POINT{17, 1}));
    ASSERT_TRUE(m_grid.m_bDragging);

    // The whole 512-pixel map now fits, so the scroll position returns to 0. The same pointer x of
    // 60 would mean column 7 instead of 17, and a drag that went on would jump.
    SetClientSize(600, 600);
    ASSERT_EQ(m_grid.m_nScrollX, 0);
    EXPECT_FALSE(m_grid.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    QApplication::processEvents();
    ExpectSurfaceShowsMap();

    // A confined pointer found outside its rectangle is moved back; a free one stays.
    QWidget* client = m_grid.m_hWnd->client();
    // The point (550, 550) is in the window but past the map. A pointer still confined to the
    // interior would be pulled back from there.
    QCursor::setPos(client->mapToGlobal(QPoint(550, 550)));
    Move(QPoint(550, 550));
    EXPECT_EQ(QCursor::pos(), client->mapToGlobal(QPoint(550, 550)));
    Release(QPoint(550, 550));
    EXPECT_EQ(Cells(m_grid), cells);
}

// A map rebuilt while the button is held (a command that reaches the frame by its key during
// the drag): the drag ends with the old map, and the release commits nothing onto the new one,
// whose cells the old drag's cells may lie beyond.
struct RebuildCase {
    const char* name;
    BYTE brush;
    // Runs between the last move and the release, on the grid that still has the drag open.
    std::function<void(CGrid&)> rebuild;
};

void PrintTo(const RebuildCase& c, std::ostream* os) {
    *os << c.name;
}

class GridDragThroughANewMap : public GridMouseTest,
                               public testing::WithParamInterface<RebuildCase> {};

TEST_P(GridDragThroughANewMap, EndsTheDragAndTheReleaseCommitsNothing) {
    m_grid.SetBrush(GetParam().brush);
    // Both (20, 20) and (28, 24) lie beyond a 16 by 16 map, so a commit with the old cells would
    // write outside the new one.
    Press(CellPoint(20, 20));
    Move(CellPoint(28, 24));
    ASSERT_TRUE(m_grid.m_bDragging);

    GetParam().rebuild(m_grid);
    EXPECT_FALSE(m_grid.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Taken after the rebuild, which may change cells and points itself; what follows must leave
    // them alone.
    const std::vector<BYTE> cells = Cells(m_grid);
    const POINT start = m_grid.m_ptStart;
    const POINT end = m_grid.m_ptEnd;

    // Pixel (2, 2) is in the ring cell (0, 0) at each pitch used here, 8, 4 and 6, so this press
    // starts no drag of its own. Anything the release changed would come from the old drag.
    Press(QPoint(2, 2));
    Release(QPoint(2, 2));
    EXPECT_EQ(Cells(m_grid), cells);
    EXPECT_EQ(m_grid.m_ptStart, start);
    EXPECT_EQ(m_grid.m_ptEnd, end);
}

// The smaller maps put the old cells out of range. The larger map still contains them, so there a
// stray commit would show as changed codes. The new pitch moves the cells under the pointer
// without a call to Init.
INSTANTIATE_TEST_SUITE_P(
    Rebuilds, GridDragThroughANewMap,
    testing::Values(
        RebuildCase{"LineThenASmallerMap", CELL_WALL,
                    [](CGrid& grid) { grid.Init(16, 16, 8, 8, 1, 1); }},
        RebuildCase{"StartThenASmallerMap", CELL_START,
                    [](CGrid& grid) { grid.Init(16, 16, 8, 8, 1, 1); }},
        RebuildCase{"LineThenALargerMap", CELL_FREE,
                    [](CGrid& grid) { grid.Init(48, 48, 4, 4, 0, 0); }},
        RebuildCase{"EndThenASmallerMapLoaded", CELL_END,
                    [](CGrid& grid) {
                        Load(grid, MapFile(MapHeader{16, 16, 8, 8, 1, 1, 1, 1, 14, 14}));
                    }},
        RebuildCase{"LineThenANewPitch", CELL_WALL,
                    [](CGrid& grid) { ASSERT_TRUE(grid.SetCellGeometry(6, 6, 1, 1)); }}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.name); });
