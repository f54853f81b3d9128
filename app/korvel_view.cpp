/*
 * Turns menu commands, wheel turns and notifications from the child windows into work on the map
 * window m_grid, and keeps what is shown around it in step: a second map for comparisons, the wave
 * bars, the pseudo-code, the exercise panel and the status bar. A run ends the old study,
 * searches, begins a new study and hands it to the panels; from then on StepTo and StepShown move
 * through it. An edit comes back as a notification that ends the study, feeds the undo history and
 * marks the document modified. Work that may run out of memory goes through RunMemoryStep, whose
 * result decides whether the rest follows. The settings are read once, when the windows are made,
 * and written at each change.
 */
#include "app/korvel_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/commands.h"
#include "app/compare_dlg.h"
#include "app/delay_dlg.h"
#include "app/export_animation_dlg.h"
#include "app/export_scale_dlg.h"
#include "app/generator_dlg.h"
#include "app/maze_dlg.h"
#include "app/memory_step.h"
#include "app/print_page.h"
#include "app/random_walls_dlg.h"
#include "app/run_outcome.h"
#include "app/sizes_dlg.h"
#include "app/status_panes.h"
#include "app/study_texts.h"
#include "grid/grid_notify.h"
#include "map/run_comparison.h"
#include "map/run_gif.h"
#include "map/run_pair.h"
#include "map/run_recorder.h"
#include "picture/png_encoder.h"
#include "platform/core/file.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/dc.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "platform/ui/win_app.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CKorvelView, 1)

namespace {

// Where the settings keep the view of the map.
constexpr LPCTSTR VIEW_SECTION = "View";
// OnInitialUpdate reads these entries by the same names under which they are written, so a renamed
// entry leaves the stored value unread and the view starts with the default.
constexpr LPCTSTR ZOOM_ENTRY = "Zoom";
constexpr LPCTSTR NUMBERS_ENTRY = "WaveNumbers";
constexpr LPCTSTR READABLE_ENTRY = "ReadableColours";
constexpr LPCTSTR WAVES_ENTRY = "WavesPanel";
// Where they keep the runs' rule of moves and algorithm, by the names korvel-solve takes.
constexpr LPCTSTR SEARCH_SECTION = "Search";
constexpr LPCTSTR MOVES_ENTRY = "Moves";
constexpr LPCTSTR ALGORITHM_ENTRY = "Algorithm";
// This entry and the next are kept under VIEW_SECTION, not under the search section above:
// ApplyView writes the one, OnViewPseudoCode the other.
constexpr LPCTSTR FRONT_ENTRY = "Front";
constexpr LPCTSTR PSEUDO_CODE_ENTRY = "PseudoCodePanel";

constexpr double MM_PER_INCH = 25.4;

}  // namespace

// The notifications of the child windows. The commands' handlers are their rows' (app/commands.h),
// the status bar's panes are told by their rows' functions (app/status_panes.h).
const CmdEntry<CKorvelView> CKorvelView::s_commands[] = {
    {GN_DRAWING_CHANGED, GRID_WINDOW_ID, &CKorvelView::OnDrawingChanged},
    {GN_HOVER, GRID_WINDOW_ID, &CKorvelView::OnGridHover},
    {GN_STEP, GRID_WINDOW_ID, &CKorvelView::OnGridStep},
    {WBN_PICK, WAVE_BARS_ID, &CKorvelView::OnWaveBarPicked},
    {GN_EXERCISE_CELL, GRID_WINDOW_ID, &CKorvelView::OnGridExerciseCell},
    {EPN_CHECK, EXERCISE_PANEL_ID, &CKorvelView::OnPathExerciseCheck},
    {EPN_SAVE, EXERCISE_PANEL_ID, &CKorvelView::OnExerciseSave},
    {EPN_END, EXERCISE_PANEL_ID, &CKorvelView::OnExerciseEnd},
};

BOOL CKorvelView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

