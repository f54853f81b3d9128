// What a screen reader reads and hears of the program, through Qt's accessibility interfaces: the
// map window a table whose cells say what the cell pane says, its current cell the keyboard
// cursor's, heard at every move; a run's outcome, each step and the end of a replay heard as they
// happen; the waves chart a list of its bars.
#include <QAccessible>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/status_panes.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/test_clock.h"
#include "tests/app/app_fixture.h"
#include "tests/support/heard_events.h"

namespace {

class AppAccessibleTest : public AppTest {
protected:
    // A 24 x 20 map of 6-pixel cells, the end at (1, 1), the start at (20, 15), a wall at (5, 7).
    void StartMap() {
        const std::string path = WriteMap("heard.map", 24, 20, 6, 6, 1, 1, {1, 1}, {20, 15});
        ASSERT_TRUE(Start({path}));
        Grid().SetCell(5, 7, CELL_WALL);
        Grid().m_nDelay = 0;
    }
    QAccessibleInterface* Map() const {
        return QAccessible::queryAccessibleInterface(Grid().m_hWnd);
    }
    std::string PaneText(UINT nID) const {
        Idle();
        return GetPaneText(Frame()->m_wndStatusBar, nID);
    }
};

struct CellCase {
    const char* name;
    POINT cell;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class AppMapCellText : public AppAccessibleTest, public testing::WithParamInterface<CellCase> {};

class AppAlgorithmHeard : public AppAccessibleTest,
                          public testing::WithParamInterface<Algorithm> {};

}  // namespace

// After a run from the end at (1, 1): the waves number the cells by their distance from it.
TEST_P(AppMapCellText, TellsTheCellAsTheCellPaneDoes) {
    StartMap();
    Click(ID_PATH_RUN);
    QAccessibleInterface* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->role(), QAccessible::Table);
    QAccessibleTableInterface* table = map->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 24);
    const POINT cell = GetParam().cell;
    QAccessibleInterface* item = table->cellAt(cell.y, cell.x);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, AppMapCellText,
    testing::Values(CellCase{"AWave", {5, 2}, "5, 2: волна 4"},
                    CellCase{"AWall", {5, 7}, "5, 7: непроходимая"},
                    CellCase{"TheRing", {0, 3}, "0, 3: непроходимая"},
                    CellCase{"TheStartPoint", {20, 15}, "20, 15: начальная точка"},
                    CellCase{"TheEndPoint", {1, 1}, "1, 1: конечная точка"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(AppAccessibleTest, TheCursorsCellIsTheCurrentOneAndIsHeardAtEveryMove) {
    StartMap();
    FocusMap();
    HeardEvents heard;
    EXPECT_EQ(Map()->focusChild(), nullptr);
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Down);
    EXPECT_EQ(heard.Said(QAccessible::Focus, QAccessible::Cell),
              QStringList({"1, 1: конечная точка", "2, 1: проходимая", "2, 2: проходимая"}));
    QAccessibleInterface* current = Map()->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, Map()->tableInterface()->cellAt(2, 2));
    EXPECT_TRUE(current->state().focused);
    EXPECT_EQ(current->text(QAccessible::Name).toStdString(), PaneText(ID_INDICATOR_CELL));

    PressOnMap(Qt::Key_Return);
    EXPECT_EQ(heard.Said(QAccessible::NameChanged, QAccessible::Cell),
              QStringList({"2, 2: непроходимая"}));
}

TEST_F(AppAccessibleTest, ARunsOutcomeAndEachStepAreHeardAsTheyHappen) {
    StartMap();
    FocusMap();
    HeardEvents heard;
    PressOnMap(Qt::Key_F5);
    const std::string outcome = PaneText(ID_SEPARATOR);
    EXPECT_EQ(outcome, "Путь найден, шагов: 19");
    EXPECT_EQ(heard.Said(QAccessible::DescriptionChanged, QAccessible::Table),
              QStringList({QString::fromStdString(outcome)}));
    EXPECT_EQ(Map()->text(QAccessible::Description).toStdString(), outcome);

    std::vector<std::string> steps;
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Home, Qt::ControlModifier},
                                         {Qt::Key_Right, Qt::ControlModifier},
                                         {Qt::Key_Right, Qt::ControlModifier},
                                         {Qt::Key_Left, Qt::ControlModifier},
                                         {Qt::Key_End, Qt::ControlModifier}}) {
        PressOnMap(key, modifiers);
        steps.push_back(PaneText(ID_INDICATOR_STEP));
    }
    const QStringList said = heard.Said(QAccessible::DescriptionChanged, QAccessible::Table);
    ASSERT_EQ(said.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(said[i].toStdString(), steps[size_t(i)]) << i;
    }
    EXPECT_EQ(steps[1].rfind("волна 1 из ", 0), 0u) << steps[1];
    EXPECT_EQ(steps[2].rfind("волна 2 из ", 0), 0u) << steps[2];
}

