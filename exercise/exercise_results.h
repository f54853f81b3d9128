// The learner's results as a small JSON file for the teacher: the set (null for exercises on
// the map shown, which has no seed to draw it again from), each answer with its verdict, the
// score kind by kind and the time. The fields are written down in the README's manual; one
// object, two-space indented, keys in a fixed order, cells as [x, y].
#pragma once

#include <cstdint>
#include <string>

#include "exercise/exercise_session.h"

// When the session began and when the results were taken, in seconds since 1970 (UTC).
struct ExerciseTimes {
    std::int64_t started = 0;
    std::int64_t finished = 0;
};

// The verdict's name in the results: "right", "wrong", and for a step of the trace back
// "not-neighbour", "corner-closed", "wall", "wrong-wave".
const char* VerdictName(const ExerciseAnswer& answer);
// The miss's name: "diagonal-neighbours", "behind-wall-corner", "last-wave", "off-by-one".
const char* MissName(Miss miss);

std::string ExerciseResultsJson(const ExerciseSession& session, const ExerciseTimes& times);