// Builds the child windows, then gives them the stored settings, and last lays them out. It may be
// called again for a later document, so everything after the test for the map's window is done
// once only.
void CKorvelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    RECT rc;
    GetClientRect(&rc);
    if (m_grid.GetSafeHwnd() != nullptr) {
        return;
    }
    // The default map is made before the map window, so that its making is no change the view
    // hears of: the history starts with it.
    if (m_grid.m_pCells == nullptr) {
        // 32 by 32 cells of 8 by 8 with borders of 1, in the order in which OnPathSizes passes
        // them. A map that the document has already read into m_grid has its cells and is kept.
        m_grid.Init(32, 32, 8, 8, 1, 1);
    }
    m_grid.CreateGrid(this, rc);
    // The second map and its window exist from the start, hidden, so that Compare has only to
    // pair, show and place them. Its contents here are a mere beginning: FollowMap brings it to
    // the first map before it is shown.
    m_second.Init(32, 32, 8, 8, 1, 1);
    const RECT none{0, 0, 0, 0};
    RECT second = none;
    m_second.CreateGrid(this, second, COMPARED_GRID_ID);
    m_second.ShowWindow(SW_HIDE);
    AfxSetAccessibleCells(&m_grid, &m_accessibleMap, CellsShape::Table);
    m_bars.CreateBars(this, RECT{0, 0, 0, 0});
    m_code.CreatePanel(this, RECT{0, 0, 0, 0});
    m_exercisePanel.CreatePanel(this, RECT{0, 0, 0, 0});
    m_code.ShowStudy(m_grid.m_study);
    // The history's starting point is the map as it stands now, made above or already read; no
    // undo goes back beyond it.
    m_history.Reset(TakeDrawing(m_grid));
    if (CWinApp* pApp = AfxGetApp()) {
        m_bShowWaves = pApp->GetProfileInt(VIEW_SECTION, WAVES_ENTRY, 0) != 0;
        m_bShowPseudoCode = pApp->GetProfileInt(VIEW_SECTION, PSEUDO_CODE_ENTRY, 0) != 0;
        MapView view;
        view.scale = int(pApp->GetProfileInt(VIEW_SECTION, ZOOM_ENTRY, 1));
        view.numbers = pApp->GetProfileInt(VIEW_SECTION, NUMBERS_ENTRY, 0) != 0;
        view.readable = pApp->GetProfileInt(VIEW_SECTION, READABLE_ENTRY, 0) != 0;
        view.front = pApp->GetProfileInt(VIEW_SECTION, FRONT_ENTRY, 0) != 0;
        // A zoom that is none of the list's, from a damaged file, goes to the one below it.
        view.scale = ZoomedScale(view.scale, 0);
        // The map is given the view directly and not through ApplyView, which would write the
        // settings back while they are still being read.
        m_grid.SetView(view, POINT{0, 0});
        // A name that is none of theirs, from a damaged file, leaves the default.
        m_grid.m_moveRule = ParseMoveRule(pApp->GetProfileString(SEARCH_SECTION, MOVES_ENTRY, ""))
                                .value_or(MoveRule::Eight);
        m_grid.m_algorithm =
            ParseAlgorithm(pApp->GetProfileString(SEARCH_SECTION, ALGORITHM_ENTRY, ""))
                .value_or(Algorithm::Lee);
    }
    // The panels were made with empty rectangles and the map over the whole view; only this call
    // gives each its place, now that the settings tell which panels are shown.
    LayOut();
}

// On the screen the view itself paints only the captions of a comparison, since the maps and
// panels are windows of their own. On a printer it draws the page prepared by OnBeginPrinting.
void CKorvelView::OnDraw(CDC* pDC) {
    if (pDC->IsPrinting()) {
        DrawPrintPage(pDC, m_printLayout, m_printPicture);
        return;
    }
    // The captions of a comparison, over its two map windows.
    const CGrid* grids[] = {&m_grid, &m_second};
    // The test of m_compare stands in the loop's condition, so without a comparison nothing is
    // painted and the old rectangles in m_captions are not used.
    for (int i = 0; i < 2 && m_compare; ++i) {
        CBrush brush(RGB(255, 255, 255));
        pDC->FillRect(&m_captions[i], &brush);
        brush.DeleteObject();
        const std::string caption = CaptionOf(*grids[i]);
        pDC->TextOut(m_captions[i].left + 2, m_captions[i].top + 2, caption.c_str(),
                     int(caption.size()));
    }
}

BOOL CKorvelView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

// The page is laid out on the printer's printable area and the picture made before the first
// page, so that a picture for which there is no memory prints no page.
void CKorvelView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
    // The printable width in millimetres: dots divided by dots per inch, times 25.4. With 4800
    // dots at 600 per inch that is 203.2. The lower bound of 1 keeps a device that reports no
    // resolution from causing a division by zero.
    const double width =
        pDC->GetDeviceCaps(HORZRES) * MM_PER_INCH / std::max(pDC->GetDeviceCaps(LOGPIXELSX), 1);
    const double height =
        pDC->GetDeviceCaps(VERTRES) * MM_PER_INCH / std::max(pDC->GetDeviceCaps(LOGPIXELSY), 1);
    const MapView window = m_grid.GetView();
    m_printLayout =
        LayOutPrint(LayoutOf(m_grid), width, height, ColorsOf(window), GetDocument()->GetTitle(),
                    [](const char* source) { return AfxFormatText(SHEET_CONTEXT, source, {}); });
    // If memory runs out the assignment never happens and m_printPicture keeps the width 0 that
    // OnEndPrinting left, which is the sign OnPrepareDC looks for.
    RunMemoryStep(
        [&] { m_printPicture = m_grid.ComposeShown(PrintedView(window, m_printLayout)); });
}

void CKorvelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    // Follows the base class's call, so that nothing set there can undo the stop. Outside printing
    // pInfo may be null. An empty picture means that OnBeginPrinting found no memory for it.
    if (pInfo != nullptr && m_printPicture.width == 0) {
        pInfo->m_bContinuePrinting = FALSE;
    }
}

void CKorvelView::OnEndPrinting(CDC*, CPrintInfo*) {
    // Besides freeing the memory, this resets the sign that OnPrepareDC tests: an old picture left
    // here would pass for the new one when the next job fails to make its own.
    m_printPicture = RgbImage();
}

void CKorvelView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    LayOut();
}

