#include "grid/grid.h"

#include <string>

#include "grid/grid_notify.h"
#include "map/map_drag.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"

namespace {

// The context of the window's texts in the translations; AFX_TEXT names it again for lupdate.
constexpr char CONTEXT[] = "MapWindow";

}  // namespace

IMPLEMENT_DYNCREATE(CGrid, 1)

CGrid::CGrid()
    : m_nDelay(33),
      m_bDragging(FALSE),
      m_ptAnchor{},
      m_ptCurrent{},
      m_ptPrevious{},
      m_brushLine(DRAG_LINE_COLOR),
      m_brushLineEnd(DRAG_LINE_END_COLOR),
      m_pMovingPoint(nullptr),
      m_nBrush(CELL_WALL),
      m_nScrollX(0),
      m_nScrollY(0) {}

CGrid::~CGrid() {
    m_brushLine.DeleteObject();
    m_brushLineEnd.DeleteObject();
}

void CGrid::Serialize(CArchive& ar) {
    CGridMap::Serialize(ar);
}

// A drag begun on the old map has no cells on the new one: it ends here, and the release that
// follows commits nothing; so do the keyboard's carried point and Shift line, and its cursor
// keeps to the new interior. Screen readers make the cells anew.
void CGrid::OnMapRebuilt() {
    EndStudy();
    if (m_bDragging) {
        EndDrag();
    }
    m_cursor.Cancel();
    m_keyMarks.clear();
    m_cursor.MoveTo(KeptInside(m_cursor.Cell(), m_nCols, m_nRows));
    m_nScrollX = 0;
    m_nScrollY = 0;
    if (GetSafeHwnd() != nullptr) {
        RECT rc;
        GetWindowRect(&rc);
        OnSize(0, rc.right - rc.left, rc.bottom - rc.top);
        AfxNotifyCellsReset(this);
        Describe();
    }
}

// The window's name and its description for a screen reader: "33 × 33 клеток, ячейка 8 × 8
// пикселей", each noun in the plural form of the number before it.
void CGrid::Describe() {
    const std::string cells = AfxFormatTextCount(CONTEXT, AFX_TEXT_N("MapWindow", "%1 × %n клеток"),
                                                 m_nRows, {std::to_string(m_nCols)});
    const std::string cell =
        AfxFormatTextCount(CONTEXT, AFX_TEXT_N("MapWindow", "ячейка %1 × %n пикселей"),
                           m_nCellHeight, {std::to_string(m_nCellWidth)});
    SetAccessibleText(AfxTranslate(CONTEXT, AFX_TEXT("MapWindow", "Карта")).c_str(),
                      (cells + ", " + cell).c_str());
}

void CGrid::OnMapChanged() {
    Invalidate(TRUE);
}

void CGrid::OnDrawingChanged(const DrawingChange& change) {
    if (CWnd* pParent = GetParent(); pParent != nullptr && !m_bFollower) {
        NMDRAWINGCHANGE record{{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(GN_DRAWING_CHANGED)},
                               &change};
        LRESULT result = 0;
        pParent->OnNotify(WPARAM(GetDlgCtrlID()), LPARAM(&record), &result);
    }
}

void CGrid::OnBitmapStale() {
    UpdateBitmap();
}

void CGrid::OnRunStarting() {
    EndStudy();
    // Paints what is pending now, before OnWave draws straight onto the window.
    UpdateWindow();
}
