/*
 * Builds the results by joining strings, with small helpers that return JSON fragments.
 * ExerciseResultsJson puts the set first, then the answers in the order given, then the score and
 * the times. In lists the comma is written before an item, not after it, so no list ends in one.
 * The session is read as it stands, so results can also be taken before the last question is done.
 */
#include "exercise/exercise_results.h"

#include <ctime>
#include <span>

namespace {

// Indexed by the value of Miss, so the order must match the enum and a new miss needs its name
// here.
constexpr const char* MISS_NAMES[MISS_KINDS] = {"diagonal-neighbours", "behind-wall-corner",
                                                "last-wave", "off-by-one"};

// Escapes nothing: the text must hold no quote, backslash or control character.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Number(std::int64_t n) {
    return std::to_string(n);
}

std::string Cell(POINT cell) {
    return "[" + Number(cell.x) + ", " + Number(cell.y) + "]";
}

// Splits each index into column and row by the map's width: with 10 columns, 23 becomes [3, 2].
// The width must be that of the map the indices come from. No indices give [].
std::string Cells(std::span<const int> indices, int cols) {
    std::string list = "[";
    for (size_t i = 0; i < indices.size(); ++i) {
        list += (i > 0 ? ", " : "") + Cell(POINT{LONG(indices[i] % cols), LONG(indices[i] / cols)});
    }
    return list + "]";
}

std::string MissList(Misses misses) {
    std::string list = "[";
    for (int m = 0; m < MISS_KINDS; ++m) {
        if (misses.Has(Miss(m))) {
            list += (list.size() > 1 ? ", " : "") + Quoted(MISS_NAMES[m]);
        }
    }
    return list + "]";
}

// A number, or null for "no path".
std::string Steps(int steps) {
    // The session stores no path as -1; a length of 0 is still written as a number.
    return steps < 0 ? "null" : Number(steps);
}

std::string Time(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm utc{};
    // UTC whatever the local time zone, to match the Z in the format: 0 seconds gives
    // 1970-01-01T00:00:00Z.
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return Quoted(text);
}

// Inner lines are indented by four spaces and the closing brace by two because the object sits
// under the key "set". A maze is written without a density.
std::string SetJson(const ExerciseSession& session) {
    if (!session.Set()) {
        return "null";
    }
    const ExerciseSet& set = *session.Set();
    std::string kinds = "[";
    for (size_t i = 0; i < set.kinds.size(); ++i) {
        kinds += (i > 0 ? ", " : "") + Quoted(ExerciseKindName(set.kinds[i]));
    }
    kinds += "]";
    std::string json = "{\n    \"seed\": " + Number(set.seed) +
                       ",\n    \"map\": " + Quoted(set.maze ? "maze" : "random-walls") + ",\n";
    if (!set.maze) {
        json += "    \"density\": " + Number(set.density) + ",\n";
    }
    return json + "    \"cols\": " + Number(set.cols) + ",\n    \"rows\": " + Number(set.rows) +
           ",\n    \"moves\": " + Quoted(MoveRuleName(set.rule)) + ",\n    \"kinds\": " + kinds +
           ",\n    \"count\": " + Number(set.count) + "\n  }";
}

// The fields of an answer that tell what was asked and answered, by its kind.
std::string AnswerFields(const ExerciseAnswer& answer, int cols) {
    switch (answer.kind) {
        case ExerciseKind::NextWave:
            // Here truth is the number of the wave asked for, one more than the waves shown with
            // the question.
            return "\"wave\": " + Number(answer.truth) +
                   ", \"marked\": " + Cells(answer.marked, cols) +
                   ", \"missed\": " + Cells(answer.wave.missed, cols) +
                   ", \"wrong\": " + Cells(answer.wave.wrong, cols);
        case ExerciseKind::NumberCell:
            return "\"cell\": " + Cell(answer.cell) + ", \"given\": " + Number(answer.given) +
                   ", \"truth\": " + Number(answer.truth);
        case ExerciseKind::TraceBack:
            return "\"cell\": " + Cell(answer.cell) + ", \"wave\": " +
                   (answer.trace.wave < 0 ? std::string("null") : Number(answer.trace.wave)) +
                   ", \"needed\": " + Number(answer.trace.needed);
        case ExerciseKind::PathLength:
            return "\"given\": " + Steps(answer.given) + ", \"truth\": " + Steps(answer.truth);
    }
    return {};
}

}  // namespace

