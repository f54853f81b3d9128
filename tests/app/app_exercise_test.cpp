// Path > Exercise as the user works one: the exercise panel beside the map window, the next
// wave marked by clicks and checked with Ctrl+Enter, right and wrong, the marks painted over the
// question, and the map left as it was; the same by the keyboard's cursor alone, heard through
// Qt's accessibility; an edit ends the exercise.
#include <algorithm>
#include <string>
#include <vector>

#include <QAccessible>

#include "app/commands.h"
#include "app/status_panes.h"
#include "map/map_history.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/surface.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/heard_events.h"
#include "tests/support/test_map.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
const QStringList EXERCISE = {"Путь", "Упражнение"};

class AppExerciseTest : public AppTest {
protected:
    CExercisePanel& Panel() const { return View()->m_exercisePanel; }

    // The map's drawing, and the distances the test's own search gives its cells.
    TestMap Drawing() const {
        MapDrawing drawing = TakeDrawing(Grid());
        return TestMap{drawing.geometry.cols, drawing.geometry.rows, drawing.cells, drawing.start,
                       drawing.end};
    }

    std::vector<POINT> CellsAt(int distance) const {
        const TestMap map = Drawing();
        const std::vector<int> dist = Distances(map, Grid().m_moveRule);
        std::vector<POINT> cells;
        for (size_t i = 0; i < dist.size(); ++i) {
            if (dist[i] == distance) {
                cells.push_back(POINT{LONG(i % size_t(map.cols)), LONG(i / size_t(map.cols))});
            }
        }
        return cells;
    }

    // The middle of the cell's block on the map window's surface, and a corner of it.
    COLORREF Middle(POINT cell) const {
        const ExercisePitch& pitch = Grid().GetExercisePitch();
        return GetSurfacePixel(&Grid(),
                               cell.x * pitch.cellWidth + (pitch.cellWidth - pitch.borderX) / 2,
                               cell.y * pitch.cellHeight + (pitch.cellHeight - pitch.borderY) / 2);
    }
    COLORREF Corner(POINT cell) const {
        const ExercisePitch& pitch = Grid().GetExercisePitch();
        return GetSurfacePixel(&Grid(), cell.x * pitch.cellWidth, cell.y * pitch.cellHeight);
    }

    bool Says(UINT nID, std::initializer_list<std::string> args) const {
        const std::vector<std::string>& lines = Panel().GetLines();
        return std::find(lines.begin(), lines.end(), AfxFormatStrings(nID, args)) != lines.end();
    }
};

TEST_F(AppExerciseTest, TheNextWaveIsMarkedCheckedRightThenWrongAndTheMapStaysAsItWas) {
    ASSERT_TRUE(Start({MAZE}));
    const MapState before = Map();
    EXPECT_FALSE(Panel().IsWindowVisible());
    Choose(EXERCISE, ExerciseCommand(ExerciseKind::NextWave));
    ASSERT_NE(View()->GetExercise(), nullptr);
    ASSERT_TRUE(Panel().IsWindowVisible());
    EXPECT_TRUE(Says(IDS_EXERCISE_QUESTION_NEXT_WAVE, {"1"}));

    // Wave 1 marked whole: each cell's dot, then the verdict, with the wave shown under them.
    const std::vector<POINT> first = CellsAt(1);
    ASSERT_FALSE(first.empty());
    for (const POINT cell : first) {
        Stroke(cell, cell);
        EXPECT_EQ(Middle(cell), EXERCISE_MARK_COLOR);
    }
    Press(Qt::Key_Return, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Says(IDS_EXERCISE_WAVE_RIGHT, {"1"}));
    EXPECT_TRUE(Says(IDS_EXERCISE_SCORE, {"1", "1"}));
    EXPECT_EQ(View()->GetExercise()->State(), ExerciseState::Shown);

    // On to wave 2: one cell of it left out and a cell of wave 3 marked.
    Press(Qt::Key_Return, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Says(IDS_EXERCISE_QUESTION_NEXT_WAVE, {"2"}));
    const std::vector<POINT> second = CellsAt(2);
    const std::vector<POINT> third = CellsAt(3);
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(third.empty());
    for (size_t i = 1; i < second.size(); ++i) {
        Stroke(second[i], second[i]);
    }
    Stroke(third.front(), third.front());
    Press(Qt::Key_Return, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Says(IDS_EXERCISE_WAVE_WRONG, {"2", std::to_string(second.size() - 1), "1", "1"}));
    EXPECT_TRUE(Says(IDS_EXERCISE_SCORE, {"1", "2"}));
    EXPECT_EQ(Corner(second.front()), EXERCISE_MISSED_COLOR);
    EXPECT_EQ(Middle(third.front()), EXERCISE_WRONG_COLOR);

    EXPECT_EQ(Map(), before);
    EXPECT_FALSE(Doc()->IsModified());
}

