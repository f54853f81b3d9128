// The widget behind a control bar (a QToolBar or a QStatusBar inside its frame's main window).
// Internal to the platform layer.
#pragma once

#include <QPointer>
#include <QWidget>

struct ControlBarWidget {
    QPointer<QWidget> widget;
};
