// WebMap: the map the browser page shows and edits, over the map core: it reads and writes map
// files held in memory, runs the search at once, composes in the page's view (scale, colours,
// wave numbers) any part of the map's picture or of a step of the last run (its study: the
// waves one by one, then the back-trace cell by cell), encodes PNG and GIF in that view, makes
// mazes and random walls, follows a mouse drag by the core's drag rules and the keyboard's cell
// cursor by the core's cursor rules, and keeps the undo history, which follows every change the
// map tells of, as the program's view does. The page only turns its events into these calls and
// draws the pixels and marks it gets back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "map/cell_cursor.h"
#include "map/map_history.h"
#include "map/map_view.h"
#include "map/run_comparison.h"
#include "map/run_outcome.h"
#include "map/run_recorder.h"
#include "platform/core/types.h"

class WebMap {
public:
    // The colour of a drag's mark whose block shows the map's own cell (Press, Move).
    static constexpr int MARK_CELLS = -1;

    // A 32 x 32 map, as the window starts with, its history begun.
    WebMap();

    // Reads a binary or text map; "" when it was read, else the identifier of the framework's
    // message in the string table (res/strings.cpp), the map kept. An empty file opens nothing.
    std::string Open(const std::vector<BYTE>& bytes);
    // Why the reader refused the last file it refused, with its line; empty when it gave no reason.
    const std::string& Reason() const { return m_strReason; }
    // The map in its binary format.
    std::vector<BYTE> Save();
    // Whether the drawing changed since the map was made, read or last kept (MarkKept: saved,
    // or put in a link), as the window's document is modified; a run changes no drawing.
    bool Modified() const { return m_map.bModified; }
    void MarkKept() { m_map.bModified = false; }

    // How the page shows the map (map/map_view.h): every picture, mark and export below is in
    // this view, and pointer positions are taken in its pixels. The scale is kept in range; the
    // front view marks the steps of a run and the picture of its end (map/step_front.h).
    void SetView(int scale, bool readable, bool numbers, bool front);
    int Scale() const { return m_view.scale; }
    // The size of the whole picture in the view.
    int ViewWidth() const;
    int ViewHeight() const;

    // The pictures below are RGBA pixels, rows top-down, of an area of the view's whole
    // picture: the part of it the page has in sight.
    // The map as it is, path included when shown.
    std::vector<BYTE> Picture(const RECT& area) const;
    // The cells alone, no path: what the preview of a drag puts back on a cell.
    std::vector<BYTE> Cells(const RECT& area) const;

    // The rule of moves and the algorithm of the runs, by their names on korvel-solve's command
    // line and in links (wave/move_rule.h, search/route_search.h): "8", "8-strict", "4"; "lee",
    // "bidirectional" ... Another name changes nothing and gives FALSE. A run follows them; the
    // run studied keeps the ones it was made with.
    bool SetMoves(const std::string& name);
    std::string Moves() const;
    bool SetAlgorithm(const std::string& name);
    std::string AlgorithmOf() const;

    // The second algorithm of a comparison by its name, "" for none: a run then also runs a
    // copy of the map by it, with the same moves, and the two runs are studied together
    // (map/run_pair.h): step i of the pair is step i of each side, the side that ends first held
    // at its last. Another name changes nothing and gives FALSE.
    bool SetSecond(const std::string& name);
    std::string Second() const;