void CKorvelView::LayOut() {
    // A size message can arrive before OnInitialUpdate has made the windows; the layout is then
    // left to the call at its end.
    if (m_grid.GetSafeHwnd() == nullptr) {
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    const int nBars = m_bShowWaves ? std::min(WAVE_BARS_HEIGHT, rc.Height()) : 0;
    // The exercise panel at the right while an exercise is shown, at most a third of the view;
    // the pseudo-code left of it, as wide as its longest line, but never more than half the view.
    const int nExercise =
        m_pExercise != nullptr ? std::min(EXERCISE_PANEL_WIDTH, rc.Width() / 3) : 0;
    const int nCode = m_bShowPseudoCode ? std::min(m_code.GetIdealWidth(), rc.Width() / 2) : 0;
    // The two limits together take at most five sixths of the width, so the map keeps some room
    // however narrow the view: of 900, the exercise gets at most 300 and the code at most 450,
    // which leaves 150.
    const int nLeft = std::max(rc.Width() - nCode - nExercise, 0);
    if (m_compare) {
        LayOutComparison(RECT{rc.left, rc.top, rc.left + nLeft, rc.bottom - nBars});
    } else {
        m_grid.MoveWindow(rc.left, rc.top, nLeft, rc.Height() - nBars, TRUE);
    }
    // The bars run below the map area only, while the two panels at the right take the full
    // height. Hidden windows are placed too, with a width or height of 0.
    m_bars.MoveWindow(rc.left, rc.bottom - nBars, nLeft, nBars, TRUE);
    m_bars.ShowWindow(m_bShowWaves ? SW_SHOW : SW_HIDE);
    m_code.MoveWindow(rc.left + nLeft, rc.top, nCode, rc.Height(), TRUE);
    m_code.ShowWindow(m_bShowPseudoCode ? SW_SHOW : SW_HIDE);
    m_exercisePanel.MoveWindow(rc.left + nLeft + nCode, rc.top, nExercise, rc.Height(), TRUE);
    m_exercisePanel.ShowWindow(m_pExercise != nullptr ? SW_SHOW : SW_HIDE);
}

void CKorvelView::LayOutComparison(const RECT& area) {
    // A caption's strip is a line of the window's text high.
    CClientDC dc(this);
    // The sample text has a letter that rises and one that descends, so the height holds for any
    // caption. The 4 added leaves 2 above and 2 below, to match the offset at which OnDraw writes:
    // text 16 high gives a strip of 20.
    const int nCaption = int(dc.GetTextExtent("Ag", 2).cy) + 4;
    const int nWidth = int(area.right - area.left);
    const int nHeight = int(area.bottom - area.top);
    // The maps are stacked only if the area is taller than wide; a square one has them side by
    // side. Each side gets half of what the gap leaves: were the gap 4, a width of 804 would give
    // two sides of 400, the second beginning at 404.
    const bool bStacked = nHeight > nWidth;
    const int nGap = PAIR_GAP;
    CGrid* grids[] = {&m_grid, &m_second};
    for (int i = 0; i < 2; ++i) {
        RECT side = area;
        if (bStacked) {
            const int nSide = (nHeight - nGap) / 2;
            side.top = area.top + i * (nSide + nGap);
            side.bottom = side.top + nSide;
        } else {
            const int nSide = (nWidth - nGap) / 2;
            side.left = area.left + i * (nSide + nGap);
            side.right = side.left + nSide;
        }
        // The caption never reaches below its side, so in a very low area the map below it gets
        // the height 0 and not a negative one.
        m_captions[i] =
            RECT{side.left, side.top, side.right, std::min<LONG>(side.top + nCaption, side.bottom)};
        grids[i]->MoveWindow(side.left, m_captions[i].bottom, side.right - side.left,
                             side.bottom - m_captions[i].bottom, TRUE);
    }
    // The captions are painted by the view and not by a child window, so moving the maps does not
    // repaint them.
    Invalidate(TRUE);
}

// Tells the two maps apart by address, so it must be given m_grid or m_second itself; a copy of
// the second map would get the first one's caption. Without a comparison there is no caption.
std::string CKorvelView::CaptionOf(const CGrid& grid) const {
    if (!m_compare) {
        return std::string();
    }
    return AlgorithmShownName(&grid == &m_second ? *m_compare : m_grid.m_algorithm);
}

// The dialog opens with the present second algorithm and gives back the chosen one. An empty
// choice confirmed with OK ends the comparison, while Cancel changes nothing.
void CKorvelView::OnPathCompare() {
    CCompareDlg dlg;
    dlg.m_second = m_compare;
    if (dlg.DoModal() == IDOK) {
        Compare(dlg.m_second);
    }
}

void CKorvelView::OnUpdatePathCompare(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_compare ? 1 : 0);
}

// Begins a comparison with the given algorithm, or ends the present one if there is none. The old
// study goes first in both cases, since it belongs to the maps as they were shown until now.
void CKorvelView::Compare(std::optional<Algorithm> second) {
    EndStudy();
    if (!second) {
        // Reset before LayOut, which would otherwise still divide the area between two maps.
        m_compare.reset();
        m_grid.Unpair();
        m_second.ShowWindow(SW_HIDE);
        LayOut();
        // Removes the captions' strips; LayOut invalidates the view by itself only while there is
        // a comparison.
        Invalidate(TRUE);
        return;
    }
    m_grid.Pair(&m_second);
    if (!RunMemoryStep([this] { m_grid.FollowMap(); })) {
        m_grid.Unpair();
        return;
    }
    // Set only once the copy of the map has been made, because LayOut, OnDraw, ApplyView and
    // OnDrawingChanged all go by it and take the second map as ready.
    m_compare = second;
    m_second.m_algorithm = *second;
    // From here on ApplyView gives each change of the view to both maps; this first call makes
    // them start alike.
    m_second.SetView(m_grid.GetView(), POINT{0, 0});
    m_second.ShowWindow(SW_SHOW);
    LayOut();
}

BOOL CKorvelView::OnEraseBkgnd(CDC* pDC) {
    return CView::OnEraseBkgnd(pDC);
}

