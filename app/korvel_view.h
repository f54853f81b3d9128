// CKorvelView: the program's view. It draws nothing itself: it hosts the map window m_grid over
// its whole client area and forwards each command of the "Путь" menu, the "Точка" submenu and
// the toolbar to one operation of the map, the sizes and the delay after their dialogs, and
// puts the outcome of a run in the status bar. It keeps the radio marks of the four drawing
// codes. It keeps the undo history of the drawing: each change the map tells of (a mouse stroke,
// "Очистить все", a new size or pitch, a generated maze or random walls) is recorded and marks
// the document modified, in one handler; runs and erasing the waves are not edits. Copy puts the
// map's picture on the clipboard, and a printed page shows it. After a run it lets the run be
// studied: stepped through wave by wave and along the path, replayed, charted in the waves panel
// (View > Waves), followed in the pseudo-code of its algorithm (View > Pseudo-code), shown with its
// front and the back-trace's arrows (View > Front) and told of in two status-bar panes; any edit, a
// new run, Open or New ends the study. Screen readers read the map window as a table and hear a
// run's outcome, each step and the end of a replay. It keeps the map window's view (zoom, wave
// numbers, readable colours, the front), the two panels and the runs' rule of moves and algorithm
// in the settings, and exports the map's picture and a run of it, in that view at a scale asked
// for, as PNG and GIF files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/accessible_map.h"
#include "app/exercise_panel.h"
#include "app/pseudo_code_panel.h"
#include "app/wave_bars.h"
#include "exercise/exercise_session.h"
#include "exercise/exercise_texts.h"
#include "grid/grid.h"
#include "map/map_generator.h"
#include "map/map_history.h"
#include "picture/rgb_image.h"
#include "platform/ui/view.h"
#include "worksheet/print_layout.h"

class CExportScaleDlg;
class CGeneratorDlg;

class CKorvelView : public CView {
    DECLARE_DYNCREATE(CKorvelView)

public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the map window over the client area the first time, with the default map unless a
    // map was loaded before; later calls keep the map window and its map.
    void OnInitialUpdate() override;
    // On screen nothing: the map window covers the view. On a printer's page the document's
    // title, the whole map's picture in the window's colours (the step shown while a run is
    // studied), as large as the page allows, with the wave numbers when its cells come out large
    // enough for them, and the legend of the colours, as worksheet/print_layout.h lays them out.
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Prints no page when the picture could not be made.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Keeps the map window on the whole client area.
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

