#include <algorithm>

#include "grid/grid.h"

void CGrid::SetView(const MapView& view, POINT anchor) {
    const int nOld = m_view.scale;
    m_view = view;
    m_view.scale = std::clamp(view.scale, MIN_VIEW_SCALE, MAX_VIEW_SCALE);
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    // The map point under the anchor keeps its place on the screen, within the new ranges.
    RECT client;
    GetClientRect(&client);
    const int nMaxX = std::max(0, ViewWidth() - int(client.right - client.left));
    const int nMaxY = std::max(0, ViewHeight() - int(client.bottom - client.top));
    m_nScrollX = std::clamp((m_nScrollX + anchor.x) * m_view.scale / nOld - anchor.x, 0, nMaxX);
    m_nScrollY = std::clamp((m_nScrollY + anchor.y) * m_view.scale / nOld - anchor.y, 0, nMaxY);
    RECT rc;
    GetWindowRect(&rc);
    OnSize(0, rc.right - rc.left, rc.bottom - rc.top);
    Invalidate(TRUE);
}
