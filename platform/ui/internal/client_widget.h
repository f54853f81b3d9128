// The client area of a window: the surface image that the window's device contexts draw on,
// which every paint of the widget copies to the screen, and the window's mouse input.
//
// What a device context draws outside painting is collected, as the rectangle bounding it, and
// shown in one synchronous repaint of that rectangle, without the event loop: when the context
// is released, when the thread is about to sleep, and before another window's drawing is
// collected. What a paint draws is shown when the paint ends.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/core/rect.h"
#include "platform/core/types.h"

class CWnd;
class QSinglePointEvent;
class WindowWidget;

// The MK_ flags of the mouse buttons held and the keys down at the event.
UINT MouseKeyFlags(const QSinglePointEvent* event);

class ClientWidget : public QWidget {
public:
    explicit ClientWidget(WindowWidget* owner);

    WindowWidget* owner() const { return m_owner; }
    QImage& surface() { return m_surface; }
    const QImage& surface() const { return m_surface; }
    // Gives the surface the size, keeping the pixels it had; new pixels are white.
    void resizeSurface(const QSize& size);
    // Records a changed part of the surface, to be shown as the comment above says.
    void flush(const QRegion& region);
    // Shows the changed parts recorded outside painting now.
    void showPending();
    // Shows the changed parts recorded outside painting, whichever window holds them.
    static void ShowPendingDrawing();
    void beginPaint();
    void endPaint(const QRegion& painted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    using MouseHandler = void (CWnd::*)(UINT, CPoint);
    // Calls the handler with the event's point in client coordinates, kept inside the clip
    // rectangle, and the button and key state.
    void dispatch(QMouseEvent* event, MouseHandler handler);

    WindowWidget* m_owner;
    QImage m_surface;
    int m_nPaintDepth = 0;
    QRegion m_deferred;
    QRect m_pending;  // bounds what was drawn outside painting and is not shown yet
};
