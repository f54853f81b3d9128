// CMazeDlg: the Maze dialog: the sides, the seed and the random end, as CGeneratorDlg asks for
// them, and what the maze promises under the rule of moves in force: one route between any two
// cells, but for the rule that cuts a wall's corner, whose diagonals cut every turn.
#pragma once

#include "app/generator_dlg.h"
#include "wave/move_rule.h"

class CMazeDlg : public CGeneratorDlg {
public:
    explicit CMazeDlg(MoveRule rule, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    MoveRule m_moveRule;
};
