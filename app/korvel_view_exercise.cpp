/*
 * Runs an exercise as one session object that the view owns and that the map window and the panel
 * show. Both ways of starting meet in the StartExercise that takes a factory. From then on a cell
 * message or the check command changes the session and then calls ExerciseChanged, which passes
 * the new state to the map window and the panel and announces what is new. The session's state
 * decides what input counts: cells and answers are taken only while it is Asking, and the check
 * command moves on from Shown.
 */
#include <ctime>

#include "app/commands.h"
#include "app/exercise_lines.h"
#include "app/exercise_set_dlg.h"
#include "app/korvel_view.h"
#include "app/memory_step.h"
#include "exercise/exercise_results.h"
#include "grid/grid_notify.h"
#include "map/map_history.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

void CKorvelView::UpdateExerciseCommand(CCmdUI* pCmdUI, bool bChecked) const {
    pCmdUI->Enable(AsksAboutWaves(m_grid.m_algorithm) ? TRUE : FALSE);
    pCmdUI->SetCheck(bChecked ? 1 : 0);
}

void CKorvelView::OnUpdatePathExerciseSet(CCmdUI* pCmdUI) {
    UpdateExerciseCommand(pCmdUI, m_pExercise != nullptr && m_pExercise->Set().has_value());
}

void CKorvelView::StartExercise(ExerciseKind kind) {
    // The lambda converts to std::function, so this call picks the other overload and not this one
    // again. The map, the rule and the seed are read when the lambda runs, which is after
    // EndStudy.
    StartExercise([this, kind] {
        return std::make_unique<ExerciseSession>(kind, QuestionMapOf(m_grid), m_grid.m_moveRule,
                                                 NewSeed());
    });
}

void CKorvelView::OnPathExerciseSet() {
    ExerciseSet offered = m_exerciseSet;
    offered.rule = m_grid.m_moveRule;
    // While a set is under way its seed stays in the offer, so the same questions can be asked
    // again; otherwise each opening of the dialog offers a new seed. The rule comes from the map
    // either way.
    if (m_pExercise == nullptr || !m_pExercise->Set()) {
        offered.seed = NewSeed();
    }
    CExerciseSetDlg dlg(offered);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_exerciseSet = dlg.m_set;
    StartExercise([this] { return std::make_unique<ExerciseSession>(m_exerciseSet); });
}

void CKorvelView::StartExercise(const std::function<std::unique_ptr<ExerciseSession>()>& make) {
    EndStudy();
    // Made into a local first: when memory runs out, the return comes before the comparison, the
    // layout or the session's fields are touched.
    std::unique_ptr<ExerciseSession> session;
    if (!RunMemoryStep([&] { session = make(); })) {
        return;
    }
    // The question takes the whole map window: a comparison ends.
    if (m_compare) {
        Compare(std::nullopt);
    }
    m_pExercise = std::move(session);
    m_nExerciseStarted = std::int64_t(std::time(nullptr));
    // A blank record, so that nothing told of an earlier exercise counts as told of this one.
    m_exerciseTold = ExerciseTold{};
    m_grid.ShowExercise(m_pExercise.get());
    LayOut();
    ExerciseChanged();
}

// Screen readers hear a verdict, a new question and the summary as the panel shows them, one
// announcement of its lines; a mark put or taken away they hear through its cell.
void CKorvelView::ExerciseChanged() {
    if (m_pExercise == nullptr) {
        return;
    }
    m_grid.ExerciseChanged();
    m_exercisePanel.Show(*m_pExercise);
    std::string news;
    for (const std::string& line : ExerciseLineTexts(ExerciseNews(*m_pExercise, m_exerciseTold))) {
        news += (news.empty() ? "" : "\n") + line;
    }
    if (!news.empty()) {
        AfxAnnounce(&m_grid, news);
    }
}

void CKorvelView::EndExercise() {
    if (m_pExercise == nullptr) {
        return;
    }
    // The map window holds a plain pointer to the session, so it must let go before reset frees
    // it.
    m_grid.ShowExercise(nullptr);
    m_pExercise.reset();
    LayOut();
}

