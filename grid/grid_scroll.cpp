#include <cstdlib>

#include "grid/grid.h"

namespace {

// Lines scrolled by one notch of the wheel.
constexpr int WHEEL_LINES = 3;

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
    if (ViewWidth() - m_nScrollX < cw) {
        m_nScrollX = 0;
    }
    if (ViewHeight() - m_nScrollY < ch) {
        m_nScrollY = 0;
    }
    SetBar(this, SB_HORZ, ViewWidth(), cw, m_nScrollX);
    SetBar(this, SB_VERT, ViewHeight(), ch, m_nScrollY);
    TellScroll();
}

void CGrid::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        Scroll(SB_HORZ, nSBCode, m_nCellWidth * m_view.scale, m_nScrollX);
    }
}

void CGrid::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        Scroll(SB_VERT, nSBCode, m_nCellHeight * m_view.scale, m_nScrollY);
    }
}

// Forward (away from the user) scrolls up; with Shift the wheel scrolls sideways, forward to
// the left. Nothing scrolls during a drag: its cursor clip holds the visible part of the map.
// With Ctrl the wheel zooms, which is the parent's to do: it goes on to the parent.
BOOL CGrid::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    if (nFlags & MK_CONTROL) {
        return FALSE;
    }
    if (!m_bDragging) {
        WheelScroll((nFlags & MK_SHIFT) ? SB_HORZ : SB_VERT, -zDelta);
    }
    return TRUE;
}

BOOL CGrid::OnMouseHWheel(UINT, short zDelta, CPoint) {
    if (!m_bDragging) {
        WheelScroll(SB_HORZ, zDelta);
    }
    return TRUE;
}

// Each whole notch gathered so far becomes WHEEL_LINES line scrolls through the scroll
// handler; a part of a notch waits for the rest of its turn in the same direction.
void CGrid::WheelScroll(int nBar, int nDelta) {
    int& nGathered = nBar == SB_HORZ ? m_nWheelX : m_nWheelY;
    if ((nGathered < 0) != (nDelta < 0)) {
        nGathered = 0;
    }
    nGathered += nDelta;
    const int nNotches = nGathered / WHEEL_DELTA;
    nGathered -= nNotches * WHEEL_DELTA;
    const UINT nSBCode = nNotches > 0 ? SB_LINEDOWN : SB_LINEUP;
    for (int i = 0; i < std::abs(nNotches) * WHEEL_LINES; ++i) {
        if (nBar == SB_HORZ) {
            OnHScroll(nSBCode, 0, nullptr);
        } else {
            OnVScroll(nSBCode, 0, nullptr);
        }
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
    TellScroll();
}

void CGrid::ScrollTo(POINT position) {
    if (MoveScroll(position)) {
        Invalidate(TRUE);
        TellScroll();
    }
}

bool CGrid::MoveScroll(POINT position) {
    const POINT old{m_nScrollX, m_nScrollY};
    for (const int nBar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO si{};
        si.cbSize = sizeof(SCROLLINFO);
        si.fMask = SIF_POS;
        si.nPos = nBar == SB_HORZ ? position.x : position.y;
        SetScrollInfo(nBar, &si, TRUE);
        GetScrollInfo(nBar, &si, SIF_POS);
        (nBar == SB_HORZ ? m_nScrollX : m_nScrollY) = si.nPos;
    }
    return m_nScrollX != old.x || m_nScrollY != old.y;
}
