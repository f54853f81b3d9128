#include "app/wave_bars.h"

#include <algorithm>
#include <string>

#include "app/study_texts.h"
#include "map/map_colors.h"
#include "map/run_study.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_class.h"
#include "res/resource.h"

namespace {

constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
constexpr COLORREF BAR_COLOR = RGB(128, 128, 128);
constexpr COLORREF SHOWN_COLOR = RGB(0, 0, 255);
constexpr COLORREF AXIS_COLOR = RGB(0, 0, 0);
// The start point's mark is outlined: its colour in the map, cyan, alone is pale on the white.
constexpr COLORREF START_OUTLINE_COLOR = RGB(0, 0, 0);
constexpr int MARK_GAP = 2;  // between the axis's marks and its line

void WriteNumber(CDC& dc, int x, int y, int n) {
    const std::string text = std::to_string(n);
    dc.TextOut(x, y, text.c_str(), int(text.size()));
}

}  // namespace

BOOL CWaveBars::CreateBars(CWnd* pParent, const RECT& rect) {
    if (!Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, rect, pParent, WAVE_BARS_ID)) {
        return FALSE;
    }
    SetAccessibleText(AfxLoadString(IDS_WAVE_CHART).c_str(), "");
    AfxSetAccessibleCells(this, this, CellsShape::List);
    return TRUE;
}

void CWaveBars::SetStudy(const RunStudy* pStudy) {
    m_pStudy = pStudy != nullptr && pStudy->IsActive() ? pStudy : nullptr;
    m_sizeMark = SIZE{0, 0};
    if (m_pStudy != nullptr) {
        CClientDC dc(this);
        const std::string mark = std::to_string(MostCells());
        const CSize size = dc.GetTextExtent(mark.c_str(), int(mark.size()));
        m_sizeMark = SIZE{size.cx, size.cy};
    }
    AfxNotifyCellsReset(this);
    Invalidate(FALSE);
}

int CWaveBars::MostCells() const {
    const std::vector<int>& counts = m_pStudy->WaveCounts();
    return std::max(1, *std::max_element(counts.begin(), counts.end()));
}

RECT CWaveBars::GetPlotRect() const {
    RECT client;
    GetClientRect(&client);
    // The axis takes the column left of the plot and the row under it; above the highest bar
    // stand the start point's mark and a count.
    const LONG left = std::min<LONG>(m_sizeMark.cx + MARK_GAP + 1, client.right);
    const LONG bottom = std::max<LONG>(client.bottom - 1, 0);
    return RECT{left, std::min<LONG>(m_sizeMark.cy + START_MARK_HEIGHT, bottom), client.right,
                bottom};
}

RECT CWaveBars::GetBarRect(int k) const {
    if (m_pStudy == nullptr || k < 1 || k > m_pStudy->WaveCount()) {
        return RECT{0, 0, 0, 0};
    }
    const RECT plot = GetPlotRect();
    const int nWaves = m_pStudy->WaveCount();
    const std::vector<int>& counts = m_pStudy->WaveCounts();
    const LONG width = plot.right - plot.left;
    // Each wave its share of the width, its height in proportion to its cells.
    const LONG left = plot.left + LONG(width * (k - 1) / nWaves);
    LONG right = std::max<LONG>(left + 1, plot.left + LONG(width * k / nWaves));
    // Bars wide enough keep a gap between them, so that equal neighbours stay apart.
    if (right - left >= 3) {
        --right;
    }
    const LONG height =
        LONG((long long)(plot.bottom - plot.top) * counts[size_t(k - 1)] / MostCells());
    return RECT{left, plot.bottom - height, right, plot.bottom};
}

RECT CWaveBars::GetShownCountRect() {
    const int nShown = m_pStudy != nullptr ? m_pStudy->ShownWave(m_pStudy->Step()) : 0;
    if (nShown < 1 || nShown > m_pStudy->WaveCount()) {
        return RECT{0, 0, 0, 0};
    }
    const std::string text = std::to_string(m_pStudy->WaveCounts()[size_t(nShown - 1)]);
    CClientDC dc(this);
    const CSize size = dc.GetTextExtent(text.c_str(), int(text.size()));
    const RECT bar = GetBarRect(nShown);
    const RECT plot = GetPlotRect();
    const RECT mark = GetStartMarkRect();
    const LONG above = nShown == m_pStudy->WaveCount() && !IsRectEmpty(&mark) ? mark.top : bar.top;
    // Centred over the bar, kept within the plot.
    const LONG left = std::max<LONG>(
        plot.left, std::min<LONG>((bar.left + bar.right - size.cx) / 2, plot.right - size.cx));
    const LONG top = std::max<LONG>(above - size.cy, 0);
    return RECT{left, top, left + size.cx, top + size.cy};
}

