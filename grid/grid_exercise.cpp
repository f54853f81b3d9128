/*
 * Shows an exercise's question in place of the map and turns client points into its cells. The
 * session is the parent's and is only pointed to; while it has no question, sizes, layout and hit
 * tests fall back to the map's. ShowExercise resets the scroll position and hands over to
 * ExerciseChanged, which works out the pitch that sizing, painting and hit tests then read.
 */
#include <algorithm>

#include "grid/grid.h"
#include "grid/grid_notify.h"
#include "map/map_generator.h"
#include "platform/core/rect.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/paint_dc.h"

int CGrid::ViewWidth() const {
    if (m_pExercise != nullptr && m_pExercise->QuestionCount() > 0) {
        // The pitch includes the gap: 33 columns of 8 pixels at zoom 2 are 528 screen pixels wide.
        return m_pExercise->Map().cols * m_exercisePitch.cellWidth * m_view.scale;
    }
    return m_nBitmapWidth * m_view.scale;
}

int CGrid::ViewHeight() const {
    if (m_pExercise != nullptr && m_pExercise->QuestionCount() > 0) {
        return m_pExercise->Map().rows * m_exercisePitch.cellHeight * m_view.scale;
    }
    return m_nBitmapHeight * m_view.scale;
}

void CGrid::ShowExercise(const ExerciseSession* pSession) {
    if (m_bDragging) {
        EndDrag();
    }
    m_bExerciseDrag = FALSE;
    m_pExercise = pSession;
    m_nScrollX = 0;
    m_nScrollY = 0;
    ExerciseChanged();
    // Screen readers read the question's cells, or the map's again.
    if (GetSafeHwnd() != nullptr) {
        AfxNotifyCellsReset(this);
    }
}

const ExerciseSession* CGrid::ShownExercise() const {
    return m_pExercise != nullptr && m_pExercise->QuestionCount() > 0 ? m_pExercise : nullptr;
}

SIZE CGrid::ShownSides() const {
    if (const ExerciseSession* pShown = ShownExercise()) {
        return SIZE{pShown->Map().cols, pShown->Map().rows};
    }
    return SIZE{m_nCols, m_nRows};
}

CellLayout CGrid::ShownLayout() const {
    if (const ExerciseSession* pShown = ShownExercise()) {
        return ExerciseGeometry(*pShown, m_exercisePitch);
    }
    return LayoutOf(*this);
}

RECT CGrid::ShownCellRect(POINT cell) const {
    RECT rc = BlockInView(ShownLayout(), m_view, cell);
    OffsetRect(&rc, -m_nScrollX, -m_nScrollY);
    return rc;
}

BOOL CGrid::ShownCellFromPoint(int x, int y, POINT& cell) const {
    if (ShownExercise() != nullptr) {
        return ExerciseCellFromPoint(x, y, cell);
    }
    if (m_pCells == nullptr || x < 0 || y < 0 || x + m_nScrollX >= ViewWidth() ||
        y + m_nScrollY >= ViewHeight()) {
        return FALSE;
    }
    // The result is dropped because it is FALSE for a cell of the ring, which counts as shown here
    // and is set all the same.
    CellFromPoint(x, y, cell);
    return TRUE;
}

void CGrid::ExerciseChanged() {
    if (m_pExercise != nullptr && m_pExercise->QuestionCount() > 0) {
        const GeneratedMap& map = m_pExercise->Map();
        const MapGeometry g = GeneratedGeometry(
            map.cols, map.rows,
            MapGeometry{m_nCols, m_nRows, m_nCellWidth, m_nCellHeight, m_nBorderX, m_nBorderY});
        // Must be set before OnSize below, since ViewWidth and ViewHeight multiply by it.
        m_exercisePitch = ExercisePitch{g.cellWidth, g.cellHeight, g.borderX, g.borderY};
    }
    // Also drops the keyboard's marks, which are indexed by the map's columns and would otherwise
    // be painted over the question.
    KeepCursorInside();
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    RECT rc;
    GetWindowRect(&rc);
    OnSize(0, rc.right - rc.left, rc.bottom - rc.top);
    Invalidate(FALSE);
}

BOOL CGrid::ExerciseCellFromPoint(int x, int y, POINT& cell) const {
    if (m_pExercise == nullptr || m_pExercise->QuestionCount() == 0) {
        return FALSE;
    }
    const int px = (x + m_nScrollX) / m_view.scale;
    const int py = (y + m_nScrollY) / m_view.scale;
    // The undivided sums are tested because division rounds towards zero: at zoom 2 a sum of -1
    // would pass as pixel 0.
    if (x + m_nScrollX < 0 || y + m_nScrollY < 0 || x + m_nScrollX >= ViewWidth() ||
        y + m_nScrollY >= ViewHeight()) {
        return FALSE;
    }
    // With x 30, scroll 20, zoom 2 and pitch 8, px is 25 and the column 3, which takes pixels 24
    // to 31, its gap among them.
    cell = POINT{LONG(px / m_exercisePitch.cellWidth), LONG(py / m_exercisePitch.cellHeight)};
    return TRUE;
}

void CGrid::NotifyExerciseCell(POINT cell, BOOL bPress) {
    m_ptExerciseCell = cell;
    if (CWnd* pParent = GetParent()) {
        // The record lives on the stack, so the parent can use it only during the OnNotify call.
        NMEXERCISECELL record{
            {GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(GN_EXERCISE_CELL)}, cell, bPress};
        LRESULT result = 0;
        pParent->OnNotify(WPARAM(GetDlgCtrlID()), LPARAM(&record), &result);
    }
}

// The part of the question's picture that is to be painted, the rest in the window colour.
void CGrid::PaintExercise(CPaintDC& dc) {
    const RECT area = PaintedArea(dc);
    if (area.right > area.left && area.bottom > area.top) {
        // Only the area asked for is composed, already zoomed, so source and target sizes are
        // equal and nothing is stretched.
        const RgbImage picture = ComposeExerciseView(*m_pExercise, m_exercisePitch, m_view, area);
        StretchRgbImage(dc.GetSafeHdc(), area.left - m_nScrollX, area.top - m_nScrollY,
                        picture.width, picture.height, picture.width, picture.height,
                        picture.rgb.data());
    }
    PaintBackground(&dc);
    // The cursor comes last, or the picture would cover its outline.
    PaintCursor(&dc);
}
