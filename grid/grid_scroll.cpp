#include "grid.h"

namespace {

// Sets one bar for a bitmap side in a client side at the position: a bar that the bitmap does
// not need shows disabled.
void SetBar(CWnd* wnd, int nBar, int bitmapSide, int clientSide, int position) {
    SCROLLINFO si{};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = bitmapSide > clientSide ? bitmapSide - 1 : 0;
    si.nPage = static_cast<UINT>(clientSide);
    si.nPos = position;
    wnd->SetScrollInfo(nBar, &si, TRUE);
}

}  // namespace

// Fits the bars to the bitmap and the client area. A position beyond the new largest one goes
// back to the start, not to that largest position.
//
// A drag under way ends, as a new map ends it: the cursor was confined to the interior in view
// at the old size and scroll position, either of which the new size may change under the
// cursor, so the release commits nothing and the repaint takes the preview away.
void CGrid::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (m_bDragging) {
        EndDrag();
        Invalidate(TRUE);
    }
    if (m_hBitmap == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    const int cw = client.right - client.left;
    const int ch = client.bottom - client.top;
    if (m_nBitmapWidth - m_nScrollX < cw) {
        m_nScrollX = 0;
    }
    if (m_nBitmapHeight - m_nScrollY < ch) {
        m_nScrollY = 0;
    }
    SetBar(this, SB_HORZ, m_nBitmapWidth, cw, m_nScrollX);
    SetBar(this, SB_VERT, m_nBitmapHeight, ch, m_nScrollY);
}

void CGrid::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        Scroll(SB_HORZ, nSBCode, m_nCellWidth, m_nScrollX);
    }
}

void CGrid::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        Scroll(SB_VERT, nSBCode, m_nCellHeight, m_nScrollY);
    }
}

// The bar clamps the new position into its range; the clamped one becomes the scroll
// position. SB_LEFT and SB_RIGHT move four pages, not to the ends of the range.
void CGrid::Scroll(int nBar, UINT nSBCode, int nLine, int& nScroll) {
    SCROLLINFO si{};
    si.cbSize = sizeof(SCROLLINFO);
    GetScrollInfo(nBar, &si, SIF_ALL);
    const int page = static_cast<int>(si.nPage);
    bool move = true;
    switch (nSBCode) {
        case SB_LINELEFT:
            si.nPos -= nLine;
            break;
        case SB_LINERIGHT:
            si.nPos += nLine;
            break;
        case SB_PAGELEFT:
            si.nPos -= page;
            break;
        case SB_PAGERIGHT:
            si.nPos += page;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            si.nPos = si.nTrackPos;
            break;
        case SB_LEFT:
            si.nPos -= 4 * page;
            break;
        case SB_RIGHT:
            si.nPos += 4 * page;
            break;
        case SB_ENDSCROLL:
            return;
        default:
            move = false;
            break;
    }
    if (move) {
        SetScrollInfo(nBar, &si, TRUE);
    }
    GetScrollInfo(nBar, &si, SIF_ALL);
    nScroll = si.nPos;
    Invalidate(TRUE);
}