// A run of Lee's paints its waves as the engine spreads them; any other is searched at once,
// before the map changes (memory running out leaves the map as it was), and then replayed from
// its first step, which Esc stops as it stops any replay.
void CKorvelView::OnPathRun() {
    EndStudy();
    // A comparison runs the map and its copy at once, the copy by the second algorithm, and
    // replays both together.
    if (!RunMemoryStep([this] {
            // The copy is searched before the map itself, so if memory runs out on the copy, the
            // map's own search is not begun. The copy is renewed on each run, and its algorithm
            // set again from m_compare.
            if (m_compare) {
                m_grid.FollowMap();
                m_second.m_algorithm = *m_compare;
                m_second.FindPath();
            }
            m_grid.FindPath();
        })) {
        return;
    }
    // If no study begins there is nothing to step through or replay, but the outcome is still told
    // below.
    if (m_grid.BeginStudy()) {
        // The bars are given the study's address once and afterwards only repainted, until
        // EndStudy takes it away; the pseudo-code is handed the study again at each step.
        m_bars.SetStudy(&m_grid.m_study);
        if (m_compare || m_grid.m_study.GetAlgorithm() != Algorithm::Lee) {
            m_grid.StartReplay();
        }
    }
    m_code.ShowStudy(m_grid.m_study);
    const std::string outcome = OutcomeMessage();
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetMessageText(outcome.c_str());
    }
    AfxAnnounce(&m_grid, outcome);
}

// For each map the text is that of the search costs, if its study has one, and otherwise the plain
// outcome made from the path's length and the stopped flag. In a comparison the second map's text
// follows after a bar, in the order of the windows.
std::string CKorvelView::OutcomeMessage() const {
    const auto said = [](const CGrid& grid) {
        std::string costs = SearchCostsText(grid.m_study);
        return costs.empty() ? RunOutcomeText(grid.m_nPathLength, grid.m_pWave->m_bStopped) : costs;
    };
    std::string message = said(m_grid);
    if (ComparedStudy() != nullptr) {
        message += " | " + said(m_second);
    }
    return message;
}

// Null unless a comparison is on and its second map has an active study; the callers hand the null
// on to the text functions as the sign of a single run.
const RunStudy* CKorvelView::ComparedStudy() const {
    return m_compare && m_second.m_study.IsActive() ? &m_second.m_study : nullptr;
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
        EndStudy();
        // A rebuild that finds no memory leaves the map and its path as they were, and says so.
        RunMemoryStep([this, &dlg] {
            // The size is tested first because Init also takes the new cells and borders: a change
            // of both is done in one rebuild. If only cells or borders changed, the map is not
            // rebuilt through Init and the path's state is left alone.
            if (dlg.m_bSizeChanged) {
                m_grid.Init(dlg.m_sizeMap.cx, dlg.m_sizeMap.cy, dlg.m_sizeCell.cx,
                            dlg.m_sizeCell.cy, dlg.m_sizeBorder.cx, dlg.m_sizeBorder.cy);
                // Reached only if Init succeeded, since an exception leaves the step before these
                // lines. That is what keeps the old path when there is no memory.
                m_grid.m_bShowPath = FALSE;
                m_grid.m_nPathLength = 0;
            } else if (dlg.m_bGeometryChanged) {
                m_grid.SetCellGeometry(dlg.m_sizeCell.cx, dlg.m_sizeCell.cy, dlg.m_sizeBorder.cx,
                                       dlg.m_sizeBorder.cy);
            }
        });
    }
    Invalidate(TRUE);
}

void CKorvelView::OnPathShowHide() {
    m_grid.ShowPath(!m_grid.m_bShowPath);
}

void CKorvelView::OnPathEraseWaves() {
    EndStudy();
    m_grid.Clear(FALSE);
}

void CKorvelView::OnPathClearAll() {
    EndStudy();
    m_grid.Clear(TRUE);
}

void CKorvelView::OnPathDelay() {
    CDelayDlg dlg;
    dlg.m_nDelay = m_grid.m_nDelay;
    if (dlg.DoModal() == IDOK) {
        // The same delay is later handed to the animation export, so it bears on exported runs as
        // well as on the window.
        m_grid.m_nDelay = dlg.m_nDelay;
    }
}

// The four point commands only choose the map's brush. The view keeps no copy of it: the update
// handlers below ask the map each time which of the four to mark.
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

// The present rule of moves goes to the dialog and, by value, to the generator, so both work by
// the same rule.
void CKorvelView::OnPathMaze() {
    CMazeDlg dlg(m_grid.m_moveRule);
    OfferGenerated(dlg);
    if (dlg.DoModal() == IDOK) {
        // Must be stored before PutGenerated, which reads the member and not the dialog to decide
        // where the end goes.
        m_bRandomEnd = dlg.m_bRandomEnd;
        PutGenerated(
            [&dlg, rule = m_grid.m_moveRule](EndPlacement end) {
                return GenerateMaze(dlg.m_nCols, dlg.m_nRows, dlg.m_nSeed, end, rule);
            },
            IDS_MAZE_MADE);
    }
}

// Works as OnPathMaze does, with the density in addition. The density and the random end are
// remembered in the view for the next dialog but not written to the settings; the random end is
// shared by both generators.
void CKorvelView::OnPathRandomWalls() {
    CRandomWallsDlg dlg;
    OfferGenerated(dlg);
    dlg.m_nDensity = m_nWallDensity;
    if (dlg.DoModal() == IDOK) {
        m_bRandomEnd = dlg.m_bRandomEnd;
        m_nWallDensity = dlg.m_nDensity;
        PutGenerated(
            [&dlg, rule = m_grid.m_moveRule](EndPlacement end) {
                return GenerateRandomWalls(dlg.m_nCols, dlg.m_nRows, dlg.m_nDensity, dlg.m_nSeed,
                                           end, rule);
            },
            IDS_WALLS_MADE);
    }
}

