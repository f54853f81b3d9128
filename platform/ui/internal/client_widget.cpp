/*
 * Keeps a window's drawing in a surface image and brings changed parts to the screen. Drawing
 * reaches flush, which either gathers it in m_deferred during a paint or adds it to m_pending;
 * showPending then repaints, and paintEvent copies from the surface. At most one widget,
 * s_pending, holds unshown drawing at a time. Left button and move events go through dispatch to
 * the CWnd handlers.
 */
#include "platform/ui/internal/client_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include "platform/core/sleep.h"
#include "platform/ui/internal/pointer.h"
#include "platform/ui/internal/test_seams.h"
#include "platform/ui/internal/window_widget.h"

namespace {

// The one window whose drawing outside painting is not on the screen yet.
QPointer<ClientWidget> s_pending;

// The hook that was set before this one; BeforeSleep calls it afterwards, so both keep working.
SLEEPHOOK s_previousSleepHook = nullptr;

// Before the thread pauses, pending drawing is shown.
void BeforeSleep() {
    ClientWidget::ShowPendingDrawing();
    if (s_previousSleepHook != nullptr) {
        s_previousSleepHook();
    }
}

void InstallSleepHook() {
    static bool installed = false;
    // A second installation would save BeforeSleep as its own predecessor, and it would then call
    // itself without end.
    if (!installed) {
        installed = true;
        s_previousSleepHook = SetSleepHook(&BeforeSleep);
    }
}

}  // namespace

UINT MouseKeyFlags(const QSinglePointEvent* event) {
    // Qt's buttons() gives the state after the event, so a release of the left button arrives
    // without MK_LBUTTON.
    UINT flags = 0;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= MK_MBUTTON;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

ClientWidget::ClientWidget(WindowWidget* owner) : QWidget(owner), m_owner(owner) {
    InstallSleepHook();
    // paintEvent copies finished pixels, so Qt need not erase the background first. Tracking
    // delivers moves with no button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    if (owner->windowClass().cursor != nullptr) {
        setCursor(owner->windowClass().cursor->shape);
    }
}

void ClientWidget::resizeSurface(const QSize& size) {
    if (size == m_surface.size()) {
        return;
    }
    QImage resized(size, QImage::Format_RGB32);
    // Growing from 100 by 50 to 120 by 40 keeps the top left 100 by 40 pixels and leaves 20 white
    // columns at the right.
    resized.fill(Qt::white);
    if (!m_surface.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_surface);
    }
    m_surface = resized;
}

void ClientWidget::flush(const QRegion& region) {
    if (m_nPaintDepth > 0) {
        m_deferred += region;
        return;
    }
    if (region.isEmpty()) {
        return;
    }
    if (s_pending != this) {
        // Another window's drawing is shown before this one takes the slot, which keeps the order
        // in which the windows were drawn.
        ShowPendingDrawing();
        s_pending = this;
    }
    m_pending |= region.boundingRect();
}

void ClientWidget::showPending() {
    const QRect region = m_pending;
    // Cleared before the repaint, which runs paintEvent synchronously, so a nested call finds
    // nothing left to show. For a hidden widget the record is dropped; the pixels remain in the
    // surface for its next paint.
    m_pending = QRect();
    if (s_pending == this) {
        s_pending = nullptr;
    }
    if (!region.isEmpty() && isVisible()) {
        ++Traffic().repaints;
        repaint(region);
    }
}

void ClientWidget::ShowPendingDrawing() {
    if (s_pending != nullptr) {
        s_pending->showPending();
    }
}

void ClientWidget::beginPaint() {
    ++m_nPaintDepth;
}

void ClientWidget::endPaint(const QRegion& painted) {
    m_deferred += painted;
    // Only the outermost paint shows anything. With the depth back at 0, flush puts the gathered
    // region into m_pending, where it joins earlier drawing and is shown in one repaint.
    if (--m_nPaintDepth > 0) {
        return;
    }
    const QRegion region = m_deferred;
    m_deferred = QRegion();
    flush(region);
    showPending();
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        // Surface and widget share coordinates, so each exposed rectangle is copied from the same
        // place.
        painter.drawImage(rect.topLeft(), m_surface, rect);
    }
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dispatch(event, &CWnd::OnLButtonDown);
    }
}

// The window class asks for no double clicks, so the second press is a press again.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
    // As on every move, the pointer first takes the class's cursor, if it has one.
    if (m_owner->windowClass().cursor != nullptr) {
        setCursor(m_owner->windowClass().cursor->shape);
    }
    dispatch(event, &CWnd::OnMouseMove);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dispatch(event, &CWnd::OnLButtonUp);
    }
}

void ClientWidget::wheelEvent(QWheelEvent* event) {
    m_owner->deliverWheel(event);
}

// A window with the capture still has the mouse, wherever the pointer is.
void ClientWidget::leaveEvent(QEvent*) {
    CWnd* wnd = m_owner->wnd();
    if (wnd != nullptr && CWnd::GetCapture() != wnd) {
        wnd->OnMouseLeave();
    }
}

void ClientWidget::dispatch(QMouseEvent* event, MouseHandler handler) {
    // The window object can be gone while the widget still receives events; these are then
    // ignored.
    CWnd* wnd = m_owner->wnd();
    if (wnd == nullptr) {
        return;
    }
    QPoint global = mapToGlobal(event->position().toPoint());
    // If the point had to be moved into the clip rectangle, the real pointer is moved too, so the
    // handler's coordinates match what the user sees.
    if (ConfinePoint(&global)) {
        QCursor::setPos(global);
    }
    const QPoint local = mapFromGlobal(global);
    MouseHandlerScope scope(this);
    (wnd->*handler)(MouseKeyFlags(event), CPoint(local.x(), local.y()));
}
