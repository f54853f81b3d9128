// ExerciseSession: one learner's work through exercises, the same in every face: the question
// shown (a set's, or one asked on the map shown), the learner's marks, the answers graded through
// the grader (exercise_grader.h), the attempts at the question, advancing to the next question,
// and the score kind by kind. A question asked is answered, its grade and the true answer shown,
// then the next follows; a step of the trace back that is wrong may be tried again. The session
// never changes a map: it holds the cells of its questions itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise_grader.h"
#include "exercise/exercise_score.h"
#include "exercise/exercise_set.h"

// How many cells the number exercise on the map shown asks.
constexpr int MAP_NUMBER_QUESTIONS = 5;

enum class ExerciseState : BYTE {
    Asking,    // the question waits for its answer
    Shown,     // the answer is graded and the true answer shown, until Next
    Finished,  // every question answered: the summary
};

// One graded answer, as the results file lists it. The cells are map indices of the question's
// map; a number is -1 where the answer or the truth is "no path".
struct ExerciseAnswer {
    int question = 0;  // 0 first
    ExerciseKind kind = ExerciseKind::NextWave;
    bool right = false;
    Misses misses;
    std::vector<int> marked;  // the next wave: the cells marked
    WaveGrade wave;           // the next wave: its grade
    POINT cell{};             // number the cell: the cell asked; trace back: the cell clicked
    int given = 0;            // the number typed, the length guessed
    int truth = 0;            // the true number or length; trace: the wave needed
    TraceGrade trace{};       // trace back: the step's grade
};

class CGridMap;

// The map shown as a question's map: its drawing (map/map_drawing.h), without the waves of a run.
GeneratedMap QuestionMapOf(const CGridMap& map);

class ExerciseSession {
public:
    // The set's questions, drawn from its seed.
    explicit ExerciseSession(const ExerciseSet& set);
    // Questions of one kind on the map shown (its cells, no waves, with both points): the next
    // wave from the end point alone to the wave that reaches the start point (or the last wave),
    // the number of MAP_NUMBER_QUESTIONS reached cells drawn from the seed, one trace back, one
    // length. A map whose waves reach nothing has no question of the first three kinds.
    ExerciseSession(ExerciseKind kind, GeneratedMap map, MoveRule rule, std::uint32_t seed);

    // The set, when the session is one.
    const std::optional<ExerciseSet>& Set() const { return m_set; }
    MoveRule Rule() const { return m_rule; }
    ExerciseState State() const { return m_state; }
    int QuestionCount() const { return int(m_questions.size()); }
    // The question shown, 0 first; QuestionCount() once finished. A session with no question is
    // finished from the start, and then has no map.
    int QuestionIndex() const { return m_nQuestion; }
    // The question shown (the last one once finished): its kind, its map, the waves it shows
    // before it is answered and, numbering a cell, the cell asked. The map is shared by the
    // questions asked on the map shown.
    ExerciseKind Kind() const { return Asked().kind; }
    const GeneratedMap& Map() const { return m_maps[size_t(Asked().map)]; }
    // The map of question i (0 first).
    const GeneratedMap& MapOf(int i) const { return m_maps[size_t(m_questions[size_t(i)].map)]; }
    int AskedWaves() const { return Asked().shownWaves; }
    POINT AskedCell() const { return Asked().cell; }
    const DistanceField& Field() const { return *m_field; }
    // The answers given to the question shown.
    int Attempts() const { return m_nAttempts; }
    const ExerciseScore& Score() const { return m_score; }
    const std::vector<ExerciseAnswer>& Answers() const { return m_answers; }
    // The last answer graded; null before the first.
    const ExerciseAnswer* LastAnswer() const;

    // The next wave: a mark on the cell put or taken away, while the question is asked; FALSE,
    // changing nothing, for a wall, a point or a cell of the waves shown.
    bool ToggleMark(POINT cell);
    bool IsMarked(POINT cell) const;
    // The cells marked, map indices in order.
    const std::vector<int>& Marks() const { return m_marks; }
    void CheckMarks();
    // Number the cell: the number typed.
    void AnswerNumber(int number);
    // Trace back: the cell clicked as the next of the path. Right, it joins the trace, and the
    // question is shown once the trace reaches the end point; wrong, it may be tried again.
    void ClickTrace(POINT cell);
    // The cells traced so far, the start point first.
    const std::vector<POINT>& Trace() const { return m_trace; }
    // How many steps the path has; none for "no path".
    void AnswerLength(std::optional<int> steps);
    // From a question shown to the next, or to the end after the last.
    void Next();

    // The waves the map shows: the next wave's question k (k + 1 once shown), every wave up to
    // the start point while a cell is numbered or the path traced, none while a length is
    // guessed and all of them once it is shown.
    int WavesShown() const;
    // The question's cells as the map shows them: its drawing with the wave numbers of the waves
    // shown, cols × rows codes.
    std::vector<BYTE> ShownCells() const;
    // One cell of ShownCells, for whoever reads the question cell by cell.
    BYTE ShownCode(POINT cell) const;

private:
    // A question: its kind, the index of its map and what it asks.
    struct AskedQuestion {
        ExerciseKind kind;
        int map;
        int shownWaves;
        POINT cell;
    };

    const AskedQuestion& Asked() const;
    // The code the map's cell i shows while the waves up to the one given are shown.
    BYTE ShownCodeOf(size_t i, int waves) const;
    void Begin();
    // The question shown is of the kind and waits for its answer.
    bool Asks(ExerciseKind kind) const;
    void Record(ExerciseAnswer answer);
    SearchGrid GridOf(const GeneratedMap& map) const;

    std::optional<ExerciseSet> m_set;
    MoveRule m_rule = MoveRule::Eight;
    std::vector<GeneratedMap> m_maps;
    std::vector<AskedQuestion> m_questions;
    std::optional<DistanceField> m_field;
    int m_nFieldMap = -1;  // the map whose distances m_field holds
    int m_nQuestion = 0;
    int m_nAttempts = 0;
    ExerciseState m_state = ExerciseState::Finished;
    std::vector<int> m_marks;
    std::vector<POINT> m_trace;
    ExerciseScore m_score;
    std::vector<ExerciseAnswer> m_answers;
};