// Fills what both generator dialogs have in common: the present map's size, brought within the
// generators' limits, a new seed for each opening, and the last choice of the end. It has to run
// before DoModal.
void CKorvelView::OfferGenerated(CGeneratorDlg& dlg) const {
    dlg.m_nCols = std::clamp(m_grid.m_nCols, GENERATED_MIN_SIDE, GENERATED_MAX_SIDE);
    dlg.m_nRows = std::clamp(m_grid.m_nRows, GENERATED_MIN_SIDE, GENERATED_MAX_SIDE);
    dlg.m_nSeed = int(NewSeed());
    dlg.m_bRandomEnd = m_bRandomEnd;
}

// Takes effect at the next run or generated map; a run already shown stays as it is. The name
// written is the one that ParseMoveRule reads back at the next start.
void CKorvelView::SetMoveRule(MoveRule rule) {
    m_grid.m_moveRule = rule;
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(SEARCH_SECTION, MOVES_ENTRY,
                                 std::string(MoveRuleName(rule)).c_str());
    }
}

// Sets the algorithm of the first map only. The second map of a comparison takes its own from
// m_compare, which the comparison dialog sets.
void CKorvelView::SetAlgorithm(Algorithm algorithm) {
    m_grid.m_algorithm = algorithm;
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(SEARCH_SECTION, ALGORITHM_ENTRY,
                                 std::string(AlgorithmName(algorithm)).c_str());
    }
}

void CKorvelView::SetRadio(CCmdUI* pCmdUI, bool bOn) {
    pCmdUI->SetRadio(bOn ? TRUE : FALSE);
}

// Generates a map, fits the cell size to it, puts it in as one drawing and reports it. All of it
// is one memory step, so if generating fails the map is still untouched. The generator is called
// at once and not kept, which is why the callers may let it refer to their dialog.
template <typename Generate>
void CKorvelView::PutGenerated(Generate generate, UINT nIDMade) {
    RunMemoryStep([this, &generate, nIDMade] {
        const GeneratedMap map =
            generate(m_bRandomEnd ? EndPlacement::Random : EndPlacement::Corner);
        const MapGeometry current{m_grid.m_nCols,       m_grid.m_nRows,    m_grid.m_nCellWidth,
                                  m_grid.m_nCellHeight, m_grid.m_nBorderX, m_grid.m_nBorderY};
        // The new size may call for other cells than the present ones, so the geometry is worked
        // out from the generated columns and rows together with the current cells and borders.
        const MapGeometry g = GeneratedGeometry(map.cols, map.rows, current);
        m_grid.PutDrawing(GeneratedDrawing(map, g.cellWidth, g.cellHeight, g.borderX, g.borderY));
        // The seed told is taken from the generated map itself. If the cells had to change, this
        // whole text becomes the first part of a longer one that also gives the new width and
        // height.
        std::string message = AfxFormatString1(nIDMade, std::to_string(map.seed).c_str());
        if (g.cellWidth != current.cellWidth || g.cellHeight != current.cellHeight) {
            message = AfxFormatStrings(IDS_PITCH_FITTED, {message, std::to_string(g.cellWidth),
                                                          std::to_string(g.cellHeight)});
        }
        if (CFrameWnd* pFrame = GetParentFrame()) {
            pFrame->SetMessageText(message.c_str());
        }
    });
}

// A drawing put back has no waves and no path, so the outcome of a run goes with them. The
// drawing put in is a change of the drawing, which marks the document modified
// (OnDrawingChanged).
void CKorvelView::OnEditUndo() {
    EndStudy();
    // The history is asked again, as the command does not rely on its menu item being disabled.
    // The idle message is shown only after a successful undo; the study has ended in either case.
    if (m_history.CanUndo() && RunMemoryStep([this] { m_history.Undo(m_grid); })) {
        ShowIdleMessage();
    }
}

void CKorvelView::OnEditRedo() {
    EndStudy();
    if (m_history.CanRedo() && RunMemoryStep([this] { m_history.Redo(m_grid); })) {
        ShowIdleMessage();
    }
}

void CKorvelView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_history.CanUndo());
}

void CKorvelView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_history.CanRedo());
}

void CKorvelView::OnEditCopy() {
    RunMemoryStep([this] {
        // Copies at scale 1 whatever the window's zoom, but with the numbers and colours that the
        // window shows.
        const RgbImage picture = m_grid.ComposeShown(FullSizeView());
        SetClipboardImage(picture.width, picture.height, picture.rgb.data());
    });
}

void CKorvelView::OnViewZoomIn() {
    MapView view = m_grid.GetView();
    // One step along the list of scales. The zoom commands pass the middle of the map window as
    // the anchor, where the wheel passes the mouse's position.
    view.scale = ZoomedScale(view.scale, 1);
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnViewZoomOut() {
    MapView view = m_grid.GetView();
    view.scale = ZoomedScale(view.scale, -1);
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnViewActualSize() {
    MapView view = m_grid.GetView();
    view.scale = 1;
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnViewWaveNumbers() {
    MapView view = m_grid.GetView();
    view.numbers = !view.numbers;
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnViewReadableColors() {
    MapView view = m_grid.GetView();
    view.readable = !view.readable;
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnUpdateViewZoomIn(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.GetView().scale < MAX_VIEW_SCALE);
}

void CKorvelView::OnUpdateViewZoomOut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.GetView().scale > MIN_VIEW_SCALE);
}

void CKorvelView::OnUpdateViewWaveNumbers(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_grid.GetView().numbers ? 1 : 0);
}

void CKorvelView::OnUpdateViewReadableColors(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_grid.GetView().readable ? 1 : 0);
}

