/*
 * Drives the seed, maze and random-walls dialogs as a user would, typing into their boxes and
 * pressing keys or buttons, and then checks what they hand back. RunModal takes a dialog and a
 * callback that works on the open controls; the callback copies what it sees into locals, and the
 * expectations run on those copies after the dialog has closed. The parameterised random-walls
 * test types one row of a table and then follows one of two paths, accepted or refused.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "app/maze_dlg.h"
#include "app/random_walls_dlg.h"
#include "app/seed_dlg.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

TEST(SeedDlgTest, TheMazeDialogShowsTheSeedAndTakesTheOneTyped) {
    CSeedDlg dlg;
    dlg.m_nSeed = 4711;
    QString shown;
    // Starts true, so the expectation below fails if the callback never runs. The test relies on
    // Control giving null for a box the dialog lacks.
    bool bDensity = true;
    const int nResult = RunModal(dlg, [&](QDialog& dialog) {
        auto* pEdit = Control<QLineEdit>(dialog, IDC_SEED);
        shown = pEdit->text();
        bDensity = Control<QLineEdit>(dialog, IDC_DENSITY) != nullptr;
        TypeText(pEdit, "123456789");
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(shown, "4711");
    EXPECT_FALSE(bDensity);
    EXPECT_EQ(dlg.m_nSeed, 123456789);
}

// The Maze dialog tells what the maze holds under the rule of moves it was made for.
TEST(SeedDlgTest, TheMazeDialogSaysWhatTheMazeHoldsUnderTheRule) {
    for (const MoveRule rule : MOVE_RULES) {
        CMazeDlg dlg(rule);
        QString said;
        RunModal(dlg, [&](QDialog& dialog) {
            said = Control<QLabel>(dialog, IDC_MAZE_ROUTES)->text();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // Only the Eight rule expects the text on cuts and turns; the other rules share the
        // one-route text.
        EXPECT_EQ(said.toStdString(),
                  AfxLoadString(rule == MoveRule::Eight ? IDS_MAZE_CUTS_TURNS : IDS_MAZE_ONE_ROUTE))
            << MoveRuleName(rule);
    }
}

TEST(SeedDlgTest, CancelKeepsTheSeed) {
    CSeedDlg dlg;
    dlg.m_nSeed = 4711;
    const int nResult = RunModal(dlg, [](QDialog& dialog) {
        TypeText(Control<QLineEdit>(dialog, IDC_SEED), "5");
        QTest::mouseClick(Control<QPushButton>(dialog, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(dlg.m_nSeed, 4711);
}

struct WallsCase {
    const char* name;
    QString seed;
    QString density;
    std::optional<int> seedTaken;  // none: refused with the message
    int densityTaken;
    QString message;
};

// GoogleTest picks this up for failure output, which then shows the case name.
void PrintTo(const WallsCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomWallsInputTest : public testing::TestWithParam<WallsCase> {};

// A refused value keeps the dialog open with the focus on its box; good values then close it.
TEST_P(RandomWallsInputTest, OkAcceptsOrKeepsTheDialogOpen) {
    const WallsCase& c = GetParam();
    CRandomWallsDlg dlg;
    dlg.m_nSeed = 17;
    dlg.m_nDensity = 30;
    MessageBoxWatch watch;
    QString shownSeed, shownDensity, focusAfterOk;
    bool bOpenAfterOk = false;
    RunModal(dlg, [&](QDialog& dialog) {
        auto* pSeed = Control<QLineEdit>(dialog, IDC_SEED);
        auto* pDensity = Control<QLineEdit>(dialog, IDC_DENSITY);
        shownSeed = pSeed->text();
        shownDensity = pDensity->text();
        TypeText(pSeed, c.seed);
        TypeText(pDensity, c.density);
        QTest::mouseClick(Control<QPushButton>(dialog, IDOK), Qt::LeftButton);
        // An accepted answer has closed the dialog by now, so the steps for a refusal must not
        // run.
        if (!dialog.isVisible()) {
            return;
        }
        bOpenAfterOk = true;
        // The dialog must be active again before the focus is read, since Qt reports a focus
        // widget for the active window alone.
        Reactivate(dialog);
        focusAfterOk = FocusName();
        // Valid values unlike the opening 17 and 30 end the modal run and show that a refusal
        // leaves both boxes usable.
        TypeText(pSeed, "8");
        TypeText(pDensity, "40");
        QTest::keyClick(pDensity, Qt::Key_Return);
    });
    EXPECT_EQ(shownSeed, "17");
    EXPECT_EQ(shownDensity, "30");
    if (c.seedTaken) {
        EXPECT_FALSE(watch.Seen().bShown) << watch.Seen().text.toStdString();
        EXPECT_FALSE(bOpenAfterOk);
        EXPECT_EQ(dlg.m_nSeed, *c.seedTaken);
        EXPECT_EQ(dlg.m_nDensity, c.densityTaken);
        return;
    }
    EXPECT_EQ(watch.Seen().text, c.message);
    EXPECT_TRUE(bOpenAfterOk);
    // Here the expected focus is a control ID as decimal text, so FocusName must answer in that
    // form.
    EXPECT_EQ(focusAfterOk, QString::number(c.densityTaken));
    EXPECT_EQ(dlg.m_nSeed, 8);
    EXPECT_EQ(dlg.m_nDensity, 40);
}

const QString SEED_RANGE = "Please enter an integer between 0 and 999999999.";
const QString DENSITY_RANGE = "Please enter an integer between 0 and 90.";
// Text that reads as a whole number but lies outside the limits gets a range message, even
// 99999999999, which no 32-bit int holds; abc, 30% and an empty box get this plain one.
const QString INTEGER = "Please enter an integer.";

// For a refused case densityTaken names the box that gets the focus back.
const WallsCase WALLS_CASES[] = {
    {"Smallest", "0", "0", 0, 0, {}},
    {"Largest", "999999999", "90", 999999999, 90, {}},
    {"Blanks", " 42 ", " 7", 42, 7, {}},
    {"SeedTooLarge", "1000000000", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedFarTooLarge", "99999999999", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedNegative", "-1", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedLetters", "abc", "30", {}, IDC_SEED, INTEGER},
    {"SeedEmpty", "", "30", {}, IDC_SEED, INTEGER},
    {"DensityTooHigh", "5", "91", {}, IDC_DENSITY, DENSITY_RANGE},
    {"DensityNegative", "5", "-1", {}, IDC_DENSITY, DENSITY_RANGE},
    {"DensityPercentSign", "5", "30%", {}, IDC_DENSITY, INTEGER},
};

INSTANTIATE_TEST_SUITE_P(Inputs, RandomWallsInputTest, testing::ValuesIn(WALLS_CASES),
                         [](const testing::TestParamInfo<WallsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
