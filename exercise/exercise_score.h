// ExerciseScore: the learner's answers to a set, kind by kind: how many, how many right, and how
// often each of the misses showed, for the summary at the end ("diagonal neighbours missed in
// 4 of 6 answers").
#pragma once

#include <array>

#include "exercise/exercise_grader.h"
#include "exercise/exercise_set.h"

struct KindScore {
    int answers = 0;
    int right = 0;
    std::array<int, MISS_KINDS> misses{};  // answers that showed each miss
};

class ExerciseScore {
public:
    void Record(ExerciseKind kind, bool right, Misses misses);
    const KindScore& Of(ExerciseKind kind) const { return m_kinds[size_t(kind)]; }
    int Answers() const;
    int Right() const;
    // The miss shown in most answers of the kind, when any was.
    std::optional<Miss> MostMissed(ExerciseKind kind) const;

private:
    std::array<KindScore, 4> m_kinds{};
};
