#include <cstdio>
#include <cstring>

#include "client_dc.h"
#include "grid.h"
#include "grid_notify.h"
#include "paint_dc.h"
#include "sleep.h"
#include "wnd_class.h"

namespace {

constexpr COLORREF PATH_COLOR = RGB(255, 0, 255);
// The part of the window beyond the bitmap shows the window colour.
constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);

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

    // The path's last entry is the end point and the start point is not in it: the overlay
    // covers the cells strictly between the two points.
    if (m_bShowPath) {
        CBrush brush(PATH_COLOR);
        for (int i = 0; i < m_nPathLength - 1; ++i) {
            DrawCell(&dc, m_path[i].x, m_path[i].y, &brush);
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
    rect->left = x * m_nCellWidth - m_nScrollX;
    rect->top = y * m_nCellHeight - m_nScrollY;
    rect->right = rect->left + m_nCellWidth - m_nBorderX;
    rect->bottom = rect->top + m_nCellHeight - m_nBorderY;
}

// Paints the new wave's cells in its grey, writes its number over the top-left corner and
// pauses. The cells exist only on the screen until the run copies the map back.
int CGrid::WaveCallback(void* context) {
    auto* grid = static_cast<CGrid*>(context);
    // With no window there is nothing to show, so there is no reason to pause either.
    if (grid->GetSafeHwnd() == nullptr) {
        return 0;
    }
    const CWave* wave = grid->m_pWave;
    CClientDC dc(grid);
    CBrush brush(grid->GetCodeColor(wave->m_nWave));
    for (int i = 0; i < wave->m_nCount; ++i) {
        const auto d = static_cast<int>(wave->m_pFront[i] - wave->m_pMap);
        grid->DrawCell(&dc, d % grid->m_nCols, d / grid->m_nCols, &brush);
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "волна %d", static_cast<int>(wave->m_nWave));
    dc.TextOut(0, 0, caption, static_cast<int>(std::strlen(caption)));
    if (grid->m_nDelay != 0) {
        Sleep(static_cast<DWORD>(grid->m_nDelay));
    }
    brush.DeleteObject();
    return 0;
}
