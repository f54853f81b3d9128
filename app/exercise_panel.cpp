/*
 * Shows an exercise session as wrapped text above a column of controls and turns clicks into
 * notifications to the parent. Show rebuilds m_lines and m_partEnds from the session, sets which
 * controls are visible and enabled, and calls LayOut, which places the controls from the bottom
 * up, derives m_nTextBottom and has Wrap fill m_rows. OnPaint draws the rows from those results,
 * so a change of text, size or visible controls must pass through LayOut first. CreatePanel comes
 * before Show, which needs the child controls.
 */
#include "app/exercise_panel.h"

#include <algorithm>

#include "app/commands.h"
#include "app/exercise_lines.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_class.h"
#include "res/resource.h"

namespace {

constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
constexpr int MARGIN = 8;
constexpr int GAP = 4;
constexpr int ANSWER_WIDTH = 70;

}  // namespace

// Return in the answer field takes the same path as the check button.
const CmdEntry<CExercisePanel> CExercisePanel::s_commands[] = {
    {BN_CLICKED, IDC_EXERCISE_CHECK, &CExercisePanel::OnCheck},
    {EN_RETURN, IDC_EXERCISE_ANSWER, &CExercisePanel::OnCheck},
    {BN_CLICKED, IDC_EXERCISE_SAVE, &CExercisePanel::OnSave},
    {BN_CLICKED, IDC_EXERCISE_END, &CExercisePanel::OnEnd},
    {BN_CLICKED, IDC_EXERCISE_NO_PATH, &CExercisePanel::OnNoPath},
};

BOOL CExercisePanel::CreatePanel(CWnd* pParent, const RECT& rect) {
    if (!Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, rect, pParent, EXERCISE_PANEL_ID)) {
        return FALSE;
    }
    // The controls start with empty rectangles; LayOut gives them their places.
    const RECT none{0, 0, 0, 0};
    m_answer.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, none, this, IDC_EXERCISE_ANSWER);
    m_noPath.Create(AfxLoadString(IDS_EXERCISE_NO_PATH).c_str(),
                    BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, none, this, IDC_EXERCISE_NO_PATH);
    m_check.Create(AfxLoadString(IDS_EXERCISE_CHECK).c_str(), WS_VISIBLE | WS_TABSTOP, none, this,
                   IDC_EXERCISE_CHECK);
    m_save.Create(AfxLoadString(IDS_EXERCISE_SAVE).c_str(), WS_VISIBLE | WS_TABSTOP, none, this,
                  IDC_EXERCISE_SAVE);
    m_end.Create(AfxLoadString(IDS_EXERCISE_CLOSE).c_str(), WS_VISIBLE | WS_TABSTOP, none, this,
                 IDC_EXERCISE_END);
    // The field's label is drawn by OnPaint and is no control of its own, so the field is given
    // its name here.
    m_answer.SetAccessibleText(AfxLoadString(IDS_EXERCISE_ANSWER).c_str(), "");
    return TRUE;
}

