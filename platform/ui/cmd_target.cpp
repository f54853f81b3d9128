/*
 * Gives command routing its default, a table that takes nothing, and keeps the current command and
 * notification in two globals that scope objects set and restore.
 */
#include "platform/ui/cmd_target.h"

namespace {

UINT g_nCurrentCommand = 0;
const AFX_NOTIFY* g_pCurrentNotify = nullptr;

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return OnCommandTable(nID, nCode, pCmdUI);
}

BOOL CCmdTarget::OnCommandTable(UINT, int, CCmdUI*) {
    return FALSE;
}

UINT AfxGetCurrentCommandID() {
    return g_nCurrentCommand;
}

CurrentCommandScope::CurrentCommandScope(UINT nID) : m_nPrevious(g_nCurrentCommand) {
    g_nCurrentCommand = nID;
}

// Restoring the saved value, not 0, lets a handler that dispatches another command find its own
// identifier again; nested scopes must end in reverse order.
CurrentCommandScope::~CurrentCommandScope() {
    g_nCurrentCommand = m_nPrevious;
}

const AFX_NOTIFY* AfxGetCurrentNotify() {
    return g_pCurrentNotify;
}

CurrentNotifyScope::CurrentNotifyScope(const AFX_NOTIFY* pNotify) : m_pPrevious(g_pCurrentNotify) {
    g_pCurrentNotify = pNotify;
}

CurrentNotifyScope::~CurrentNotifyScope() {
    g_pCurrentNotify = m_pPrevious;
}
