// CExercisePanel: the panel beside the map window while an exercise is shown: the question, the
// verdict on the last answer, the answers given to the question and the score, and at the end
// the summary kind by kind; below them the field where a number is typed with the "no path"
// choice of a length, the button that checks an answer or goes on (Ctrl+Enter too), the button
// that saves the results and the one that ends the exercise. The buttons ask the parent
// (EPN_CHECK, EPN_SAVE, EPN_END); the panel grades nothing. A screen reader reads its name and
// its text.
#pragma once

#include <string>
#include <vector>

#include "exercise/exercise_session.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/wnd.h"

constexpr UINT EXERCISE_PANEL_ID = 4099;
constexpr int EXERCISE_PANEL_WIDTH = 300;
// Sent to the parent: check the answer (or go on), save the results, end the exercise.
constexpr int EPN_CHECK = 1;
constexpr int EPN_SAVE = 2;
constexpr int EPN_END = 3;

class CExercisePanel : public CWnd {
public:
    BOOL CreatePanel(CWnd* pParent, const RECT& rect);
    // The texts and the controls follow the session; a new question clears the field and gives
    // it the focus when it asks for a number.
    void Show(const ExerciseSession& session);

    // The texts shown, a line each before they are wrapped.
    const std::vector<std::string>& GetLines() const { return m_lines; }
    std::string GetAnswerText() const { return m_answer.GetWindowText(); }
    BOOL IsNoPath() const { return m_noPath.GetCheck() != 0 ? TRUE : FALSE; }

    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;

    CEdit m_answer;
    CButton m_noPath;
    CButton m_check;
    CButton m_save;
    CButton m_end;

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<CExercisePanel> s_commands[];

    void OnCheck();
    void OnSave();
    void OnEnd();
    void OnNoPath();
    void Notify(int nCode);
    void LayOut();
    // The lines broken into rows that fit the panel's width, as the window's font measures them.
    void Wrap();

    std::vector<std::string> m_lines;
    std::vector<std::string> m_rows;  // an empty row between the parts
    std::vector<size_t> m_partEnds;   // where each part's lines end in m_lines
    BOOL m_bAnswerShown = FALSE;
    int m_nQuestion = -1;
    ExerciseState m_state = ExerciseState::Finished;
    int m_nTextBottom = 0;  // the text's rows stop above the controls
    int m_nAnswerTop = 0;
};
