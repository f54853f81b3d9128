#include <algorithm>
#include <string>

#include "grid/grid.h"
#include "grid/grid_notify.h"
#include "map/map_picture.h"
#include "map/study_view.h"
#include "platform/core/rect.h"
#include "platform/core/sleep.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/dc.h"
#include "platform/ui/key_state.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_class.h"
#include "res/resource.h"

namespace {

// The part of the window beyond the bitmap shows the window colour.
constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
// The longest stretch of a pause in which Esc is not looked at, and the least time between two
// looks at it when waves follow each other with no pause.
constexpr int STOP_POLL_MS = 10;

// Whether Esc is held down as the key's state is now. Each look is a round trip to the window
// system; with no pause between waves they come faster than a key is pressed, so a look is
// skipped (FALSE) until STOP_POLL_MS have passed since the last one.
bool EscHeldDown(int nDelay, DWORD& dwLastLook) {
    const DWORD now = GetTickCount();
    if (nDelay == 0 && dwLastLook != 0 && now - dwLastLook < DWORD(STOP_POLL_MS)) {
        return false;
    }
    dwLastLook = now != 0 ? now : 1;
    return GetAsyncKeyState(VK_ESCAPE) < 0;
}

// Pauses for nDelay milliseconds, looking at Esc before, during (every STOP_POLL_MS) and after
// the pause; TRUE, cutting the pause short, once Esc is held down.
bool PauseUntilStopped(int nDelay, DWORD& dwLastLook) {
    for (int left = nDelay;; left -= STOP_POLL_MS) {
        if (EscHeldDown(nDelay, dwLastLook)) {
            return true;
        }
        if (left <= 0) {
            return false;
        }
        Sleep(static_cast<DWORD>(std::min(left, STOP_POLL_MS)));
    }
}

// Writes the caption "волна k" over the top-left corner, as each wave of a run leaves it. The
// caption's "%d" is the wave's number; the text comes from the string table, translated, so it
// is filled in here rather than given to printf as a format.
void WriteWaveCaption(CDC& dc, int nWave) {
    std::string caption = AfxLoadString(IDS_WAVE_CAPTION);
    if (const size_t at = caption.find("%d"); at != std::string::npos) {
        caption.replace(at, 2, std::to_string(nWave));
    }
    dc.TextOut(0, 0, caption.c_str(), static_cast<int>(caption.size()));
}

}  // namespace

BOOL CGrid::CreateGrid(CWnd* pParent, RECT& rect, UINT nID) {
    const LPCTSTR className = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW);
    if (!Create(className, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, rect, pParent,
                nID)) {
        return FALSE;
    }
    Describe();
    return TRUE;
}

BOOL CGrid::PreCreateWindow(CREATESTRUCT& cs) {
    return CWnd::PreCreateWindow(cs);
}

// While a run is studied, the map at the study's step: the bits it composes (but at the end of a
// run of Lee's, whose waves the map's cells hold), and on a wave of Lee's the wave's caption in
// the corner, as the run left it after that wave.
// A step that picks out a cell is composed with its marker in any view.
void CGrid::OnPaint() {
    // Whatever changed what a cell shows (an edit, a run, a step) repaints the window: screen
    // readers hear of the cells they read whose text changed with it.
    AfxNotifyCellTexts(this);
    CPaintDC dc(this);
    if (m_pExercise != nullptr) {
        PaintExercise(dc);
        return;
    }
    if (m_hBitmap == nullptr) {
        return;
    }
    const bool bStudyStep = m_study.IsActive() && !m_study.ShowsTheMap(m_study.Step());
    const CellLayout layout = LayoutOf(*this);
    POINT marked;
    if (!IsBitmapView(m_view, layout) || m_study.MarkedCell(m_study.Step(), marked)) {
        // Another view, or a marked step: the part of its picture that is to be painted,
        // composed from the cells (or from the step of a studied run), path or trace included.
        const RECT area = PaintedArea(dc);
        if (area.right > area.left && area.bottom > area.top) {
            const RgbImage picture =
                m_study.IsActive()
                    ? ComposeStudiedStep(*this, m_study, m_study.Step(), m_view, area)
                    : ComposeView(layout, m_view, area, PathOverlay(*this));
            StretchRgbImage(dc.GetSafeHdc(), area.left - m_nScrollX, area.top - m_nScrollY,
                            picture.width, picture.height, picture.width, picture.height,
                            picture.rgb.data());
        }
        PaintBackground(&dc);
        if (m_study.ShowsWaveCaption(m_study.Step())) {
            WriteWaveCaption(dc, m_study.ShownWave(m_study.Step()));
        }
        PaintCursor(&dc);
        return;
    }
    const BYTE* pBits = bStudyStep ? StudyBits() : m_pBits;
    // The whole bitmap in one call, its pixel (m_nScrollX, m_nScrollY) at the client origin;
    // the paint region clips it.
    dc.SetWindowOrg(m_nScrollX, m_nScrollY);
    SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, m_nBitmapWidth, m_nBitmapHeight, 0, 0, 0,
                      m_nBitmapHeight, pBits, m_pBitmapInfo, DIB_RGB_COLORS);
    dc.SetWindowOrg(0, 0);
    PaintBackground(&dc);

    const std::vector<RECT> overlay =
        m_study.IsActive() ? m_study.Overlay(m_study.Step()) : PathOverlay(*this);
    if (!overlay.empty()) {
        CBrush brush(PATH_COLOR);
        for (RECT rc : overlay) {
            OffsetRect(&rc, -m_nScrollX, -m_nScrollY);
            dc.FillRect(&rc, &brush);
        }
        brush.DeleteObject();
    }
    if (m_study.ShowsWaveCaption(m_study.Step())) {
        WriteWaveCaption(dc, m_study.ShownWave(m_study.Step()));
    }
    PaintCursor(&dc);
}

