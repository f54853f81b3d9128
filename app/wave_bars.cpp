#include "app/wave_bars.h"

#include <algorithm>

#include "map/run_study.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd_class.h"

namespace {

constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
constexpr COLORREF BAR_COLOR = RGB(128, 128, 128);
constexpr COLORREF SHOWN_COLOR = RGB(0, 0, 255);
// The start point's colour in the map, outlined: the cyan alone is pale on the white.
constexpr COLORREF START_COLOR = RGB(0, 255, 255);
constexpr COLORREF START_OUTLINE_COLOR = RGB(0, 0, 0);
constexpr int MARGIN = 2;  // above the highest bar and its mark

}  // namespace

BOOL CWaveBars::CreateBars(CWnd* pParent, const RECT& rect) {
    return Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, rect, pParent, WAVE_BARS_ID);
}

void CWaveBars::SetStudy(const RunStudy* pStudy) {
    m_pStudy = pStudy != nullptr && pStudy->IsActive() ? pStudy : nullptr;
    Invalidate(FALSE);
}

RECT CWaveBars::GetBarRect(int k) const {
    if (m_pStudy == nullptr || k < 1 || k > m_pStudy->WaveCount()) {
        return RECT{0, 0, 0, 0};
    }
    RECT client;
    GetClientRect(&client);
    const int nWaves = m_pStudy->WaveCount();
    const std::vector<int>& counts = m_pStudy->WaveCounts();
    const int nMost = std::max(1, *std::max_element(counts.begin(), counts.end()));
    const int nRoom = std::max(0, int(client.bottom) - MARGIN - START_MARK_HEIGHT);
    // Each wave its share of the width, its height in proportion to its cells.
    const LONG left = LONG(client.right * (k - 1) / nWaves);
    LONG right = std::max<LONG>(left + 1, LONG(client.right * k / nWaves));
    // Bars wide enough keep a gap between them, so that equal neighbours stay apart.
    if (right - left >= 3) {
        --right;
    }
    const LONG height = LONG((long long)(nRoom)*counts[size_t(k - 1)] / nMost);
    return RECT{left, client.bottom - height, right, client.bottom};
}

RECT CWaveBars::GetStartMarkRect() const {
    if (m_pStudy == nullptr || !m_pStudy->WaveMetStart(m_pStudy->WaveCount())) {
        return RECT{0, 0, 0, 0};
    }
    const RECT bar = GetBarRect(m_pStudy->WaveCount());
    return RECT{bar.left, bar.top - START_MARK_HEIGHT, bar.right, bar.top};
}

int CWaveBars::WaveAt(int x) const {
    if (m_pStudy == nullptr) {
        return 0;
    }
    for (int k = 1; k <= m_pStudy->WaveCount(); ++k) {
        const RECT rc = GetBarRect(k);
        if (x >= rc.left && x < rc.right) {
            return k;
        }
    }
    return 0;
}

void CWaveBars::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    CBrush background(BACKGROUND_COLOR);
    dc.FillRect(&client, &background);
    if (m_pStudy == nullptr) {
        return;
    }
    CBrush bar(BAR_COLOR);
    CBrush shown(SHOWN_COLOR);
    const int nShown = m_pStudy->ShownWave(m_pStudy->Step());
    for (int k = 1; k <= m_pStudy->WaveCount(); ++k) {
        const RECT rc = GetBarRect(k);
        dc.FillRect(&rc, k == nShown ? &shown : &bar);
    }
    const RECT mark = GetStartMarkRect();
    if (mark.right > mark.left) {
        CBrush outline(START_OUTLINE_COLOR);
        dc.FillRect(&mark, &outline);
        // A mark too narrow for an outline and a fill is all outline.
        const RECT inside{mark.left + 1, mark.top + 1, mark.right - 1, mark.bottom - 1};
        if (inside.right > inside.left) {
            CBrush start(START_COLOR);
            dc.FillRect(&inside, &start);
        }
    }
}

void CWaveBars::OnLButtonDown(UINT, CPoint point) {
    const int nWave = WaveAt(point.x);
    CWnd* pParent = GetParent();
    if (nWave == 0 || pParent == nullptr) {
        return;
    }
    NMWAVEBAR record{{GetSafeHwnd(), UINT_PTR(WAVE_BARS_ID), UINT(WBN_PICK)}, nWave};
    LRESULT result = 0;
    pParent->OnNotify(WPARAM(WAVE_BARS_ID), LPARAM(&record), &result);
}
