#include "grid.h"

int CGrid::WaveCallback(void* context) {
    auto* grid = static_cast<CGrid*>(context);
    // With no window there is nothing to show, so there is no reason to pause either.
    if (grid->GetSafeHwnd() == nullptr) {
        return 0;
    }
    return 0;
}

void CGrid::GetCellRect(int x, int y, RECT* rect) const {
    rect->left = x * m_nCellWidth - m_nScrollX;
    rect->top = y * m_nCellHeight - m_nScrollY;
    rect->right = rect->left + m_nCellWidth - m_nBorderX;
    rect->bottom = rect->top + m_nCellHeight - m_nBorderY;
}
