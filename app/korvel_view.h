// CKorvelView: the program's view. It draws nothing itself: it hosts the map window m_grid over
// its whole client area and forwards each command of the "Путь" menu, the "Точка" submenu and
// the toolbar to one operation of the map, the sizes and the delay after their dialogs, and
// puts the outcome of a run in the status bar. It keeps the radio marks of the four drawing
// codes. It keeps the undo history of the drawing: each edit (a mouse stroke, "Очистить все", a
// new size or pitch, a generated maze or random walls) is recorded and marks the document
// modified; runs and erasing the waves are not edits. Copy puts the map's picture on the clipboard,
// and a printed page shows it.
#pragma once

#include "grid/grid.h"
#include "map/map_generator.h"
#include "map/map_history.h"
#include "platform/ui/view.h"

class CKorvelView : public CView {
    DECLARE_DYNCREATE(CKorvelView)

public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the map window over the client area the first time, with the default map unless a
    // map was loaded before; later calls keep the map window and its map.
    void OnInitialUpdate() override;
    // On screen nothing: the map window covers the view. On a printer's page the whole map's
    // picture, scaled to the printable area keeping its proportions, and centred.
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Keeps the map window on the whole client area.
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

    // The run, then how it ended in the status bar's message pane.
    void OnPathRun();
    void OnPathSizes();
    void OnPathShowHide();
    void OnPathEraseWaves();
    void OnPathClearAll();
    void OnPathDelay();
    void OnPointStart();
    void OnPointEnd();
    void OnPointPassable();
    void OnPointWall();
    void OnUpdatePointStart(CCmdUI* pCmdUI);
    void OnUpdatePointEnd(CCmdUI* pCmdUI);
    void OnUpdatePointPassable(CCmdUI* pCmdUI);
    void OnUpdatePointWall(CCmdUI* pCmdUI);
    // A maze or random walls from a seed, at the map's size and pitch, after their dialog; a
    // fresh seed is offered. Enabled when the map is large enough to make one.
    void OnPathMaze();
    void OnPathRandomWalls();
    void OnUpdatePathGenerate(CCmdUI* pCmdUI);
    // Undo and redo: the drawing before the last edit, or after the edit taken back last, with
    // no waves and no path; each marks the document modified.
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    // The whole map's picture, as the map window would show it if it were large enough, onto
    // the clipboard.
    void OnEditCopy();
    // A mouse stroke was committed to the map.
    void OnGridEdited();
    // A map was read into m_grid: a new history begins.
    void OnMapLoaded();

    CGrid m_grid;
    CMapHistory m_history;
    int m_nWallDensity =
        DEFAULT_WALL_DENSITY;  // the density the Random Walls dialog offers: the last one taken

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<CKorvelView> s_commands[];

    // Records the drawing as an edit when it differs from the one seen last, and marks the
    // document modified then.
    void RecordEdit();
    // Makes the generated map the drawing at the current pitch, as one edit, and names its seed
    // in the status bar with the string nIDMade; when memory runs out on the way the map stays
    // as it was and the user is told.
    template <typename Generate>
    void PutGenerated(Generate generate, UINT nIDMade);
    // Puts the drawing that undo or redo gave into the map; when a new geometry finds no memory,
    // the map stays as it was, the history takes the step back and the user is told. FALSE then.
    BOOL PutOrStepBack(const MapDrawing& drawing, const MapDrawing& (CMapHistory::*stepBack)());
};
