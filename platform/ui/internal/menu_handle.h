// The menu behind an HMENU: a QMenuBar or a QMenu whose actions are its items. A command item's
// action carries the command identifier as its data; a submenu's item is the submenu's
// menuAction. The handle lives as a child of the menu widget and goes with it. Internal to the
// platform layer.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "menu.h"

struct HMENU__ : QObject {
    explicit HMENU__(QWidget* menu);

    // The handle of the menu widget, made on first use.
    static HMENU Of(QWidget* menu);
    // The identifier of a command item's action.
    static UINT CommandOf(const QAction* action);

    QPointer<QWidget> widget;
    CMenu wrapper;  // the lasting CMenu of this menu
};
