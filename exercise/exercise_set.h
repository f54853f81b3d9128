// A set of exercises: a seed, a kind and size of map (a maze or random walls), the kinds of
// question and how many. The maps and what each question asks are drawn from the set's seed
// with the core's seeded random numbers, so one seed gives the same set on every machine: a
// teacher can hand a whole class one set. Every map of a set is solved within the wave limit
// under the set's rule of moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "map/map_generator.h"
#include "search/route_search.h"
#include "wave/move_rule.h"

class CSeededRandom;
class DistanceField;

enum class ExerciseKind : BYTE {
    NextWave,    // mark the cells the next wave reaches
    NumberCell,  // type the wave number of a cell
    TraceBack,   // trace the path back from the start point, cell by cell
    PathLength,  // guess the shortest path's length before the run
};
inline constexpr ExerciseKind EXERCISE_KINDS[] = {ExerciseKind::NextWave, ExerciseKind::NumberCell,
                                                  ExerciseKind::TraceBack,
                                                  ExerciseKind::PathLength};

// The kind's name in links and in the results file: "next-wave", "number", "trace", "length".
std::string_view ExerciseKindName(ExerciseKind kind);
std::optional<ExerciseKind> ParseExerciseKind(std::string_view name);

// The sets the faces offer: maps of lesson size (sides EXERCISE_MIN_SIDE to EXERCISE_MAX_SIDE,
// ring included) and 1 to EXERCISE_MAX_COUNT questions.
constexpr int EXERCISE_MIN_SIDE = GENERATED_MIN_SIDE;
constexpr int EXERCISE_MAX_SIDE = 99;
constexpr int EXERCISE_MAX_COUNT = 99;

// Whether exercises are offered while the algorithm is in force: they ask about waves, which
// Lee's search and Akers' coding spread.
constexpr bool AsksAboutWaves(Algorithm algorithm) {
    return algorithm == Algorithm::Lee || algorithm == Algorithm::Akers;
}

struct ExerciseSet {
    std::uint32_t seed = 0;
    bool maze = true;  // a maze, or random walls at density percent
    int density = DEFAULT_WALL_DENSITY;
    int cols = 15;  // ring included, GENERATED_MIN_SIDE to GENERATED_MAX_SIDE
    int rows = 11;
    MoveRule rule = MoveRule::Eight;
    std::vector<ExerciseKind> kinds{EXERCISE_KINDS, EXERCISE_KINDS + 4};
    int count = 8;
    int cellsAsked = 1;  // number the cell: how many cells each question asks, all different
};

// One question of a set: its kind, its map and what it asks.
struct ExerciseQuestion {
    ExerciseKind kind;
    GeneratedMap map;
    int shownWaves = 0;  // the next wave: the map shows waves 1 to this one
    // Number the cell: the cells asked, in the order drawn; fewer than the set asks for only
    // when the map numbers fewer.
    std::vector<POINT> cells;
};

// The set's questions, the kinds in turn. A set with no kind, or a count below 1, has none.
std::vector<ExerciseQuestion> DrawSet(const ExerciseSet& set);

// Up to count different cells that the field's waves number before the wave below, drawn from
// the random numbers: cells that every run numbers whole, whatever the order of its front (the
// wave that meets the start point may stop part-way). Fewer when fewer cells are that near.
std::vector<POINT> DrawNumberedCells(const DistanceField& field, int below, int count,
                                     CSeededRandom& random);
