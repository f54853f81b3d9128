// The rules of moves and the algorithms of the Lee family in the window: the radio items of
// "Ходы" and "Алгоритм" and the settings that keep them, a run of another algorithm than Lee's
// (no label in the map, its record played at the delay and stepped through, what it cost in
// the message pane), the maze made under the rule, and the help's pages of both.
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QString>

#include "app/help_page.h"
#include "app/status_panes.h"
#include "grid/grid_notify.h"
#include "map/map_generator.h"
#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/test_clock.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "search/search_costs.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/map_files/map_file.h"
#include "tests/search/route_scenarios.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
const QStringList PATH = {"Путь"};
const QStringList MOVES = {"Путь", "Ходы"};
const QStringList ALGORITHM = {"Путь", "Алгоритм"};
const QStringList FILE_MENU = {"&File"};

QSettings Settings() {
    return QSettings("korvel", "korvel");
}

// The replays run on the test clock while the test lives.
class AppFamilyTest : public AppTest {
protected:
    AppFamilyTest() { AfxUseTestClock(TRUE); }
    ~AppFamilyTest() override { AfxUseTestClock(FALSE); }

    std::string Pane(UINT nID) const {
        Idle();
        return GetPaneText(Frame()->m_wndStatusBar, nID);
    }
    const RunStudy& Study() const { return Grid().m_study; }
    // Exit from the File menu, then a new start.
    void Restart() {
        Choose(FILE_MENU, ID_APP_EXIT);
        Settle();
        theApp.ExitInstance();
        ASSERT_TRUE(Start());
    }
    // Which radio items of the submenu are marked, by their commands.
    std::vector<UINT> Marked(const QStringList& menu, std::initializer_list<UINT> ids) const {
        Glance(menu);
        std::vector<UINT> marked;
        for (const UINT nID : ids) {
            if (MenuItem(nID)->isChecked()) {
                marked.push_back(nID);
            }
        }
        return marked;
    }
    std::vector<UINT> MarkedRule() const {
        return Marked(MOVES, {MovesCommand(MoveRule::Eight), MovesCommand(MoveRule::EightStrict),
                              MovesCommand(MoveRule::Four)});
    }
    std::vector<UINT> MarkedAlgorithm() const {
        std::vector<UINT> marked;
        Glance(ALGORITHM);
        for (const Algorithm algorithm : ALGORITHMS) {
            if (MenuItem(AlgorithmCommand(algorithm))->isChecked()) {
                marked.push_back(AlgorithmCommand(algorithm));
            }
        }
        return marked;
    }
};

// One item of each submenu is marked, the default at first; the one chosen is the map's from
// then on and the next start's.
TEST_F(AppFamilyTest, TheRuleAndTheAlgorithmChosenAreMarkedAndKept) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(MarkedRule(), std::vector<UINT>{MovesCommand(MoveRule::Eight)});
    EXPECT_EQ(MarkedAlgorithm(), std::vector<UINT>{AlgorithmCommand(Algorithm::Lee)});
    Choose(MOVES, MovesCommand(MoveRule::Four));
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::Hadlock));
    EXPECT_EQ(Grid().m_moveRule, MoveRule::Four);
    EXPECT_EQ(Grid().m_algorithm, Algorithm::Hadlock);
    EXPECT_EQ(MarkedRule(), std::vector<UINT>{MovesCommand(MoveRule::Four)});
    EXPECT_EQ(MarkedAlgorithm(), std::vector<UINT>{AlgorithmCommand(Algorithm::Hadlock)});
    EXPECT_EQ(Settings().value("Search/Moves").toString(), "4");
    EXPECT_EQ(Settings().value("Search/Algorithm").toString(), "hadlock");

    Restart();
    EXPECT_EQ(Grid().m_moveRule, MoveRule::Four);
    EXPECT_EQ(Grid().m_algorithm, Algorithm::Hadlock);
    EXPECT_EQ(MarkedRule(), std::vector<UINT>{MovesCommand(MoveRule::Four)});
    Choose(MOVES, MovesCommand(MoveRule::EightStrict));
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::Lee));
    Restart();
    EXPECT_EQ(Grid().m_moveRule, MoveRule::EightStrict);
    EXPECT_EQ(Grid().m_algorithm, Algorithm::Lee);
}

