/*
 * Grades a learner's answers against a finished distance field, which gives each cell's true wave
 * number. Every grader only reads the field and returns a grade with the truth and the kinds of
 * mistake recognised, so calls are independent of each other. Marked waves are compared as sets of
 * cell indices, and ApproachOf then explains the missed cells.
 */
#include "exercise/exercise_grader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How the cells of wave k reach the cell one move on: along a side, along a diagonal whose
// corner has no wall, or only past a wall's corner.
struct Approach {
    bool side = false;
    bool openDiagonal = false;
};

// Looks back from the cell at its neighbours and considers only those of wave k that have a move
// to it.
Approach ApproachOf(const DistanceField& field, int cell, int k) {
    const SearchGrid& grid = field.Grid();
    Approach approach;
    for (int move = 0; move < MoveCount(grid.rule); ++move) {
        const int from = Neighbour(grid, cell, move);
        if (from < 0 || field.At(from) != k) {
            continue;
        }
        if (move < SIDE_MOVES) {
            approach.side = true;
            continue;
        }
        const POINT d = NEIGHBOUR_MOVES[size_t(move)];
        // The two cells beside a diagonal step share the cell's row or its column. With 10
        // columns, cell 55 and move (1, -1), they are 56 and 45.
        const bool cornerWall =
            grid.IsWall(cell + int(d.x)) || grid.IsWall(cell + int(d.y) * grid.cols);
        // One diagonal clear of walls is enough; a later one past a wall does not undo it.
        approach.openDiagonal = approach.openDiagonal || !cornerWall;
    }
    return approach;
}

}  // namespace

WaveGrade GradeNextWave(const DistanceField& field, int k, std::span<const int> marked) {
    // The set operations need sorted input, and without removing repeats a wrong cell marked twice
    // would be listed twice. CellsAt must give its cells in ascending order for the same reason.
    std::vector<int> marks(marked.begin(), marked.end());
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    WaveGrade grade;
    const std::vector<int> wave = field.CellsAt(k + 1);
    // For the wave 3, 7, 9 and the marks 7, 9, 12, right is 7 and 9, missed is 3 and wrong is 12.
    std::set_intersection(wave.begin(), wave.end(), marks.begin(), marks.end(),
                          std::back_inserter(grade.right));
    std::set_difference(wave.begin(), wave.end(), marks.begin(), marks.end(),
                        std::back_inserter(grade.missed));
    std::set_difference(marks.begin(), marks.end(), wave.begin(), wave.end(),
                        std::back_inserter(grade.wrong));
    const SearchGrid& grid = field.Grid();
    for (const int cell : grade.missed) {
        const Approach approach = ApproachOf(field, cell, k);
        // A missed cell that a side reaches points to no particular misunderstanding, so it adds
        // no kind of miss.
        if (!approach.side) {
            grade.misses.Add(approach.openDiagonal ? Miss::DiagonalNeighbours
                                                   : Miss::BehindWallCorner);
        }
    }
    // Any missed cell of the target's wave counts, even when the target itself was marked.
    if (!grade.missed.empty() && field.At(grid.target) == k + 1) {
        grade.misses.Add(Miss::LastWave);
    }
    return grade;
}

NumberGrade GradeNumber(const DistanceField& field, POINT cell, int answer) {
    NumberGrade grade{field.At(cell) == answer, field.At(cell), {}};
    // For a truth of 5, the answers 4 and 6 count as off by one.
    if (std::abs(answer - grade.truth) == 1) {
        grade.misses.Add(Miss::OffByOne);
    }
    return grade;
}

TraceGrade GradeTraceStep(const DistanceField& field, POINT at, POINT clicked) {
    const SearchGrid& grid = field.Grid();
    // The path is traced back towards wave 0, so each step must go down by exactly one.
    const int needed = field.At(at) - 1;
    // The clicked cell must lie on the map, as its index is used before the move is checked.
    const int index = grid.Index(clicked);
    TraceGrade grade{TraceVerdict::Right, grid.IsWall(index) ? -1 : field.At(index), needed, {}};
    const int move = MoveOf(POINT{clicked.x - at.x, clicked.y - at.y});
    // The order of the tests decides the verdict: a far cell is no neighbour even if it is a wall,
    // and a corner is called closed only when the cell is an adjacent one without a wall.
    if (move < 0 || move >= MoveCount(grid.rule)) {
        grade.verdict = TraceVerdict::NotNeighbour;
    } else if (grid.IsWall(index)) {
        grade.verdict = TraceVerdict::Wall;
    } else if (Neighbour(grid, grid.Index(at), move) < 0) {
        grade.verdict = TraceVerdict::CornerClosed;
        grade.misses.Add(Miss::BehindWallCorner);
    } else if (grade.wave != needed) {
        grade.verdict = TraceVerdict::WrongWave;
        // A cell with no wave has a negative number. Without the first test, -1 where 0 is needed
        // would pass for a miscount by one.
        if (grade.wave >= 0 && std::abs(grade.wave - needed) == 1) {
            grade.misses.Add(Miss::OffByOne);
        }
    }
    return grade;
}

LengthGrade GradeLength(const DistanceField& field, std::optional<int> answer) {
    const int distance = field.At(field.Grid().target);
    const std::optional<int> truth = distance < 0 ? std::nullopt : std::optional<int>(distance);
    // No answer means "no route", so two empty values are equal and count as right when the target
    // was not reached.
    return LengthGrade{answer == truth, truth};
}
