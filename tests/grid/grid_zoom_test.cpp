#include <algorithm>
#include <tuple>

#include "map/map_picture.h"
#include "map/map_view.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

Rgb PictureAt(const RgbImage& picture, int x, int y) {
    const BYTE* p = picture.rgb.data() + (size_t(y) * picture.width + x) * 3;
    return Rgb{p[0], p[1], p[2]};
}

class GridZoomTest : public GridWindowTest, public testing::WithParamInterface<int> {
protected:
    // The default map with a wall line and a run's waves and path, zoomed.
    void SetUpRunMap(const MapView& view) {
        for (int x = 3; x < 20; ++x) {
            m_grid.SetCell(x, 6, CELL_WALL);
        }
        m_grid.m_nDelay = 0;
        m_grid.SetView(view, POINT{0, 0});
        m_grid.FindPath();
        ASSERT_GT(m_grid.m_nPathLength, 1);
    }
};

// The window shows the view's picture pixel for pixel at its scroll position, path included,
// and the window colour beyond it.
TEST_P(GridZoomTest, PaintsTheViewsPictureAtTheScrollPosition) {
    const int scale = GetParam();
    SetClientSize(300, 200);
    const MapView view{scale, scale % 2 == 0, true};
    SetUpRunMap(view);
    m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_PAGEDOWN, 0, nullptr);
    PaintAll();
    const RgbImage picture = ComposePicture(m_grid, view);
    ASSERT_EQ(picture.width, 256 * scale);
    const SIZE client = ClientSize();
    for (int y = 0; y < client.cy; ++y) {
        for (int x = 0; x < client.cx; ++x) {
            const int px = x + m_grid.m_nScrollX;
            const int py = y + m_grid.m_nScrollY;
            const Rgb expected = px < picture.width && py < picture.height
                                     ? PictureAt(picture, px, py)
                                     : BACKGROUND_COLOUR;
            ASSERT_EQ(Pixel(x, y), expected) << x << "," << y << " at zoom " << scale;
        }
    }
}

// During a run each wave is painted in its zoomed blocks, with its numbers when the blocks are
// large enough: once the run is over and before the window repaints, the surface shows the
// view's picture of the map without its path, but for the caption in the corner.
TEST_P(GridZoomTest, PaintsEachWaveZoomedWithItsNumbers) {
    const int scale = GetParam();
    SetClientSize(300, 260);
    const MapView view{scale, true, true};
    SetUpRunMap(view);
    const SIZE client = ClientSize();
    const RECT area{0, 0, std::min<LONG>(client.cx, m_grid.ViewWidth()),
                    std::min<LONG>(client.cy, m_grid.ViewHeight())};
    const RgbImage picture = ComposeView(LayoutOf(m_grid), view, area, {});
    for (int y = 0; y < area.bottom; ++y) {
        for (int x = 0; x < area.right; ++x) {
            if (x < 160 && y < 40) {
                continue;  // the caption
            }
            ASSERT_EQ(Pixel(x, y), PictureAt(picture, x, y))
                << x << "," << y << " at zoom " << scale;
        }
    }
}

// A press hits the cell under the pointer at every zoom and scroll position, a gap counting as
// the cell to its left and above, and the committed cell is painted in its zoomed block.
TEST_P(GridZoomTest, AClickHitsTheCellUnderThePointer) {
    const int scale = GetParam();
    SetClientSize(250, 250);
    m_grid.SetView(MapView{scale, false, false}, POINT{0, 0});
    m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_LINERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_LINERIGHT, 0, nullptr);
    const int pitch = 8 * scale;
    // The last pixel of the gap right of and below cell (4, 5), in client pixels.
    const QPoint gap(5 * pitch - 1 - m_grid.m_nScrollX, 6 * pitch - 1 - m_grid.m_nScrollY);
    POINT cell;
    ASSERT_TRUE(m_grid.CellFromPoint(gap.x(), gap.y(), cell));
    EXPECT_EQ(cell.x, 4);
    EXPECT_EQ(cell.y, 5);
    ASSERT_TRUE(m_grid.CellFromPoint(gap.x() + 1, gap.y() + 1, cell));
    EXPECT_EQ(cell.x, 5);
    EXPECT_EQ(cell.y, 6);

    Press(gap);
    Release(gap);
    EXPECT_EQ(CellAt(m_grid, 4, 5), CELL_WALL);
    EXPECT_EQ(CellAt(m_grid, 5, 6), CELL_FREE);
    EXPECT_EQ(CellColour(4, 5), WALL_COLOUR);
    RECT rc;
    m_grid.GetCellRect(4, 5, &rc);
    EXPECT_EQ(rc.right - rc.left, 7 * scale);
    EXPECT_EQ(rc.left, 4 * pitch - m_grid.m_nScrollX);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GridZoomTest, testing::ValuesIn(VIEW_SCALES));

// At zoom 3 the bars hold the zoomed sizes, a line is a zoomed cell, a wheel notch three of them,
// and a zoom keeps the map point under its anchor in place.
TEST_F(GridWindowTest, ScrollsInZoomedPixelsAtZoom3) {
    SetClientSize(300, 200);
    m_grid.SetView(MapView{3, false, false}, POINT{0, 0});
    SCROLLINFO si{};
    m_grid.GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    EXPECT_EQ(si.nMax, 256 * 3 - 1);
    EXPECT_EQ(si.nPage, 300u);
    m_grid.GetScrollInfo(SB_VERT, &si, SIF_ALL);
    EXPECT_EQ(si.nMax, 256 * 3 - 1);
    EXPECT_EQ(si.nPage, 200u);

    m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    EXPECT_EQ(m_grid.m_nScrollX, 24);
    m_grid.OnMouseWheel(0, -WHEEL_DELTA, CPoint(0, 0));
    EXPECT_EQ(m_grid.m_nScrollY, 3 * 24);
    m_grid.OnVScroll(SB_RIGHT, 0, nullptr);
    EXPECT_EQ(m_grid.m_nScrollY, 768 - 200);

    // The largest position stays when the client grows by less than the rest of the picture.
    m_grid.OnHScroll(SB_RIGHT, 0, nullptr);
    EXPECT_EQ(m_grid.m_nScrollX, 768 - 300);
    SetClientSize(310, 200);
    EXPECT_EQ(m_grid.m_nScrollX, 0);

    // Zooming to 6 about client point (100, 50): the bitmap pixel under it stays under it.
    m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_LINELEFT, 0, nullptr);
    const int bx = (m_grid.m_nScrollX + 100) / 3;
    const int by = (m_grid.m_nScrollY + 50) / 3;
    m_grid.SetView(MapView{6, false, false}, POINT{100, 50});
    EXPECT_EQ((m_grid.m_nScrollX + 100) / 6, bx);
    EXPECT_EQ((m_grid.m_nScrollY + 50) / 6, by);
    m_grid.GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    EXPECT_EQ(si.nMax, 256 * 6 - 1);
    EXPECT_EQ(si.nPos, m_grid.m_nScrollX);
}

}  // namespace
