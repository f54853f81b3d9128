#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/exercise_score.h"
#include "exercise/exercise_set.h"
#include "search/distance_field.h"

namespace {

bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

bool SameQuestions(const std::vector<ExerciseQuestion>& a, const std::vector<ExerciseQuestion>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].map.cells != b[i].map.cells ||
            a[i].shownWaves != b[i].shownWaves || !(a[i].cell == b[i].cell)) {
            return false;
        }
    }
    return true;
}

struct SetCase {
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
        set.count = 12;
        return set;
    }
};

TEST_P(SetOfExercises, OneSeedGivesOneSetAndAnotherSeedAnother) {
    EXPECT_TRUE(SameQuestions(DrawSet(Set(7)), DrawSet(Set(7))));
    EXPECT_FALSE(SameQuestions(DrawSet(Set(7)), DrawSet(Set(8))));
}

TEST_P(SetOfExercises, EveryQuestionAsksWhatItsMapsWavesCanAnswer) {
    const std::vector<ExerciseQuestion> questions = DrawSet(Set(2027));
    ASSERT_EQ(questions.size(), 12u);
    for (size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "question " << i);
        const ExerciseQuestion& q = questions[i];
        EXPECT_EQ(q.kind, EXERCISE_KINDS[i % 4]);
        const DistanceField field(SearchGrid{q.map.cells.data(), q.map.cols, q.map.rows, q.map.end,
                                             q.map.start, GetParam().rule});
        const int length = field.At(q.map.start);
        EXPECT_GE(length, 1);
        EXPECT_LE(length, MAX_WAVE);
        if (q.kind == ExerciseKind::NextWave) {
            EXPECT_GE(q.shownWaves, 0);
            EXPECT_LT(q.shownWaves, length);
        }
        if (q.kind == ExerciseKind::NumberCell) {
            EXPECT_GE(field.At(q.cell), 1);
            EXPECT_LE(field.At(q.cell), length);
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
    EXPECT_FALSE(score.MostMissed(ExerciseKind::NumberCell).has_value());
    EXPECT_EQ(score.Answers(), 4);
    EXPECT_EQ(score.Right(), 2);
}

}  // namespace
