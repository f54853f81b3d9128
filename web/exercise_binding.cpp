// The page's binding of the exercises: WebExercise as a JavaScript class, beside WebMap's (a
// block of bindings of its own), and the bounds and defaults of a set the page offers. A line of
// what the panel says comes as {id, count, numbers, kind}: its text's identifier in the string
// table, the count its plural form follows (-1 for none), the numbers it shows from %1 on and,
// for a summary line, the name of the kind it names.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise_set.h"
#include "web/binding_arrays.h"
#include "web/web_exercise.h"

namespace {

using emscripten::val;

val Names(const std::vector<ExerciseKind>& kinds) {
    val names = val::array();
    for (const ExerciseKind kind : kinds) {
        names.call<void>("push", std::string(ExerciseKindName(kind)));
    }
    return names;
}

// The kinds' names in their order, as links and the results file name them.
val ExerciseKindNames() {
    return Names({std::begin(EXERCISE_KINDS), std::end(EXERCISE_KINDS)});
}

val ExerciseSetBounds() {
    val bounds = val::object();
    bounds.set("minSide", EXERCISE_MIN_SIDE);
    bounds.set("maxSide", EXERCISE_MAX_SIDE);
    bounds.set("maxCount", EXERCISE_MAX_COUNT);
    bounds.set("maxDensity", MAX_WALL_DENSITY);
    bounds.set("maxSeed", double(SEED_COUNT - 1));
    return bounds;
}

// A set as the page holds one: {seed, maze, density, cols, rows, kinds, count}, its rule of
// moves the map's.
val DefaultExerciseSet() {
    const ExerciseSet set;
    val fields = val::object();
    fields.set("seed", double(set.seed));
    fields.set("maze", set.maze);
    fields.set("density", set.density);
    fields.set("cols", set.cols);
    fields.set("rows", set.rows);
    fields.set("kinds", Names(set.kinds));
    fields.set("count", set.count);
    return fields;
}

// The set the page asks for under the rule of moves by its name; none for a kind or a rule the
// core does not know.
std::optional<ExerciseSet> SetOf(const val& fields, const std::string& moves) {
    ExerciseSet set;
    const double seed = fields["seed"].as<double>();
    const std::optional<MoveRule> rule = ParseMoveRule(moves);
    if (!rule || !(seed >= 0 && seed < double(SEED_COUNT))) {
        return std::nullopt;
    }
    set.seed = std::uint32_t(seed);
    set.maze = fields["maze"].as<bool>();
    set.density = fields["density"].as<int>();
    set.cols = fields["cols"].as<int>();
    set.rows = fields["rows"].as<int>();
    set.rule = *rule;
    set.count = fields["count"].as<int>();
    set.kinds.clear();
    for (const std::string& name : emscripten::vecFromJSArray<std::string>(fields["kinds"])) {
        const std::optional<ExerciseKind> kind = ParseExerciseKind(name);
        if (!kind) {
            return std::nullopt;
        }
        set.kinds.push_back(*kind);
    }
    return set;
}

bool StartSet(WebExercise& exercise, const val& fields, const std::string& moves, double now) {
    const std::optional<ExerciseSet> set = SetOf(fields, moves);
    return set && exercise.StartSet(*set, now);
}

val Lines(const std::vector<ExerciseLine>& lines) {
    val list = val::array();
    for (const ExerciseLine& line : lines) {
        val item = val::object();
        item.set("id", WebExercise::TextId(line.text));
        item.set("count", double(line.count));
        item.set("numbers", CopyOut(line.numbers));
        item.set("kind", std::string(ExerciseKindName(line.kind)));
        list.call<void>("push", item);
    }
    return list;
}

val ShownQuestionLines(const WebExercise& exercise) {
    return Lines(exercise.QuestionLines());
}
val ShownVerdictLines(const WebExercise& exercise) {
    return Lines(exercise.VerdictLines());
}
val ShownScoreLines(const WebExercise& exercise) {
    return Lines(exercise.ScoreLines());
}
val ShownSummaryLines(const WebExercise& exercise) {
    return Lines(exercise.SummaryLines());
}
val Picture(const WebExercise& exercise, int left, int top, int right, int bottom) {
    return CopyOut(exercise.Picture(RECT{left, top, right, bottom}));
}
// The question shown (0 first), and how many answers were given: the page clears its field for
// a new question and saves results once there are some.
int QuestionIndex(const WebExercise& exercise) {
    return exercise.Active() ? exercise.Session().QuestionIndex() : -1;
}
int Answered(const WebExercise& exercise) {
    return exercise.Active() ? int(exercise.Session().Answers().size()) : 0;
}
val NewsLines(WebExercise& exercise) {
    return Lines(exercise.NewsLines());
}
// Points travel as two integers, x then y, as WebMap's binding gives the map cursor's.
val ExerciseCursorCell(const WebExercise& exercise) {
    const POINT cell = exercise.CursorCell();
    return CopyOut(std::vector<int>{int(cell.x), int(cell.y)});
}
val ExerciseCursorOutline(const WebExercise& exercise) {
    return CopyOut(exercise.CursorOutlineMarks());
}
val ExerciseScrollForCursor(const WebExercise& exercise, int left, int top, int right, int bottom) {
    const POINT to = exercise.ScrollForCursor(RECT{left, top, right, bottom});
    return CopyOut(std::vector<int>{int(to.x), int(to.y)});
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvel_exercise) {
    emscripten::function("exerciseKindNames", &ExerciseKindNames);
    emscripten::function("exerciseSetBounds", &ExerciseSetBounds);
    emscripten::function("defaultExerciseSet", &DefaultExerciseSet);
    emscripten::class_<WebExercise>("WebExercise")
        .constructor<const WebMap&>()
        .function("offered", &WebExercise::Offered)
        .function("startOnMap", &WebExercise::StartOnMap)
        .function("startSet", &StartSet)
        .function("end", &WebExercise::End)
        .function("active", &WebExercise::Active)
        .function("state", &WebExercise::State)
        .function("kind", &WebExercise::Kind)
        .function("questionIndex", &QuestionIndex)
        .function("answered", &Answered)
        .function("questionLines", &ShownQuestionLines)
        .function("verdictLines", &ShownVerdictLines)
        .function("scoreLines", &ShownScoreLines)
        .function("summaryLines", &ShownSummaryLines)
        .function("viewWidth", &WebExercise::ViewWidth)
        .function("viewHeight", &WebExercise::ViewHeight)
        .function("picture", &Picture)
        .function("press", &WebExercise::Press)
        .function("move", &WebExercise::Move)
        .function("release", &WebExercise::Release)
        .function("moveCursor", &WebExercise::MoveCursor)
        .function("cursorShown", &WebExercise::CursorShown)
        .function("cursorCell", &ExerciseCursorCell)
        .function("cursorEnter", &WebExercise::CursorEnter)
        .function("cursorOutline", &ExerciseCursorOutline)
        .function("scrollForCursor", &ExerciseScrollForCursor)
        .function("cursorCellKind", &WebExercise::CursorCellKind)
        .function("cursorCellWave", &WebExercise::CursorCellWave)
        .function("newsLines", &NewsLines)
        .function("checkMarks", &WebExercise::CheckMarks)
        .function("answerNumber", &WebExercise::AnswerNumber)
        .function("answerLength", &WebExercise::AnswerLength)
        .function("next", &WebExercise::Next)
        .function("resultsJson", &WebExercise::ResultsJson);
}
