/*
 * Joins two map windows so that one, the leader, drives what both show. Each points at the other
 * through m_pPartner and only the follower has m_bFollower set, so IsPaired holds on the leader
 * alone. A step goes from the leader's m_nPairStep to both studies through SideStep, and a scroll
 * position reaches the partner through TakeScroll.
 */
#include <algorithm>

#include "grid/grid.h"
#include "map/run_pair.h"
#include "map/run_recorder.h"
#include "map/study_view.h"

void CGrid::Pair(CGrid* pFollower) {
    // An earlier follower is let go first, or it would keep pointing at this window.
    Unpair();
    EndStudy();
    m_pPartner = pFollower;
    pFollower->m_pPartner = this;
    pFollower->m_bFollower = TRUE;
    TellScroll();
}

void CGrid::Unpair() {
    if (!IsPaired()) {
        return;
    }
    EndStudy();
    m_pPartner->m_pPartner = nullptr;
    m_pPartner->m_bFollower = FALSE;
    m_pPartner = nullptr;
}

void CGrid::FollowMap() {
    if (!IsPaired()) {
        return;
    }
    CGrid& follower = *m_pPartner;
    // The new map scrolls the follower back to the origin, and it tells this window so: both
    // go back to where this one was.
    const POINT at{m_nScrollX, m_nScrollY};
    follower.EndStudy();
    CopyMapAsStored(*this, follower);
    follower.m_moveRule = m_moveRule;
    follower.Clear(FALSE);
    TakeScroll(at);
    follower.TakeScroll(at);
}

int CGrid::ShownStep() const {
    return IsPaired() && m_pPartner->m_study.IsActive() ? m_nPairStep : m_study.Step();
}

int CGrid::LastShownStep() const {
    return IsPaired() && m_pPartner->m_study.IsActive() ? PairLastStep(m_study, m_pPartner->m_study)
                                                        : m_study.LastStep();
}

void CGrid::ShowPairedStep(int nStep) {
    CGrid& follower = *m_pPartner;
    nStep = std::clamp(nStep, 0, LastShownStep());
    if (nStep == m_nPairStep) {
        return;
    }
    m_nPairStep = nStep;
    // Kept to tell which side moved: a run that ended first is held at its end, and then the
    // follower's cells are the ones brought into sight.
    const int nOld = m_study.Step();
    m_study.SetStep(SideStep(m_study, nStep));
    follower.m_study.SetStep(SideStep(follower.m_study, nStep));
    // The view follows the cells of the side that moved, this one's first.
    if (GetSafeHwnd() != nullptr) {
        RECT client;
        GetClientRect(&client);
        const RECT sight{m_nScrollX, m_nScrollY, m_nScrollX + client.right,
                         m_nScrollY + client.bottom};
        const CGrid& moved = m_study.Step() != nOld ? *this : follower;
        ScrollTo(ScrollForStep(moved, moved.m_study, moved.m_study.Step(), m_view, sight));
    }
    Invalidate(FALSE);
    follower.Invalidate(FALSE);
}

void CGrid::TellScroll() {
    if (m_pPartner != nullptr) {
        m_pPartner->TakeScroll(POINT{m_nScrollX, m_nScrollY});
    }
}

// TellScroll must not be called from here: both windows hold a partner, so the position would be
// sent back.
void CGrid::TakeScroll(POINT position) {
    if (GetSafeHwnd() != nullptr && MoveScroll(position)) {
        Invalidate(TRUE);
    }
}
