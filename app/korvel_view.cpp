/*
 * Connects the commands, the document and the printer to one map window. A command arrives through
 * OnCommandTable, is looked up in s_commands and mostly ends in a call on m_grid, after a dialog
 * where values are needed. Edits finish in RecordEdit, which offers the new drawing to m_history
 * and marks the document modified; undo and redo go the other way, from the history into the grid.
 * The history has to start from the drawing the grid holds, so it is reset when the map window is
 * made and when a file is loaded.
 */
#include "app/korvel_view.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "app/delay_dlg.h"
#include "app/random_walls_dlg.h"
#include "app/run_outcome.h"
#include "app/seed_dlg.h"
#include "app/sizes_dlg.h"
#include "grid/grid_notify.h"
#include "map/map_picture.h"
#include "platform/core/memory_exception.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/dc.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CKorvelView, 1)

const CmdEntry<CKorvelView> CKorvelView::s_commands[] = {
    {ID_PATH_RUN, &CKorvelView::OnPathRun},
    {ID_PATH_SIZES, &CKorvelView::OnPathSizes},
    {ID_PATH_SHOWHIDE, &CKorvelView::OnPathShowHide},
    {ID_PATH_ERASE_WAVES, &CKorvelView::OnPathEraseWaves},
    {ID_PATH_CLEAR_ALL, &CKorvelView::OnPathClearAll},
    {ID_PATH_DELAY, &CKorvelView::OnPathDelay},
    {ID_POINT_START, &CKorvelView::OnPointStart},
    {ID_POINT_END, &CKorvelView::OnPointEnd},
    {ID_POINT_PASSABLE, &CKorvelView::OnPointPassable},
    {ID_POINT_WALL, &CKorvelView::OnPointWall},
    {ID_POINT_START, &CKorvelView::OnUpdatePointStart},
    {ID_POINT_END, &CKorvelView::OnUpdatePointEnd},
    {ID_POINT_PASSABLE, &CKorvelView::OnUpdatePointPassable},
    {ID_POINT_WALL, &CKorvelView::OnUpdatePointWall},
    {ID_PATH_MAZE, &CKorvelView::OnPathMaze},
    {ID_PATH_RANDOM_WALLS, &CKorvelView::OnPathRandomWalls},
    {ID_PATH_MAZE, &CKorvelView::OnUpdatePathGenerate},
    {ID_PATH_RANDOM_WALLS, &CKorvelView::OnUpdatePathGenerate},
    {ID_EDIT_UNDO, &CKorvelView::OnEditUndo},
    {ID_EDIT_REDO, &CKorvelView::OnEditRedo},
    {ID_EDIT_COPY, &CKorvelView::OnEditCopy},
    {ID_EDIT_UNDO, &CKorvelView::OnUpdateEditUndo},
    {ID_EDIT_REDO, &CKorvelView::OnUpdateEditRedo},
    {GN_EDITED, GRID_WINDOW_ID, &CKorvelView::OnGridEdited},
    {ID_FILE_PRINT, &CView::OnFilePrint},
    {ID_FILE_PRINT_DIRECT, &CView::OnFilePrint},
};

BOOL CKorvelView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

void CKorvelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    RECT rc;
    GetClientRect(&rc);
    // This can be called again for the same view. A map window that exists is then kept, and the
    // history with it.
    if (m_grid.GetSafeHwnd() != nullptr) {
        return;
    }
    m_grid.CreateGrid(this, rc);
    // A map loaded before the window was made already has its cells and must not be replaced by
    // the default of 32 by 32.
    if (m_grid.m_pCells == nullptr) {
        m_grid.Init(32, 32, 8, 8, 1, 1);
    }
    m_history.Reset(TakeDrawing(m_grid));
}

void CKorvelView::OnDraw(CDC* pDC) {
    if (!pDC->IsPrinting()) {
        return;
    }
    const RgbImage picture = ComposePicture(m_grid);
    // An empty picture has no proportions, and its zero sides would be divisors below.
    if (picture.width == 0 || picture.height == 0) {
        return;
    }
    // The picture's pixels are square; the device's may not be, so the scale is taken in
    // inches: one picture pixel is scale device pixels across and scale * dpiY / dpiX down.
    const int nPageWidth = pDC->GetDeviceCaps(HORZRES);
    const int nPageHeight = pDC->GetDeviceCaps(VERTRES);
    // The max keeps a device that reports 0 dots per inch from causing a division by zero.
    const double ratio =
        double(pDC->GetDeviceCaps(LOGPIXELSY)) / std::max(pDC->GetDeviceCaps(LOGPIXELSX), 1);
    // The smaller of the two fits wins, so neither side overruns the page. For a 200 by 100
    // picture on a 1000 by 2000 page with 100 dpi across and 200 down, ratio is 2 and the fits are
    // 5 and 10; scale 5 gives 1000 by 1000 device pixels, placed at 0, 500.
    const double scale = std::min(double(nPageWidth) / picture.width,
                                  double(nPageHeight) / (picture.height * ratio));
    const int nWidth = int(std::lround(picture.width * scale));
    const int nHeight = int(std::lround(picture.height * scale * ratio));
    StretchRgbImage(pDC->GetSafeHdc(), (nPageWidth - nWidth) / 2, (nPageHeight - nHeight) / 2,
                    nWidth, nHeight, picture.width, picture.height, picture.rgb.data());
}