// Names that are none of the rules' or the algorithms' leave the defaults.
TEST_F(AppFamilyTest, SettingsOfNoKnownNameGiveTheDefaults) {
    Settings().setValue("Search/Moves", "6");
    Settings().setValue("Search/Algorithm", "dijkstra");
    Settings().sync();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Grid().m_moveRule, MoveRule::Eight);
    EXPECT_EQ(Grid().m_algorithm, Algorithm::Lee);
}

// A run of Hadlock's search on the maze: the map keeps no label, the message pane tells what the
// run cost, the window plays the run's steps at the delay from the first until Esc stops it, and
// the steps go back and forth with their own texts.
TEST_F(AppFamilyTest, AHadlockRunIsPlayedAndSteppedAndToldOfWithoutLabelsInTheMap) {
    ASSERT_TRUE(Start({MAZE}));
    const MapState opened = Map();
    const std::vector<BYTE> storedOpened = Store(Grid());
    Grid().m_nDelay = 40;
    Choose(MOVES, MovesCommand(MoveRule::Four));
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::Hadlock));
    Click(ID_PATH_RUN);

    EXPECT_EQ(Map(), opened);
    ASSERT_TRUE(Grid().IsStudying());
    EXPECT_TRUE(Grid().IsReplaying());
    EXPECT_EQ(Study().Step(), 0);
    const SearchCosts costs = Study().Costs();
    EXPECT_EQ(costs.pathLength, 100);
    const std::string message =
        "Хэдлок: путь 100, помечено " + std::to_string(costs.cellsLabelled) + " клеток, шагов " +
        std::to_string(costs.steps) + ", поворотов " + std::to_string(costs.bends) +
        ", бит на клетку " + std::to_string(costs.bitsPerCell);
    EXPECT_EQ(Pane(ID_SEPARATOR), message);

    AfxAdvanceTestClock(3 * 40);
    EXPECT_EQ(Study().Step(), 3);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "шаг поиска 3 из " + std::to_string(Study().WaveCount()) +
                                           ": " + std::to_string(Study().CellsOfWave(3)) +
                                           " клеток, всего " +
                                           std::to_string(Study().CellsUpToWave(3)));
    Press(Qt::Key_Escape);
    AfxAdvanceTestClock(400);
    EXPECT_EQ(Study().Step(), 3);
    EXPECT_FALSE(Grid().IsReplaying());

    // The steps back and forth; the last search step reached the start point, the path follows
    // cell by cell, and the message pane keeps what the run cost.
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), 2);
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), Study().LastStep());
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), Study().WaveCount());
    EXPECT_EQ(Pane(ID_INDICATOR_STEP),
              "шаг поиска " + std::to_string(Study().WaveCount()) + " из " +
                  std::to_string(Study().WaveCount()) + ": " +
                  std::to_string(Study().CellsOfWave(Study().WaveCount())) +
                  " клеток, дошёл до начальной точки");
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "шаг 1 из 100");
    EXPECT_EQ(Pane(ID_SEPARATOR), message);
    EXPECT_EQ(Map(), opened);

    // What Save writes is the map as it was opened.
    EXPECT_EQ(Store(Grid()), storedOpened);
}

// The cell pane names the label a shown step gave the cell under the mouse.
TEST_F(AppFamilyTest, TheCellPaneNamesTheLabelOfTheStepShown) {
    ASSERT_TRUE(Start({MAZE}));
    Grid().m_nDelay = 0;
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::AStar));
    Click(ID_PATH_RUN);
    Press(Qt::Key_Escape);
    Press(Qt::Key_End, Qt::ControlModifier);
    const int cell = Study().WaveCells(1)[0];
    const POINT at{cell % Grid().m_nCols, cell / Grid().m_nCols};
    int label = -1;
    ASSERT_TRUE(Study().ShownLabel(Study().Step(), at.x, at.y, label));
    NMGRIDCELL record{{Grid().GetSafeHwnd(), UINT_PTR(GRID_WINDOW_ID), UINT(GN_HOVER)}, at, TRUE};
    LRESULT result = 0;
    View()->OnNotify(WPARAM(GRID_WINDOW_ID), LPARAM(&record), &result);
    EXPECT_EQ(Pane(ID_INDICATOR_CELL), std::to_string(at.x) + ", " + std::to_string(at.y) +
                                           ": метка " + std::to_string(label));
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Pane(ID_INDICATOR_CELL),
              std::to_string(at.x) + ", " + std::to_string(at.y) + ": проходимая");
}

