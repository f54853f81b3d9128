#include "exercise/exercise_set.h"

#include "map/seeded_random.h"
#include "search/distance_field.h"

namespace {

struct KindName {
    ExerciseKind kind;
    std::string_view name;
};

constexpr KindName KIND_NAMES[] = {
    {ExerciseKind::NextWave, "next-wave"},
    {ExerciseKind::NumberCell, "number"},
    {ExerciseKind::TraceBack, "trace"},
    {ExerciseKind::PathLength, "length"},
};

GeneratedMap Generate(const ExerciseSet& set, std::uint32_t seed) {
    return set.maze ? GenerateMaze(set.cols, set.rows, seed)
                    : GenerateRandomWalls(set.cols, set.rows, set.density, seed);
}

SearchGrid GridOf(const GeneratedMap& map, MoveRule rule) {
    return SearchGrid{map.cells.data(), map.cols, map.rows, map.end, map.start, rule};
}

}  // namespace

std::string_view ExerciseKindName(ExerciseKind kind) {
    for (const KindName& entry : KIND_NAMES) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return {};
}

std::optional<ExerciseKind> ParseExerciseKind(std::string_view name) {
    for (const KindName& entry : KIND_NAMES) {
        if (entry.name == name) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

std::vector<POINT> DrawNumberedCells(const DistanceField& field, int below, int count,
                                     CSeededRandom& random) {
    std::vector<int> numbered;
    const int size = field.Grid().cols * field.Grid().rows;
    for (int i = 0; i < size; ++i) {
        if (field.At(i) >= 1 && field.At(i) < below) {
            numbered.push_back(i);
        }
    }
    // Each draw takes a cell out of those left, so that no cell is asked twice.
    std::vector<POINT> cells;
    while (int(cells.size()) < count && !numbered.empty()) {
        const size_t at = random.Below(std::uint32_t(numbered.size()));
        cells.push_back(field.Grid().Cell(numbered[at]));
        numbered[at] = numbered.back();
        numbered.pop_back();
    }
    return cells;
}

std::vector<ExerciseQuestion> DrawSet(const ExerciseSet& set) {
    std::vector<ExerciseQuestion> questions;
    if (set.kinds.empty()) {
        return questions;
    }
    CSeededRandom random(set.seed);
    for (int i = 0; i < set.count; ++i) {
        ExerciseQuestion question{set.kinds[size_t(i) % set.kinds.size()], {}, 0, {}};
        // A map whose start the rule's waves reach within the limit; a generator's start lies in
        // reach of its own waves, which the rule may not share. A cell to number lies nearer
        // than the start point, so that such a map needs two waves at least.
        const int shortest = question.kind == ExerciseKind::NumberCell ? 2 : 1;
        int length = 0;
        do {
            question.map = Generate(set, random.Below(SEED_COUNT));
            length = DistanceField(GridOf(question.map, set.rule)).At(question.map.start);
        } while (length < shortest || length > MAX_WAVE);
        const DistanceField field(GridOf(question.map, set.rule));
        if (question.kind == ExerciseKind::NextWave) {
            question.shownWaves = int(random.Below(std::uint32_t(length)));
        } else if (question.kind == ExerciseKind::NumberCell) {
            question.cells = DrawNumberedCells(field, length, set.cellsAsked, random);
        }
        questions.push_back(std::move(question));
    }
    return questions;
}
