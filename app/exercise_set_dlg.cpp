/*
 * Edits a copy of an exercise set, which DoDataExchange moves to the controls and back with range
 * checks. The rule of moves is only displayed, so m_set.rule stays as the caller gave it. On
 * saving, fields are stored one by one before their checks, so a refused entry can leave m_set
 * partly changed.
 */
#include "app/exercise_set_dlg.h"

#include <algorithm>
#include <string>

#include "app/commands.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

CExerciseSetDlg::CExerciseSetDlg(const ExerciseSet& set, CWnd* pParent)
    : CDialog(IDD, pParent), m_set(set) {}

BOOL CExerciseSetDlg::OnInitDialog() {
    std::string rule;
    AfxExtractSubString(rule, AfxLoadString(MovesCommand(m_set.rule)).c_str(), 1);
    SetDlgItemText(IDC_EXERCISE_RULE,
                   AfxFormatString1(IDS_EXERCISE_SET_RULE, rule.c_str()).c_str());
    return CDialog::OnInitDialog();
}

void CExerciseSetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MAP_WIDTH, m_set.cols);
    DDV_MinMaxInt(pDX, m_set.cols, EXERCISE_MIN_SIDE, EXERCISE_MAX_SIDE);
    DDX_Text(pDX, IDC_MAP_HEIGHT, m_set.rows);
    DDV_MinMaxInt(pDX, m_set.rows, EXERCISE_MIN_SIDE, EXERCISE_MAX_SIDE);
    int nSeed = int(m_set.seed);
    DDX_Text(pDX, IDC_SEED, nSeed);
    DDV_MinMaxInt(pDX, nSeed, 0, int(SEED_COUNT - 1));
    m_set.seed = std::uint32_t(nSeed);
    // The box asks for random walls, the opposite of maze, so the value is inverted on the way in
    // and again on the way out.
    int nWalls = m_set.maze ? 0 : 1;
    DDX_Check(pDX, IDC_EXERCISE_WALLS, nWalls);
    m_set.maze = nWalls == 0;
    DDX_Text(pDX, IDC_DENSITY, m_set.density);
    DDV_MinMaxInt(pDX, m_set.density, 0, MAX_WALL_DENSITY);
    // The kinds as check boxes, in their order; at least one is asked.
    std::vector<ExerciseKind> kinds;
    for (const ExerciseKind kind : EXERCISE_KINDS) {
        int nAsked = std::find(m_set.kinds.begin(), m_set.kinds.end(), kind) != m_set.kinds.end();
        // The check boxes' IDs must run on from IDC_EXERCISE_KIND_FIRST in the enum's order: the
        // kind of value 2 uses the first ID plus 2.
        DDX_Check(pDX, IDC_EXERCISE_KIND_FIRST + int(kind), nAsked);
        if (nAsked != 0) {
            kinds.push_back(kind);
        }
    }
    if (pDX->m_bSaveAndValidate && kinds.empty()) {
        pDX->PrepareCtrl(IDC_EXERCISE_KIND_FIRST);
        AfxMessageBox(AfxLoadString(IDS_EXERCISE_NO_KIND).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // As in MFC, Fail leaves by an exception, so the empty list does not replace m_set.kinds.
        pDX->Fail();
    }
    if (pDX->m_bSaveAndValidate) {
        m_set.kinds = kinds;
    }
    DDX_Text(pDX, IDC_EXERCISE_COUNT, m_set.count);
    DDV_MinMaxInt(pDX, m_set.count, 1, EXERCISE_MAX_COUNT);
}
