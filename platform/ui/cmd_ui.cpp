/*
 * Passes a command's update request to a target and, when no handler called Enable, sets the item
 * by whether the command has a handler.
 */
#include "platform/ui/cmd_ui.h"

#include "platform/ui/cmd_target.h"

void CCmdUI::Enable(BOOL) {
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::SetRadio(BOOL) {}

void CCmdUI::SetText(LPCTSTR) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    m_bEnableChanged = FALSE;
    const BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // A handler that called Enable(FALSE) also counts as having decided, so the fallback must not
    // override it.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        Enable(pTarget->OnCmdMsg(m_nID, CN_FIND_HANDLER, nullptr));
    }
    return bHandled;
}
