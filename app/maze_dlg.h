// CMazeDlg: the Maze dialog: the seed, as CSeedDlg asks for it, and what the maze promises under
// the rule of moves in force: one route between any two cells, but for the rule that cuts a
// wall's corner, whose diagonals cut every turn.
#pragma once

#include "app/seed_dlg.h"
#include "wave/move_rule.h"

class CMazeDlg : public CSeedDlg {
public:
    explicit CMazeDlg(MoveRule rule, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    MoveRule m_moveRule;
};