    // Runs the search (and the second of a comparison) and returns its result (steps, 0 no
    // route, -1 the wave limit).
    int Run();
    // Whether the run studied is a comparison. The functions below that take a side tell of the
    // run by the map's own algorithm (side 0) or of the comparison's second (side 1); a step i
    // is the pair's, which each side shows at its own step.
    bool Compared() const { return LastStep() >= 0 && m_bCompared; }
    // How the side's run ended, for the page to say: the identifier of its outcome text in the
    // string table (res/strings.cpp), and the number that text shows (the path's steps, or the
    // wave limit), as the window's status bar words it.
    std::string Outcome(int side) const;
    int OutcomeNumber(int side) const;
    // For a run of another algorithm than Lee's, what it cost (CostsMessageOf, map/run_outcome.h)
    // as the window's message pane says it instead of the outcome: the identifier of its text in
    // the string table, "" for a run of Lee's or none studied; the name of the run's algorithm,
    // whose menu name is the text's %1; and the numbers from %2 on.
    std::string Costs(int side) const;
    std::string RunAlgorithm(int side) const;
    std::vector<int> CostsNumbers(int side) const;
    // The steps of the last run's study (map/run_study.h; of a comparison, the later side's), 0
    // to LastStep(); -1 when there is no run to study (none since the last change, or one that
    // spread no wave).
    int LastStep() const;
    // Step i (0 to LastStep()) of the side, with the marker of the cell it picks out, as the
    // window shows it.
    std::vector<BYTE> Step(int side, int i, const RECT& area) const;
    // Where the part in sight (the view's pixels) is to be once step i is shown
    // (ScrollForStep, map/study_view.h): its new top-left corner. Both sides scroll alike, as
    // the first has it.
    POINT ScrollForStep(int i, const RECT& sight) const;
    // Whether the page writes the wave's caption ("волна k") over the side's step i: a wave of
    // Lee's before the end (RunStudy::ShowsWaveCaption); its wave, the side's own step.
    bool ShowsWaveCaption(int side, int i) const;
    int CaptionWave(int side, int i) const;
    // The step pane of the side's step i (map/step_pane.h): the identifier of its text in the
    // string table, the count its plural form follows and the numbers it shows, %1 on; "" when
    // there is no run to study.
    std::string StepText(int side, int i) const;
    int StepTextCount(int side, int i) const;
    std::vector<int> StepTextNumbers(int side, int i) const;
    // The pseudo-code of the algorithm in force: the identifier of its text in the string table
    // (res/strings.cpp), a line a line break; and the line (0 first) that step i is at
    // (map/step_pseudo_code.h), -1 when there is no run to study.
    std::string PseudoCodeText() const;
    int PseudoCodeLine(int i) const;
    // The jumps over the back-trace from step i: the step each shows, -1 where it does not apply.
    int LastWaveJump(int i) const;
    int TraceEndJump(int i) const;

    // A perfect maze or random walls at the map's size and pitch from the seed (a new one when
    // negative), as one undoable edit; returns the seed used, or -1 when the map is too small
    // for one or memory runs out.
    long long Generate(bool bMaze, int density, long long seed);
    // The run as korvel-solve --gif writes it in the view, at the delay in milliseconds (a
    // comparison's two runs side by side); empty when there is none or the pictures do not fit
    // the module's memory (a large map zoomed).
    std::vector<BYTE> Gif(int delayMs) const;
    // The map's picture as korvel-solve --png writes it in the view (after a run, its end; after
    // a comparison, both ends side by side); empty when it does not fit.
    std::vector<BYTE> Png() const;

    // Drags, in pixels of the view's picture, which fall in the bitmap pixel of their block as
    // the map window takes them. Each returns the marks to paint, five integers a mark: the
    // block's left, top, right, bottom in the view's pixels and its colour as 0xRRGGBB, or
    // MARK_CELLS where the block shows the cell as the map has it (Cells, with its number).
    void SetBrush(BYTE code) { m_nBrush = code; }
    std::vector<int> Press(int x, int y);
    std::vector<int> Move(int x, int y);
    // Ends the drag and writes its cells; TRUE when the drawing changed (an undoable edit).
    bool Release();
    bool Dragging() const { return m_bDragging; }

