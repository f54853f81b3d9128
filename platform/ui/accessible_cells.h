// What a screen reader reads of a window that shows cells: a table of rows and columns (a map of
// cells) or a list of items (a chart's bars). A CAccessibleCells tells their number, texts and
// places and which one is current; the cells a screen reader asks for are made then, and only
// those, so that a window of millions of cells makes no more objects than are read. The window
// tells the facade when its current cell moves, when that cell's text changes, when its rows or
// columns change, and what it announces as things happen.
#pragma once

#include <string>

#include "platform/core/types.h"

class CWnd;

enum class CellsShape { Table, List };

class CAccessibleCells {
public:
    CAccessibleCells() = default;
    CAccessibleCells(const CAccessibleCells&) = delete;
    CAccessibleCells& operator=(const CAccessibleCells&) = delete;
    // No window reads its cells from it any more.
    virtual ~CAccessibleCells();

    virtual int GetCellRows() const = 0;
    // 1 for a list.
    virtual int GetCellColumns() const = 0;
    // The cell's name, as a screen reader says it.
    virtual std::string GetCellText(int nRow, int nColumn) const = 0;
    // The cell's rectangle in the window's client coordinates.
    virtual RECT GetCellBounds(int nRow, int nColumn) const = 0;
    // The cell at the client point; FALSE where there is none.
    virtual BOOL GetCellAtPoint(POINT point, int& nRow, int& nColumn) const = 0;
    // The current cell: a table's cursor, a list's chosen item; FALSE while there is none.
    virtual BOOL GetCurrentCell(int& nRow, int& nColumn) const = 0;
};

// The window reads as a table or a list of the cells pCells tells (which must outlive the window
// or be destroyed first), with the name and description of CWnd::SetAccessibleText; null: a
// plain window again.
void AfxSetAccessibleCells(CWnd* pWnd, CAccessibleCells* pCells, CellsShape shape);
// The current cell moved, or the window got the focus: while the window has the focus, screen
// readers move to the cell and say it (after the window itself, when it is getting the focus).
void AfxNotifyCurrentCell(CWnd* pWnd);
// What the cells show may have changed: each cell made for screen readers whose text is no longer
// the one it last told them tells them its new text (they keep the texts they read).
void AfxNotifyCellTexts(CWnd* pWnd);
// The rows or columns changed: the cells made for screen readers go and are made anew as they
// are asked for, and the window's news (AfxAnnounce) is forgotten.
void AfxNotifyCellsReset(CWnd* pWnd);
// Tells screen readers the text now, as news of the window: its description is the text until
// the next news or reset.
void AfxAnnounce(CWnd* pWnd, const std::string& text);
