/*
 * Checks that exercise sets drawn from a seed are repeatable and answerable, and that answers are
 * tallied by kind. The set tests run once per pairing of map type and move rule: each draws
 * questions with DrawSet, then rebuilds a distance field from the question's own map to judge what
 * was asked. One test also has CGridMap number the same map, so two computations must agree. The
 * remaining tests need no map: they cover the kind names and the score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/exercise_score.h"
#include "exercise/exercise_set.h"
#include "map/map.h"
#include "map/map_drawing.h"
#include "search/distance_field.h"

namespace {

bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

// Order counts: the same questions in another order compare as different. Maps are compared by
// their cells.
bool SameQuestions(const std::vector<ExerciseQuestion>& a, const std::vector<ExerciseQuestion>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Comparing the sizes of the asked cells here lets the loop below index both lists with
        // one j.
        if (a[i].kind != b[i].kind || a[i].map.cells != b[i].map.cells ||
            a[i].shownWaves != b[i].shownWaves || a[i].cells.size() != b[i].cells.size()) {
            return false;
        }
        for (size_t j = 0; j < a[i].cells.size(); ++j) {
            if (!(a[i].cells[j] == b[i].cells[j])) {
                return false;
            }
        }
    }
    return true;
}

struct SetCase {
    // Becomes the end of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    bool maze;
    MoveRule rule;
};

class SetOfExercises : public testing::TestWithParam<SetCase> {
protected:
    ExerciseSet Set(std::uint32_t seed) const {
        ExerciseSet set;
        set.seed = seed;
        set.maze = GetParam().maze;
        set.rule = GetParam().rule;
        // Twelve questions take the four kinds round three times.
        set.count = 12;
        return set;
    }
};

TEST_P(SetOfExercises, OneSeedGivesOneSetAndAnotherSeedAnother) {
    // Two separate draws, so state carried over from the first would show up as a difference.
    EXPECT_TRUE(SameQuestions(DrawSet(Set(7)), DrawSet(Set(7))));
    EXPECT_FALSE(SameQuestions(DrawSet(Set(7)), DrawSet(Set(8))));
}

TEST_P(SetOfExercises, EveryQuestionAsksWhatItsMapsWavesCanAnswer) {
    const std::vector<ExerciseQuestion> questions = DrawSet(Set(2027));
    ASSERT_EQ(questions.size(), 12u);
    for (size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "question " << i);
        const ExerciseQuestion& q = questions[i];
        // Kinds come in turn: question 5 has kind 5 % 4 = 1.
        EXPECT_EQ(q.kind, EXERCISE_KINDS[i % 4]);
        const DistanceField field(SearchGrid{q.map.cells.data(), q.map.cols, q.map.rows, q.map.end,
                                             q.map.start, GetParam().rule});
        // The search runs from the end point, so the number at the start point is the path's
        // length.
        const int length = field.At(q.map.start);
        EXPECT_GE(length, 1);
        EXPECT_LE(length, MAX_WAVE);
        if (q.kind == ExerciseKind::NextWave) {
            EXPECT_GE(q.shownWaves, 0);
            // At least one wave is left to ask for: with a length of 6, 0 to 5 are shown.
            EXPECT_LT(q.shownWaves, length);
        }
        if (q.kind == ExerciseKind::NumberCell) {
            ASSERT_EQ(q.cells.size(), 1u);
            EXPECT_GE(field.At(q.cells[0]), 1);
            EXPECT_LT(field.At(q.cells[0]), length);
        }
    }
}

// Several cells to a question: all different, and each numbered by the map's run with the
// distance the question grades against.
TEST_P(SetOfExercises, CellsAskedAreApartAndTheRunNumbersThem) {
    ExerciseSet set = Set(31);
    // With a single kind listed, the loop can check cells without looking at q.kind.
    set.kinds = {ExerciseKind::NumberCell};
    set.cellsAsked = 5;
    for (const ExerciseQuestion& q : DrawSet(set)) {
        const DistanceField field(SearchGrid{q.map.cells.data(), q.map.cols, q.map.rows, q.map.end,
                                             q.map.start, GetParam().rule});
        CGridMap run;
        run.PutDrawing(GeneratedDrawing(q.map, 8, 8, 1, 1));
        // The rule has to be set before FindPath, or the run could number cells by other moves
        // than the field.
        run.m_moveRule = GetParam().rule;
        run.FindPath();
        // Five, or as many as the waves before the start point's number.
        const int length = field.At(q.map.start);
        int near = 0;
        for (int i = 0; i < q.map.cols * q.map.rows; ++i) {
            // Each comparison adds 0 or 1. If 3 cells qualify, 3 are asked; if 9 do, 5 are.
            near += field.At(i) >= 1 && field.At(i) < length;
        }
        ASSERT_EQ(q.cells.size(), size_t(std::min(near, 5)));
        for (size_t i = 0; i < q.cells.size(); ++i) {
            const POINT c = q.cells[i];
            // Cells lie row by row: with 10 columns, x 3 and y 2 give index 23.
            EXPECT_EQ(run.m_pCells[c.y * q.map.cols + c.x], field.At(c)) << c.x << "," << c.y;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(q.cells[j] == c) << c.x << "," << c.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SetOfExercises,
                         testing::Values(SetCase{"MazeEight", true, MoveRule::Eight},
                                         SetCase{"MazeFour", true, MoveRule::Four},
                                         SetCase{"WallsStrict", false, MoveRule::EightStrict},
                                         SetCase{"WallsFour", false, MoveRule::Four}),
                         [](const testing::TestParamInfo<SetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExerciseSet, KindNamesReadBack) {
    for (const ExerciseKind kind : EXERCISE_KINDS) {
        EXPECT_EQ(ParseExerciseKind(ExerciseKindName(kind)), kind);
    }
    EXPECT_FALSE(ParseExerciseKind("wave").has_value());
}

TEST(ExerciseScore, CountsEachKindAndTheMissShownMost) {
    ExerciseScore score;
    Misses diagonal;
    diagonal.Add(Miss::DiagonalNeighbours);
    // A copy, so adding LastWave leaves diagonal with its one miss.
    Misses both = diagonal;
    both.Add(Miss::LastWave);
    score.Record(ExerciseKind::NextWave, false, diagonal);
    score.Record(ExerciseKind::NextWave, false, both);
    score.Record(ExerciseKind::NextWave, true, {});
    score.Record(ExerciseKind::NumberCell, true, {});
    const KindScore& waves = score.Of(ExerciseKind::NextWave);
    EXPECT_EQ(waves.answers, 3);
    EXPECT_EQ(waves.right, 1);
    EXPECT_EQ(waves.misses[size_t(Miss::DiagonalNeighbours)], 2);
    EXPECT_EQ(waves.misses[size_t(Miss::LastWave)], 1);
    EXPECT_EQ(score.MostMissed(ExerciseKind::NextWave), Miss::DiagonalNeighbours);
    // A kind with only right answers has no miss to name.
    EXPECT_FALSE(score.MostMissed(ExerciseKind::NumberCell).has_value());
    EXPECT_EQ(score.Answers(), 4);
    EXPECT_EQ(score.Right(), 2);
}

}  // namespace