// A run of Lee's is the run it always was: painted as it spreads, no replay after it, its
// outcome in the message pane, whatever ran before it.
TEST_F(AppFamilyTest, LeeRunsAsItAlwaysDidAfterAnotherAlgorithm) {
    ASSERT_TRUE(Start({MAZE}));
    Grid().m_nDelay = 0;
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::Soukup));
    Click(ID_PATH_RUN);
    Choose(ALGORITHM, AlgorithmCommand(Algorithm::Lee));
    Click(ID_PATH_RUN);
    EXPECT_FALSE(Grid().IsReplaying());
    EXPECT_EQ(Pane(ID_SEPARATOR), "Путь найден, шагов: 65");
    EXPECT_EQ(Study().GetAlgorithm(), Algorithm::Lee);
    EXPECT_EQ(Study().Step(), Study().LastStep());
}

// Under each rule the maze's start lies where that rule's waves reach last, and the dialog says
// what the maze holds.
class AppMazeUnderRule : public AppTest, public testing::WithParamInterface<MoveRule> {};

TEST_P(AppMazeUnderRule, MakesTheMazeUnderTheRuleAndSaysWhatItHolds) {
    ASSERT_TRUE(Start());
    Choose(MOVES, MovesCommand(GetParam()));
    QString said;
    WhenModal<QDialog>([&said](QDialog* dlg) {
        said = Control<QLabel>(*dlg, IDC_MAZE_ROUTES)->text();
        TypeText(Control<QLineEdit>(*dlg, IDC_SEED), "31");
        Control<QPushButton>(*dlg, IDOK)->click();
    });
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_EQ(
        said.toStdString(),
        AfxLoadString(GetParam() == MoveRule::Eight ? IDS_MAZE_CUTS_TURNS : IDS_MAZE_ONE_ROUTE));
    const GeneratedMap maze = GenerateMaze(32, 32, 31, EndPlacement::Corner, GetParam());
    EXPECT_EQ(Map().start, maze.start);
    EXPECT_EQ(Map().cells, maze.cells);
}

INSTANTIATE_TEST_SUITE_P(Rules, AppMazeUnderRule, testing::ValuesIn(MOVE_RULES),
                         [](const testing::TestParamInfo<MoveRule>& info) {
                             return std::string(RuleCaseName(info.param));
                         });

// A menu text as its item shows it, without its mnemonic mark.
std::string ItemName(LPCTSTR lpszMenu) {
    std::string name;
    for (const char c : AfxTranslate(AFX_CONTEXT_MENU, lpszMenu)) {
        if (c != '&') {
            name += c;
        }
    }
    return name;
}

class AppFamilyHelp : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        AfxLoadTranslation("korvel", "");
        AppTest::TearDown();
    }
};

// In each language the help's pages name the menus and every item of them as the menus show
// them: "Путь › Ходы" and each rule on the rules' page, "Путь › Алгоритм" and each algorithm on
// the family's.
TEST_P(AppFamilyHelp, ThePagesNameTheMenusAsTheyAreShown) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(AfxLoadTranslation("korvel", GetParam()), GetParam());
    const std::string page = HelpPage();
    const std::string rules = AfxLoadString(IDS_HELP_RULES);
    const std::string family = AfxLoadString(IDS_HELP_FAMILY);
    EXPECT_NE(page.find(AfxLoadString(IDS_HELP_RULES_TITLE)), std::string::npos);
    EXPECT_NE(page.find(AfxLoadString(IDS_HELP_FAMILY_TITLE)), std::string::npos);
    const std::string path = ItemName(AFX_TEXT("Menu", "Путь"));
    EXPECT_NE(rules.find(path + " › " + ItemName(AFX_TEXT("Menu", "Ходы"))), std::string::npos)
        << rules;
    EXPECT_NE(family.find(path + " › " + ItemName(AFX_TEXT("Menu", "Алгоритм"))), std::string::npos)
        << family;
    for (const MoveRule rule : MOVE_RULES) {
        const std::string name = ItemName(FindCommand(MovesCommand(rule))->lpszMenu);
        EXPECT_NE(rules.find(name), std::string::npos) << name;
    }
    for (const Algorithm algorithm : ALGORITHMS) {
        const std::string name = ItemName(FindCommand(AlgorithmCommand(algorithm))->lpszMenu);
        EXPECT_NE(family.find(name + ":"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AppFamilyHelp, testing::Values("", "en", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return *info.param ? std::string(info.param) : std::string("Source");
                         });

}  // namespace
