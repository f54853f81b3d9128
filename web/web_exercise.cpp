/*
 * Runs one exercise at a time for the page: a start checks its input, builds a session and records
 * the map's geometry and cursor, and later presses, keys and answers are handed to that session.
 * Drawing, hit testing and the cursor's outline share one pitch and the map's current view, so the
 * cell drawn at a pixel is the cell a press there finds. ViewWidth() being 0 doubles as the test
 * for no session or no question, and it must come before Pitch(), which reads the session. A drag
 * needs Press() before Move(), as the press records the drag's first cell.
 */
#include "web/web_exercise.h"

#include <algorithm>
#include <iterator>

#include "exercise/exercise_results.h"
#include "map/cell_cursor.h"
#include "map/cursor_outline.h"
#include "map/map_generator.h"
#include "web/page_marks.h"
#include "web/rgba_pixels.h"

namespace {

// The string table's identifiers of the exercise's texts, in ExerciseText's order.
constexpr const char* TEXT_IDS[] = {
    "IDS_EXERCISE_QUESTION_NEXT_WAVE",
    "IDS_EXERCISE_QUESTION_NUMBER",
    "IDS_EXERCISE_QUESTION_TRACE",
    "IDS_EXERCISE_QUESTION_LENGTH",
    "IDS_EXERCISE_WAVE_RIGHT",
    "IDS_EXERCISE_WAVE_WRONG",
    "IDS_EXERCISE_NUMBER_RIGHT",
    "IDS_EXERCISE_NUMBER_WRONG",
    "IDS_EXERCISE_TRACE_WRONG_WAVE",
    "IDS_EXERCISE_TRACE_NOT_NEIGHBOUR",
    "IDS_EXERCISE_TRACE_CORNER_CLOSED",
    "IDS_EXERCISE_TRACE_WALL",
    "IDS_EXERCISE_TRACE_DONE",
    "IDS_EXERCISE_LENGTH_RIGHT",
    "IDS_EXERCISE_LENGTH_RIGHT_NO_PATH",
    "IDS_EXERCISE_LENGTH_WRONG",
    "IDS_EXERCISE_LENGTH_WRONG_NO_PATH",
    "IDS_EXERCISE_QUESTION_OF",
    "IDS_EXERCISE_ATTEMPTS",
    "IDS_EXERCISE_SCORE",
    "IDS_EXERCISE_SUMMARY_KIND",
    "IDS_EXERCISE_MISS_DIAGONAL",
    "IDS_EXERCISE_MISS_BEHIND_CORNER",
    "IDS_EXERCISE_MISS_LAST_WAVE",
    "IDS_EXERCISE_MISS_OFF_BY_ONE",
    "IDS_EXERCISE_SUMMARY_TOTAL",
    "IDS_EXERCISE_NO_QUESTION",
};
// A text added to ExerciseText without its identifier stops the build here. Two identifiers in the
// wrong order still pass, and TextId() would then name the wrong text.
static_assert(std::size(TEXT_IDS) == EXERCISE_TEXT_COUNT,
              "every text of the exercise has its identifier");

// Both ends belong to the range, so a wall density of 0 passes in StartSet() while a count of 0
// does not.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

WebExercise::WebExercise(const WebMap& map) : m_map(map) {}

// Reads the algorithm at the moment of the call. Changing it later does not end a session already
// started.
bool WebExercise::Offered() const {
    return AsksAboutWaves(m_map.Grid().m_algorithm);
}

bool WebExercise::StartOnMap(const std::string& kind, double now) {
    const std::optional<ExerciseKind> asked = ParseExerciseKind(kind);
    if (!asked || !Offered()) {
        return false;
    }
    return Start(std::make_unique<ExerciseSession>(*asked, QuestionMapOf(m_map.Grid()),
                                                   m_map.Grid().m_moveRule, NewSeed()),
                 now);
}

bool WebExercise::StartSet(const ExerciseSet& set, double now) {
    const bool offered = set.seed < SEED_COUNT &&
                         InRange(set.cols, EXERCISE_MIN_SIDE, EXERCISE_MAX_SIDE) &&
                         InRange(set.rows, EXERCISE_MIN_SIDE, EXERCISE_MAX_SIDE) &&
                         InRange(set.density, 0, MAX_WALL_DENSITY) &&
                         InRange(set.count, 1, EXERCISE_MAX_COUNT) && !set.kinds.empty();
    // The session is built only after the checks pass, so a refused set never reaches its
    // constructor and the running session stays.
    return offered && Start(std::make_unique<ExerciseSession>(set), now);
}

// Replaces any session under way and resets what belonged to it: the drag, the news already told
// and the cursor.
bool WebExercise::Start(std::unique_ptr<ExerciseSession> session, double now) {
    m_session = std::move(session);
    // The geometry is recorded once, so later edits of the page's map do not change the size of
    // the question's cells. The view's scale is read anew at each use.
    m_geometry = TakeDrawing(m_map.Grid()).geometry;
    // The fraction of a second is dropped: 1000.9 is kept as 1000.
    m_nStarted = std::int64_t(now);
    m_bDragging = false;
    m_told = ExerciseTold{};
    m_bCursorShown = m_map.CursorShown();
    // The session's map is read only when there is a question; otherwise the cursor keeps its old
    // cell.
    if (m_session->QuestionCount() > 0) {
        const GeneratedMap& map = m_session->Map();
        m_cursor = KeptInside(m_map.CursorCell(), map.cols, map.rows);
    }
    return true;
}

std::string WebExercise::State() const {
    if (!Active()) {
        return "";
    }
    switch (m_session->State()) {
        case ExerciseState::Asking:
            return "asking";
        case ExerciseState::Shown:
            return "shown";
        case ExerciseState::Finished:
            break;
    }
    return "finished";
}

std::string WebExercise::Kind() const {
    if (!Active() || m_session->QuestionCount() == 0) {
        return "";
    }
    return std::string(ExerciseKindName(m_session->Kind()));
}

std::vector<ExerciseLine> WebExercise::QuestionLines() const {
    // The leading :: picks the free function. Without it the name would find this method, which
    // takes no session.
    return Active() ? ::QuestionLines(*m_session) : std::vector<ExerciseLine>{};
}

std::vector<ExerciseLine> WebExercise::VerdictLines() const {
    return Active() ? ::VerdictLines(*m_session) : std::vector<ExerciseLine>{};
}

std::vector<ExerciseLine> WebExercise::ScoreLines() const {
    return Active() ? ::ScoreLines(*m_session) : std::vector<ExerciseLine>{};
}

std::vector<ExerciseLine> WebExercise::SummaryLines() const {
    return Active() ? ::SummaryLines(m_session->Score()) : std::vector<ExerciseLine>{};
}

std::string WebExercise::TextId(ExerciseText text) {
    return TEXT_IDS[size_t(text)];
}

// The question's map at the pitch the page's map would take for it, as the window shows it.
ExercisePitch WebExercise::Pitch() const {
    // The caller must have made sure that there is a session with a question.
    const GeneratedMap& map = m_session->Map();
    const MapGeometry g = GeneratedGeometry(map.cols, map.rows, m_geometry);
    return ExercisePitch{g.cellWidth, g.cellHeight, g.borderX, g.borderY};
}

int WebExercise::ViewWidth() const {
    if (!Active() || m_session->QuestionCount() == 0) {
        return 0;
    }
    // 10 columns of 16 pixels at scale 2 make 320.
    return m_session->Map().cols * Pitch().cellWidth * m_map.View().scale;
}

int WebExercise::ViewHeight() const {
    if (!Active() || m_session->QuestionCount() == 0) {
        return 0;
    }
    return m_session->Map().rows * Pitch().cellHeight * m_map.View().scale;
}

std::vector<BYTE> WebExercise::Picture(const RECT& area) const {
    if (ViewWidth() == 0) {
        return {};
    }
    return ToRgba(ComposeExerciseView(*m_session, Pitch(), m_map.View(), area));
}

bool WebExercise::CellAt(int x, int y, POINT& cell) const {
    // Negative positions are refused before the division, which rounds toward zero and would put
    // -1 in the first cell. With no question the size is 0, so every position fails here and
    // Pitch() is not reached.
    if (x < 0 || y < 0 || x >= ViewWidth() || y >= ViewHeight()) {
        return false;
    }
    const ExercisePitch pitch = Pitch();
    const int scale = m_map.View().scale;
    // At scale 2 and a cell width of 16, x = 50 is bitmap pixel 25 and so column 1.
    cell = POINT{LONG(x / scale / pitch.cellWidth), LONG(y / scale / pitch.cellHeight)};
    return true;
}

bool WebExercise::Asks(ExerciseKind kind) const {
    return Active() && m_session->State() == ExerciseState::Asking && m_session->Kind() == kind;
}

bool WebExercise::Press(int x, int y) {
    POINT cell;
    if (!CellAt(x, y, cell)) {
        return false;
    }
    m_bDragging = true;
    // Remembering the pressed cell keeps small movements inside it from toggling its mark back.
    m_ptLast = cell;
    return PressCell(cell);
}

// Shared by the pointer and the Enter key. A trace click reports a change for any cell, a mark
// only what ToggleMark() reports.
bool WebExercise::PressCell(POINT cell) {
    if (Asks(ExerciseKind::TraceBack)) {
        m_session->ClickTrace(cell);
        return true;
    }
    return m_session->ToggleMark(cell);
}

bool WebExercise::Move(int x, int y) {
    POINT cell;
    // Only entering another cell counts. A drag from A to B and back to A toggles A a second time,
    // and cells jumped over between two calls are not toggled.
    if (!m_bDragging || !CellAt(x, y, cell) || (cell.x == m_ptLast.x && cell.y == m_ptLast.y)) {
        return false;
    }
    m_ptLast = cell;
    return m_session->ToggleMark(cell);
}

// The session takes only the answer its question asks for.
void WebExercise::CheckMarks() {
    if (Active()) {
        m_session->CheckMarks();
    }
}

void WebExercise::AnswerNumber(int number) {
    if (Active()) {
        m_session->AnswerNumber(number);
    }
}

void WebExercise::AnswerLength(int steps) {
    if (Active()) {
        // A guess of 0 stays a number; only values below 0 become "no path".
        m_session->AnswerLength(steps < 0 ? std::nullopt : std::optional<int>(steps));
    }
}

void WebExercise::Next() {
    // A question still being asked cannot be skipped by a second call.
    if (Active() && m_session->State() == ExerciseState::Shown) {
        m_session->Next();
    }
}

std::string WebExercise::ResultsJson(double now) const {
    if (!Active()) {
        return {};
    }
    return ExerciseResultsJson(*m_session, ExerciseTimes{m_nStarted, std::int64_t(now)});
}

void WebExercise::MoveCursor(int move, int sightHeight) {
    // The range is checked before the cast, so the page's number becomes a CursorMove only when it
    // lies between the two end values.
    if (ViewWidth() == 0 || move < int(CursorMove::Left) || move > int(CursorMove::PageDown)) {
        return;
    }
    if (!m_bCursorShown) {
        m_bCursorShown = true;
        return;
    }
    const GeneratedMap& map = m_session->Map();
    // A sight of 400 pixels over cells 16 high at scale 2 gives pages of 12 rows. A sight lower
    // than one row gives 0, raised to 1 so that a page key still has a row to move by.
    const int pageRows = std::max(1, sightHeight / (Pitch().cellHeight * m_map.View().scale));
    m_cursor = MovedCursor(m_cursor, CursorMove(move), map.cols, map.rows, pageRows);
}

bool WebExercise::CursorEnter() {
    return m_bCursorShown && ViewWidth() > 0 && PressCell(m_cursor);
}

std::vector<int> WebExercise::CursorOutlineMarks() const {
    if (!m_bCursorShown || ViewWidth() == 0) {
        return {};
    }
    return OutlineMarks(ExerciseGeometry(*m_session, Pitch()), m_map.View(), m_cursor);
}

POINT WebExercise::ScrollForCursor(const RECT& sight) const {
    if (ViewWidth() == 0) {
        // The sight's own corner means that nothing has to scroll.
        return POINT{sight.left, sight.top};
    }
    const CellLayout layout = ExerciseGeometry(*m_session, Pitch());
    return ScrollToShow(CursorOutlineBounds(layout, m_map.View(), m_cursor), sight,
                        SIZE{ViewWidth(), ViewHeight()});
}

std::string WebExercise::CursorCellKind() const {
    if (ViewWidth() == 0) {
        return "";
    }
    // The learner's mark wins over whatever code the cell shows.
    return m_session->IsMarked(m_cursor) ? "marked"
                                         : WebMap::CodeKind(m_session->ShownCode(m_cursor));
}

int WebExercise::CursorCellWave() const {
    if (ViewWidth() == 0) {
        return 0;
    }
    const BYTE code = m_session->ShownCode(m_cursor);
    return IsWaveCode(code) ? int(code) : 0;
}

std::vector<ExerciseLine> WebExercise::NewsLines() {
    // m_told lives between calls and is lent to ExerciseNews(), which judges by it what is new.
    return Active() ? ExerciseNews(*m_session, m_told) : std::vector<ExerciseLine>{};
}
