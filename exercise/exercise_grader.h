// The grading of the exercises: the learner's answer about a run of the wave under a move rule,
// against the distances the waves give every cell. Four kinds of question: which cells the next
// wave reaches, the wave number of a cell, the next cell of a path traced back, and the length
// of the shortest path. A grade never changes the map; the faces show it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "search/distance_field.h"

// The fixed list of what a wrong answer may show the learner to look at again.
enum class Miss : BYTE {
    DiagonalNeighbours,  // cells the wave reaches only along a diagonal left out
    BehindWallCorner,    // cells reached only past a wall's corner left out, or a closed corner
    LastWave,            // cells of the wave that reaches the start point left out
    OffByOne,            // a wave number one too high or too low
};
inline constexpr int MISS_KINDS = 4;

// A set of misses, one bit each.
class Misses {
public:
    void Add(Miss miss) { m_bits |= 1u << unsigned(miss); }
    bool Has(Miss miss) const { return (m_bits >> unsigned(miss) & 1u) != 0; }
    bool Empty() const { return m_bits == 0; }

private:
    unsigned m_bits = 0;
};

// Which cells wave k + 1 reaches, the map showing waves 1 to k: every free cell at distance
// k + 1, the last wave whole too. right and missed are the cells of the wave marked and not
// marked, wrong the cells marked outside it, each in the order of the map.
struct WaveGrade {
    std::vector<int> right;
    std::vector<int> missed;
    std::vector<int> wrong;
    Misses misses;

    bool IsRight() const { return missed.empty() && wrong.empty(); }
};
WaveGrade GradeNextWave(const DistanceField& field, int k, std::span<const int> marked);

// The wave number of a reached cell.
struct NumberGrade {
    bool right;
    int truth;
    Misses misses;
};
NumberGrade GradeNumber(const DistanceField& field, POINT cell, int answer);

// The next cell of the path traced back from the cell at (the start point first): right is any
// cell one legal move away whose number is one lower, the start point's own being the path's
// length. Otherwise why not: the cell is no neighbour, a diagonal whose corner the rule closes,
// a wall, or of the wrong wave (its wave and the one needed).
enum class TraceVerdict : BYTE { Right, NotNeighbour, CornerClosed, Wall, WrongWave };
struct TraceGrade {
    TraceVerdict verdict;
    int wave;    // the clicked cell's number; -1 for a wall or a cell no wave reaches
    int needed;  // the number the next cell must have
    Misses misses;
};
TraceGrade GradeTraceStep(const DistanceField& field, POINT at, POINT clicked);

// The length of the shortest path from the start point, guessed before the run: a number of
// steps, or none for "no path".
struct LengthGrade {
    bool right;
    std::optional<int> truth;
};
LengthGrade GradeLength(const DistanceField& field, std::optional<int> answer);
