// WebExercise: the page's exercise, over the core's session (exercise/exercise_session.h) as the
// window's view holds one: started on the map that WebMap shows or from a set, the learner's
// marks, clicks and numbers handed to the session, which grades them; what the panel says, as
// the string table's texts with their numbers (exercise/exercise_texts.h); the question's
// picture with its marks, composed by the core in the map's view (exercise/exercise_picture.h);
// and the results file the window saves (exercise/exercise_results.h). The page grades nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exercise/exercise_picture.h"
#include "exercise/exercise_session.h"
#include "exercise/exercise_texts.h"
#include "map/map_drawing.h"
#include "web/web_map.h"

class WebExercise {
public:
    // The exercises of the page's map, shown in its view.
    explicit WebExercise(const WebMap& map);

    // Whether exercises are offered under the map's algorithm (AsksAboutWaves).
    bool Offered() const;
    // Exercises of the kind (its name: "next-wave", "number", "trace", "length") on the map
    // shown, its drawing without a run's waves, under the map's rule of moves; FALSE, changing
    // nothing, for another name or where none are offered. now: the time, in seconds since 1970.
    bool StartOnMap(const std::string& kind, double now);
    // The set; FALSE, changing nothing, for one the faces do not offer: a seed, side, density or
    // count out of its bounds (exercise/exercise_set.h), no kind or an unknown one, an unknown
    // rule of moves.
    bool StartSet(const ExerciseSet& set, double now);
    void End() { m_session.reset(); }
    bool Active() const { return m_session != nullptr; }
    const ExerciseSession& Session() const { return *m_session; }

    // The question shown: "asking", "shown" or "finished", "" with no exercise; its kind's name,
    // "" when the session has no question.
    std::string State() const;
    std::string Kind() const;

    // What the panel says (exercise_texts.h); none with no exercise.
    std::vector<ExerciseLine> QuestionLines() const;
    std::vector<ExerciseLine> VerdictLines() const;
    std::vector<ExerciseLine> ScoreLines() const;
    std::vector<ExerciseLine> SummaryLines() const;
    // The identifier of the line's text in the string table (res/strings.cpp).
    static std::string TextId(ExerciseText text);

    // The question's picture in the map's view, as the map window shows it: its size and the
    // RGBA pixels of an area of it; 0 × 0 while the session has no question.
    int ViewWidth() const;
    int ViewHeight() const;
    std::vector<BYTE> Picture(const RECT& area) const;

    // The pointer on the question's picture, in the view's pixels: a press marks or unmarks the
    // cell under it (the next wave) or clicks it as the path's next cell (trace back); a drag
    // marks or unmarks each further cell it enters. TRUE when the session changed.
    bool Press(int x, int y);
    bool Move(int x, int y);
    void Release() { m_bDragging = false; }

    // The keyboard's cell cursor over the question's cells, moved by the map window's keys
    // (move: a CursorMove, 0 to 7, as WebMap::MoveCursor takes it, PageUp and PageDown a part in
    // sight sightHeight pixels high): shown from the start when the map's was, else by the
    // first key; it starts where the map's stood, kept to the question's interior. Enter does at
    // its cell what a press there does; TRUE when the session changed.
    void MoveCursor(int move, int sightHeight);
    bool CursorShown() const { return m_bCursorShown; }
    POINT CursorCell() const { return m_cursor; }
    bool CursorEnter();
    // Its outline as marks (web/page_marks.h), none while hidden; where the part in sight is to
    // be for the outline to show whole.
    std::vector<int> CursorOutlineMarks() const;
    POINT ScrollForCursor(const RECT& sight) const;
    // What the cursor's cell shows: "marked" for a cell the learner marked, else as WebMap's
    // CursorCellKind names its code ("wave" with its number).
    std::string CursorCellKind() const;
    int CursorCellWave() const;

    // What a screen reader is to be told since the last call (ExerciseNews): a verdict, the next
    // question, the summary.
    std::vector<ExerciseLine> NewsLines();

    // The answers, each to the question asked of its kind; then on to the next question.
    void CheckMarks();
    void AnswerNumber(int number);
    // The length guessed; a negative one is "no path".
    void AnswerLength(int steps);
    void Next();

    // The results as the window saves them, taken at now (seconds since 1970).
    std::string ResultsJson(double now) const;

private:
    bool Start(std::unique_ptr<ExerciseSession> session, double now);
    ExercisePitch Pitch() const;
    bool CellAt(int x, int y, POINT& cell) const;
    // A press on the question's cell: a mark toggled, or the trace's next cell clicked.
    bool PressCell(POINT cell);
    // Whether the question shown waits for an answer of the kind.
    bool Asks(ExerciseKind kind) const;

    const WebMap& m_map;
    std::unique_ptr<ExerciseSession> m_session;
    MapGeometry m_geometry{};  // the page's map's when the exercise began
    std::int64_t m_nStarted = 0;
    bool m_bDragging = false;
    POINT m_ptLast{-1, -1};  // the cell the drag met last
    POINT m_cursor{1, 1};
    bool m_bCursorShown = false;
    ExerciseTold m_told;
};