    // The run, then how it ended in the status bar's message pane. A run of another algorithm
    // than Lee's, made at once, is then played step by step at the delay.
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
    // A maze or random walls of the sides and from the seed their dialog takes, which offers
    // the map's sides (within the generators' range), a fresh seed and the last choice of the
    // end point's place; the map keeps its pitch while the picture fits (GeneratedGeometry).
    void OnPathMaze();
    void OnPathRandomWalls();
    // The rule of moves and the algorithm of the runs, radio items kept in the settings.
    template <MoveRule R>
    void OnPathMoves() {
        SetMoveRule(R);
    }
    template <MoveRule R>
    void OnUpdatePathMoves(CCmdUI* pCmdUI) {
        SetRadio(pCmdUI, m_grid.m_moveRule == R);
    }
    template <Algorithm A>
    void OnPathAlgorithm() {
        SetAlgorithm(A);
    }
    template <Algorithm A>
    void OnUpdatePathAlgorithm(CCmdUI* pCmdUI) {
        SetRadio(pCmdUI, m_grid.m_algorithm == A);
    }
    // Undo and redo: the drawing before the last edit, or after the edit taken back last, with
    // no waves and no path; each marks the document modified.
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    // The whole map's picture, as the map window would show it if it were large enough, onto
    // the clipboard.
    void OnEditCopy();
    // The view of the map: the zoom through VIEW_SCALES about the middle of the map window, and
    // the two check items. Each change is kept in the settings.
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewActualSize();
    void OnViewWaveNumbers();
    void OnViewReadableColors();
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI);
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI);
    void OnUpdateViewWaveNumbers(CCmdUI* pCmdUI);
    void OnUpdateViewReadableColors(CCmdUI* pCmdUI);
    // Ctrl with the wheel, passed on by the map window: a zoom step a notch about the pointer.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    // The map's picture as a PNG file, and a run of the map as it is now (run again with no
    // window, at the window's delay) as an animated GIF, both in the current view at a scale
    // asked for; no caption.
    void OnFileExportPicture();
    void OnFileExportAnimation();

    // The map's drawing changed (GN_DRAWING_CHANGED): the one place that keeps the undo history,
    // the document's modified flag and the study of the last run in step with the map.
    void OnDrawingChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // The status bar's message pane shows the idle text again, once the last run's outcome
    // no longer describes the map (after New, Open, an undo or a redo).
    void ShowIdleMessage();

    // The study of the last run: one step back or on, the first or the last step, the replay
    // started or paused, and stopped.
    void OnPathWaveBack();
    void OnPathWaveForward();
    void OnPathStudyStart();
    void OnPathStudyEnd();
    void OnPathReplay();
    // Esc: a point the map window's cursor carries goes back, else the replay stops. Enabled
    // while either is so.
    void OnPathReplayStop();
    void OnUpdatePathReplayStop(CCmdUI* pCmdUI);
    // From the back-trace back to the last wave; from the last wave or the back-trace on to the
    // end. Each enabled where it applies (RunStudy::LastWaveJump, TraceEndJump).
    void OnPathLastWave();
    void OnPathTraceEnd();
    void OnUpdatePathLastWave(CCmdUI* pCmdUI);
    void OnUpdatePathTraceEnd(CCmdUI* pCmdUI);
    // Enabled while a run is studied; the replay checked while it plays.
    void OnUpdateStudyCommand(CCmdUI* pCmdUI);
    void OnUpdatePathReplay(CCmdUI* pCmdUI);
    // The waves panel under the map window, shown or hidden.
    void OnViewWaves();
    void OnUpdateViewWaves(CCmdUI* pCmdUI);
    // The front view of a studied step, on or off: a part of the map window's view.
    void OnViewFront();
    void OnUpdateViewFront(CCmdUI* pCmdUI);
    // The pseudo-code panel beside the map window shown or hidden.
    void OnViewPseudoCode();
    void OnUpdateViewPseudoCode(CCmdUI* pCmdUI);
    // The map window says which cell the mouse is over, or that there is none.
    void OnGridHover(NMHDR* pNMHDR, LRESULT* pResult);
    // The replay showed its next step, and screen readers hear it, and its end.
    void OnGridStep();
    // A bar of the waves panel was clicked: that wave is shown.
    void OnWaveBarPicked(NMHDR* pNMHDR, LRESULT* pResult);
    // Ends the study of the run, if any, and the exercise: the map is shown as it is.
    void EndStudy();
    // The Compare dialog: a second algorithm's run shown beside the map's own in a second map
    // window (m_second), or none; checked while comparing.
    void OnPathCompare();
    void OnUpdatePathCompare(CCmdUI* pCmdUI);
    // The algorithm compared with the map's own; none when there is no comparison.
    const std::optional<Algorithm>& ComparedAlgorithm() const { return m_compare; }
    // The caption over each map window of a comparison: the name of its algorithm; empty
    // without a comparison.
    std::string CaptionOf(const CGrid& grid) const;

    // The exercises (app/korvel_view_exercise.cpp). One of a kind on the map shown, asked of its
    // drawing under the rule in force; a set from the Set dialog. The exercise panel opens at the
    // right and the map window shows the question; the map is never changed, and an edit, a
    // run, Open or New end the exercise. Offered while the algorithm is Lee's or Akers', whose
    // waves they ask about.
    template <ExerciseKind K>
    void OnPathExercise() {
        StartExercise(K);
    }
    template <ExerciseKind K>
    void OnUpdatePathExercise(CCmdUI* pCmdUI) {
        UpdateExerciseCommand(pCmdUI, m_pExercise != nullptr && !m_pExercise->Set() &&
                                          m_pExercise->QuestionCount() > 0 &&
                                          m_pExercise->Kind() == K);
    }
    void OnPathExerciseSet();
    void OnUpdatePathExerciseSet(CCmdUI* pCmdUI);
    // Ctrl+Enter and the panel's button: the answer checked, or on to the next question.
    void OnPathExerciseCheck();
    void OnUpdatePathExerciseCheck(CCmdUI* pCmdUI);
    // A cell of the question pressed or dragged over: a mark toggled, a step of the trace.
    void OnGridExerciseCell(NMHDR* pNMHDR, LRESULT* pResult);
    // The panel's buttons: the results saved as JSON, the exercise ended.
    void OnExerciseSave();
    void OnExerciseEnd();
    void EndExercise();
    const ExerciseSession* GetExercise() const { return m_pExercise.get(); }

    CGrid m_grid;
    // What screen readers read of the map window; it goes before the window.
    CAccessibleMap m_accessibleMap{m_grid};
    CGrid m_second;  // the copy of a comparison, run by m_compare
    CMapHistory m_history;
    int m_nWallDensity =
        DEFAULT_WALL_DENSITY;   // the density the Random Walls dialog offers: the last one taken
    BOOL m_bRandomEnd = FALSE;  // the generators place the end point at random: the last choice
    CWaveBars m_bars;
    BOOL m_bShowWaves = FALSE;
    CPseudoCodePanel m_code;
    BOOL m_bShowPseudoCode = FALSE;
    CExercisePanel m_exercisePanel;
    // The set the Set dialog offers: the last one asked.
    ExerciseSet m_exerciseSet;
    BOOL m_bHover = FALSE;
    POINT m_ptHover{0, 0};

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<CKorvelView> s_commands[];

    // What a generator's dialog offers: the map's sides, a fresh seed, the end point's place.
    void OfferGenerated(CGeneratorDlg& dlg) const;
    // The map's runs from now on, and the settings.
    void SetMoveRule(MoveRule rule);
    void SetAlgorithm(Algorithm algorithm);
    static void SetRadio(CCmdUI* pCmdUI, bool bOn);
    // The message pane's text for the run studied: how it ended, and for a run of another
    // algorithm than Lee's what it cost.
    std::string OutcomeMessage() const;
    // The second run of a comparison while it is studied, else none.
    const RunStudy* ComparedStudy() const;
    // Makes the map that generate(end placement) gives the drawing, at the geometry it takes, as
    // one edit, and names its seed in the status bar with the string nIDMade, and the new pitch
    // when it had to change; when memory runs out on the way the map stays as it was and the
    // user is told.
    template <typename Generate>
    void PutGenerated(Generate generate, UINT nIDMade);

    // Shows the study's step, pausing any replay.
    void StepTo(int nStep);
    // The panel and the message pane follow the step shown: on a step of the back-trace why it
    // took its cell, on any other the run's outcome; screen readers hear the step pane's text,
    // and after it the news given, in one announcement: a screen reader reads the text of an
    // announcement when it gets to it, so two at once would both say the second.
    void StepShown(const std::string& news = std::string());
    // The map window over the client area, the waves panel below it and the pseudo-code panel at
    // its right when shown.
    void LayOut();
    // Shows the map in the view, keeping the map point under the anchor (map window client
    // coordinates) in place, and keeps the view in the settings.
    void ApplyView(const MapView& view, POINT anchor);
    POINT GridMiddle() const;
    // The view of the map window at the bitmap's own size: what Copy shows.
    MapView FullSizeView() const;
    // Asks for the scale (with what else the dialog asks), then the file; FALSE when either is
    // cancelled. The dialog shows the view's scale, or the largest it offers when that is less.
    BOOL AskExport(UINT nIDSTitle, UINT nIDSFilter, LPCTSTR lpszDefExt, CExportScaleDlg& scaleDlg,
                   MapView& view, std::string& path);
    // Asks for the scale and the file, encodes the map in the view at that scale and writes it;
    // tells the user when memory runs out or the file cannot be written.
    void Export(UINT nIDSTitle, UINT nIDSFilter, LPCTSTR lpszDefExt, CExportScaleDlg& scaleDlg,
                const std::function<BOOL(const MapView&, std::vector<BYTE>&)>& encode);
    // The largest scale an export offers: the whole picture, a comparison's both copies side by
    // side, keeps within a picture's limits.
    int LargestExportScale() const;
    // Writes the bytes whole, or says why not.
    void WriteExport(const std::string& path, const std::vector<BYTE>& data);
    // The update of a pane of STATUS_PANES (app/status_panes.h) that the view tells: its text,
    // shown while there is one.
    BOOL UpdatePane(UINT nID, int nCode, CCmdUI* pCmdUI) const;

    // Starts or ends the comparison.
    void Compare(std::optional<Algorithm> second);
    // The map window and its caption's strip above it, each side of a comparison; stacked
    // when the area is taller than wide.
    void LayOutComparison(const RECT& area);

    std::optional<Algorithm> m_compare;
    RECT m_captions[2]{};

    void StartExercise(ExerciseKind kind);
    // Shows the session's question; FALSE, with no exercise, when memory ran out making it.
    void StartExercise(const std::function<std::unique_ptr<ExerciseSession>()>& make);
    // The map window and the panel follow the session.
    void ExerciseChanged();
    void UpdateExerciseCommand(CCmdUI* pCmdUI, bool bChecked) const;

    std::unique_ptr<ExerciseSession> m_pExercise;
    std::int64_t m_nExerciseStarted = 0;  // seconds since 1970
    ExerciseTold m_exerciseTold;          // what screen readers were told of it last

    // The part of a wheel notch turned so far with Ctrl.
    int m_nZoomWheel = 0;

    // The page being printed and its map's picture, made before the first page.
    PrintLayout m_printLayout{};
    RgbImage m_printPicture;
};
