/*
 * Keeps one pointer state for the whole program in file-level variables: the current shape, the
 * clip rectangle, the widget that captured the mouse and the widget whose mouse handler runs.
 * SetCursor gives the shape to the capture widget first, else to the one a MouseHandlerScope
 * recorded. CaptureWidget checks the recorded capture against Qt's real grabber before handing it
 * out, so callers should ask it and not read the variable.
 */
#include "platform/ui/cursor.h"

#include <algorithm>
#include <optional>

#include <QCursor>
#include <QPointer>
#include <QRect>

#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/pointer.h"

namespace {

HCURSOR__ s_arrow{Qt::ArrowCursor};
HCURSOR s_current = &s_arrow;
// The clip rectangle with inclusive edges.
std::optional<QRect> s_clip;
// QPointer turns null when its widget is destroyed, so neither of these can dangle.
QPointer<ClientWidget> s_capture;
QPointer<ClientWidget> s_handlerWidget;

}  // namespace

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName) {
    // Compares the pointer, not text: IDC_ARROW is a number in pointer form and must not be read
    // as a string.
    if (hInstance == nullptr && lpCursorName == IDC_ARROW) {
        return &s_arrow;
    }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    const HCURSOR previous = s_current;
    s_current = hCursor;
    ClientWidget* target = CaptureWidget() != nullptr ? CaptureWidget() : s_handlerWidget.data();
    // With no capture and no handler running, the shape is remembered but no widget receives it.
    if (target != nullptr) {
        target->setCursor(hCursor != nullptr ? hCursor->shape : Qt::BlankCursor);
    }
    return previous;
}

BOOL ClipCursor(const RECT* lpRect) {
    if (lpRect == nullptr) {
        s_clip.reset();
        return TRUE;
    }
    // An empty rectangle confines the pointer to its top-left corner.
    const int right = std::max(lpRect->left, lpRect->right - 1);
    // Top 10 and bottom 20 give 19; top 10 and bottom 10 give 10, so the low edge never passes the
    // high one, which std::clamp requires.
    const int bottom = std::max(lpRect->top, lpRect->bottom - 1);
    s_clip = QRect(QPoint(lpRect->left, lpRect->top), QPoint(right, bottom));
    QPoint pos = QCursor::pos();
    if (ConfinePoint(&pos)) {
        QCursor::setPos(pos);
    }
    return TRUE;
}

BOOL ReleaseCapture() {
    ClientWidget* widget = CaptureWidget();
    if (widget == nullptr) {
        return FALSE;
    }
    SetCaptureWidget(nullptr);
    return TRUE;
}

bool ConfinePoint(QPoint* global) {
    if (!s_clip) {
        return false;
    }
    const QPoint inside(std::clamp(global->x(), s_clip->left(), s_clip->right()),
                        std::clamp(global->y(), s_clip->top(), s_clip->bottom()));
    // The result tells the caller whether the point was changed, so ClipCursor moves the pointer
    // only when it lies outside.
    if (inside == *global) {
        return false;
    }
    *global = inside;
    return true;
}

ClientWidget* CaptureWidget() {
    // Another grab (a popup menu, say) ends the window's capture.
    if (s_capture != nullptr && QWidget::mouseGrabber() != s_capture) {
        s_capture = nullptr;
    }
    return s_capture;
}

void SetCaptureWidget(ClientWidget* widget) {
    // The old grab is released before a new one starts; passing null therefore just ends the
    // capture.
    if (s_capture != nullptr && s_capture != widget) {
        s_capture->releaseMouse();
    }
    s_capture = widget;
    if (widget != nullptr) {
        widget->grabMouse();
    }
}

// Remembers the outer handler's widget, so that a handler run inside another gives the role back
// when its scope ends.
MouseHandlerScope::MouseHandlerScope(ClientWidget* widget) : m_previous(s_handlerWidget) {
    s_handlerWidget = widget;
}

MouseHandlerScope::~MouseHandlerScope() {
    s_handlerWidget = m_previous;
}
