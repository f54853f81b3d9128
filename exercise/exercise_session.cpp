/*
 * Runs the questions as a small state machine. The constructors fill the maps and questions and
 * call Begin, which sets up one question; the answer methods act while the state is Asking, grade
 * against the distance field and store the result through Record; Next leaves Shown for the
 * following question. Maps and questions stay fixed after construction, so a question refers to
 * its map by index. What the map shows is worked out from the state and the distances.
 */
#include "exercise/exercise_session.h"

#include <algorithm>

#include "map/map_drawing.h"
#include "map/seeded_random.h"

namespace {

// The farthest wave that the next wave's questions on a map ask about: the one that reaches the
// start point, or without a route the last one; never beyond the waves a cell's code can hold.
int LastAskedWave(const DistanceField& field, int cells) {
    // The grid's target is the start point. Reached at 12, it gives 12; unreached, with the
    // farthest cell at 7, it gives 7.
    int last = field.At(field.Grid().target);
    if (last < 0) {
        for (int i = 0; i < cells; ++i) {
            last = std::max(last, field.At(i));
        }
    }
    return std::min(last, int(MAX_WAVE));
}

bool SameCell(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

GeneratedMap QuestionMapOf(const CGridMap& map) {
    MapDrawing drawing = TakeDrawing(map);
    GeneratedMap question;
    question.cols = drawing.geometry.cols;
    question.rows = drawing.geometry.rows;
    question.cells = std::move(drawing.cells);
    question.end = drawing.end;
    question.start = drawing.start;
    return question;
}

ExerciseSession::ExerciseSession(const ExerciseSet& set) : m_set(set), m_rule(set.rule) {
    for (ExerciseQuestion& question : DrawSet(set)) {
        // A question that numbers several cells asks them one after another on its map.
        const int map = int(m_maps.size());
        // The index was taken before the map is moved into m_maps below, so it is the one the map
        // will get. Three cells make three questions sharing it; no cells make one question.
        if (question.cells.empty()) {
            m_questions.push_back(AskedQuestion{question.kind, map, question.shownWaves, POINT{}});
        }
        for (const POINT cell : question.cells) {
            m_questions.push_back(AskedQuestion{question.kind, map, question.shownWaves, cell});
        }
        m_maps.push_back(std::move(question.map));
    }
    Begin();
}

ExerciseSession::ExerciseSession(ExerciseKind kind, GeneratedMap map, MoveRule rule,
                                 std::uint32_t seed)
    : m_rule(rule) {
    m_maps.push_back(std::move(map));
    // Read from m_maps, as the parameter has been moved from.
    const GeneratedMap& shown = m_maps.front();
    const DistanceField field(GridOf(shown));
    const int last = LastAskedWave(field, shown.cols * shown.rows);
    switch (kind) {
        case ExerciseKind::NextWave:
            // k waves are shown and wave k + 1 is asked for, so a last wave of 3 gives k = 0, 1
            // and 2.
            for (int k = 0; k < last; ++k) {
                m_questions.push_back(AskedQuestion{kind, 0, k, {}});
            }
            break;
        case ExerciseKind::NumberCell: {
            std::vector<int> reached;
            for (int k = 1; k <= last; ++k) {
                for (const int cell : field.CellsAt(k)) {
                    reached.push_back(cell);
                }
            }
            CSeededRandom random(seed);
            // Draws are independent, so a cell can come up twice. The empty test keeps Below from
            // being called with 0.
            for (int i = 0; i < MAP_NUMBER_QUESTIONS && !reached.empty(); ++i) {
                const int cell = reached[random.Below(std::uint32_t(reached.size()))];
                m_questions.push_back(AskedQuestion{kind, 0, 0, field.Grid().Cell(cell)});
            }
            break;
        }
        case ExerciseKind::TraceBack:
            // There is no trace when the start point is unreached (-1), at distance 0, or beyond
            // MAX_WAVE.
            if (const int length = field.At(shown.start); length >= 1 && length <= MAX_WAVE) {
                m_questions.push_back(AskedQuestion{kind, 0, 0, {}});
            }
            break;
        case ExerciseKind::PathLength:
            m_questions.push_back(AskedQuestion{kind, 0, 0, {}});
            break;
    }
    Begin();
}

SearchGrid ExerciseSession::GridOf(const GeneratedMap& map) const {
    // The end point comes before the start point because the waves spread from the end. The grid
    // points into the map's own cells, so the map must outlive it.
    return SearchGrid{map.cells.data(), map.cols, map.rows, map.end, map.start, m_rule};
}

const ExerciseSession::AskedQuestion& ExerciseSession::Asked() const {
    // Once finished, m_nQuestion equals the count, and the clamp keeps the last question readable.
    // There must be at least one question.
    return m_questions[size_t(std::min(m_nQuestion, QuestionCount() - 1))];
}

const ExerciseAnswer* ExerciseSession::LastAnswer() const {
    return m_answers.empty() ? nullptr : &m_answers.back();
}

// The question at m_nQuestion, or the end when there is none.
void ExerciseSession::Begin() {
    m_marks.clear();
    m_trace.clear();
    m_nAttempts = 0;
    // m_field is left alone here: after the last question it still serves the map on view, and in
    // a session without questions it stays empty, which other methods test for.
    if (m_nQuestion >= QuestionCount()) {
        m_nQuestion = QuestionCount();
        m_state = ExerciseState::Finished;
        return;
    }
    m_state = ExerciseState::Asking;
    // Questions in a row on one map share its distances; the initial -1 forces the first
    // computation.
    if (Asked().map != m_nFieldMap) {
        m_nFieldMap = Asked().map;
        m_field.emplace(GridOf(Map()));
    }
    if (Kind() == ExerciseKind::TraceBack) {
        // ClickTrace grades from the last cell of the trace, so the trace must not be empty.
        m_trace.push_back(Map().start);
    }
}

void ExerciseSession::Record(ExerciseAnswer answer) {
    answer.question = m_nQuestion;
    answer.kind = Kind();
    ++m_nAttempts;
    m_score.Record(answer.kind, answer.right, answer.misses);
    m_answers.push_back(std::move(answer));
}

bool ExerciseSession::Asks(ExerciseKind kind) const {
    return m_state == ExerciseState::Asking && Kind() == kind;
}

bool ExerciseSession::ToggleMark(POINT cell) {
    if (!Asks(ExerciseKind::NextWave)) {
        return false;
    }
    const GeneratedMap& map = Map();
    if (cell.x < 1 || cell.y < 1 || cell.x >= map.cols - 1 || cell.y >= map.rows - 1) {
        return false;
    }
    const int index = Field().Grid().Index(cell);
    const BYTE code = map.cells[size_t(index)];
    const int distance = Field().At(index);
    // The start point can be marked, and so can a free cell no wave reaches (-1). With 4 waves
    // shown, distance 4 is refused and 5 accepted.
    if ((code != CELL_FREE && code != CELL_START) || (distance >= 0 && distance <= WavesShown())) {
        return false;
    }
    // Keeps the indices sorted and without duplicates, which IsMarked's binary search relies on.
    const auto at = std::lower_bound(m_marks.begin(), m_marks.end(), index);
    if (at != m_marks.end() && *at == index) {
        m_marks.erase(at);
    } else {
        m_marks.insert(at, index);
    }
    return true;
}

bool ExerciseSession::IsMarked(POINT cell) const {
    return m_field &&
           std::binary_search(m_marks.begin(), m_marks.end(), Field().Grid().Index(cell));
}

void ExerciseSession::CheckMarks() {
    if (!Asks(ExerciseKind::NextWave)) {
        return;
    }
    ExerciseAnswer answer;
    answer.marked = m_marks;
    answer.wave = GradeNextWave(Field(), AskedWaves(), m_marks);
    answer.right = answer.wave.IsRight();
    answer.misses = answer.wave.misses;
    answer.given = int(m_marks.size());
    answer.truth = AskedWaves() + 1;
    Record(std::move(answer));
    m_state = ExerciseState::Shown;
}

void ExerciseSession::AnswerNumber(int number) {
    if (!Asks(ExerciseKind::NumberCell)) {
        return;
    }
    const NumberGrade grade = GradeNumber(Field(), AskedCell(), number);
    ExerciseAnswer answer;
    answer.right = grade.right;
    answer.misses = grade.misses;
    answer.cell = AskedCell();
    answer.given = number;
    answer.truth = grade.truth;
    Record(std::move(answer));
    // Unlike a trace step, a wrong number is not asked again: the state moves to Shown either way.
    m_state = ExerciseState::Shown;
}

void ExerciseSession::ClickTrace(POINT cell) {
    const GeneratedMap& map = Map();
    if (!Asks(ExerciseKind::TraceBack) || cell.x < 0 || cell.y < 0 || cell.x >= map.cols ||
        cell.y >= map.rows) {
        return;
    }
    ExerciseAnswer answer;
    answer.trace = GradeTraceStep(Field(), m_trace.back(), cell);
    answer.right = answer.trace.verdict == TraceVerdict::Right;
    answer.misses = answer.trace.misses;
    answer.cell = cell;
    answer.given = answer.trace.wave;
    answer.truth = answer.trace.needed;
    const bool right = answer.right;
    Record(std::move(answer));
    // A wrong step has been scored, but the trace and the state stay as they were, so the same
    // step can be tried again.
    if (!right) {
        return;
    }
    m_trace.push_back(cell);
    if (SameCell(cell, map.end)) {
        m_state = ExerciseState::Shown;
    }
}

void ExerciseSession::AnswerLength(std::optional<int> steps) {
    if (!Asks(ExerciseKind::PathLength)) {
        return;
    }
    const LengthGrade grade = GradeLength(Field(), steps);
    ExerciseAnswer answer;
    answer.right = grade.right;
    answer.given = steps.value_or(-1);
    answer.truth = grade.truth.value_or(-1);
    Record(std::move(answer));
    m_state = ExerciseState::Shown;
}

void ExerciseSession::Next() {
    // Ignoring the call while a question is asked keeps it from being skipped.
    if (m_state != ExerciseState::Shown) {
        return;
    }
    ++m_nQuestion;
    Begin();
}

int ExerciseSession::WavesShown() const {
    if (!m_field) {
        return 0;
    }
    // Finished counts as shown too, so the last question keeps its answer on view.
    const bool shown = m_state != ExerciseState::Asking;
    const int all = LastAskedWave(Field(), Map().cols * Map().rows);
    switch (Kind()) {
        case ExerciseKind::NextWave:
            return AskedWaves() + (shown ? 1 : 0);
        case ExerciseKind::NumberCell:
        case ExerciseKind::TraceBack:
            return all;
        case ExerciseKind::PathLength:
            return shown ? all : 0;
    }
    return 0;
}

std::vector<BYTE> ExerciseSession::ShownCells() const {
    if (!m_field) {
        return {};
    }
    std::vector<BYTE> cells(Map().cells.size());
    // Worked out once for the loop, as without a route WavesShown scans the whole map.
    const int waves = WavesShown();
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = ShownCodeOf(i, waves);
    }
    return cells;
}

BYTE ExerciseSession::ShownCode(POINT cell) const {
    return m_field ? ShownCodeOf(size_t(Field().Grid().Index(cell)), WavesShown()) : CELL_FREE;
}

BYTE ExerciseSession::ShownCodeOf(size_t i, int waves) const {
    const BYTE code = Map().cells[i];
    const int distance = Field().At(int(i));
    // Walls and both points keep their codes. With 5 waves shown, a free cell at distance 5 gets
    // 5; one at 6 or unreached stays CELL_FREE.
    return code == CELL_FREE && distance >= 1 && distance <= waves ? BYTE(distance) : code;
}
