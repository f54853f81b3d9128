// A mouse event sent to the map window's client widget, as Qt delivers the user's own.
#pragma once

#include <QEvent>
#include <QPoint>

#include "grid/grid.h"

void SendMouse(const CGrid& grid, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons);
