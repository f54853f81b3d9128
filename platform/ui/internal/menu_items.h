// The frame's menu as Qt holds it: a QMenuBar whose popups are QMenus and whose command items
// are QActions carrying their command identifier as data. The update handlers reach the items
// through MenuCmdUI as a popup opens. Internal to the platform layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/types.h"
#include "platform/ui/cmd_ui.h"

class CCmdTarget;

// The menu bar built from the menu resource; null when there is none.
QMenuBar* LoadMenuBar(UINT nIDResource);
// A command item of the menu (not yet placed in it): its text, the command as data, the
// command's prompt as status tip. Choosing it sends the command to the frame that shows it.
QAction* NewMenuItem(QWidget* menu, UINT nID, const QString& text);
// The command of a command item; 0 for a separator or a submenu.
UINT MenuCommandOf(const QAction* action);

// The update of the item at position m_nIndex of a popup menu.
class MenuCmdUI : public CCmdUI {
public:
    explicit MenuCmdUI(QMenu* menu) : m_pMenu(menu) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;

    QMenu* menu() const { return m_pMenu; }

private:
    QAction* item() const;

    QMenu* m_pMenu;
};

// Runs the update handlers that pTarget routes the popup's command items to, as the popup
// opens; an item whose command nobody handles is disabled. Separators and submenus are left
// as they are.
void UpdateMenuItems(QMenu* popup, CCmdTarget* pTarget);