// A screen reader keeps the texts it read; those that a run or a step changes are told again.
TEST_F(AppAccessibleTest, ACellReadBeforeARunIsToldItsWaveAndEachStepsCode) {
    StartMap();
    QAccessibleInterface* cell = Map()->tableInterface()->cellAt(2, 5);
    EXPECT_EQ(cell->text(QAccessible::Name), "5, 2: проходимая");
    HeardEvents heard;
    Click(ID_PATH_RUN);
    Settle();
    EXPECT_EQ(heard.Said(QAccessible::NameChanged, QAccessible::Cell),
              QStringList({"5, 2: волна 4"}));
    PressOnMap(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(heard.Said(QAccessible::NameChanged, QAccessible::Cell),
              QStringList({"5, 2: проходимая"}));
}

TEST_F(AppAccessibleTest, TheEndOfAReplayIsHeard) {
    StartMap();
    FocusMap();
    AfxUseTestClock(TRUE);
    PressOnMap(Qt::Key_F5);
    HeardEvents heard;
    PressOnMap(Qt::Key_Space);
    for (int i = 0; i <= Grid().m_study.LastStep() && Grid().IsReplaying(); ++i) {
        AfxAdvanceTestClock(UINT(std::max(Grid().m_nDelay, 10)));
        Settle();
    }
    AfxUseTestClock(FALSE);
    ASSERT_FALSE(Grid().IsReplaying());
    // The last step and the end are one announcement: a screen reader reads an announcement's
    // text when it gets to it, and of two at once would read the second twice.
    const QStringList said = heard.Said(QAccessible::DescriptionChanged, QAccessible::Table);
    ASSERT_EQ(said.size(), Grid().m_study.LastStep() + 1);
    EXPECT_EQ(said.back().toStdString(), PaneText(ID_INDICATOR_STEP) + "\nПовтор окончен");
}

TEST_F(AppAccessibleTest, TheWavesChartIsAListOfItsBarsWithTheirCounts) {
    StartMap();
    Choose({"&View"}, ID_VIEW_WAVES);
    Click(ID_PATH_RUN);
    Settle();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(View()->m_bars.m_hWnd);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::List);
    EXPECT_EQ(chart->text(QAccessible::Name), "Волны");
    const RunStudy& study = Grid().m_study;
    ASSERT_EQ(chart->childCount(), study.WaveCount());
    for (int k = 1; k <= study.WaveCount(); ++k) {
        QAccessibleInterface* bar = chart->child(k - 1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::ListItem);
        // What the step pane says with that wave shown.
        Grid().ShowStep(k);
        EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), PaneText(ID_INDICATOR_STEP)) << k;
        EXPECT_TRUE(bar->state().selected) << k;
        EXPECT_EQ(chart->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{bar});
    }
    const RECT rc = View()->m_bars.GetBarRect(3);
    const QPoint middle = View()->m_bars.m_hWnd->client()->mapToGlobal(
        QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    EXPECT_EQ(chart->childAt(middle.x(), middle.y()), chart->child(2));
}

// Any algorithm but Lee's is played from its first step once it has run: the run's outcome (what
// it cost) is heard first, then each step as the step pane tells it, the last with the replay's
// end; the steps gone through by hand are heard too, the search's own ("шаг поиска") and the
// path's. The sides-only rule and the front view change none of it.
TEST_P(AppAlgorithmHeard, ARunsCostItsReplayedStepsAndTheEndAreHeard) {
    StartMap();
    Grid().m_nDelay = 10;
    Choose({"Путь", "Ходы"}, MovesCommand(MoveRule::Four));
    Choose({"Путь", "Алгоритм"}, AlgorithmCommand(GetParam()));
    Choose({"&View"}, ID_VIEW_FRONT);
    FocusMap();
    AfxUseTestClock(TRUE);
    HeardEvents heard;
    PressOnMap(Qt::Key_F5);
    ASSERT_TRUE(Grid().IsReplaying());
    QStringList told = {QString::fromStdString(PaneText(ID_SEPARATOR))};
    EXPECT_TRUE(told.front().contains(": путь ")) << told.front().toStdString();
    while (Grid().IsReplaying()) {
        AfxAdvanceTestClock(10);
        Settle();
        told << QString::fromStdString(PaneText(ID_INDICATOR_STEP));
    }
    AfxUseTestClock(FALSE);
    told.back() += "\nПовтор окончен";
    EXPECT_EQ(heard.Said(QAccessible::DescriptionChanged, QAccessible::Table), told);
    EXPECT_EQ(told.size(), Grid().m_study.LastStep() + 1);

    std::vector<std::string> steps;
    for (const int key :
         {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Right}) {
        PressOnMap(key, Qt::ControlModifier);
        steps.push_back(PaneText(ID_INDICATOR_STEP));
    }
    const QStringList said = heard.Said(QAccessible::DescriptionChanged, QAccessible::Table);
    ASSERT_EQ(said.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(said[i].toStdString(), steps[size_t(i)]) << i;
    }
    EXPECT_EQ(steps[1].rfind("шаг поиска 1 из ", 0), 0u) << steps[1];
    EXPECT_EQ(steps[4].rfind("шаг 1 из ", 0), 0u) << steps[4];
}

INSTANTIATE_TEST_SUITE_P(Algorithms, AppAlgorithmHeard,
                         testing::Values(Algorithm::Bidirectional, Algorithm::Hadlock,
                                         Algorithm::AStar, Algorithm::Soukup, Algorithm::Mikami,
                                         Algorithm::Akers),
                         [](const testing::TestParamInfo<Algorithm>& info) {
                             return std::string(AlgorithmName(info.param));
                         });
