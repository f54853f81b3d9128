// CAccessibleMap: what a screen reader reads of the map window, a table of the map's rows and
// columns whose cells say what the status bar's cell pane says of them ("5, 7: волна 12"), as far
// as a studied run shows its waves, with the keyboard's cursor on the current cell; while an
// exercise is shown, the cells of its question as its picture shows them.
#pragma once

#include <string>

#include "platform/ui/accessible_cells.h"

class CGrid;

class CAccessibleMap : public CAccessibleCells {
public:
    explicit CAccessibleMap(const CGrid& grid) : m_grid(grid) {}

    int GetCellRows() const override;
    int GetCellColumns() const override;
    std::string GetCellText(int nRow, int nColumn) const override;
    RECT GetCellBounds(int nRow, int nColumn) const override;
    BOOL GetCellAtPoint(POINT point, int& nRow, int& nColumn) const override;
    BOOL GetCurrentCell(int& nRow, int& nColumn) const override;

private:
    const CGrid& m_grid;
};
