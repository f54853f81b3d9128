// WebMap: the map the browser page shows and edits, over the map core: it reads and writes map
// files held in memory, runs the search at once, gives the picture of any step of the last run
// (its study: the waves one by one, then the back-trace cell by cell), encodes PNG and GIF,
// makes mazes and random walls, follows a mouse drag by the core's drag rules and keeps the
// undo history. The page only turns its events into these calls and draws the
// pixels and marks it gets back.
#pragma once

#include <string>
#include <vector>

#include "map/map_history.h"
#include "map/run_recorder.h"
#include "platform/core/types.h"

class WebMap {
public:
    WebMap();

    // A new 32 x 32 map, as the window starts with; the history starts anew.
    void NewMap();
    // Reads a binary or text map; "" when it was read, else the message, the map kept. An empty
    // file opens nothing.
    std::string Open(const std::vector<BYTE>& bytes);
    // The map in its binary format.
    std::vector<BYTE> Save();
    // TRUE when the last map read came from a text grid map.
    bool WasText() const { return m_map.LastReadWasText() != FALSE; }

    int Width() const { return m_map.m_nBitmapWidth; }
    int Height() const { return m_map.m_nBitmapHeight; }
    int Cols() const { return m_map.m_nCols; }
    int Rows() const { return m_map.m_nRows; }

    // The map as it is: RGBA pixels, rows top-down, path included when shown.
    std::vector<BYTE> Picture() const;

    // Runs the search and returns its result (steps, 0 no route, -1 the wave limit).
    int Run();
    // The steps of the last run's study (map/run_study.h), 0 to LastStep(); -1 when there is
    // no run to study (none since the last change, or one that spread no wave).
    int LastStep() const;
    // Step i (0 to LastStep()) in RGBA.
    std::vector<BYTE> Step(int i) const;
    // What the step shows, for the page's step pane: the waves and the trace step.
    int WaveCount() const { return LastStep() < 0 ? 0 : m_map.Study().WaveCount(); }
    int TraceLength() const { return LastStep() < 0 ? 0 : m_map.Study().TraceLength(); }
    int CellsOfWave(int k) const { return LastStep() < 0 ? 0 : m_map.Study().CellsOfWave(k); }
    int CellsUpToWave(int k) const { return LastStep() < 0 ? 0 : m_map.Study().CellsUpToWave(k); }

    // A perfect maze or random walls at the map's size and pitch from the seed (a new one when
    // negative), as one undoable edit; returns the seed used, or -1 when the map is too small
    // for one or memory runs out.
    long long Generate(bool bMaze, int density, long long seed);
    // The run as korvel-solve --gif writes it, at the delay in milliseconds; empty when none.
    std::vector<BYTE> Gif(int delayMs) const;
    // The map's picture as korvel-solve --png writes it.
    std::vector<BYTE> Png() const;

    // Drags, in pixels of the picture. Each returns the marks to paint, five integers a mark:
    // the block's left, top, right, bottom and its colour as 0xRRGGBB.
    void SetBrush(BYTE code) { m_nBrush = code; }
    std::vector<int> Press(int x, int y);
    std::vector<int> Move(int x, int y);
    // Ends the drag and writes its cells; TRUE when the drawing changed (an undoable edit).
    bool Release();
    bool Dragging() const { return m_bDragging; }

    bool CanUndo() const { return m_history.CanUndo() != FALSE; }
    bool CanRedo() const { return m_history.CanRedo() != FALSE; }
    void Undo();
    void Redo();
    // "Очистить все": an undoable edit; FALSE when nothing changed.
    bool ClearAll();

private:
    // Appends the mark of the cell's visible block in the colour.
    void Mark(std::vector<int>& marks, POINT cell, COLORREF color) const;

    // Ends the study of a run: the map changed.
    void Edited() { m_bRan = false; }

    RunRecorder m_map;
    CMapHistory m_history;
    bool m_bRan = false;
    BYTE m_nBrush = CELL_WALL;
    bool m_bDragging = false;
    POINT m_ptAnchor{};
    POINT m_ptCurrent{};
    POINT m_ptPrevious{};
    POINT* m_pMovingPoint = nullptr;
};
