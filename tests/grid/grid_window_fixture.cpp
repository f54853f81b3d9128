/*
 * Puts a CGrid inside a shown host window and gives tests the means to drive it and to read back
 * its colours. SetUp must have succeeded before any other helper is of use, since they all work on
 * the one m_grid. Input goes in through SendMouse as a press, moves and a release; colours come
 * back either from the window's surface or from a grab of the screen. Both ways of reading a cell
 * share BlockColour and differ only in the pixel reader they pass to it.
 */
#include "tests/grid/grid_window_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "platform/ui/client_dc.h"
#include "platform/ui/cursor.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/surface.h"
#include "res/strings.h"
#include "tests/grid/grid_mouse_event.h"

void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb ToRgb(COLORREF c) {
    return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
}

// Any code without a colour of its own is a grey one above its value, so code 9 gives 10,10,10.
// The sum is an int, so it does not wrap at 255.
Rgb CodeColour(BYTE code) {
    switch (code) {
        case CELL_START:
            return START_COLOUR;
        case CELL_FREE:
            return FREE_COLOUR;
        case CELL_WALL:
            return WALL_COLOUR;
        default:
            return Rgb{code + 1, code + 1, code + 1};
    }
}

void GridWindowTest::SetUp() {
    // The window writes its wave caption from the program's string table.
    AfxRegisterStrings(g_stringTable);
    ASSERT_TRUE(m_host.Create(nullptr, "host", 0, CRect(50, 60, 470, 420), nullptr, 0));
    m_host.ShowWindow(SW_SHOW);
    // The grid is created only once the host is exposed. A failed ASSERT here ends SetUp, and the
    // test body is then not run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.m_hWnd));
    CRect rect(0, 0, 300, 300);
    ASSERT_TRUE(m_grid.CreateGrid(&m_host, rect));
    // 32 x 32 cells of 8 pixels with a gap of 1: at zoom 1 the map is 256 pixels each way and a
    // cell's visible block is 7.
    m_grid.Init(32, 32, 8, 8, 1, 1);
    QApplication::processEvents();
}

// The cursor clip and the mouse capture outlive a test that stops in the middle of a drag, so both
// are dropped here for the next one.
void GridWindowTest::TearDown() {
    ClipCursor(nullptr);
    ReleaseCapture();
}

SIZE GridWindowTest::ClientSize() const {
    RECT rc;
    m_grid.GetClientRect(&rc);
    return SIZE{rc.right, rc.bottom};
}

void GridWindowTest::SetClientSize(int cw, int ch) {
    RECT window;
    m_grid.GetWindowRect(&window);
    const SIZE client = ClientSize();
    // The frame's share is the window size less the client size, and the wanted client size is
    // added to it: a window 304 wide with a client of 300, asked for 250, becomes 254.
    m_grid.MoveWindow(0, 0, window.right - window.left - client.cx + cw,
                      window.bottom - window.top - client.cy + ch);
    const SIZE now = ClientSize();
    ASSERT_EQ(now.cx, cw);
    ASSERT_EQ(now.cy, ch);
}

void GridWindowTest::PaintAll() {
    m_grid.Invalidate(TRUE);
    m_grid.UpdateWindow();
}

void GridWindowTest::Smear() {
    CClientDC dc(&m_grid);
    CBrush brush(RGB(SMEAR_COLOUR.r, SMEAR_COLOUR.g, SMEAR_COLOUR.b));
    const SIZE client = ClientSize();
    const RECT all{0, 0, client.cx, client.cy};
    dc.FillRect(&all, &brush);
}

Rgb GridWindowTest::Pixel(int x, int y) const {
    return ToRgb(GetSurfacePixel(&m_grid, x, y));
}

QImage GridWindowTest::GrabScreen() const {
    QWidget* top = m_grid.m_hWnd->window();
    const QWidget* client = m_grid.m_hWnd->client();
    // grabWindow takes its offset from the top-level window's corner, so the client's origin is
    // mapped there; the image then has the client's own coordinates.
    const QPoint at = client->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), client->width(), client->height())
        .toImage();
}

namespace {

// Reads the four corners and the centre of the cell's block. The right and bottom edges are
// exclusive: a block from 8 to 15 is read at 8, 11 and 14. A differing sample fails the test
// without stopping it, and the top-left colour is still returned.
template <typename Read>
Rgb BlockColour(const CGrid& grid, int x, int y, Read read) {
    RECT rc;
    grid.GetCellRect(x, y, &rc);
    const Rgb first = read(rc.left, rc.top);
    const QPoint others[] = {{int(rc.right) - 1, int(rc.top)},
                             {int(rc.left), int(rc.bottom) - 1},
                             {int(rc.right) - 1, int(rc.bottom) - 1},
                             {int(rc.left + rc.right) / 2, int(rc.top + rc.bottom) / 2}};
    for (const QPoint p : others) {
        const Rgb c = read(p.x(), p.y());
        if (!(c == first)) {
            ADD_FAILURE() << "cell " << x << "," << y
                          << " is not of one colour: " << testing::PrintToString(first)
                          << " at its top-left, " << testing::PrintToString(c) << " at " << p.x()
                          << "," << p.y();
            break;
        }
    }
    return first;
}

}  // namespace

Rgb GridWindowTest::CellColour(int x, int y) const {
    return BlockColour(m_grid, x, y, [this](int px, int py) { return Pixel(px, py); });
}

// The cell's place comes from the grid's present scroll position, so the grab must have been taken
// at that same position.
Rgb GridWindowTest::CellColourOn(const QImage& screen, int x, int y) const {
    return BlockColour(m_grid, x, y, [&screen](int px, int py) {
        const QColor c = screen.pixelColor(px, py);
        return Rgb{c.red(), c.green(), c.blue()};
    });
}

QPoint GridWindowTest::CellPoint(int x, int y, int dx, int dy) const {
    RECT rc;
    m_grid.GetCellRect(x, y, &rc);
    return QPoint(rc.left + dx, rc.top + dy);
}

void GridWindowTest::Press(QPoint at) {
    SendMouse(m_grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void GridWindowTest::Move(QPoint at) {
    // A move is caused by no button, but the left one is reported as held, which makes it a drag.
    SendMouse(m_grid, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void GridWindowTest::Release(QPoint at) {
    SendMouse(m_grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