void CExercisePanel::Show(const ExerciseSession& session) {
    m_lines.clear();
    m_partEnds.clear();
    const auto part = [this](const std::vector<ExerciseLine>& lines) {
        for (const std::string& text : ExerciseLineTexts(lines)) {
            m_lines.push_back(text);
        }
        // Stored even when the part added no lines; Wrap turns each stored end into a gap.
        m_partEnds.push_back(m_lines.size());
    };
    const ExerciseState state = session.State();
    part(QuestionLines(session));
    if (state == ExerciseState::Finished) {
        if (session.QuestionCount() > 0) {
            part(SummaryLines(session.Score()));
        }
    } else {
        part(VerdictLines(session));
        part(ScoreLines(session));
    }

    const bool asking = state == ExerciseState::Asking;
    const bool hasKind = session.QuestionCount() > 0;
    const ExerciseKind kind = hasKind ? session.Kind() : ExerciseKind::NextWave;
    const bool typed =
        hasKind && (kind == ExerciseKind::NumberCell || kind == ExerciseKind::PathLength);
    m_bAnswerShown = typed && state != ExerciseState::Finished ? TRUE : FALSE;
    // Compared with what the previous call stored, so this must come before m_nQuestion and
    // m_state are updated below. A repeated Show of the same question in the same state keeps what
    // the user has typed.
    const bool newQuestion = session.QuestionIndex() != m_nQuestion || state != m_state;
    m_answer.ShowWindow(m_bAnswerShown ? SW_SHOW : SW_HIDE);
    m_noPath.ShowWindow(m_bAnswerShown && kind == ExerciseKind::PathLength ? SW_SHOW : SW_HIDE);
    m_answer.EnableWindow(asking && !IsNoPath());
    m_noPath.EnableWindow(asking);
    if (asking && newQuestion) {
        m_answer.SetWindowText("");
        m_noPath.SetCheck(0);
        // The "no path" box may still have been checked from the question before when the field
        // was enabled or disabled above, so the field is enabled again once the box is cleared.
        m_answer.EnableWindow(TRUE);
    }
    m_check.SetWindowText(
        AfxLoadString(state == ExerciseState::Shown ? IDS_EXERCISE_NEXT : IDS_EXERCISE_CHECK)
            .c_str());
    m_check.ShowWindow(state != ExerciseState::Finished ? SW_SHOW : SW_HIDE);
    // A step of the trace back is checked as it is clicked.
    m_check.EnableWindow(!(asking && kind == ExerciseKind::TraceBack));
    m_save.EnableWindow(!session.Answers().empty());
    m_nQuestion = session.QuestionIndex();
    m_state = state;

    std::string text;
    for (const std::string& line : m_lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    SetAccessibleText(AfxLoadString(IDS_EXERCISE_PANEL).c_str(), text.c_str());
    LayOut();
    // The focus moves last, when the field is visible, enabled and in place, and only for a new
    // question, so that a mere refresh does not take it from another control.
    if (asking && newQuestion && m_bAnswerShown) {
        m_answer.SetFocus();
    }
}

void CExercisePanel::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    LayOut();
}

// Works upward from the bottom edge. With a client height of 400, a row height of 28 and Save and
// End side by side, they stand at 364, the check button at 332 and the answer row at 300; the text
// then ends at 296, or at 328 when the answer row is hidden.
void CExercisePanel::LayOut() {
    RECT client;
    GetClientRect(&client);
    const int width = int(client.right);
    const int height = std::max<int>(m_check.GetIdealSize().cy, m_answer.GetIdealSize().cy) + GAP;
    // Save and End side by side, each as wide as its text asks and the rest shared, or one above
    // the other when their texts do not fit side by side (Russian's are longer).
    const int inner = width - 2 * MARGIN;
    const int saveWidth = int(m_save.GetIdealSize().cx);
    const int endWidth = int(m_end.GetIdealSize().cx);
    int endsTop = int(client.bottom) - MARGIN - height;
    if (saveWidth + GAP + endWidth <= inner) {
        // In a panel 300 wide inner is 284; texts asking for 100 and 80 leave a spare of 50 each,
        // so Save spans 8 to 158 and End 162 to 292. End's width is what remains, so it also takes
        // the odd pixel.
        const int spare = (inner - saveWidth - GAP - endWidth) / 2;
        m_save.MoveWindow(MARGIN, endsTop, saveWidth + spare, height);
        m_end.MoveWindow(MARGIN + saveWidth + spare + GAP, endsTop, inner - saveWidth - spare - GAP,
                         height);
    } else {
        m_end.MoveWindow(MARGIN, endsTop, inner, height);
        endsTop -= GAP + height;
        m_save.MoveWindow(MARGIN, endsTop, inner, height);
    }
    const int checkTop = endsTop - GAP - height;
    m_check.MoveWindow(MARGIN, checkTop, width - 2 * MARGIN, height);
    m_nAnswerTop = checkTop - GAP - height;
    CClientDC dc(this);
    const std::string label = AfxLoadString(IDS_EXERCISE_ANSWER);
    const int labelWidth = dc.GetTextExtent(label.c_str(), int(label.size())).cx;
    const int answerLeft = MARGIN + labelWidth + GAP;
    m_answer.MoveWindow(answerLeft, m_nAnswerTop, ANSWER_WIDTH, height);
    const int noPathLeft = answerLeft + ANSWER_WIDTH + 2 * GAP;
    // The width is held at 0 or more, as a narrow panel can leave no room to the right of the
    // field.
    m_noPath.MoveWindow(noPathLeft, m_nAnswerTop, std::max(width - noPathLeft - MARGIN, 0), height);
    m_nTextBottom = (m_bAnswerShown ? m_nAnswerTop : checkTop) - GAP;
    // Wrapping follows every layout because the rows depend on the panel's width.
    Wrap();
    Invalidate(TRUE);
}

