// One of a window's own scroll bars. It keeps the range, page and position that the window
// sets, shows them on a Qt scroll bar, and turns the user's actions on it into the window's
// scroll messages; the bar's position changes only when the window sets it. Its thumb is drawn
// darker than the groove, as the classic bars have it, whatever the style.
#pragma once

#include <QScrollBar>

#include "platform/ui/scroll_info.h"

class WindowWidget;

class WindowScrollBar : public QScrollBar {
public:
    WindowScrollBar(int nBar, bool bShown, WindowWidget* owner);

    // Takes the parts named by fMask, keeping them in range; TRUE when the bar was shown or
    // removed by it.
    bool setInfo(const SCROLLINFO& info);
    void getInfo(SCROLLINFO* info, UINT nMask) const;
    // Whether the window shows the bar; the window places it.
    bool isShown() const { return m_bShown; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onAction(int action);
    void onSliderPressed();
    void onSliderReleased();
    void send(UINT nSBCode);
    // The largest position the range and page allow.
    int maxPos() const;
    // Puts the window's values on the Qt bar; the thumb stays where it is dragged.
    void showState();

    int m_nBar;
    WindowWidget* m_owner;
    int m_nMin = 0;
    int m_nMax = 100;
    UINT m_nPage = 0;
    int m_nPos = 0;
    int m_nTrackPos = 0;
    bool m_bTracking = false;
    bool m_bShown;
    bool m_bEnabled = true;
    bool m_bActed = false;
    bool m_bPressed = false;
};
