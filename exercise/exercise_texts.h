// What the faces say of an exercise session: the question shown, the verdict on the last answer,
// the attempts and the score, and the summary at the end, each as a text of the string table
// (res/strings.cpp, whose identifiers of these texts follow ExerciseText's order from
// IDS_EXERCISE_TEXTS) with the numbers it shows. The window and the page word them each through
// their own lookup of the same translations, so that they say the same.
#pragma once

#include <vector>

#include "exercise/exercise_session.h"

enum class ExerciseText : BYTE {
    QuestionNextWave,  // %1 the wave asked
    QuestionNumber,    // %1, %2 the cell
    QuestionTrace,     // %1 the step, %2 the path's steps
    QuestionLength,
    WaveRight,          // %1 the wave
    WaveWrong,          // %1 the wave, %2 right, %3 missed, %4 wrong
    NumberRight,        // %1 the wave
    NumberWrong,        // %1 the true wave
    TraceWrongWave,     // %1 the cell's wave, %2 the one needed
    TraceNotNeighbour,  //
    TraceCornerClosed,  //
    TraceWall,          //
    TraceDone,          // %1 the path's steps
    LengthRight,        // %1 the steps
    LengthRightNoPath,  //
    LengthWrong,        // %1 the true steps
    LengthWrongNoPath,  //
    QuestionOf,         // %1 the question, %2 the questions
    Attempts,           // %1 the answers to the question shown
    Score,              // %1 right, %2 answers
    SummaryKind,        // %1 the kind's name (the face's), %2 right, %3 answers
    MissDiagonal,       // %1 the answers that showed it, %n the kind's answers
    MissBehindCorner,   // the same
    MissLastWave,       // the same
    MissOffByOne,       // the same
    SummaryTotal,       // %1 right, %2 answers
    NoQuestion,         // the map shown has nothing to ask of the kind
};
inline constexpr int EXERCISE_TEXT_COUNT = int(ExerciseText::NoQuestion) + 1;

// One text with what it shows: its numbers for %1, %2 ... in order, and the count its plural
// form follows (%n), -1 for a text without one. A summary line of a kind leaves the kind's
// name, %1, to the face: kind is the kind it names.
struct ExerciseLine {
    ExerciseText text;
    std::vector<int> numbers;
    long count = -1;
    ExerciseKind kind = ExerciseKind::NextWave;
};

// The question shown: "question 3 of 8" first for a set, then what it asks; NoQuestion when the
// session has none.
std::vector<ExerciseLine> QuestionLines(const ExerciseSession& session);
// The verdict on the last answer to the question shown; none before it was answered.
std::vector<ExerciseLine> VerdictLines(const ExerciseSession& session);
// The attempts at the question shown and the score so far.
std::vector<ExerciseLine> ScoreLines(const ExerciseSession& session);
// The summary: each kind answered with its score and the misses it showed, in the fixed list's
// order, then the total.
std::vector<ExerciseLine> SummaryLines(const ExerciseScore& score);

// What a face last told a screen reader of the session: the answers graded then and the question
// shown (QuestionCount() once finished); none before the first news.
struct ExerciseTold {
    size_t nAnswers = 0;
    int nQuestion = -1;
};
// The news of the session since told, which it then records: the verdict on an answer graded
// since, then the question shown if it is a new one, or the summary once the session finished.
// None when neither changed (a mark put or taken away).
std::vector<ExerciseLine> ExerciseNews(const ExerciseSession& session, ExerciseTold& told);