// Whole notches zoom, a part of one waits for the rest of its turn in the same direction.
BOOL CKorvelView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    // Only a turn with Ctrl held zooms, and not during a drag. The message counts as handled in
    // these cases too.
    if (!(nFlags & MK_CONTROL) || m_grid.GetSafeHwnd() == nullptr || m_grid.m_bDragging) {
        return TRUE;
    }
    // What was left of a turn the other way is dropped, so that reversing the wheel starts from 0.
    if ((m_nZoomWheel < 0) != (zDelta < 0)) {
        m_nZoomWheel = 0;
    }
    m_nZoomWheel += zDelta;
    // A notch is 120. Two turns of 80 add up to 160, which zooms by one and keeps 40. The division
    // rounds toward zero, so it works alike downwards: -150 gives -1 and keeps -30.
    const int nNotches = m_nZoomWheel / WHEEL_DELTA;
    m_nZoomWheel -= nNotches * WHEEL_DELTA;
    if (nNotches == 0) {
        return TRUE;
    }
    // The wheel's point is in screen coordinates and the anchor in those of the map window: a
    // mouse at (500, 300) over a window whose origin is (120, 80) gives (380, 220).
    POINT origin{0, 0};
    m_grid.ClientToScreen(&origin);
    MapView view = m_grid.GetView();
    view.scale = ZoomedScale(view.scale, nNotches);
    ApplyView(view, POINT{pt.x - origin.x, pt.y - origin.y});
    return TRUE;
}

// The one way by which the commands and the wheel change the view, so that both maps of a
// comparison keep the same one and the settings follow.
void CKorvelView::ApplyView(const MapView& view, POINT anchor) {
    if (m_compare) {
        m_second.SetView(view, anchor);
    }
    m_grid.SetView(view, anchor);
    if (CWinApp* pApp = AfxGetApp()) {
        // The settings get the view read back from the map and not the argument, so that they hold
        // what is really shown.
        const MapView& shown = m_grid.GetView();
        pApp->WriteProfileInt(VIEW_SECTION, ZOOM_ENTRY, shown.scale);
        pApp->WriteProfileInt(VIEW_SECTION, NUMBERS_ENTRY, shown.numbers ? 1 : 0);
        pApp->WriteProfileInt(VIEW_SECTION, READABLE_ENTRY, shown.readable ? 1 : 0);
        pApp->WriteProfileInt(VIEW_SECTION, FRONT_ENTRY, shown.front ? 1 : 0);
    }
}

MapView CKorvelView::FullSizeView() const {
    MapView view = m_grid.GetView();
    view.scale = 1;
    return view;
}