    // The keyboard's cell cursor (map/cell_cursor.h), as the map window has it: hidden until the
    // first cursor key shows it where it stands, then moved by each, kept to the interior cells.
    // move is a CursorMove (Left, Right, Up, Down, RowStart, RowEnd, PageUp, PageDown: 0 to 7);
    // PageUp and PageDown go as many whole rows as the part in sight, sightHeight pixels high,
    // shows. With Shift the moves draw a line from the cell where the first began, or move the
    // point of the brush, as a drag does; a carried point follows the cursor. TRUE when the move
    // began a line, which ends the study of a run as a drag's press does.
    bool MoveCursor(int move, bool shift, int sightHeight);
    bool CursorShown() const { return m_bCursorShown; }
    POINT CursorCell() const { return m_map.cursor.Cell(); }
    // Enter at the cursor with the brush: the cell set or a point moved there, or the point
    // there picked up, or a carried point put down. TRUE when it applied, which ends the study
    // as a click does; nothing applies before the cursor shows or while a line is drawn.
    bool CursorEnter();
    // Esc: a carried point is put back; FALSE when none was carried.
    bool CursorPutBack();
    // Shift let go, or the canvas left: the line or the point's move written as one edit. TRUE
    // when there was one.
    bool CursorShiftReleased();
    bool CarryingPoint() const { return m_map.cursor.CarriedPoint() != nullptr; }
    // The marks the cursor's keys leave until their edit (a line's preview, a carried point's
    // cell), as the drags give them, and the cursor's outline round its cell
    // (map/cursor_outline.h), its strips as marks in their colours: both over any picture.
    std::vector<int> KeyMarks() const;
    std::vector<int> CursorOutlineMarks() const;
    // Where the part in sight is to be so that the cursor's outline shows whole: its new top-left
    // corner.
    POINT ScrollForCursor(const RECT& sight) const;
    // What the cursor's cell shows at step i of the study (the map itself when i < 0 or there is
    // none), for the page to say it as the window's cell pane does: "wave" with its number,
    // "start", "end", "wall" or "free".
    std::string CursorCellKind(int i) const;
    int CursorCellWave(int i) const;
    // The kind of the cell's code as CursorCellKind names it.
    static std::string CodeKind(BYTE code);

    bool CanUndo() const { return m_map.history.CanUndo() != FALSE; }
    bool CanRedo() const { return m_map.history.CanRedo() != FALSE; }
    void Undo();
    void Redo();
    // "Очистить все": an undoable edit; FALSE when nothing changed.
    bool ClearAll();

    // The map and the view, for the exercises on the map shown (web_exercise.h).
    const CGridMap& Grid() const { return m_map; }
    const MapView& View() const { return m_view; }

private:
    // The map, whose history follows each change of its drawing.
    class FollowedMap : public RunRecorder {
    public:
        CMapHistory history;
        // Whether the last change followed changed the drawing; an edit the history has no
        // memory for stays on the map, not to be undone.
        bool bChanged = false;
        // Whether any change but a map read changed the drawing since the map was last kept.
        bool bModified = false;
        CellCursor cursor;
        // The key marks by cell index: what MarkedCell's line and lineEnd paint until the edit.
        std::map<size_t, DragMark> keyMarks;

    protected:
        void OnDrawingChanged(const DrawingChange& change) override;
        // A carried point and a line under way end with no edit; the cursor keeps to the new
        // interior.
        void OnMapRebuilt() override;
    };

    // Appends the mark of the cell's visible block in the view, in the colour or MARK_CELLS.
    void Mark(std::vector<int>& marks, POINT cell, int color) const;
    // Keeps the marks as the map window does: a cell marked map loses its mark.
    void MarkKeyCells(const std::vector<MarkedCell>& marks);
    // Writes the cursor's edit; the key marks go.
    void EditAtCursor(const CursorEdit& edit);
    // The code the cursor's cell shows at step i.
    BYTE CursorCode(int i) const;

    // The cell under the view's pixel; TRUE for an interior cell.
    bool CellAt(int x, int y, POINT& cell) const;

    // The side's run: the map's own, or the comparison's second.
    const RunRecorder& Side(int side) const;
    // The side's own step at step i of the run studied.
    int SideStepOf(int side, int i) const;
    // What the side's run cost, when it was of another algorithm than Lee's.
    std::optional<CostsMessage> StudiedCosts(int side) const;
    // Ends the study of a run: the map changed.
    void Edited() { m_bRan = false; }

    FollowedMap m_map;
    MapView m_view;
    std::string m_strReason;
    bool m_bRan = false;
    // The second algorithm of a comparison; the runs of the last comparison, whose second is
    // the second side (its first, the same run as the map's, gives the exports), and whether the
    // last run was one.
    std::optional<Algorithm> m_second;
    RunComparison m_comparison;
    bool m_bCompared = false;
    BYTE m_nBrush = CELL_WALL;
    bool m_bDragging = false;
    POINT m_ptAnchor{};
    POINT m_ptCurrent{};
    POINT m_ptPrevious{};
    POINT* m_pMovingPoint = nullptr;
    bool m_bCursorShown = false;
};
