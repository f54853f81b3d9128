/*
 * Keeps a run as one flat list of labelled cells in step order, with the place where each step
 * ends. The constructor moves the run's arrays in, then derives the count of each step and a table
 * from map cell to place in the list. Queries by step cut a slice out of the list, and queries by
 * cell go through the table.
 */
#include "map/search_record.h"

#include <algorithm>
#include <utility>

#include "wave/cell_codes.h"

BYTE LabelCode(Algorithm algorithm, int label) {
    return BYTE(std::clamp(label + (LabelsFromZero(algorithm) ? 1 : 0), 1, int(MAX_WAVE)));
}

SearchRecord::SearchRecord(Algorithm algorithm, const SearchGrid& grid, SearchResult&& run)
    : m_bActive(true),
      m_algorithm(algorithm),
      m_labelled(std::move(run.labelled)),
      m_labels(std::move(run.labels)),
      m_moves(std::move(run.moves)),
      m_stepEnds(std::move(run.stepEnds)),
      m_placeOf(size_t(grid.cols) * size_t(grid.rows), UNLABELLED),
      m_nCols(grid.cols),
      m_ptTarget(grid.target),
      m_rule(grid.rule),
      m_nBitsPerCell(run.bitsPerCell),
      m_bGaveUp(run.bGaveUp) {
    m_counts.reserve(m_stepEnds.size());
    int begin = 0;
    for (const int end : m_stepEnds) {
        // Ends of 3, 3 and 7 give counts of 3, 0 and 4.
        m_counts.push_back(end - begin);
        begin = end;
    }
    for (size_t i = 0; i < m_labelled.size(); ++i) {
        m_placeOf[size_t(m_labelled[i])] = int(i);
    }
}

void SearchRecord::Clear() {
    *this = SearchRecord();
}

int SearchRecord::CellsUpToStep(int k) const {
    k = std::clamp(k, 0, StepCount());
    return k > 0 ? m_stepEnds[size_t(k - 1)] : 0;
}

std::span<const int> SearchRecord::StepCells(int k) const {
    if (k < 1 || k > StepCount()) {
        return {};
    }
    return std::span<const int>(m_labelled)
        .subspan(size_t(CellsUpToStep(k - 1)), size_t(m_counts[size_t(k - 1)]));
}

int SearchRecord::StepOf(int cell) const {
    // With ends 3, 3 and 7, place 2 belongs to step 1 and place 3 to step 3: upper_bound passes
    // ends equal to the place, and with them the empty step 2.
    const int place = m_placeOf[size_t(cell)];
    if (place == UNLABELLED) {
        return 0;
    }
    // The first step whose cells end after the place.
    return int(std::upper_bound(m_stepEnds.begin(), m_stepEnds.end(), place) - m_stepEnds.begin()) +
           1;
}

int SearchRecord::DistanceLeftOf(int cell) const {
    return RuleDistance(m_rule, POINT{cell % m_nCols, cell / m_nCols}, m_ptTarget);
}
