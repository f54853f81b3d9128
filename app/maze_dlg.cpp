/*
 * Sets the dialog's text on routes by the rule of moves, then leaves the other set-up to
 * CGeneratorDlg.
 */
#include "app/maze_dlg.h"

#include "platform/ui/string_table.h"

CMazeDlg::CMazeDlg(MoveRule rule, CWnd* pParent) : CGeneratorDlg(pParent), m_moveRule(rule) {}

BOOL CMazeDlg::OnInitDialog() {
    SetDlgItemText(
        IDC_MAZE_ROUTES,
        AfxLoadString(m_moveRule == MoveRule::Eight ? IDS_MAZE_CUTS_TURNS : IDS_MAZE_ONE_ROUTE)
            .c_str());
    return CGeneratorDlg::OnInitDialog();
}
