/*
 * Takes a finished run into m_study, steps or replays through it on a timer, and composes pictures
 * of the step shown. BeginStudy must succeed first, since ShowStep and StartReplay do nothing
 * without an active study. Timer ticks go through ShowStep, which hands over to ShowPairedStep
 * while the partner is studied too. Mouse hover is also reported to the parent here.
 */
#include "grid/grid.h"
#include "grid/grid_notify.h"
#include "map/map_picture.h"
#include "map/run_pair.h"
#include "map/study_view.h"

namespace {

constexpr UINT_PTR REPLAY_TIMER = 1;

}  // namespace

BOOL CGrid::BeginStudy() {
    EndStudy();
    if (!m_study.Take(*this)) {
        return FALSE;
    }
    // If the partner cannot begin, this map is studied alone and ShowStep takes its unpaired
    // branch.
    if (IsPaired() && m_pPartner->BeginStudy()) {
        m_nPairStep = LastShownStep();
    }
    Invalidate(FALSE);
    return TRUE;
}

void CGrid::EndStudy() {
    // The partner ends before the check below, so its study is closed even when this map has none.
    if (IsPaired()) {
        m_pPartner->EndStudy();
    }
    PauseReplay();
    if (!m_study.IsActive()) {
        return;
    }
    m_study.Clear();
    m_studyBits.clear();
    // No step matches -1, so a later study cannot reuse these bits for an equal step number.
    m_nStudyBitsStep = -1;
    Invalidate(FALSE);
}

void CGrid::ShowStep(int nStep) {
    if (!m_study.IsActive()) {
        return;
    }
    if (IsPaired() && m_pPartner->m_study.IsActive()) {
        ShowPairedStep(nStep);
        return;
    }
    const int nOld = m_study.Step();
    m_study.SetStep(nStep);
    // Compared after SetStep, so a request that leaves the step unchanged neither scrolls nor
    // repaints.
    if (m_study.Step() == nOld) {
        return;
    }
    if (GetSafeHwnd() != nullptr) {
        RECT client;
        GetClientRect(&client);
        const RECT sight{m_nScrollX, m_nScrollY, m_nScrollX + client.right,
                         m_nScrollY + client.bottom};
        ScrollTo(ScrollForStep(*this, m_study, m_study.Step(), m_view, sight));
    }
    Invalidate(FALSE);
}

void CGrid::StartReplay() {
    if (!m_study.IsActive()) {
        return;
    }
    // A replay started at the last step begins again from step 0.
    if (ShownStep() == LastShownStep()) {
        ShowStep(0);
    }
    m_bReplaying = SetTimer(REPLAY_TIMER, UINT(m_nDelay)) != 0 ? TRUE : FALSE;
}

void CGrid::PauseReplay() {
    if (m_bReplaying) {
        KillTimer(REPLAY_TIMER);
        m_bReplaying = FALSE;
    }
}

void CGrid::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != REPLAY_TIMER) {
        return;
    }
    ShowStep(ShownStep() + 1);
    // Stopping comes before GN_STEP, so at the last step the parent already finds the replay
    // ended.
    if (ShownStep() >= LastShownStep()) {
        PauseReplay();
    }
    if (CWnd* pParent = GetParent()) {
        pParent->OnCmdMsg(UINT(GetDlgCtrlID()), GN_STEP, nullptr);
    }
}

RgbImage CGrid::ComposeShown(const MapView& view) const {
    if (IsPaired()) {
        return ComposePair(ComposeShownAlone(view), m_pPartner->ComposeShownAlone(view),
                           PairLayout::sideBySide);
    }
    return ComposeShownAlone(view);
}

RgbImage CGrid::ComposeShownAlone(const MapView& view) const {
    if (!m_study.IsActive()) {
        return ComposePicture(*this, view);
    }
    const SIZE size = ViewSize(view, LayoutOf(*this));
    return ComposeStepView(*this, m_study, m_study.Step(), view, RECT{0, 0, size.cx, size.cy});
}

const BYTE* CGrid::StudyBits() {
    // Bits are composed once per step; the returned pointer lasts until another step is composed
    // or the study ends.
    if (m_nStudyBitsStep != m_study.Step()) {
        m_study.ComposeBits(m_study.Step(), m_studyBits);
        m_nStudyBitsStep = m_study.Step();
    }
    return m_studyBits.data();
}

void CGrid::NotifyHover(CPoint point, BOOL bInside) {
    CWnd* pParent = GetParent();
    if (pParent == nullptr || m_bFollower) {
        return;
    }
    NMGRIDCELL record{{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(GN_HOVER)}, {0, 0}, FALSE};
    // The cell is taken as a click takes it (CellFromPoint), the ring too.
    const LONG x = point.x + m_nScrollX;
    const LONG y = point.y + m_nScrollY;
    // The bounds are checked before dividing by the scale, which rounds toward zero: at scale 2,
    // pixel -1 would become 0 and count as inside.
    if (bInside && m_nCellWidth > 0 && m_nCellHeight > 0 && x >= 0 && y >= 0 && x < ViewWidth() &&
        y < ViewHeight()) {
        CellFromPoint(point.x, point.y, record.cell);
        record.bInside = TRUE;
    }
    LRESULT result = 0;
    pParent->OnNotify(WPARAM(GetDlgCtrlID()), LPARAM(&record), &result);
}

void CGrid::OnMouseLeave() {
    NotifyHover(CPoint(0, 0), FALSE);
}
