/*
 * Plays whole exercise sessions through their public calls and checks the states, scores, texts
 * and JSON results they give. AnswerRight and AnswerWrong stand in for the learner: they read the
 * question shown, work out an answer from the tests' own distances, and leave the session in the
 * Shown state, from which Next goes on to the following question or to Finished. One group of
 * tests runs sessions over a generated set under several rules, the other over a small map given
 * to the session directly. The lines for question, verdict, news and summary are compared by text
 * identifier, not by wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/exercise_results.h"
#include "exercise/exercise_session.h"
#include "exercise/exercise_texts.h"
#include "tests/support/test_map.h"

namespace {

// Gives the session's own map in the form Distances works on, so the expected answers come from
// the map actually asked about. The values are positional and must follow TestMap's member order.
TestMap TestMapOf(const GeneratedMap& map) {
    return TestMap{map.cols, map.rows, map.cells, map.start, map.end};
}

GeneratedMap GeneratedOf(const TestMap& map) {
    GeneratedMap generated;
    generated.cols = map.cols;
    generated.rows = map.rows;
    generated.cells = map.cells;
    generated.start = map.start;
    generated.end = map.end;
    return generated;
}

std::vector<int> CellsAt(const std::vector<int>& dist, int distance) {
    std::vector<int> cells;
    for (size_t i = 0; i < dist.size(); ++i) {
        if (dist[i] == distance) {
            cells.push_back(int(i));
        }
    }
    return cells;
}

// The next cell of a path from the cell, by the test's own distances: the first neighbour one
// lower that the rule's move reaches.
POINT NextOnPath(const TestMap& map, const std::vector<int>& dist, POINT at, MoveRule rule) {
    // Side moves come first, so where a side and a diagonal neighbour are both one lower, the side
    // one is taken.
    static const POINT MOVES[] = {{0, -1},  {-1, 0}, {1, 0},  {0, 1},
                                  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // The cell must be reached and lie inside the wall border, because its neighbours are read
    // without a range check. Callers stop at the end point, where no lower distance exists.
    const int here = dist[size_t(at.y * map.cols + at.x)];
    for (const POINT d : MOVES) {
        const POINT to{at.x + d.x, at.y + d.y};
        if (rule == MoveRule::Four && d.x != 0 && d.y != 0) {
            continue;
        }
        const bool diagonal = d.x != 0 && d.y != 0;
        const bool wallA = map.At(int(at.x + d.x), int(at.y)) == CELL_WALL;
        const bool wallB = map.At(int(at.x), int(at.y + d.y)) == CELL_WALL;
        if (diagonal && ((rule == MoveRule::Eight && wallA && wallB) ||
                         (rule == MoveRule::EightStrict && (wallA || wallB)))) {
            continue;
        }
        if (dist[size_t(to.y * map.cols + to.x)] == here - 1 &&
            map.At(int(to.x), int(to.y)) != CELL_WALL) {
            return to;
        }
    }
    return at;
}

// Answers the question shown right, by the test's own distances.
void AnswerRight(ExerciseSession& session) {
    const TestMap map = TestMapOf(session.Map());
    const std::vector<int> dist = Distances(map, session.Rule());
    switch (session.Kind()) {
        case ExerciseKind::NextWave:
            // AskedWaves counts the waves already known, so the cells to mark are those one
            // further out. With 2 known, the marks go on the cells at distance 3.
            for (const int cell : CellsAt(dist, session.AskedWaves() + 1)) {
                // ASSERT_TRUE returns only from this helper, so callers check the state afterwards
                // to notice a mark that was refused.
                ASSERT_TRUE(session.ToggleMark(POINT{cell % map.cols, cell / map.cols}));
            }
            session.CheckMarks();
            break;
        case ExerciseKind::NumberCell:
            session.AnswerNumber(
                dist[size_t(session.AskedCell().y * map.cols + session.AskedCell().x)]);
            break;
        case ExerciseKind::TraceBack:
            // Each right click adds its cell to the trace, so the next step starts from the new
            // last cell; the click that reaches the end point moves the state on and ends the
            // loop.
            while (session.State() == ExerciseState::Asking) {
                session.ClickTrace(NextOnPath(map, dist, session.Trace().back(), session.Rule()));
            }
            break;
        case ExerciseKind::PathLength:
            session.AnswerLength(dist[size_t(map.start.y * map.cols + map.start.x)]);
            break;
    }
}

// Answers the question shown wrong in the way each kind is most often wrong: the next wave
// without the cells reached only along a diagonal, a number one too high, a trace step to a
// cell two moves away first, a length one too short.
void AnswerWrong(ExerciseSession& session) {
    const TestMap map = TestMapOf(session.Map());
    const std::vector<int> dist = Distances(map, session.Rule());
    switch (session.Kind()) {
        case ExerciseKind::NextWave:
            for (const int cell : CellsAt(dist, session.AskedWaves() + 1)) {
                const int x = cell % map.cols;
                const int y = cell / map.cols;
                // True when a side neighbour belongs to the wave before, which means the cell can
                // be reached without a diagonal. Those cells are marked and the diagonal-only ones
                // left out.
                const bool bySide = dist[size_t(cell - 1)] == session.AskedWaves() ||
                                    dist[size_t(cell + 1)] == session.AskedWaves() ||
                                    dist[size_t(cell - map.cols)] == session.AskedWaves() ||
                                    dist[size_t(cell + map.cols)] == session.AskedWaves();
                if (bySide) {
                    session.ToggleMark(POINT{x, y});
                }
            }
            // A cell no wave of the question reaches, marked too.
            for (size_t i = 0; i < dist.size(); ++i) {
                // Under Four no cell is reached by a diagonal alone, so this extra mark is what
                // makes the answer wrong there.
                if (dist[i] > session.AskedWaves() + 1 && map.cells[i] == CELL_FREE) {
                    session.ToggleMark(
                        POINT{LONG(i % size_t(map.cols)), LONG(i / size_t(map.cols))});
                    break;
                }
            }
            session.CheckMarks();
            break;
        case ExerciseKind::NumberCell:
            session.AnswerNumber(
                dist[size_t(session.AskedCell().y * map.cols + session.AskedCell().x)] + 1);
            break;
        case ExerciseKind::TraceBack: {
            const POINT at = session.Trace().back();
            // Two columns to the right, or to the left where that would leave the map: with 7
            // columns and x = 5, 7 is outside and 3 is clicked.
            session.ClickTrace(POINT{at.x + 2 < map.cols ? at.x + 2 : at.x - 2, at.y});
            EXPECT_EQ(session.State(), ExerciseState::Asking);
            EXPECT_EQ(session.LastAnswer()->trace.verdict, TraceVerdict::NotNeighbour);
            // A wrong step leaves the question open, so the rest of the trace is answered right to
            // bring the session to Shown like the other kinds.
            AnswerRight(session);
            break;
        }
        case ExerciseKind::PathLength:
            session.AnswerLength(dist[size_t(map.start.y * map.cols + map.start.x)] - 1);
            break;
    }
}

struct SessionCase {
    const char* name;
    bool maze;
    MoveRule rule;
};

class SessionOverASet : public testing::TestWithParam<SessionCase> {
protected:
    // Eight questions over four kinds give two of each, which the counts in the tests below depend
    // on.
    ExerciseSet Set() const {
        ExerciseSet set;
        set.seed = 4242;
        set.maze = GetParam().maze;
        set.rule = GetParam().rule;
        set.count = 8;
        return set;
    }
};

TEST_P(SessionOverASet, RightAnswersScoreEveryQuestionAndTheSummarySaysSo) {
    ExerciseSession session(Set());
    ASSERT_EQ(session.QuestionCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "question " << i);
        ASSERT_EQ(session.State(), ExerciseState::Asking);
        EXPECT_EQ(session.QuestionIndex(), i);
        EXPECT_EQ(session.Kind(), EXERCISE_KINDS[i % 4]);
        EXPECT_EQ(session.Attempts(), 0);
        AnswerRight(session);
        ASSERT_EQ(session.State(), ExerciseState::Shown);
        EXPECT_TRUE(session.LastAnswer()->right);
        session.Next();
    }
    EXPECT_EQ(session.State(), ExerciseState::Finished);
    EXPECT_EQ(session.Score().Right(), session.Score().Answers());
    const std::vector<ExerciseLine> summary = SummaryLines(session.Score());
    // One line for each of the four kinds, then the total. In a kind's line the first number
    // equals the second when nothing was answered wrong.
    ASSERT_EQ(summary.size(), 5u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(summary[k].text, ExerciseText::SummaryKind);
        EXPECT_EQ(summary[k].kind, EXERCISE_KINDS[k]);
        EXPECT_EQ(summary[k].numbers[0], summary[k].numbers[1]);
    }
    EXPECT_EQ(summary[4].text, ExerciseText::SummaryTotal);
}

TEST_P(SessionOverASet, WrongAnswersShowTheirMissesInTheSummary) {
    ExerciseSession session(Set());
    while (session.State() != ExerciseState::Finished) {
        AnswerWrong(session);
        ASSERT_EQ(session.State(), ExerciseState::Shown);
        session.Next();
    }
    const ExerciseScore& score = session.Score();
    // Each question's one wrong answer; the trace's wrong step is tried again and its right steps
    // count as answers of their own.
    EXPECT_EQ(score.Of(ExerciseKind::NextWave).right, 0);
    EXPECT_EQ(score.Of(ExerciseKind::NumberCell).right, 0);
    EXPECT_EQ(score.Of(ExerciseKind::PathLength).right, 0);
    const KindScore& trace = score.Of(ExerciseKind::TraceBack);
    EXPECT_EQ(trace.answers - trace.right, 2);

    const std::vector<ExerciseLine> summary = SummaryLines(score);
    const auto has = [&](ExerciseText text, ExerciseKind kind, int missed, long answers) {
        return std::any_of(summary.begin(), summary.end(), [&](const ExerciseLine& line) {
            return line.text == text && line.kind == kind && line.numbers[0] == missed &&
                   line.count == answers;
        });
    };
    EXPECT_TRUE(has(ExerciseText::MissOffByOne, ExerciseKind::NumberCell, 2, 2));
    const KindScore& waves = score.Of(ExerciseKind::NextWave);
    const int diagonal = waves.misses[size_t(Miss::DiagonalNeighbours)];
    const int corner = waves.misses[size_t(Miss::BehindWallCorner)];
    if (GetParam().rule == MoveRule::Four) {
        // Under side moves no cell is reached along a diagonal: only the wrong mark is wrong.
        EXPECT_EQ(diagonal + corner, 0);
    } else {
        // Which misses occur depends on the generated map, so a miss is either absent or has its
        // line in the summary.
        EXPECT_TRUE(diagonal == 0 || has(ExerciseText::MissDiagonal, ExerciseKind::NextWave,
                                         diagonal, waves.answers));
        EXPECT_TRUE(corner == 0 || has(ExerciseText::MissBehindCorner, ExerciseKind::NextWave,
                                       corner, waves.answers));
    }
}

TEST_P(SessionOverASet, TheResultsNameTheSetEachAnswerAndTheScore) {
    ExerciseSession session(Set());
    // The first question is of the next-wave kind and answered right, the second asks for a number
    // and is answered one too high. Each takes a single answer, so the score is 1 of 2 and the
    // miss named is off-by-one.
    AnswerRight(session);
    session.Next();
    AnswerWrong(session);
    // Times are seconds since the Unix epoch; 1700000095 less 1700000000 gives the 95 seconds
    // expected below.
    const std::string json = ExerciseResultsJson(session, ExerciseTimes{1700000000, 1700000095});
    EXPECT_NE(json.find("\"seed\": 4242"), std::string::npos);
    EXPECT_NE(json.find(GetParam().maze ? "\"map\": \"maze\"" : "\"map\": \"random-walls\""),
              std::string::npos);
    EXPECT_NE(json.find("\"moves\": \"" + std::string(MoveRuleName(GetParam().rule)) + "\""),
              std::string::npos);
    EXPECT_NE(json.find("{\"question\": 1, \"kind\": \"next-wave\", \"wave\": "),
              std::string::npos);
    EXPECT_NE(json.find("{\"question\": 2, \"kind\": \"number\", \"cell\": "), std::string::npos);
    EXPECT_NE(json.find("\"verdict\": \"wrong\", \"misses\": [\"off-by-one\"]"), std::string::npos);
    EXPECT_NE(json.find("\"score\": {\"right\": 1, \"answers\": 2"), std::string::npos);
    EXPECT_NE(json.find("\"started\": \"2023-11-14T22:13:20Z\""), std::string::npos);
    EXPECT_NE(json.find("\"seconds\": 95"), std::string::npos);
    EXPECT_NE(json.find("\"finished\": false"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sets, SessionOverASet,
                         testing::Values(SessionCase{"MazeEight", true, MoveRule::Eight},
                                         SessionCase{"MazeFour", true, MoveRule::Four},
                                         SessionCase{"WallsEight", false, MoveRule::Eight},
                                         SessionCase{"WallsStrict", false, MoveRule::EightStrict}),
                         [](const testing::TestParamInfo<SessionCase>& info) {
                             return std::string(info.param.name);
                         });

const std::vector<std::string> CORNERS = {"#######", "#.....#", "#.E#..#",
                                          "#.....#", "#...S.#", "#######"};

TEST(SessionOnTheMapShown, TheNextWaveAsksEachWaveInTurnAndShowsTheTrueOne) {
    const TestMap map = ParseMap(CORNERS);
    const std::vector<int> dist = Distances(map);
    // The start lies at distance 2, so there are two questions, one for each wave up to the start.
    const int length = dist[size_t(map.start.y * map.cols + map.start.x)];
    ExerciseSession session(ExerciseKind::NextWave, GeneratedOf(map), MoveRule::Eight, 1);
    ASSERT_EQ(session.QuestionCount(), length);
    // Walls, the points' cells but a start in the wave, and the waves shown take no mark.
    EXPECT_FALSE(session.ToggleMark(POINT{3, 2}));
    EXPECT_FALSE(session.ToggleMark(map.end));
    EXPECT_FALSE(session.ToggleMark(POINT{0, 0}));
    // This cell is at distance 3 and wave 1 is asked, yet the mark is taken: marking tells nothing
    // about right or wrong. The same call removes it, and true means that the click was accepted,
    // not that the cell is now marked.
    EXPECT_TRUE(session.ToggleMark(POINT{5, 4}));
    EXPECT_TRUE(session.IsMarked(POINT{5, 4}));
    EXPECT_TRUE(session.ToggleMark(POINT{5, 4}));
    EXPECT_FALSE(session.IsMarked(POINT{5, 4}));
    for (int k = 0; k < length; ++k) {
        SCOPED_TRACE(testing::Message() << "wave " << k + 1);
        EXPECT_EQ(session.WavesShown(), k);
        const std::vector<BYTE> before = session.ShownCells();
        // A shown cell holds its wave number as its code, so none may hold k + 1 before the check.
        EXPECT_EQ(std::count_if(before.begin(), before.end(), [&](BYTE c) { return c == k + 1; }),
                  0);
        // No cell is marked, so the whole wave counts as missed; the check shows the wave all the
        // same.
        session.CheckMarks();
        EXPECT_EQ(session.WavesShown(), k + 1);
        const std::vector<BYTE> after = session.ShownCells();
        for (const int cell : CellsAt(dist, k + 1)) {
            // The start keeps its own code when the wave reaches it, though it still counts among
            // the missed cells.
            EXPECT_TRUE(after[size_t(cell)] == k + 1 || after[size_t(cell)] == CELL_START);
        }
        EXPECT_EQ(session.LastAnswer()->wave.missed, CellsAt(dist, k + 1));
        const std::vector<ExerciseLine> verdict = VerdictLines(session);
        ASSERT_EQ(verdict.size(), 1u);
        EXPECT_EQ(verdict[0].text, ExerciseText::WaveWrong);
        session.Next();
    }
    EXPECT_EQ(session.State(), ExerciseState::Finished);
    // Only wave 2 contains the start, so of two empty answers one is a last-wave miss.
    EXPECT_TRUE(session.Score().Of(ExerciseKind::NextWave).misses[size_t(Miss::LastWave)] == 1);
}

TEST(SessionOnTheMapShown, ATraceSaysWhyAWrongClickIsWrongAndKeepsTheCellItIsAt) {
    const TestMap map = ParseMap(CORNERS);
    const std::vector<int> dist = Distances(map, MoveRule::EightStrict);
    ExerciseSession session(ExerciseKind::TraceBack, GeneratedOf(map), MoveRule::EightStrict, 1);
    ASSERT_EQ(session.QuestionCount(), 1);
    struct Click {
        POINT cell;
        TraceVerdict verdict;
        ExerciseText text;
    };
    const POINT start = map.start;  // (4, 4)
    // Under EightStrict the start is at distance 3, so the first step must go to a cell at 2. The
    // clicks are (2, 4), two columns away; (5, 5), a wall; and (5, 4), a free neighbour at
    // distance 4.
    const Click clicks[] = {
        {{start.x - 2, start.y}, TraceVerdict::NotNeighbour, ExerciseText::TraceNotNeighbour},
        {{start.x + 1, start.y + 1}, TraceVerdict::Wall, ExerciseText::TraceWall},
        {{start.x + 1, start.y}, TraceVerdict::WrongWave, ExerciseText::TraceWrongWave},
    };
    for (const Click& click : clicks) {
        session.ClickTrace(click.cell);
        EXPECT_EQ(session.LastAnswer()->trace.verdict, click.verdict);
        ASSERT_EQ(VerdictLines(session).size(), 1u);
        EXPECT_EQ(VerdictLines(session)[0].text, click.text);
        // A wrong click adds no cell, so the trace still holds only the start, while each click
        // counts as an attempt.
        EXPECT_EQ(session.Trace().size(), 1u);
    }
    EXPECT_EQ(session.Attempts(), 3);
    const std::vector<ExerciseLine> question = QuestionLines(session);
    ASSERT_EQ(question.size(), 2u);
    EXPECT_EQ(question[1].text, ExerciseText::QuestionTrace);
    EXPECT_EQ(question[1].numbers,
              (std::vector<int>{1, dist[size_t(start.y * map.cols + start.x)]}));
    // Carries on from the start, since the wrong clicks moved nothing, and reaches the end in
    // three steps.
    AnswerRight(session);
    EXPECT_EQ(session.State(), ExerciseState::Shown);
    EXPECT_EQ(session.Trace().back(), map.end);
    EXPECT_EQ(VerdictLines(session)[0].text, ExerciseText::TraceDone);
}

// What a screen reader is told, step by step: the first question, nothing for a mark, the
// verdict, the next question, a wrong step of a trace, and the summary at the end; each cell as
// the picture shows it.
TEST(SessionOnTheMapShown, TheNewsIsEachVerdictTheNextQuestionAndTheSummary) {
    const TestMap map = ParseMap(CORNERS);
    const auto texts = [](const std::vector<ExerciseLine>& lines) {
        std::vector<ExerciseText> said;
        for (const ExerciseLine& line : lines) {
            said.push_back(line.text);
        }
        return said;
    };
    using T = ExerciseText;
    const std::vector<T> question = {T::QuestionOf, T::QuestionNextWave};
    ExerciseSession waves(ExerciseKind::NextWave, GeneratedOf(map), MoveRule::Eight, 1);
    // Remembers what has been told between the calls, so one object must go with one session
    // throughout; the trace session below has its own.
    ExerciseTold told;
    EXPECT_EQ(texts(ExerciseNews(waves, told)), question);
    ASSERT_TRUE(waves.ToggleMark(POINT{5, 4}));
    EXPECT_EQ(texts(ExerciseNews(waves, told)), std::vector<T>{});
    waves.CheckMarks();
    EXPECT_EQ(texts(ExerciseNews(waves, told)), std::vector<T>{T::WaveWrong});
    EXPECT_EQ(texts(ExerciseNews(waves, told)), std::vector<T>{});
    const std::vector<BYTE> cells = waves.ShownCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        const POINT cell{LONG(i % size_t(map.cols)), LONG(i / size_t(map.cols))};
        EXPECT_EQ(waves.ShownCode(cell), cells[i]) << cell.x << "," << cell.y;
    }
    waves.Next();
    EXPECT_EQ(texts(ExerciseNews(waves, told)), question);
    // The map has two waves to ask and the first is used up above, so the loop runs once and
    // leaves through the break. It would follow a longer map to its end too.
    for (;;) {
        AnswerRight(waves);
        EXPECT_EQ(texts(ExerciseNews(waves, told)), std::vector<T>{T::WaveRight});
        waves.Next();
        if (waves.State() == ExerciseState::Finished) {
            break;
        }
        EXPECT_EQ(texts(ExerciseNews(waves, told)), question);
    }
    EXPECT_EQ(texts(ExerciseNews(waves, told)), texts(SummaryLines(waves.Score())));

    ExerciseSession trace(ExerciseKind::TraceBack, GeneratedOf(map), MoveRule::Eight, 1);
    ExerciseTold traceTold;
    // Takes up the news of the question, so that the next call reports the wrong step alone.
    ExerciseNews(trace, traceTold);
    trace.ClickTrace(POINT{map.start.x - 2, map.start.y});
    EXPECT_EQ(texts(ExerciseNews(trace, traceTold)), std::vector<T>{T::TraceNotNeighbour});
}

TEST(SessionOnTheMapShown, ALengthOfAMapWithNoRouteIsNoPathAndNothingElseIsAsked) {
    TestMap map = ParseMap({"#####", "#E#S#", "#####"});
    const GeneratedMap closed = GeneratedOf(map);
    ExerciseSession length(ExerciseKind::PathLength, closed, MoveRule::Eight, 1);
    length.AnswerLength(3);
    EXPECT_FALSE(length.LastAnswer()->right);
    EXPECT_EQ(VerdictLines(length)[0].text, ExerciseText::LengthWrongNoPath);
    ExerciseSession guessed(ExerciseKind::PathLength, closed, MoveRule::Eight, 1);
    guessed.AnswerLength(std::nullopt);
    EXPECT_EQ(VerdictLines(guessed)[0].text, ExerciseText::LengthRightNoPath);
    for (const ExerciseKind kind :
         {ExerciseKind::NextWave, ExerciseKind::NumberCell, ExerciseKind::TraceBack}) {
        // The other kinds need a route to ask about, so the session has no questions and starts
        // out finished.
        ExerciseSession none(kind, closed, MoveRule::Eight, 1);
        EXPECT_EQ(none.QuestionCount(), 0);
        EXPECT_EQ(none.State(), ExerciseState::Finished);
        EXPECT_EQ(QuestionLines(none)[0].text, ExerciseText::NoQuestion);
    }
    // This session was given its map directly and not by a set, so set is null. The answer given
    // and the truth are both null, and equal, which makes the verdict right.
    const std::string json = ExerciseResultsJson(guessed, ExerciseTimes{0, 1});
    EXPECT_NE(json.find("\"set\": null"), std::string::npos);
    EXPECT_NE(json.find("\"kind\": \"length\", \"given\": null, \"truth\": null, "
                        "\"verdict\": \"right\""),
              std::string::npos);
}

}  // namespace