BOOL CKorvelView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

// Nothing is prepared for a print job, since OnDraw composes the picture itself.
void CKorvelView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CKorvelView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CKorvelView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // A size message can come before OnInitialUpdate has made the map window; there is nothing to
    // move then.
    if (m_grid.GetSafeHwnd() != nullptr) {
        CRect rc;
        GetClientRect(&rc);
        m_grid.MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    }
}

BOOL CKorvelView::OnEraseBkgnd(CDC* pDC) {
    return CView::OnEraseBkgnd(pDC);
}

void CKorvelView::OnPathRun() {
    m_grid.FindPath();
    // The run stamps both points into their cells again, which is no edit.
    m_history.Rebase(TakeDrawing(m_grid));
    // The path length and the stopped flag describe this run only once FindPath has returned.
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetMessageText(
            RunOutcomeText(m_grid.m_nPathLength, m_grid.m_pWave->m_bStopped).c_str());
    }
}

void CKorvelView::OnPathSizes() {
    CSizesDlg dlg;
    SIZE sizeMap;
    SIZE sizeCell;
    SIZE sizeBorder;
    m_grid.GetGeometry(sizeMap, sizeCell, sizeBorder);
    dlg.m_sizeMap = CSize(sizeMap.cx, sizeMap.cy);
    dlg.m_sizeCell = CSize(sizeCell.cx, sizeCell.cy);
    dlg.m_sizeBorder = CSize(sizeBorder.cx, sizeBorder.cy);
    if (dlg.DoModal() == IDOK) {
        // A rebuild that finds no memory leaves the map and its path as they were, and says so.
        try {
            // New map dimensions need a full rebuild with Init; a change of cell or border size
            // alone goes through SetCellGeometry, which is not given the map's dimensions. The
            // order matters, as the first case passes the new cell and border sizes along too.
            if (dlg.m_bSizeChanged) {
                m_grid.Init(dlg.m_sizeMap.cx, dlg.m_sizeMap.cy, dlg.m_sizeCell.cx,
                            dlg.m_sizeCell.cy, dlg.m_sizeBorder.cx, dlg.m_sizeBorder.cy);
                // These follow Init so that an exception from it skips them, and the old path
                // keeps its length and stays shown.
                m_grid.m_bShowPath = FALSE;
                m_grid.m_nPathLength = 0;
            } else if (dlg.m_bGeometryChanged) {
                m_grid.SetCellGeometry(dlg.m_sizeCell.cx, dlg.m_sizeCell.cy, dlg.m_sizeBorder.cx,
                                       dlg.m_sizeBorder.cy);
            }
        } catch (const CMemoryException&) {
            AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_MEMORY_ALLOC).c_str(), MB_ICONEXCLAMATION);
        }
        // Also reached after a failed rebuild or an OK without changes; the drawing then equals
        // the last one seen, and no edit is recorded.
        RecordEdit();
    }
    Invalidate(TRUE);
}

void CKorvelView::OnPathShowHide() {
    m_grid.ShowPath(!m_grid.m_bShowPath);
}

void CKorvelView::OnPathEraseWaves() {
    // Erasing waves is no edit, so RecordEdit is not called, unlike in OnPathClearAll.
    m_grid.Clear(FALSE);
}

void CKorvelView::OnPathClearAll() {
    m_grid.Clear(TRUE);
    RecordEdit();
}

void CKorvelView::OnPathDelay() {
    CDelayDlg dlg;
    dlg.m_nDelay = m_grid.m_nDelay;
    if (dlg.DoModal() == IDOK) {
        // Cancel leaves the map's delay untouched, as the dialog worked on its own copy.
        m_grid.m_nDelay = dlg.m_nDelay;
    }
}

void CKorvelView::OnPointStart() {
    m_grid.SetBrush(CELL_START);
}

void CKorvelView::OnPointEnd() {
    m_grid.SetBrush(CELL_END);
}

void CKorvelView::OnPointPassable() {
    m_grid.SetBrush(CELL_FREE);
}

void CKorvelView::OnPointWall() {
    m_grid.SetBrush(CELL_WALL);
}

void CKorvelView::OnUpdatePointStart(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_grid.GetBrush() == CELL_START);
}

void CKorvelView::OnUpdatePointEnd(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_grid.GetBrush() == CELL_END);
}

void CKorvelView::OnUpdatePointPassable(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_grid.GetBrush() == CELL_FREE);
}

