// The table of the status bar's panes: the message pane first and the lock keys last, each pane
// once; the program's panes blank until the view tells them and as wide as the widest texts they
// show; the map's texts in each language.
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "app/map_texts.h"
#include "app/status_panes.h"
#include "map/map.h"
#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/translation.h"
#include "tests/app/app_fixture.h"
#include "wave/cell_codes.h"

namespace {

TEST(StatusPanesTest, TheMessagePaneStandsFirstAndTheLockKeysLastEachPaneOnce) {
    const size_t nPanes = std::size(STATUS_PANES);
    ASSERT_GE(nPanes, 4u);
    EXPECT_EQ(STATUS_PANES[0].nID, ID_SEPARATOR);
    EXPECT_EQ(STATUS_PANES[nPanes - 3].nID, ID_INDICATOR_CAPS);
    EXPECT_EQ(STATUS_PANES[nPanes - 2].nID, ID_INDICATOR_NUM);
    EXPECT_EQ(STATUS_PANES[nPanes - 1].nID, ID_INDICATOR_SCRL);
    std::set<UINT> seen;
    for (const StatusPane& pane : STATUS_PANES) {
        EXPECT_TRUE(seen.insert(pane.nID).second) << pane.nID << " stands twice";
        EXPECT_EQ(FindStatusPane(pane.nID), &pane);
        // A pane the program tells has a width and a name of its own; the framework's keep
        // their strings' widths and the framework's names.
        EXPECT_EQ(pane.pfnText != nullptr, pane.lpszWidest != nullptr) << pane.nID;
        EXPECT_EQ(pane.pfnText != nullptr, pane.lpszName != nullptr) << pane.nID;
    }
    EXPECT_EQ(FindStatusPane(ID_INDICATOR_SCRL + 1), nullptr);
}

using StatusPanesAppTest = AppTest;

TEST_F(StatusPanesAppTest, TheProgramsPanesStartBlankAsWideAsTheWidestTextTheyShow) {
    ASSERT_TRUE(Start());
    const CStatusBar& bar = Frame()->m_wndStatusBar;
    for (const StatusPane& pane : STATUS_PANES) {
        if (pane.pfnText == nullptr) {
            continue;
        }
        SCOPED_TRACE(pane.nID);
        // No string of the table has the pane's number, so nothing shows before the view
        // tells the pane.
        EXPECT_EQ(AfxLoadString(pane.nID), "");
        EXPECT_EQ(GetPaneText(bar, pane.nID), "");
        const auto* label = Host()->statusBar()->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(bar.CommandToIndex(pane.nID)));
        ASSERT_NE(label, nullptr);
        const QString widest = QString::fromStdString(AfxTranslate(PANE_CONTEXT, pane.lpszWidest));
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(widest));
    }
}

struct CellTextCase {
    const char* name;
    BYTE code;
    const char* ru;
    const char* en;
};

void PrintTo(const CellTextCase& c, std::ostream* os) {
    *os << c.name;
}

class MapTextsTest : public testing::TestWithParam<CellTextCase> {
protected:
    void TearDown() override { AfxLoadTranslation("korvel", ""); }
};

TEST_P(MapTextsTest, TheCellUnderTheMouseIsToldInEachLanguage) {
    const CellTextCase& c = GetParam();
    CGridMap map;
    ASSERT_TRUE(map.Init(8, 6, 4, 4, 1, 1));
    map.m_pCells[size_t(2) * map.m_nCols + 3] = c.code;
    const RunStudy study;
    EXPECT_EQ(CellPaneText(map, study, POINT{3, 2}), c.ru);
    ASSERT_EQ(AfxLoadTranslation("korvel", "en"), "en");
    EXPECT_EQ(CellPaneText(map, study, POINT{3, 2}), c.en);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, MapTextsTest,
    testing::Values(CellTextCase{"Wave", 7, "3, 2: волна 7", "3, 2: wave 7"},
                    CellTextCase{"Wall", CELL_WALL, "3, 2: непроходимая", "3, 2: wall"},
                    CellTextCase{"Free", CELL_FREE, "3, 2: проходимая", "3, 2: free"},
                    CellTextCase{"Start", CELL_START, "3, 2: начальная точка", "3, 2: start point"},
                    CellTextCase{"End", CELL_END, "3, 2: конечная точка", "3, 2: end point"}),
    [](const testing::TestParamInfo<CellTextCase>& info) { return std::string(info.param.name); });

}  // namespace
