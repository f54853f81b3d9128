#include "app/accessible_map.h"

#include "app/map_texts.h"
#include "grid/grid.h"

int CAccessibleMap::GetCellRows() const {
    return m_grid.m_pCells != nullptr ? m_grid.m_nRows : 0;
}

int CAccessibleMap::GetCellColumns() const {
    return m_grid.m_pCells != nullptr ? m_grid.m_nCols : 0;
}

std::string CAccessibleMap::GetCellText(int nRow, int nColumn) const {
    return CellPaneText(m_grid, m_grid.m_study, POINT{nColumn, nRow});
}

RECT CAccessibleMap::GetCellBounds(int nRow, int nColumn) const {
    RECT rc;
    m_grid.GetCellRect(nColumn, nRow, &rc);
    return rc;
}

// The ring's cells too, which a screen reader may read though no click edits them.
BOOL CAccessibleMap::GetCellAtPoint(POINT point, int& nRow, int& nColumn) const {
    if (m_grid.m_pCells == nullptr || point.x < 0 || point.y < 0 ||
        point.x + m_grid.m_nScrollX >= m_grid.ViewWidth() ||
        point.y + m_grid.m_nScrollY >= m_grid.ViewHeight()) {
        return FALSE;
    }
    POINT cell;
    m_grid.CellFromPoint(point.x, point.y, cell);
    nRow = cell.y;
    nColumn = cell.x;
    return TRUE;
}

BOOL CAccessibleMap::GetCurrentCell(int& nRow, int& nColumn) const {
    POINT cell;
    if (!m_grid.GetCursorCell(cell)) {
        return FALSE;
    }
    nRow = cell.y;
    nColumn = cell.x;
    return TRUE;
}