RECT CWaveBars::GetStartMarkRect() const {
    if (m_pStudy == nullptr || !m_pStudy->WaveMetStart(m_pStudy->WaveCount())) {
        return RECT{0, 0, 0, 0};
    }
    const RECT bar = GetBarRect(m_pStudy->WaveCount());
    return RECT{bar.left, bar.top - START_MARK_HEIGHT, bar.right, bar.top};
}

// Only x counts, so a click above a short bar still picks its wave. A gap gives 0, and where bars
// overlap the lowest wave wins.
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

// The axis's line left of the plot and under it, marked with the most cells at the top and 0 at
// the bottom, right-aligned against the line.
void CWaveBars::PaintAxis(CDC& dc, const RECT& plot) {
    CBrush axis(AXIS_COLOR);
    const RECT upright{plot.left - 1, plot.top, plot.left, plot.bottom + 1};
    const RECT across{plot.left - 1, plot.bottom, plot.right, plot.bottom + 1};
    dc.FillRect(&upright, &axis);
    dc.FillRect(&across, &axis);
    const int nMarksRight = int(plot.left) - 1 - MARK_GAP;
    WriteNumber(dc, nMarksRight - int(m_sizeMark.cx), int(plot.top), MostCells());
    const CSize zero = dc.GetTextExtent("0", 1);
    WriteNumber(dc, nMarksRight - int(zero.cx), int(plot.bottom + 1 - zero.cy), 0);
}

void CWaveBars::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    CBrush background(BACKGROUND_COLOR);
    dc.FillRect(&client, &background);
    // The map window ends a study on a click that need change no cell, which the view does not
    // hear of: a study that has ended charts nothing.
    if (m_pStudy == nullptr || !m_pStudy->IsActive()) {
        return;
    }
    PaintAxis(dc, GetPlotRect());
    CBrush bar(BAR_COLOR);
    CBrush shown(SHOWN_COLOR);
    const int nShown = m_pStudy->ShownWave(m_pStudy->Step());
    for (int k = 1; k <= m_pStudy->WaveCount(); ++k) {
        const RECT rc = GetBarRect(k);
        dc.FillRect(&rc, k == nShown ? &shown : &bar);
    }
    const RECT mark = GetStartMarkRect();
    if (!IsRectEmpty(&mark)) {
        CBrush outline(START_OUTLINE_COLOR);
        dc.FillRect(&mark, &outline);
        // A mark too narrow for an outline and a fill is all outline.
        const RECT inside{mark.left + 1, mark.top + 1, mark.right - 1, mark.bottom - 1};
        if (inside.right > inside.left) {
            CBrush start(BitmapColors().code[CELL_START]);
            dc.FillRect(&inside, &start);
        }
    }
    const RECT count = GetShownCountRect();
    if (!IsRectEmpty(&count)) {
        WriteNumber(dc, int(count.left), int(count.top),
                    m_pStudy->WaveCounts()[size_t(nShown - 1)]);
    }
}

void CWaveBars::OnLButtonDown(UINT, CPoint point) {
    const int nWave = WaveAt(point.x);
    CWnd* pParent = GetParent();
    if (nWave == 0 || pParent == nullptr) {
        return;
    }
    // The record is a local, so the parent must take the wave from it during the call.
    NMWAVEBAR record{{GetSafeHwnd(), UINT_PTR(WAVE_BARS_ID), UINT(WBN_PICK)}, nWave};
    LRESULT result = 0;
    pParent->OnNotify(WPARAM(WAVE_BARS_ID), LPARAM(&record), &result);
}

int CWaveBars::GetCellRows() const {
    return m_pStudy != nullptr ? m_pStudy->WaveCount() : 0;
}

std::string CWaveBars::GetCellText(int nRow, int) const {
    return WaveText(*m_pStudy, nRow + 1);
}

RECT CWaveBars::GetCellBounds(int nRow, int) const {
    return GetBarRect(nRow + 1);
}

BOOL CWaveBars::GetCellAtPoint(POINT point, int& nRow, int& nColumn) const {
    const int nWave = WaveAt(point.x);
    nRow = nWave - 1;
    nColumn = 0;
    return nWave > 0 ? TRUE : FALSE;
}

BOOL CWaveBars::GetCurrentCell(int& nRow, int& nColumn) const {
    const int nShown = m_pStudy != nullptr ? m_pStudy->ShownWave(m_pStudy->Step()) : 0;
    nRow = nShown - 1;
    nColumn = 0;
    return nShown > 0 ? TRUE : FALSE;
}