void CKorvelView::OnExerciseEnd() {
    EndExercise();
}

void CKorvelView::OnGridExerciseCell(NMHDR* pNMHDR, LRESULT*) {
    const auto* pCell = reinterpret_cast<const NMEXERCISECELL*>(pNMHDR);
    if (m_pExercise == nullptr || m_pExercise->State() != ExerciseState::Asking) {
        return;
    }
    // Marks follow a drag as well as a press, while the trace takes a step only on a press, so
    // dragging on over further cells adds none. The other kinds are answered in the panel and
    // ignore cells.
    if (m_pExercise->Kind() == ExerciseKind::NextWave) {
        m_pExercise->ToggleMark(pCell->cell);
    } else if (m_pExercise->Kind() == ExerciseKind::TraceBack && pCell->bPress) {
        m_pExercise->ClickTrace(pCell->cell);
    } else {
        return;
    }
    ExerciseChanged();
}

void CKorvelView::OnPathExerciseCheck() {
    if (m_pExercise == nullptr) {
        return;
    }
    ExerciseSession& session = *m_pExercise;
    if (session.State() == ExerciseState::Shown) {
        session.Next();
        ExerciseChanged();
        return;
    }
    if (session.State() != ExerciseState::Asking) {
        return;
    }
    // Takes a whole number from 0 to INT_MAX: "12" gives 12, "-3" is refused. A refusal shows the
    // reason in the status bar and selects the text for retyping, and the callers then return with
    // the question still open.
    const auto typed = [this](int& nValue) {
        if (AfxParseInt(m_exercisePanel.GetAnswerText().c_str(), nValue) && nValue >= 0) {
            return true;
        }
        if (CFrameWnd* pFrame = GetParentFrame()) {
            pFrame->SetMessageText(
                AfxFormatString1(IDS_EXERCISE_NOT_A_NUMBER, std::to_string(INT_MAX).c_str())
                    .c_str());
        }
        m_exercisePanel.m_answer.SetFocus();
        m_exercisePanel.m_answer.SelectAll();
        return false;
    };
    int nValue = 0;
    switch (session.Kind()) {
        case ExerciseKind::NextWave:
            session.CheckMarks();
            break;
        case ExerciseKind::NumberCell:
            if (!typed(nValue)) {
                return;
            }
            session.AnswerNumber(nValue);
            break;
        case ExerciseKind::PathLength:
            // Asked before the number field is read, so text left in the field cannot block the
            // answer that there is no path.
            if (m_exercisePanel.IsNoPath()) {
                session.AnswerLength(std::nullopt);
            } else if (typed(nValue)) {
                session.AnswerLength(nValue);
            } else {
                return;
            }
            break;
        // A trace is answered cell by cell in OnGridExerciseCell, so there is nothing to check
        // here.
        case ExerciseKind::TraceBack:
            return;
    }
    // Takes away the message that an earlier refused number may have left.
    ShowIdleMessage();
    ExerciseChanged();
}

void CKorvelView::OnUpdatePathExerciseCheck(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pExercise != nullptr && m_pExercise->State() != ExerciseState::Finished);
}

void CKorvelView::OnExerciseSave() {
    if (m_pExercise == nullptr) {
        return;
    }
    CFileDialog fileDlg(FALSE, "json", "results.json", AfxLoadString(IDS_JSON_FILTER).c_str(),
                        this);
    fileDlg.m_strTitle = AfxLoadString(IDS_EXERCISE_SAVE_TITLE);
    if (fileDlg.DoModal() != IDOK) {
        return;
    }
    // The second time is read after the file dialog is accepted. The session is left as it is, so
    // the exercise can go on and be saved again.
    const std::string json = ExerciseResultsJson(
        *m_pExercise, ExerciseTimes{m_nExerciseStarted, std::int64_t(std::time(nullptr))});
    WriteExport(fileDlg.GetPathName(), std::vector<BYTE>(json.begin(), json.end()));
}
