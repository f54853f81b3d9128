#include "platform/ui/cmd_target.h"

namespace {

UINT g_nCurrentCommand = 0;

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

CurrentCommandScope::~CurrentCommandScope() {
    g_nCurrentCommand = m_nPrevious;
}