void CGrid::PaintBackground(CDC* pDC) {
    RECT client;
    GetClientRect(&client);
    const LONG right = ViewWidth() - m_nScrollX;
    const LONG bottom = ViewHeight() - m_nScrollY;
    CBrush brush(BACKGROUND_COLOR);
    const RECT beside{right, 0, client.right, client.bottom};
    const RECT below{0, bottom, right, client.bottom};
    pDC->FillRect(&beside, &brush);
    pDC->FillRect(&below, &brush);
    brush.DeleteObject();
}

void CGrid::DrawCell(CDC* pDC, int x, int y, CBrush* pBrush) {
    RECT rc;
    GetCellRect(x, y, &rc);
    if (pBrush != nullptr) {
        pDC->FillRect(&rc, pBrush);
        return;
    }
    PaintCell(pDC, x, y, m_pCells[y * m_nCols + x]);
}

void CGrid::PaintCell(CDC* pDC, int x, int y, BYTE code) {
    RECT rc;
    GetCellRect(x, y, &rc);
    const COLORREF color = ColorsOf(m_view).code[code];
    if (!ShowsNumbers(m_view, LayoutOf(*this))) {
        CBrush brush(color);
        pDC->FillRect(&rc, &brush);
        brush.DeleteObject();
        return;
    }
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    RgbImage block{width, height, std::vector<BYTE>(size_t(width) * height * 3)};
    PaintBlock(block, 0, 0, width, height, color,
               BlockLabelOf(LayoutOf(*this), m_view, x, y, code));
    StretchRgbImage(pDC->GetSafeHdc(), rc.left, rc.top, width, height, width, height,
                    block.rgb.data());
}

void CGrid::GetCellRect(int x, int y, RECT* rect) const {
    const int nScale = m_view.scale;
    rect->left = x * m_nCellWidth * nScale - m_nScrollX;
    rect->top = y * m_nCellHeight * nScale - m_nScrollY;
    rect->right = rect->left + (m_nCellWidth - m_nBorderX) * nScale;
    rect->bottom = rect->top + (m_nCellHeight - m_nBorderY) * nScale;
}

// Paints the new wave's cells in its grey, writes its number over the top-left corner and
// pauses. The cells exist only on the screen until the run copies the map back. Esc held down
// at the pause stops the run after this wave: the result is then nonzero.
int CGrid::OnWave() {
    // With no window there is nothing to show, so there is no reason to pause either.
    if (GetSafeHwnd() == nullptr) {
        return 0;
    }
    CClientDC dc(this);
    const BYTE wave = m_pWave->m_nWave;
    CBrush brush(ColorsOf(m_view).code[wave]);
    // With labels each cell is painted with its number; else one brush fills them all.
    const bool bLabels = ShowsNumbers(m_view, LayoutOf(*this));
    for (int i = 0; i < m_pWave->m_nCount; ++i) {
        const auto d = static_cast<int>(m_pWave->m_pFront[i] - m_pWave->m_pMap);
        if (bLabels) {
            PaintCell(&dc, d % m_nCols, d / m_nCols, wave);
        } else {
            DrawCell(&dc, d % m_nCols, d / m_nCols, &brush);
        }
    }
    WriteWaveCaption(dc, m_pWave->m_nWave);
    const bool bStop = PauseUntilStopped(m_nDelay, m_dwLastEscLook);
    brush.DeleteObject();
    return bStop ? 1 : 0;
}

RECT CGrid::PaintedArea(const CPaintDC& dc) const {
    const RECT& paint = dc.m_ps.rcPaint;
    return RECT{m_nScrollX + std::max<LONG>(paint.left, 0),
                m_nScrollY + std::max<LONG>(paint.top, 0),
                std::min<LONG>(m_nScrollX + paint.right, ViewWidth()),
                std::min<LONG>(m_nScrollY + paint.bottom, ViewHeight())};
}