void CKorvelView::OnUpdatePointWall(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_grid.GetBrush() == CELL_WALL);
}

void CKorvelView::OnPathMaze() {
    CSeedDlg dlg;
    dlg.m_nSeed = int(NewSeed());
    if (dlg.DoModal() == IDOK) {
        // The generator is passed as a function, not as a finished map, so that it runs inside the
        // try block of PutGenerated and running out of memory there is reported. Capturing dlg by
        // reference works because the call is over before dlg goes away.
        PutGenerated([&] { return GenerateMaze(m_grid.m_nCols, m_grid.m_nRows, dlg.m_nSeed); },
                     IDS_MAZE_MADE);
    }
}

void CKorvelView::OnPathRandomWalls() {
    CRandomWallsDlg dlg;
    dlg.m_nSeed = int(NewSeed());
    dlg.m_nDensity = m_nWallDensity;
    if (dlg.DoModal() == IDOK) {
        // Kept before generating, so the next dialog offers this density even if the walls cannot
        // be made.
        m_nWallDensity = dlg.m_nDensity;
        PutGenerated(
            [&] {
                return GenerateRandomWalls(m_grid.m_nCols, m_grid.m_nRows, dlg.m_nDensity,
                                           dlg.m_nSeed);
            },
            IDS_WALLS_MADE);
    }
}

void CKorvelView::OnUpdatePathGenerate(CCmdUI* pCmdUI) {
    // Both sides must reach the minimum: a long map with too few rows leaves the commands
    // disabled.
    pCmdUI->Enable(m_grid.m_nCols >= GENERATED_MIN_SIDE && m_grid.m_nRows >= GENERATED_MIN_SIDE);
}

template <typename Generate>
void CKorvelView::PutGenerated(Generate generate, UINT nIDMade) {
    try {
        // The whole map is generated before the grid is touched, so a failure here cannot leave it
        // half changed.
        const GeneratedMap map = generate();
        PutDrawing(m_grid, GeneratedDrawing(map, m_grid.m_nCellWidth, m_grid.m_nCellHeight,
                                            m_grid.m_nBorderX, m_grid.m_nBorderY));
        // The seed is named only after the drawing is in place; entering it again at the same map
        // size is how the user asks for the same map.
        if (CFrameWnd* pFrame = GetParentFrame()) {
            pFrame->SetMessageText(
                AfxFormatString1(nIDMade, std::to_string(map.seed).c_str()).c_str());
        }
    } catch (const std::bad_alloc&) {
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_MEMORY_ALLOC).c_str(), MB_ICONEXCLAMATION);
    }
    RecordEdit();
}

void CKorvelView::OnEditUndo() {
    // The history steps back before the grid is changed, so the opposite step, Redo, is handed
    // over to cancel the move if the drawing cannot be put. The document is marked modified only
    // when the grid really took it.
    if (m_history.CanUndo() && PutOrStepBack(m_history.Undo(), &CMapHistory::Redo)) {
        GetDocument()->SetModifiedFlag();
    }
}

void CKorvelView::OnEditRedo() {
    if (m_history.CanRedo() && PutOrStepBack(m_history.Redo(), &CMapHistory::Undo)) {
        GetDocument()->SetModifiedFlag();
    }
}

// Keeps history and grid at the same drawing. If Undo went from the fifth drawing to the fourth
// and PutDrawing finds no memory, the grid still shows the fifth, and stepBack, here Redo, returns
// the history to it. The stepBack passed must therefore be the opposite of the call that gave the
// drawing.
BOOL CKorvelView::PutOrStepBack(const MapDrawing& drawing,
                                const MapDrawing& (CMapHistory::*stepBack)()) {
    try {
        PutDrawing(m_grid, drawing);
        return TRUE;
    } catch (const CMemoryException&) {
        (m_history.*stepBack)();
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_MEMORY_ALLOC).c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
}

void CKorvelView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_history.CanUndo());
}

void CKorvelView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_history.CanRedo());
}

void CKorvelView::OnEditCopy() {
    // Composed from the map rather than taken from the screen, so parts outside the window are
    // included.
    const RgbImage picture = ComposePicture(m_grid);
    SetClipboardImage(picture.width, picture.height, picture.rgb.data());
}

// Reached through the GN_EDITED entry of s_commands, which names the map window's ID.
void CKorvelView::OnGridEdited() {
    RecordEdit();
}

// The document calls this after reading a file. Without the reset, undo would bring back drawings
// of the map that was open before.
void CKorvelView::OnMapLoaded() {
    m_history.Reset(TakeDrawing(m_grid));
}

void CKorvelView::RecordEdit() {
    // Record stands first so that the history is updated even when the view has no document to
    // mark.
    if (m_history.Record(TakeDrawing(m_grid)) && GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

BOOL CKorvelView::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // The base class is asked only when no entry of the view's own table took the command.
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CView::OnCommandTable(nID, nCode, pCmdUI);
}
