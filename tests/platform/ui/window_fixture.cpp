/*
 * Implements the probe window and the helpers that window tests use to send input and read pixels.
 * ProbeWnd notes its messages as texts in m_log, scroll messages excepted, and passes paint,
 * scroll and move messages to a test's callback if one is set. WindowTest::SetUp has to run before
 * CreateChild, since children are created inside m_host. The free functions reach through m_hWnd,
 * so they need a window that has been created.
 */
#include "tests/platform/ui/window_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/surface.h"

namespace {

std::string PointText(const char* name, CPoint point) {
    return std::string(name) + " " + std::to_string(point.x) + "," + std::to_string(point.y);
}

}  // namespace

int ProbeWnd::OnCreate(LPCREATESTRUCT) {
    m_log.push_back("create");
    // A test that sets this to -1 makes the creation fail; "create" is logged either way.
    return m_nCreateResult;
}

void ProbeWnd::OnPaint() {
    // Constructed even when no callback is set: it begins the paint and fills in rcPaint, and its
    // destructor ends the paint.
    CPaintDC dc(this);
    const RECT& r = dc.m_ps.rcPaint;
    m_log.push_back("paint " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                    std::to_string(r.right) + "," + std::to_string(r.bottom));
    if (m_paint) {
        m_paint(dc);
    }
}

BOOL ProbeWnd::OnEraseBkgnd(CDC* pDC) {
    m_log.push_back("erase");
    // The base class still does the erasing, so logging does not change the background.
    return CWnd::OnEraseBkgnd(pDC);
}

void ProbeWnd::OnSize(UINT, int cx, int cy) {
    m_log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
}

void ProbeWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    if (m_scroll) {
        m_scroll(SB_HORZ, nSBCode, nPos);
    }
}

void ProbeWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    if (m_scroll) {
        m_scroll(SB_VERT, nSBCode, nPos);
    }
}

void ProbeWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    // Kept apart from the log, whose texts carry only the position.
    m_nLastFlags = nFlags;
    m_log.push_back(PointText("down", point));
}

void ProbeWnd::OnMouseMove(UINT nFlags, CPoint point) {
    m_nLastFlags = nFlags;
    m_log.push_back(PointText("move", point));
    if (m_mouseMove) {
        m_mouseMove(nFlags, point);
    }
}

void ProbeWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    m_nLastFlags = nFlags;
    m_log.push_back(PointText("up", point));
}

void ProbeWnd::OnMouseLeave() {
    m_log.push_back("leave");
}

std::vector<std::string> ProbeWnd::TakeLog() {
    std::vector<std::string> log;
    // Swapping with an empty vector hands over the entries and leaves m_log empty, so a message is
    // returned only once.
    log.swap(m_log);
    return log;
}

void WindowTest::SetUp() {
    ASSERT_TRUE(m_host.Create(nullptr, "host", 0, CRect(50, 60, 450, 360), nullptr, 0));
    m_host.ShowWindow(SW_SHOW);
    // Waits until the window system shows the host, since ScreenPixel reads from the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.m_hWnd));
}

void WindowTest::CreateChild(CWnd& wnd, LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect) {
    // A failed assertion leaves only this function; the calling code runs on with the failure
    // recorded.
    ASSERT_TRUE(wnd.Create(lpszClassName, nullptr, dwStyle, rect, &m_host, 4096));
}

QColor ScreenPixel(const CWnd& wnd, int x, int y) {
    QWidget* top = wnd.m_hWnd->window();
    // The grab below takes its point relative to the top-level window, so the client point is
    // converted first.
    const QPoint at = wnd.m_hWnd->client()->mapTo(top, QPoint(x, y));
    const QPixmap grab = top->screen()->grabWindow(top->winId(), at.x(), at.y(), 1, 1);
    return grab.toImage().pixelColor(0, 0);
}

QColor SurfaceColor(const CWnd& wnd, int x, int y) {
    const COLORREF c = GetSurfacePixel(&wnd, x, y);
    // The channels are passed one by one because COLORREF keeps red in its lowest byte, unlike
    // Qt's packed colors.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void SendMouse(QWidget* widget, int type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(pos),
                      QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    // Delivered synchronously: the handlers have run when this returns, so the event can live on
    // the stack.
    QApplication::sendEvent(widget, &event);
}

QWidget* ClientOf(const CWnd& wnd) {
    return wnd.m_hWnd->client();
}