// In the map window's client coordinates. Before that window exists the rectangle stays zero and
// the answer is (0, 0).
POINT CKorvelView::GridMiddle() const {
    RECT rc{};
    if (m_grid.GetSafeHwnd() != nullptr) {
        m_grid.GetClientRect(&rc);
    }
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Asks for the scale first, then for the file. If either dialog is cancelled, it returns FALSE
// with view and path untouched.
BOOL CKorvelView::AskExport(UINT nIDSTitle, UINT nIDSFilter, LPCTSTR lpszDefExt,
                            CExportScaleDlg& scaleDlg, MapView& view, std::string& path) {
    // Offers the window's own zoom, but no more than the picture's limits allow: a zoom of 8 is
    // offered as 4 if 4 is the largest that fits.
    scaleDlg.m_nScale = std::min(m_grid.GetView().scale, LargestExportScale());
    if (scaleDlg.DoModal() != IDOK) {
        return FALSE;
    }
    // The name offered is the document's title with the export's extension for its own.
    std::string name = GetDocument() != nullptr ? GetDocument()->GetTitle() : std::string();
    // Cuts the title at its last dot: "maze.txt" becomes "maze.png". A title without a dot is kept
    // whole, since rfind then gives npos: "maze" also becomes "maze.png".
    name = name.substr(0, name.rfind('.')) + "." + lpszDefExt;
    CFileDialog fileDlg(FALSE, lpszDefExt, name.c_str(), AfxLoadString(nIDSFilter).c_str(), this);
    fileDlg.m_strTitle = AfxLoadString(nIDSTitle);
    if (fileDlg.DoModal() != IDOK) {
        return FALSE;
    }
    view = m_grid.GetView();
    // Only the scale comes from the dialog; numbers, colours and the front are exported as the
    // window shows them.
    view.scale = scaleDlg.m_nScale;
    path = fileDlg.GetPathName();
    return TRUE;
}

// Two maps in one picture reach its limits sooner than one, so a comparison has a limit of its
// own.
int CKorvelView::LargestExportScale() const {
    const CellLayout layout = LayoutOf(m_grid);
    return m_compare ? LargestFittingPairScale(layout) : LargestFittingScale(layout);
}

void CKorvelView::WriteExport(const std::string& path, const std::vector<BYTE>& data) {
    try {
        WriteWholeFile(path, data);
    } catch (const CFileException&) {
        if (CDocument* pDoc = GetDocument()) {
            // The exception is passed on as the current one, which exists only inside this
            // handler; the document then reports it as it reports a failed save.
            pDoc->ReportSaveLoadException(path.c_str(), std::current_exception(), TRUE,
                                          AFX_IDP_FAILED_TO_SAVE_DOC);
        }
    }
}

void CKorvelView::OnFileExportPicture() {
    // Only the scales at which the whole picture keeps within a picture's limits are offered.
    CExportScaleDlg scaleDlg(LargestExportScale());
    Export(IDS_EXPORT_PICTURE, IDS_PNG_FILTER, "png", scaleDlg,
           [this](const MapView& view, std::vector<BYTE>& png) {
               return EncodePng(m_grid.ComposeShown(view), png);
           });
}

void CKorvelView::OnFileExportAnimation() {
    CExportAnimationDlg animationDlg(LargestExportScale());
    // The dialog is captured by reference because its choices are read only when the encoder is
    // called, after Export has shown it.
    Export(IDS_EXPORT_ANIMATION, IDS_GIF_FILTER, "gif", animationDlg,
           [this, &animationDlg](const MapView& view, std::vector<BYTE>& gif) {
               if (m_compare) {
                   RunComparison comparison;
                   // The animation comes from runs made for the export, not from the study in the
                   // window, so there need be no run on the map beforehand.
                   comparison.RunCopiesOf(m_grid, *m_compare);
                   return EncodeComparisonGif(comparison, animationDlg.Animation(m_grid.m_nDelay),
                                              view, PairLayout::sideBySide, gif);
               }
               RunRecorder run;
               run.RunCopyOf(m_grid);
               return EncodeRunGif(run, animationDlg.Animation(m_grid.m_nDelay), view, gif);
           });
}

// Asks, encodes into memory, then writes. The file is not touched until the encoding is complete,
// so a failure there leaves an existing file as it was.
void CKorvelView::Export(UINT nIDSTitle, UINT nIDSFilter, LPCTSTR lpszDefExt,
                         CExportScaleDlg& scaleDlg,
                         const std::function<BOOL(const MapView&, std::vector<BYTE>&)>& encode) {
    MapView view;
    std::string path;
    if (!AskExport(nIDSTitle, nIDSFilter, lpszDefExt, scaleDlg, view, path)) {
        return;
    }
    // The encoders fail only when their memory runs out.
    std::vector<BYTE> data;
    if (RunMemoryStep([&] {
            if (!encode(view, data)) {
                // Turns the encoder's failure into the exception for lack of memory, so that
                // RunMemoryStep deals with both in one way and nothing is written.
                throw std::bad_alloc();
            }
        })) {
        WriteExport(path, data);
    }
}

// Whatever changed the drawing (a stroke, a command, an undo, a map read), the study of the last
// run ends and the history follows. A change that the history has no memory for stays on the
// map, not to be undone, and the document is modified all the same; a map read without memory
// for its drawing starts an empty history, which the next edit starts. A map read leaves the
// document as the framework's Open sets it: unmodified.
void CKorvelView::OnDrawingChanged(NMHDR* pNMHDR, LRESULT*) {
    const DrawingChange& change = *reinterpret_cast<const NMDRAWINGCHANGE*>(pNMHDR)->pChange;
    EndStudy();
    if (m_compare) {
        // A memory step of its own, so that the history below follows the change even if the copy
        // for the comparison fails.
        RunMemoryStep([this] { m_grid.FollowMap(); });
    }
    // Starts as TRUE for the case where Follow runs out of memory and never assigns it: the map
    // has changed all the same and must count as modified. A FALSE from Follow leaves the
    // document's state alone.
    BOOL bChanged = TRUE;
    RunMemoryStep([this, &change, &bChanged] { bChanged = m_history.Follow(change, m_grid); });
    if (bChanged && change.kind != DrawingChangeKind::read && GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

void CKorvelView::ShowIdleMessage() {
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE).c_str());
    }
}

// Called before whatever replaces the map or its waves, whether or not there is a study. The map's
// study ends first, so that the pseudo-code is then handed one that is over; the bars lose their
// pointer to it, and an exercise ends too.
void CKorvelView::EndStudy() {
    m_grid.EndStudy();
    m_bars.SetStudy(nullptr);
    m_code.ShowStudy(m_grid.m_study);
    EndExercise();
}

// Moving by hand pauses a replay, which would otherwise go on by itself. The step is not limited
// here: going back from step 0 asks for -1, which is left to ShowStep.
void CKorvelView::StepTo(int nStep) {
    m_grid.PauseReplay();
    m_grid.ShowStep(nStep);
    StepShown();
}

// Brings everything around the map up to the step already shown on it. The status bar tells the
// step of the trace or, where there is none, the outcome of the run. The announcement gives the
// step, with any news on a line after it.
void CKorvelView::StepShown(const std::string& news) {
    m_bars.Invalidate(FALSE);
    m_code.ShowStudy(m_grid.m_study);
    std::string message = TraceStepText(m_grid.m_study);
    if (message.empty()) {
        message = OutcomeMessage();
    }
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetMessageText(message.c_str());
    }
    const std::string step = ShownStepText(m_grid.m_study, ComparedStudy());
    AfxAnnounce(&m_grid, news.empty() ? step : step + "\n" + news);
}

void CKorvelView::OnPathWaveBack() {
    StepTo(m_grid.ShownStep() - 1);
}

void CKorvelView::OnPathWaveForward() {
    StepTo(m_grid.ShownStep() + 1);
}

void CKorvelView::OnPathStudyStart() {
    StepTo(0);
}

void CKorvelView::OnPathStudyEnd() {
    StepTo(m_grid.LastShownStep());
}

void CKorvelView::OnPathReplay() {
    if (m_grid.IsReplaying()) {
        m_grid.PauseReplay();
        return;
    }
    m_grid.StartReplay();
    // Shows the panels the step at which the replay starts; the later ones come through
    // OnGridStep.
    StepShown();
}

