#include <algorithm>
#include <string>

#include "grid/grid.h"
#include "grid/grid_notify.h"
#include "map/map_picture.h"
#include "platform/core/rect.h"
#include "platform/core/sleep.h"
#include "platform/ui/client_dc.h"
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

}  // namespace

BOOL CGrid::CreateGrid(CWnd* pParent, RECT& rect) {
    const LPCTSTR className = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW);
    return Create(className, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, rect,
                  pParent, GRID_WINDOW_ID);
}

BOOL CGrid::PreCreateWindow(CREATESTRUCT& cs) {
    return CWnd::PreCreateWindow(cs);
}

void CGrid::OnPaint() {
    CPaintDC dc(this);
    if (m_hBitmap == nullptr) {
        return;
    }
    // The whole bitmap in one call, its pixel (m_nScrollX, m_nScrollY) at the client origin;
    // the paint region clips it.
    dc.SetWindowOrg(m_nScrollX, m_nScrollY);
    SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, m_nBitmapWidth, m_nBitmapHeight, 0, 0, 0,
                      m_nBitmapHeight, m_pBits, m_pBitmapInfo, DIB_RGB_COLORS);
    dc.SetWindowOrg(0, 0);
    PaintBackground(&dc);

    if (m_bShowPath) {
        CBrush brush(PATH_COLOR);
        for (RECT rc : PathOverlay(*this)) {
            OffsetRect(&rc, -m_nScrollX, -m_nScrollY);
            dc.FillRect(&rc, &brush);
        }
        brush.DeleteObject();
    }
}

void CGrid::PaintBackground(CDC* pDC) {
    RECT client;
    GetClientRect(&client);
    const LONG right = m_nBitmapWidth - m_nScrollX;
    const LONG bottom = m_nBitmapHeight - m_nScrollY;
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
    CBrush brush(GetCodeColor(m_pCells[y * m_nCols + x]));
    pDC->FillRect(&rc, &brush);
    brush.DeleteObject();
}

void CGrid::GetCellRect(int x, int y, RECT* rect) const {
    GetCellBlock(x, y, rect);
    OffsetRect(rect, -m_nScrollX, -m_nScrollY);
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
    CBrush brush(GetCodeColor(m_pWave->m_nWave));
    for (int i = 0; i < m_pWave->m_nCount; ++i) {
        const auto d = static_cast<int>(m_pWave->m_pFront[i] - m_pWave->m_pMap);
        DrawCell(&dc, d % m_nCols, d / m_nCols, &brush);
    }
    // The caption's "%d" is the wave's number; the text comes from the string table, translated,
    // so it is filled in here rather than given to printf as a format.
    std::string caption = AfxLoadString(IDS_WAVE_CAPTION);
    if (const size_t at = caption.find("%d"); at != std::string::npos) {
        caption.replace(at, 2, std::to_string(m_pWave->m_nWave));
    }
    dc.TextOut(0, 0, caption.c_str(), static_cast<int>(caption.size()));
    const bool bStop = PauseUntilStopped(m_nDelay, m_dwLastEscLook);
    brush.DeleteObject();
    return bStop ? 1 : 0;
}
