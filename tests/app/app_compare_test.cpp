// A comparison in the window: Путь > Сравнить... picks the second algorithm, whose run on a copy
// of the map shows beside the map's own under its caption; the copy follows the edits, a run
// plays both together at the delay, the steps move both (the run that ends first held at its
// end) and the step pane tells both; "нет" ends it.
#include <QComboBox>
#include <QPushButton>

#include "app/status_panes.h"
#include "grid/grid_notify.h"
#include "map/run_comparison.h"
#include "map/study_view.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/test_clock.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
const QStringList PATH = {"Путь"};

class AppCompareTest : public AppTest {
protected:
    AppCompareTest() { AfxUseTestClock(TRUE); }
    ~AppCompareTest() override { AfxUseTestClock(FALSE); }

    std::string Pane(UINT nID) const {
        Idle();
        return GetPaneText(Frame()->m_wndStatusBar, nID);
    }
    CGrid& Second() const { return View()->m_second; }
    // Picks the entry of the Compare dialog, after noting what its list offers.
    void Compare(const QString& entry, QStringList* pListed = nullptr) {
        WhenModal<QDialog>([entry, pListed](QDialog* dlg) {
            QComboBox* list = Control<QComboBox>(*dlg, IDC_COMPARE_ALGORITHM);
            for (int i = 0; pListed != nullptr && i < list->count(); ++i) {
                *pListed << list->itemText(i);
            }
            list->setCurrentIndex(list->findText(entry));
            Control<QPushButton>(*dlg, IDOK)->click();
        });
        Choose(PATH, ID_PATH_COMPARE);
    }
    // Where the walls of a map stand.
    static std::vector<bool> Walls(const CGridMap& map) {
        std::vector<bool> walls;
        for (int i = 0; i < map.m_nCols * map.m_nRows; ++i) {
            walls.push_back(map.m_pCells[i] == CELL_WALL);
        }
        return walls;
    }
};

}  // namespace

TEST_F(AppCompareTest, ShowsLeeBesideHadlockStepsBothTogetherAndEndsWithNone) {
    ASSERT_TRUE(Start({MAZE}));
    Grid().m_nDelay = 40;
    QStringList listed;
    Compare("Хэдлок", &listed);
    EXPECT_EQ(listed, (QStringList{"нет (без сравнения)", "Ли", "Ли с двух сторон", "Хэдлок", "A*",
                                   "Соукуп", "Миками–Табучи", "Акерс"}));
    ASSERT_EQ(View()->ComparedAlgorithm(), Algorithm::Hadlock);
    EXPECT_EQ(View()->CaptionOf(Grid()), "Ли");
    EXPECT_EQ(View()->CaptionOf(Second()), "Хэдлок");
    EXPECT_TRUE(Second().IsWindowVisible());
    // Side by side in a wide window, with the same size and the same part in sight.
    RECT left, right;
    Grid().GetWindowRect(&left);
    Second().GetWindowRect(&right);
    EXPECT_GT(right.left, left.right);
    EXPECT_EQ(right.top, left.top);
    EXPECT_EQ(right.right - right.left, left.right - left.left);
    EXPECT_EQ(Walls(Second()), Walls(Grid()));

    // A run plays both from their first step at the delay; Esc stops them.
    Click(ID_PATH_RUN);
    ASSERT_TRUE(Grid().IsStudying());
    ASSERT_TRUE(Second().IsStudying());
    EXPECT_TRUE(Grid().IsReplaying());
    EXPECT_EQ(Grid().ShownStep(), 0);
    const RunStudy& lee = Grid().m_study;
    const RunStudy& hadlock = Second().m_study;
    EXPECT_EQ(lee.GetAlgorithm(), Algorithm::Lee);
    EXPECT_EQ(hadlock.GetAlgorithm(), Algorithm::Hadlock);
    ASSERT_GT(lee.LastStep(), hadlock.LastStep());
    AfxAdvanceTestClock(3 * 40);
    EXPECT_EQ(lee.Step(), 3);
    EXPECT_EQ(hadlock.Step(), 3);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "Ли: волна 3 из " + std::to_string(lee.WaveCount()) +
                                           " | Хэдлок: шаг 3 из " +
                                           std::to_string(hadlock.WaveCount()));
    Press(Qt::Key_Escape);
    AfxAdvanceTestClock(400);
    EXPECT_EQ(Grid().ShownStep(), 3);

    // To the end, then back: Hadlock, whose run ends first, holds its end.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid().ShownStep(), lee.LastStep());
    EXPECT_EQ(hadlock.Step(), hadlock.LastStep());
    Press(Qt::Key_Left, Qt::ControlModifier);
    const std::string path = std::to_string(lee.TraceLength());
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "Ли: путь " + std::to_string(lee.TraceLength() - 1) +
                                           " из " + path + " | Хэдлок: путь " +
                                           std::to_string(hadlock.TraceLength()) + " из " +
                                           std::to_string(hadlock.TraceLength()));
    EXPECT_EQ(hadlock.Step(), hadlock.LastStep());
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(lee.Step(), 0);
    EXPECT_EQ(hadlock.Step(), 0);

    // What Copy and Export Picture take is both maps side by side.
    const MapView view = Grid().GetView();
    const RgbImage shown = Grid().ComposeShown(view);
    const SIZE size = ViewSize(view, LayoutOf(Grid()));
    EXPECT_EQ(shown.width, PairSize(size, size, PairLayout::sideBySide).cx);
    EXPECT_EQ(
        shown.rgb,
        ComposePairedStep(Grid(), lee, Second(), hadlock, 0, view, PairLayout::sideBySide).rgb);

    // An edit on the left ends the study; the copy follows.
    Stroke(POINT{2, 1}, POINT{2, 1});
    EXPECT_FALSE(Grid().IsStudying());
    EXPECT_FALSE(Second().IsStudying());
    EXPECT_EQ(Walls(Second()), Walls(Grid()));

    Glance(PATH);
    EXPECT_TRUE(MenuItem(ID_PATH_COMPARE)->isChecked());
    Compare("нет (без сравнения)");
    EXPECT_FALSE(View()->ComparedAlgorithm().has_value());
    EXPECT_FALSE(Second().IsWindowVisible());
    EXPECT_EQ(View()->CaptionOf(Grid()), "");
    Click(ID_PATH_RUN);
    EXPECT_FALSE(Second().IsStudying());
    EXPECT_EQ(Pane(ID_INDICATOR_STEP).rfind("волна ", 0), 0u);
}

TEST_F(AppCompareTest, AWindowTallerThanWideStacksTheTwoMaps) {
    ASSERT_TRUE(Start({MAZE}));
    Compare("A*");
    FrameWidget()->resize(420, 900);
    Settle();
    RECT top, bottom;
    Grid().GetWindowRect(&top);
    Second().GetWindowRect(&bottom);
    EXPECT_EQ(bottom.left, top.left);
    EXPECT_GT(bottom.top, top.bottom);
    EXPECT_EQ(View()->CaptionOf(Second()), "A*");
}
