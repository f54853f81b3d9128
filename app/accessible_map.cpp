#include "app/accessible_map.h"

#include "app/map_texts.h"
#include "grid/grid.h"

// While an exercise is shown, the cells of its question.
int CAccessibleMap::GetCellRows() const {
    return m_grid.m_pCells != nullptr ? int(m_grid.ShownSides().cy) : 0;
}

int CAccessibleMap::GetCellColumns() const {
    return m_grid.m_pCells != nullptr ? int(m_grid.ShownSides().cx) : 0;
}

std::string CAccessibleMap::GetCellText(int nRow, int nColumn) const {
    const POINT cell{nColumn, nRow};
    if (const ExerciseSession* pShown = m_grid.ShownExercise()) {
        return ExerciseCellText(*pShown, cell);
    }
    return CellPaneText(m_grid, m_grid.m_study, cell);
}

RECT CAccessibleMap::GetCellBounds(int nRow, int nColumn) const {
    return m_grid.ShownCellRect(POINT{nColumn, nRow});
}

// The ring's cells too, which a screen reader may read though no click edits them.
BOOL CAccessibleMap::GetCellAtPoint(POINT point, int& nRow, int& nColumn) const {
    POINT cell;
    if (!m_grid.ShownCellFromPoint(point.x, point.y, cell)) {
        return FALSE;
    }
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
