// SearchRecord: the record of a map's run by a search of the Lee family other than Lee's own
// wave. Such a run writes no label into the map's cells, so the map keeps them here: the steps
// with the cells each labelled, in order, the number each cell holds and the move toward the
// cell it was reached from, and for every cell of the map where its label stands, so that the
// study of the run (map/run_study.h) shows any step without scanning the steps. A run of Lee's wave
// is recorded by the engine (wave/run_record.h) and its numbers stand in the cells.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/types.h"
#include "search/route_search.h"
#include "search/search_grid.h"
#include "search/search_result.h"

// The code that shows a label of the algorithm in a cell, in the grey of a wave's number: the
// label itself, or one more for an algorithm that labels from 0 (the code 0 is the end point's),
// held within 1 to MAX_WAVE. The number a view writes in the cell is the label itself
// (BlockLabelOf, map/map_view.h).
BYTE LabelCode(Algorithm algorithm, int label);

class SearchRecord {
public:
    SearchRecord() = default;
    // The run of the algorithm over the grid's cells; its path is not kept. Throws
    // std::bad_alloc when memory runs out.
    SearchRecord(Algorithm algorithm, const SearchGrid& grid, SearchResult&& run);

    // A record of no run.
    void Clear();
    bool IsActive() const { return m_bActive; }

    Algorithm GetAlgorithm() const { return m_algorithm; }
    int StepCount() const { return int(m_counts.size()); }
    // The cells each step labelled, step 1 first.
    const std::vector<int>& Counts() const { return m_counts; }
    // The cells that steps 1 to k labelled together (k kept within 0 to StepCount()).
    int CellsUpToStep(int k) const;
    // The map indices of the cells step k (1 to StepCount()) labelled, in order; empty for any
    // other k.
    std::span<const int> StepCells(int k) const;
    // The step that labelled the cell (a map index), 0 when none did.
    int StepOf(int cell) const;
    // Whether the search labelled the cell (a map index).
    bool IsLabelled(int cell) const { return m_placeOf[size_t(cell)] != UNLABELLED; }
    // The number a labelled cell holds, and the code that shows it.
    int LabelOf(int cell) const { return m_labels[size_t(m_placeOf[size_t(cell)])]; }
    BYTE CodeOf(int cell) const { return LabelCode(m_algorithm, LabelOf(cell)); }
    // The move (0 to 7, the engine's neighbour order) from a labelled cell toward the cell the
    // search reached it from (search/search_result.h).
    int MoveOf(int cell) const { return m_moves[size_t(m_placeOf[size_t(cell)])]; }
    // The rule's distance from a cell (a map index) to the search's target: the h of the order
    // of Hadlock's and A*'s searches.
    int DistanceLeftOf(int cell) const;
    int BitsPerCell() const { return m_nBitsPerCell; }
    // The search gave up at a limit of its own before it could tell whether a route exists.
    bool GaveUp() const { return m_bGaveUp; }

private:
    static constexpr int UNLABELLED = -1;

    bool m_bActive = false;
    Algorithm m_algorithm = Algorithm::Lee;
    std::vector<int> m_labelled;  // the cells, step by step
    std::vector<int> m_labels;    // the number of each, at the same place
    std::vector<BYTE> m_moves;    // the move of each toward its parent, at the same place
    std::vector<int> m_stepEnds;  // where step k's cells end in m_labelled, at k - 1
    std::vector<int> m_counts;    // the cells of step k at k - 1
    std::vector<int> m_placeOf;   // each map cell's place in m_labelled, or UNLABELLED
    int m_nCols = 0;
    POINT m_ptTarget{};
    MoveRule m_rule = MoveRule::Eight;
    int m_nBitsPerCell = 0;
    bool m_bGaveUp = false;
};
