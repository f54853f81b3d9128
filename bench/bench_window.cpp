/*
 * Sets up a map window inside a shown host window and hands out its picture, either from the
 * client widget's own surface or as grabbed from the screen. Create must succeed first, since the
 * other methods reach the widget through the grid's window. When it fails, it leaves the reason in
 * why.
 */
#include "bench/bench_window.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "platform/core/rect.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"

namespace {

SIZE ClientSize(const CWnd& wnd) {
    RECT rc;
    wnd.GetClientRect(&rc);
    return SIZE{rc.right, rc.bottom};
}

}  // namespace

QImage GrabScreen(const QWidget* widget) {
    const QWidget* top = widget->window();
    // grabWindow takes its rectangle relative to the top-level window, so the widget's corner is
    // mapped there first.
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

bool BenchWindow::Create(int nCols, int nRows, int nPitch, int nGap, int cw, int ch,
                         std::string& why) {
    if (!m_host.Create(nullptr, "korvel-bench", 0, CRect(0, 0, cw + 100, ch + 100), nullptr, 0)) {
        why = "the host window cannot be created";
        return false;
    }
    m_host.ShowWindow(SW_SHOW);
    // Showing a window only asks the window system for it; the wait makes sure it is exposed
    // before anything is painted or grabbed.
    if (!QTest::qWaitForWindowExposed(m_host.m_hWnd)) {
        why = "the host window is not shown";
        return false;
    }
    CRect rect(0, 0, cw, ch);
    if (!m_grid.CreateGrid(&m_host, rect)) {
        why = "the map window cannot be created";
        return false;
    }
    m_grid.Init(nCols, nRows, nPitch, nPitch, nGap, nGap);

    // The scroll bars come and go with the size, so the window is sized until its client area
    // settles at the size asked for.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const SIZE client = ClientSize(m_grid);
        if (client.cx == cw && client.cy == ch) {
            m_grid.UpdateWindow();
            return true;
        }
        RECT window;
        m_grid.GetWindowRect(&window);
        // Window size less client size is what the frame and scroll bars take, and it is added to
        // the size wanted: a window of 817 with a client of 800 becomes 1017 for a client of 1000.
        // If a bar then goes, the next round corrects for it.
        m_grid.MoveWindow(0, 0, window.right - window.left - client.cx + cw,
                          window.bottom - window.top - client.cy + ch);
    }
    const SIZE client = ClientSize(m_grid);
    why = "the client area is " + std::to_string(client.cx) + "x" + std::to_string(client.cy);
    return false;
}

void BenchWindow::ScrollBy(int nCellsX, int nCellsY) {
    // Each call scrolls one line right, or down in the second loop; a count of 0 or less does
    // nothing.
    for (int i = 0; i < nCellsX; ++i) {
        m_grid.OnHScroll(SB_LINERIGHT, 0, nullptr);
    }
    for (int i = 0; i < nCellsY; ++i) {
        m_grid.OnVScroll(SB_LINEDOWN, 0, nullptr);
    }
    m_grid.UpdateWindow();
}

void BenchWindow::RepaintSurface() {
    // repaint() paints before it returns, while Qt's update() would leave the work to the event
    // loop.
    m_grid.m_hWnd->client()->repaint();
}

const QImage& BenchWindow::Surface() const {
    // This is a reference, so a picture to be kept across a later paint needs a copy.
    return m_grid.m_hWnd->client()->surface();
}

QImage BenchWindow::Screen() const {
    return GrabScreen(m_grid.m_hWnd->client());
}
