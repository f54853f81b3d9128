// CCmdUI: one item that shows a command (a menu item, a toolbar button, a status-bar pane)
// while the command's update handler runs: the handler enables or disables it, checks it,
// or gives it a radio mark, or sets its text. This base class only records that Enable was called;
// menu items and the bars have their own kinds.
#pragma once

#include "platform/core/types.h"

class CCmdTarget;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 clears the check mark, 1 sets it.
    virtual void SetCheck(int nCheck = 1);
    // A radio mark instead of a check mark.
    virtual void SetRadio(BOOL bOn = TRUE);
    // The item's text: a status-bar pane shows it (while enabled); other items ignore it.
    virtual void SetText(LPCTSTR lpszText);

    // Runs the update handler that pTarget routes the command to. When none ran or it did not
    // call Enable, and bDisableIfNoHndler is set, the item is enabled exactly when some object
    // handles the command. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    // The item's position in its menu or bar, and the number of items there. An update handler
    // that adds or removes menu items sets m_nIndexMax to the new count and m_nIndex to the last
    // item it dealt with.
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
};
