// SearchResult: one run of a search of the Lee family, as it went and what it found. The steps
// are the run's record, in the order the search labelled its cells; the path is written as the
// wave engine writes its steps turned into cells: each entry is the cell reached after i + 1
// moves from the start point, the last one the end point.
#pragma once

#include <span>
#include <vector>

#include "platform/core/types.h"

struct SearchResult {
    // The moves of the path; 0 when no route exists, -1 when the wave limit was spread first.
    int result = 0;
    std::vector<POINT> path;
    // The cells each step labelled, map indices in the order labelled: step k's are between
    // stepEnds[k - 2] (0 for the first) and stepEnds[k - 1]. The two points are never among them.
    std::vector<int> labelled;
    // The number each of those cells holds when the run ends, at the same place: its wave, its g,
    // its detour, its level or its code, as the search labels it.
    std::vector<int> labels;
    // The move (0 to 7, the engine's neighbour order) from each of those cells toward the one
    // its back-trace goes to, at the same place: the cell it was reached from, so that the moves
    // draw the tree the search grew from the source (for a search from both points, each
    // point's own tree), as the run ends.
    std::vector<BYTE> moves;
    std::vector<int> stepEnds;
    // The bits a cell of the map needs for what the search writes in it.
    int bitsPerCell = 0;
    // The search gave up at a limit of its own before it could tell (result 0).
    bool bGaveUp = false;

    int StepCount() const { return int(stepEnds.size()); }
    std::span<const int> StepCells(int k) const;
    int LabelledCount() const { return int(labelled.size()); }

    void Label(int cell, int number, int move) {
        labelled.push_back(cell);
        labels.push_back(number);
        moves.push_back(BYTE(move));
    }
    // Closes the step made of the cells labelled since the last one.
    void EndStep() { stepEnds.push_back(int(labelled.size())); }
};

// The turns of a path from the start point: each change of direction between two moves.
int PathBends(POINT start, std::span<const POINT> path);