void CKorvelView::OnPathReplayStop() {
    // The command has two uses: a point being carried is put back first, and only if there was
    // none is the replay paused. The update handler therefore enables it in both situations.
    if (!m_grid.PutBackPoint()) {
        m_grid.PauseReplay();
    }
}

void CKorvelView::OnUpdatePathReplayStop(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.IsStudying() || m_grid.IsCarryingPoint());
}

void CKorvelView::OnPathLastWave() {
    // A negative answer means that there is no such jump from the present step. The update handler
    // makes the same test, so the command is offered exactly when it would move.
    if (const int nStep = m_grid.m_study.LastWaveJump(m_grid.m_study.Step()); nStep >= 0) {
        StepTo(nStep);
    }
}

void CKorvelView::OnPathTraceEnd() {
    if (const int nStep = m_grid.m_study.TraceEndJump(m_grid.m_study.Step()); nStep >= 0) {
        StepTo(nStep);
    }
}

void CKorvelView::OnUpdatePathLastWave(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.m_study.LastWaveJump(m_grid.m_study.Step()) >= 0);
}

void CKorvelView::OnUpdatePathTraceEnd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.m_study.TraceEndJump(m_grid.m_study.Step()) >= 0);
}

void CKorvelView::OnUpdateStudyCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.IsStudying());
}

void CKorvelView::OnUpdatePathReplay(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.IsStudying());
    pCmdUI->SetCheck(m_grid.IsReplaying() ? 1 : 0);
}

void CKorvelView::OnViewWaves() {
    m_bShowWaves = !m_bShowWaves;
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(VIEW_SECTION, WAVES_ENTRY, m_bShowWaves ? 1 : 0);
    }
    // LayOut shows or hides the bars and gives the map the height that they leave.
    LayOut();
}

void CKorvelView::OnUpdateViewWaves(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bShowWaves ? 1 : 0);
}

void CKorvelView::OnViewFront() {
    MapView view = m_grid.GetView();
    view.front = !view.front;
    ApplyView(view, GridMiddle());
}

void CKorvelView::OnUpdateViewFront(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_grid.GetView().front ? 1 : 0);
}

void CKorvelView::OnViewPseudoCode() {
    m_bShowPseudoCode = !m_bShowPseudoCode;
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(VIEW_SECTION, PSEUDO_CODE_ENTRY, m_bShowPseudoCode ? 1 : 0);
    }
    LayOut();
}

void CKorvelView::OnUpdateViewPseudoCode(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bShowPseudoCode ? 1 : 0);
}

void CKorvelView::OnGridHover(NMHDR* pNMHDR, LRESULT*) {
    const auto* pCell = reinterpret_cast<const NMGRIDCELL*>(pNMHDR);
    // Only remembers the cell; UpdatePane turns it into text when the status bar next asks.
    m_bHover = pCell->bInside;
    m_ptHover = pCell->cell;
}

void CKorvelView::OnGridStep() {
    // The map also notifies once the replay is over. It is then no longer replaying, and the end
    // is announced together with the step.
    StepShown(m_grid.IsReplaying() ? std::string() : AfxLoadString(IDS_REPLAY_ENDED));
}

void CKorvelView::OnWaveBarPicked(NMHDR* pNMHDR, LRESULT*) {
    // The number of the picked bar's wave is used as the step to show.
    StepTo(reinterpret_cast<const NMWAVEBAR*>(pNMHDR)->nWave);
}

BOOL CKorvelView::UpdatePane(UINT nID, int nCode, CCmdUI* pCmdUI) const {
    const StatusPane* pPane = FindStatusPane(nID);
    // FALSE passes the message on to the base class: this function answers only update requests,
    // and only for panes that have a text function.
    if (nCode != CN_UPDATE_COMMAND_UI || pPane == nullptr || pPane->pfnText == nullptr) {
        return FALSE;
    }
    // The remembered cell may lie outside a map that has since become smaller: a hover at column
    // 40 no longer counts once the map has 32 columns. While an exercise is shown the mouse's cell
    // is not used.
    const BOOL bHover = m_bHover && m_grid.ShownExercise() == nullptr &&
                        m_grid.m_pCells != nullptr && m_ptHover.x < m_grid.m_nCols &&
                        m_ptHover.y < m_grid.m_nRows;
    // While the mouse is over no cell, the pane tells of the keyboard cursor's cell.
    POINT cursor;
    const POINT* pCell = bHover ? &m_ptHover : m_grid.GetCursorCell(cursor) ? &cursor : nullptr;
    const std::string text = pPane->pfnText(
        PaneFacts{m_grid, m_grid.m_study, pCell, ComparedStudy(), m_grid.ShownExercise()});
    // A pane without text is disabled, so that it does not look like one in use.
    pCmdUI->Enable(!text.empty());
    pCmdUI->SetText(text.c_str());
    return TRUE;
}

BOOL CKorvelView::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // Made at compile time from the rows of COMMANDS: they are counted first, because the table's
    // size is a template argument.
    static constexpr auto COMMAND_HANDLERS = ViewHandlers<CountViewHandlers(COMMANDS)>(COMMANDS);
    // The first table that handles the message ends the search: the child windows' notifications,
    // then the commands, then the status panes, and the base class for all the rest.
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           DispatchCmdMsg<CKorvelView>(this, COMMAND_HANDLERS, nID, nCode, pCmdUI) ||
           UpdatePane(nID, nCode, pCmdUI) || CView::OnCommandTable(nID, nCode, pCmdUI);
}
