// CExerciseSetDlg: the dialog of a set of exercises: the seed (0 to SEED_COUNT - 1), the sides
// of its maps (EXERCISE_MIN_SIDE to EXERCISE_MAX_SIDE, lesson-sized, exercise/exercise_set.h), a
// maze or random walls at a density, the kinds of question (one at least) and how many questions
// (1 to EXERCISE_MAX_COUNT); it names the rule of moves in force, which the set takes.
#pragma once

#include "exercise/exercise_set.h"
#include "platform/ui/dialog.h"
#include "res/resource.h"

class CExerciseSetDlg : public CDialog {
public:
    enum { IDD = IDD_EXERCISE_SET };

    // Offers the set, whose rule is the one in force.
    explicit CExerciseSetDlg(const ExerciseSet& set, CWnd* pParent = nullptr);

    // The set asked for; the caller takes it only after IDOK.
    ExerciseSet m_set;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