const char* VerdictName(const ExerciseAnswer& answer) {
    if (answer.kind == ExerciseKind::TraceBack) {
        switch (answer.trace.verdict) {
            case TraceVerdict::Right:
                return "right";
            case TraceVerdict::NotNeighbour:
                return "not-neighbour";
            case TraceVerdict::CornerClosed:
                return "corner-closed";
            case TraceVerdict::Wall:
                return "wall";
            case TraceVerdict::WrongWave:
                return "wrong-wave";
        }
    }
    return answer.right ? "right" : "wrong";
}

const char* MissName(Miss miss) {
    return MISS_NAMES[size_t(miss)];
}

std::string ExerciseResultsJson(const ExerciseSession& session, const ExerciseTimes& times) {
    std::string json = "{\n  \"set\": " + SetJson(session) + ",\n  \"answers\": [";
    const std::vector<ExerciseAnswer>& answers = session.Answers();
    for (size_t i = 0; i < answers.size(); ++i) {
        const ExerciseAnswer& answer = answers[i];
        // The std::string makes the plus join text, as two literals cannot be added. Question
        // numbers start at 1 here and repeat for a trace, which gives one answer per step tried;
        // the columns come from the question's own map.
        json += std::string(i > 0 ? "," : "") +
                "\n    {\"question\": " + Number(answer.question + 1) +
                ", \"kind\": " + Quoted(ExerciseKindName(answer.kind)) + ", " +
                AnswerFields(answer, session.MapOf(answer.question).cols) +
                ", \"verdict\": " + Quoted(VerdictName(answer)) +
                ", \"misses\": " + MissList(answer.misses) + "}";
    }
    // Without answers the bracket closes on the same line, giving [].
    json += answers.empty() ? "],\n" : "\n  ],\n";
    const ExerciseScore& score = session.Score();
    json += "  \"score\": {\"right\": " + Number(score.Right()) +
            ", \"answers\": " + Number(score.Answers()) + ", \"kinds\": {";
    bool first = true;
    for (const ExerciseKind kind : EXERCISE_KINDS) {
        const KindScore& of = score.Of(kind);
        // Kinds without an answer are left out rather than written as zeros, and so, below, are
        // misses with a count of 0.
        if (of.answers == 0) {
            continue;
        }
        json += std::string(first ? "" : ", ") + Quoted(ExerciseKindName(kind)) +
                ": {\"right\": " + Number(of.right) + ", \"answers\": " + Number(of.answers) +
                ", \"misses\": {";
        bool firstMiss = true;
        for (int m = 0; m < MISS_KINDS; ++m) {
            if (of.misses[size_t(m)] > 0) {
                json += std::string(firstMiss ? "" : ", ") + Quoted(MISS_NAMES[m]) + ": " +
                        Number(of.misses[size_t(m)]);
                firstMiss = false;
            }
        }
        json += "}}";
        first = false;
    }
    // A trace back can record several answers for one question, so the answers in the score may
    // outnumber the questions.
    json += "}},\n  \"questions\": " + Number(session.QuestionCount()) + ",\n  \"finished\": " +
            (session.State() == ExerciseState::Finished ? "true" : "false") +
            ",\n  \"started\": " + Time(times.started) + ",\n  \"ended\": " + Time(times.finished) +
            ",\n  \"seconds\": " + Number(times.finished - times.started) + "\n}\n";
    return json;
}
