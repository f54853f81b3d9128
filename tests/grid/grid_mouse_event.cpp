/*
 * Builds a left-to-the-caller mouse event in the client widget's own coordinates, adds the
 * matching screen position, and delivers it synchronously, so its handlers have run when SendMouse
 * returns.
 */
#include "tests/grid/grid_mouse_event.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"

void SendMouse(const CGrid& grid, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QWidget* client = grid.m_hWnd->client();
    QMouseEvent event(type, QPointF(pos), QPointF(client->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(client, &event);
}