// Greedy wrapping: words join the row while it still fits. A word wider than the panel gets a row
// of its own and is not broken.
void CExercisePanel::Wrap() {
    m_rows.clear();
    RECT client;
    GetClientRect(&client);
    const int width = std::max<int>(int(client.right) - 2 * MARGIN, 1);
    CClientDC dc(this);
    const auto fits = [&dc, width](const std::string& text) {
        return dc.GetTextExtent(text.c_str(), int(text.size())).cx <= width;
    };
    size_t part = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string row;
        size_t at = 0;
        const std::string& line = m_lines[i];
        // The test includes the line's end so that an empty line still passes through once and
        // gives one empty row. The step past the space, or past the end, is what ends the loop.
        while (at <= line.size()) {
            const size_t space = std::min(line.find(' ', at), line.size());
            const std::string word = line.substr(at, space - at);
            const std::string longer = row.empty() ? word : row + " " + word;
            if (!row.empty() && !fits(longer)) {
                m_rows.push_back(row);
                row = word;
            } else {
                row = longer;
            }
            at = space + 1;
        }
        m_rows.push_back(row);
        // A loop and not a single test, because an empty part ends where the one before it does:
        // with ends 2, 2 and 5, two empty rows follow the second line and one follows the fifth.
        while (part < m_partEnds.size() && m_partEnds[part] == i + 1) {
            m_rows.emplace_back();
            ++part;
        }
    }
}

void CExercisePanel::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    CBrush background(BACKGROUND_COLOR);
    dc.FillRect(&client, &background);
    const int rowHeight = dc.GetTextExtent("Ay", 2).cy;
    int y = MARGIN;
    for (const std::string& row : m_rows) {
        // Only whole rows are drawn; the first that would reach into the controls ends the text.
        // The accessible text set by Show still holds all the lines.
        if (y + rowHeight > m_nTextBottom) {
            break;
        }
        dc.TextOut(MARGIN, y, row.c_str(), int(row.size()));
        y += rowHeight;
    }
    if (m_bAnswerShown) {
        const std::string label = AfxLoadString(IDS_EXERCISE_ANSWER);
        dc.TextOut(MARGIN, m_nAnswerTop + GAP, label.c_str(), int(label.size()));
    }
}

// The notification carries the panel's own ID, not the button's, so the parent handles it under
// EXERCISE_PANEL_ID and the EPN_ code.
void CExercisePanel::Notify(int nCode) {
    if (CWnd* pParent = GetParent()) {
        pParent->OnCmdMsg(EXERCISE_PANEL_ID, nCode, nullptr);
    }
}

void CExercisePanel::OnCheck() {
    Notify(EPN_CHECK);
}

void CExercisePanel::OnSave() {
    Notify(EPN_SAVE);
}

void CExercisePanel::OnEnd() {
    Notify(EPN_END);
}

void CExercisePanel::OnNoPath() {
    // Follows the box at once, without waiting for the next Show.
    m_answer.EnableWindow(!IsNoPath());
}

BOOL CExercisePanel::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CWnd::OnCommandTable(nID, nCode, pCmdUI);
}
