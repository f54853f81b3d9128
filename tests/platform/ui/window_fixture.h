// Windows for the tests: a top-level host window, shown on the offscreen screen, and a probe
// window that records the messages it receives and lets a test take over its painting.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QColor>
#include <QPoint>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

inline bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

class ProbeWnd : public CWnd {
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;

    // The messages since the last call, as short texts: "create", "size 200x100",
    // "paint 0,0,10,10", "erase", "down 5,6", "move 5,6", "up 5,6", "leave"; scroll messages only
    // reach onScroll.
    std::vector<std::string> TakeLog();

    int m_nCreateResult = 0;
    // Draws in OnPaint instead of the base painting.
    std::function<void(CPaintDC& dc)> m_paint;
    std::function<void(int nBar, UINT nSBCode, UINT nPos)> m_scroll;
    std::function<void(UINT nFlags, CPoint point)> m_mouseMove;
    UINT m_nLastFlags = 0;

private:
    std::vector<std::string> m_log;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override;

    // Creates the probe as a child of the host; fails the test when creation fails.
    void CreateChild(CWnd& wnd, LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect);

    CWnd m_host;
};

// The window's client pixel as the screen shows it now.
QColor ScreenPixel(const CWnd& wnd, int x, int y);
QColor SurfaceColor(const CWnd& wnd, int x, int y);

class QWidget;

// Delivers a mouse event to the widget at its point pos, as the window system would.
void SendMouse(QWidget* widget, int type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The widget of the window's client area.
QWidget* ClientOf(const CWnd& wnd);
