// The pointer state behind cursor.h that the window widgets share: cursor shapes, the clip
// rectangle, the mouse capture and the window whose mouse handler is running.
#pragma once

#include <QPoint>
#include <QPointer>
#include <Qt>

#include "platform/ui/cursor.h"

class ClientWidget;

struct HCURSOR__ {
    Qt::CursorShape shape;
};

// Moves a screen point into the clip rectangle while the pointer is confined; true when it
// had to be moved.
bool ConfinePoint(QPoint* global);

ClientWidget* CaptureWidget();
void SetCaptureWidget(ClientWidget* widget);

// Marks the window whose mouse handler runs for as long as it lives.
class MouseHandlerScope {
public:
    explicit MouseHandlerScope(ClientWidget* widget);
    ~MouseHandlerScope();
    MouseHandlerScope(const MouseHandlerScope&) = delete;
    MouseHandlerScope& operator=(const MouseHandlerScope&) = delete;

private:
    QPointer<ClientWidget> m_previous;
};