// The cursor goes to each cell of wave 1 and Enter marks it, each cell heard as it is reached and
// as its mark changes it; Ctrl+Enter checks (Enter marks, never checks), and screen readers hear
// the verdict, then the next question, as the panel shows them.
TEST_F(AppExerciseTest, TheNextWaveIsAnsweredByTheKeyboardAloneAndItsVerdictHeard) {
    ASSERT_TRUE(Start({MAZE}));
    Choose(EXERCISE, ExerciseCommand(ExerciseKind::NextWave));
    const ExerciseSession* session = View()->GetExercise();
    ASSERT_NE(session, nullptr);
    FocusMap();
    HeardEvents heard;
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(Grid().m_hWnd);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->tableInterface(), nullptr);
    EXPECT_EQ(map->tableInterface()->columnCount(), session->Map().cols);
    const auto cellName = [](POINT cell, const char* what) {
        return QString::fromStdString(std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                      ": " + what);
    };
    PressOnMap(Qt::Key_Right);  // shows the cursor
    POINT at;
    ASSERT_TRUE(Grid().GetCursorCell(at));
    const std::vector<POINT> first = CellsAt(1);
    for (const POINT cell : first) {
        while (at.x != cell.x || at.y != cell.y) {
            PressOnMap(at.x < cell.x   ? Qt::Key_Right
                       : at.x > cell.x ? Qt::Key_Left
                       : at.y < cell.y ? Qt::Key_Down
                                       : Qt::Key_Up);
            ASSERT_TRUE(Grid().GetCursorCell(at));
        }
        const QStringList reached = heard.Said(QAccessible::Focus, QAccessible::Cell);
        if (!reached.isEmpty()) {
            EXPECT_EQ(reached.back(), cellName(cell, "проходимая"));
        }
        PressOnMap(Qt::Key_Return);
        EXPECT_TRUE(session->IsMarked(cell));
        EXPECT_EQ(heard.Said(QAccessible::NameChanged, QAccessible::Cell),
                  QStringList({cellName(cell, "отмечена")}));
        Idle();
        EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_INDICATOR_CELL),
                  cellName(cell, "отмечена").toStdString());
    }
    EXPECT_EQ(session->State(), ExerciseState::Asking);

    PressOnMap(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(session->State(), ExerciseState::Shown);
    EXPECT_EQ(session->Marks().size(), first.size());
    const QString verdict =
        QString::fromStdString(AfxFormatStrings(IDS_EXERCISE_WAVE_RIGHT, {"1"}));
    EXPECT_EQ(heard.Said(QAccessible::DescriptionChanged, QAccessible::Table),
              QStringList({verdict}));
    EXPECT_EQ(map->text(QAccessible::Description), verdict);

    PressOnMap(Qt::Key_Return, Qt::ControlModifier);
    const std::string next = AfxFormatStrings(IDS_EXERCISE_QUESTION_OF,
                                              {"2", std::to_string(session->QuestionCount())}) +
                             "\n" + AfxFormatStrings(IDS_EXERCISE_QUESTION_NEXT_WAVE, {"2"});
    EXPECT_EQ(heard.Said(QAccessible::DescriptionChanged, QAccessible::Table),
              QStringList({QString::fromStdString(next)}));
}

TEST_F(AppExerciseTest, AnEditEndsTheExerciseAndThePanelCloses) {
    ASSERT_TRUE(Start({MAZE}));
    Choose(EXERCISE, ExerciseCommand(ExerciseKind::PathLength));
    ASSERT_TRUE(Panel().IsWindowVisible());
    EXPECT_TRUE(Panel().m_answer.IsWindowVisible());
    EXPECT_TRUE(Panel().m_noPath.IsWindowVisible());
    Choose({"Путь"}, ID_PATH_CLEAR_ALL);
    EXPECT_EQ(View()->GetExercise(), nullptr);
    EXPECT_FALSE(Panel().IsWindowVisible());
    EXPECT_FALSE(Grid().IsExercising());
}

}  // namespace
