/*
 * Keeps one tally per kind and sums the totals on demand, so they cannot drift from the counts
 * they come from.
 */
#include "exercise/exercise_score.h"

void ExerciseScore::Record(ExerciseKind kind, bool right, Misses misses) {
    KindScore& score = m_kinds[size_t(kind)];
    ++score.answers;
    score.right += right ? 1 : 0;
    for (int m = 0; m < MISS_KINDS; ++m) {
        // Counts an answer once per miss, however many cells showed it.
        score.misses[size_t(m)] += misses.Has(Miss(m)) ? 1 : 0;
    }
}

int ExerciseScore::Answers() const {
    int answers = 0;
    for (const KindScore& score : m_kinds) {
        answers += score.answers;
    }
    return answers;
}

int ExerciseScore::Right() const {
    int right = 0;
    for (const KindScore& score : m_kinds) {
        right += score.right;
    }
    return right;
}

std::optional<Miss> ExerciseScore::MostMissed(ExerciseKind kind) const {
    const KindScore& score = Of(kind);
    std::optional<Miss> most;
    for (int m = 0; m < MISS_KINDS; ++m) {
        // The strict comparison lets the earlier miss win a tie: counts 0, 2, 2, 1 give
        // BehindWallCorner.
        if (score.misses[size_t(m)] > 0 &&
            (!most || score.misses[size_t(m)] > score.misses[size_t(*most)])) {
            most = Miss(m);
        }
    }
    return most;
}
