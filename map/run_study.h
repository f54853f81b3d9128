// RunStudy: a finished search run taken apart so that it can be looked at step by step. It
// reads the run's waves with the cells each reached from the engine's record of the run
// (wave/run_record.h), or, for a run of another algorithm of the Lee family, its steps with the
// cells each labelled from the map's record of it (map/search_record.h); it follows the
// back-trace of the path cell by cell, knows the step shown, and composes the map as it looked
// at any step: the window, korvel-solve's frames and GIF, and any other face show the same
// pixels through it. The study calls a step of any algorithm a wave: a wave of Lee's is one.
//
// Steps: 0 is the map before the first wave; k (1 to WaveCount()) the map right after wave k,
// the cells of later waves free; WaveCount() + i (i from 1 to TraceLength()) all the waves and
// the first i cells of the path from the start point. The last of them, whose cell is the end
// point, is LastStep(): the map as the run left it (its waves, and its path when the map shows
// it), with the labels of another algorithm, which its cells do not hold. A run without a path
// ends on its last wave. So that each step shows something new, a trace step before the end and
// the wave that reached the start point pick out the cell they bring (MarkedCell), which the
// window and the page mark; frames and exports do not.
#pragma once

#include <span>
#include <vector>

#include "platform/core/types.h"
#include "search/route_search.h"
#include "search/search_costs.h"
#include "wave/run_record.h"

class CGridMap;
class SearchRecord;

class RunStudy {
public:
    // Takes the run that the map has just ended (CGridMap::FindPath): the waves its engine
    // recorded and its path. The map must stay unchanged while it is studied. FALSE, with
    // nothing to study, when the map holds no recorded run (none since its cells were last
    // replaced or its waves erased).
    bool Take(const CGridMap& map);
    // Nothing is studied any more.
    void Clear();
    bool IsActive() const { return m_pMap != nullptr; }
    // The algorithm of the run; Lee's when nothing is studied.
    Algorithm GetAlgorithm() const;
    // What the run cost and found (search/search_costs.h).
    SearchCosts Costs() const;
    // The search gave up at a limit of its own (search/search_result.h).
    bool GaveUp() const;

    // The waves the run spread; the last one may have reached no cell (the waves ran out).
    int WaveCount() const;
    // The cells that wave k (1 to WaveCount()) reached; 0 for any other k.
    int CellsOfWave(int k) const;
    // The cells that waves 1 to k reached together.
    int CellsUpToWave(int k) const;
    // The cells each wave reached, wave 1 first.
    const std::vector<int>& WaveCounts() const;
    // The map indices (y * columns + x) of the cells of wave k, in the order the wave reached
    // them; what a step shows does not depend on it.
    std::span<const int> WaveCells(int k) const;
    // The steps of the path, 0 without one.
    int TraceLength() const { return m_nTrace; }
    // The cell that trace step i (1 to TraceLength()) adds: the neighbour of the one before
    // (the start point before the first) whose wave number is one lower; the last is the end.
    POINT TraceCell(int i) const;

    int LastStep() const { return WaveCount() + m_nTrace; }
    int Step() const { return m_nStep; }
    // Shows the step, kept within 0 to LastStep().
    void SetStep(int nStep);
    // One step on or back; false, changing nothing, at either end.
    bool Forward();
    bool Back();
    // The waves the step shows.
    int ShownWave(int nStep) const;
    // The trace step the step shows, 0 outside the back-trace; the end is the trace's last.
    int ShownTrace(int nStep) const;
    // Whether wave k is the one that reached the start point: the last wave of a run that
    // found its path.
    bool WaveMetStart(int k) const { return m_nTrace > 0 && k == WaveCount(); }
    // The cell the step picks out: the one a trace step before the end adds, or the start point
    // on the wave that reached it; false on any other step.
    bool MarkedCell(int nStep, POINT& cell) const;
    // The cells the step brings, in order: the wave's, as it reached them, and the start point
    // on the wave that reached it; the cell a trace step adds (at the end, the end point); none
    // at step 0.
    std::vector<POINT> NewCells(int nStep) const;
    // The jumps over the back-trace: from a step of it (the end included) back to the last
    // wave, and from the last wave or a step of the back-trace on to the end. The step the jump
    // shows, or -1 where it does not apply (no path, a step before the last wave, the end).
    int LastWaveJump(int nStep) const;
    int TraceEndJump(int nStep) const;

    // The code cell (x, y) shows at the step: a wave beyond the ones shown shows as free.
    BYTE ShownCode(int nStep, int x, int y) const;
    // The code a cell of a wave (a map index) shows once its wave is shown: its wave number, or
    // the code of its label.
    BYTE WaveCellCode(int cell) const;
    // For a run of another algorithm than Lee's: the number cell (x, y) holds at the step, when
    // a wave shown labelled it; false for a run of Lee's, whose numbers are the codes.
    bool ShownLabel(int nStep, int x, int y, int& label) const;
    // The map's record of a run of another algorithm than Lee's, whose labels the steps show;
    // null for a run of Lee's.
    const SearchRecord* SearchRun() const { return m_pSearch; }
    // Whether the step shows the map's own cells as they are: the end of a run of Lee's.
    bool ShowsTheMap(int nStep) const;
    // Whether the window writes the wave's caption over the step: a wave of Lee's before the end.
    bool ShowsWaveCaption(int nStep) const;
    // The map's bitmap as the step shows it, laid out as the map's (rows padded as a DIB's).
    void ComposeBits(int nStep, std::vector<BYTE>& bits) const;
    // The rectangles, in bitmap pixels, that the path overlay fills at the step.
    std::vector<RECT> Overlay(int nStep) const;

private:
    // The waves of the studied map's engine.
    const RunRecord& Record() const;
    // Fills the block of the cell (a map index) in bits, laid out as the map's bitmap.
    void FillBlock(std::vector<BYTE>& bits, int cell, BYTE code) const;

    const CGridMap* m_pMap = nullptr;
    // The map's record of a run of another algorithm than Lee; null for Lee's.
    const SearchRecord* m_pSearch = nullptr;
    int m_nTrace = 0;
    int m_nStep = 0;
};
