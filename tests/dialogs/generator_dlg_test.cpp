/*
 * Checks how the generator dialogs carry values between their members and their controls. Each
 * test sets the members, drives the open dialog through RunModal and then compares the members
 * with what was typed, or with what was given if the dialog was cancelled. What the controls show
 * is copied into locals while the dialog is open, since it can be read only then. The
 * parameterised test at the end runs accepted and refused inputs through one path, in which a
 * refusal is followed by good values that close the dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <vector>

#include "app/generator_dlg.h"
#include "app/maze_dlg.h"
#include "app/random_walls_dlg.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

// What the dialog holds after it closed.
void ExpectHeld(const CGeneratorDlg& dlg, int nCols, int nRows, int nSeed, BOOL bRandomEnd) {
    // The density is not compared here, because not every dialog tested has a box for it; tests
    // that type one check it themselves.
    EXPECT_EQ(dlg.m_nCols, nCols);
    EXPECT_EQ(dlg.m_nRows, nRows);
    EXPECT_EQ(dlg.m_nSeed, nSeed);
    EXPECT_EQ(dlg.m_bRandomEnd, bRandomEnd);
}

TEST(GeneratorDlgTest, TheMazeDialogShowsWhatItIsGivenAndTakesWhatIsTyped) {
    CGeneratorDlg dlg;
    // The three numbers differ from each other, so two boxes exchanged by mistake would be
    // noticed.
    dlg.m_nCols = 32;
    dlg.m_nRows = 48;
    dlg.m_nSeed = 4711;
    dlg.m_bRandomEnd = FALSE;
    std::vector<QString> shown;
    bool bChecked = true;
    bool bDensity = true;
    const int nResult = RunModal(dlg, [&](QDialog& dialog) {
        for (int nID : {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_SEED}) {
            shown.push_back(Control<QLineEdit>(dialog, nID)->text());
        }
        bChecked = Control<QCheckBox>(dialog, IDC_RANDOM_END)->isChecked();
        // The Maze dialog has no density box, so the lookup has to give null.
        bDensity = Control<QLineEdit>(dialog, IDC_DENSITY) != nullptr;
        TypeText(Control<QLineEdit>(dialog, IDC_MAP_WIDTH), "15");
        TypeText(Control<QLineEdit>(dialog, IDC_MAP_HEIGHT), "11");
        TypeText(Control<QLineEdit>(dialog, IDC_SEED), "123456789");
        // Space toggles the focused box, here from cleared to checked, which is why TRUE is
        // expected at the end.
        QTest::keyClick(Control<QCheckBox>(dialog, IDC_RANDOM_END), Qt::Key_Space);
        // Enter in an edit box must act as OK, so this closes the dialog and takes the values.
        QTest::keyClick(Control<QLineEdit>(dialog, IDC_SEED), Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(shown, (std::vector<QString>{"32", "48", "4711"}));
    EXPECT_FALSE(bChecked);
    EXPECT_FALSE(bDensity);
    ExpectHeld(dlg, 15, 11, 123456789, TRUE);
}

// The Maze dialog tells what the maze holds under the rule of moves it was made for.
TEST(GeneratorDlgTest, TheMazeDialogSaysWhatTheMazeHoldsUnderTheRule) {
    for (const MoveRule rule : MOVE_RULES) {
        CMazeDlg dlg(rule);
        QString said;
        RunModal(dlg, [&](QDialog& dialog) {
            said = Control<QLabel>(dialog, IDC_MAZE_ROUTES)->text();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // Under MoveRule::Eight the text is the one about cut turns, under any other rule the one
        // about a single route.
        EXPECT_EQ(said.toStdString(),
                  AfxLoadString(rule == MoveRule::Eight ? IDS_MAZE_CUTS_TURNS : IDS_MAZE_ONE_ROUTE))
            << MoveRuleName(rule);
    }
}

TEST(GeneratorDlgTest, ACheckedEndPointBoxIsShownAndReadBackCleared) {
    CRandomWallsDlg dlg;
    // The given sizes and density lie within the ranges OK checks, so the click on OK closes the
    // dialog without a message.
    dlg.m_nCols = 20;
    dlg.m_nRows = 20;
    dlg.m_nDensity = 30;
    dlg.m_bRandomEnd = TRUE;
    bool bChecked = false;
    RunModal(dlg, [&](QDialog& dialog) {
        auto* pBox = Control<QCheckBox>(dialog, IDC_RANDOM_END);
        bChecked = pBox->isChecked();
        QTest::mouseClick(pBox, Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(dialog, IDOK), Qt::LeftButton);
    });
    EXPECT_TRUE(bChecked);
    EXPECT_FALSE(dlg.m_bRandomEnd);
}

TEST(GeneratorDlgTest, CancelKeepsWhatWasGiven) {
    CGeneratorDlg dlg;
    dlg.m_nCols = 33;
    dlg.m_nRows = 21;
    dlg.m_nSeed = 4711;
    const int nResult = RunModal(dlg, [](QDialog& dialog) {
        // Both typed values would be accepted by OK, so it is the cancelling alone that keeps 33
        // and 4711.
        TypeText(Control<QLineEdit>(dialog, IDC_MAP_WIDTH), "7");
        TypeText(Control<QLineEdit>(dialog, IDC_SEED), "5");
        QTest::mouseClick(Control<QCheckBox>(dialog, IDC_RANDOM_END), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(dialog, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // The end point flag was never set, so FALSE is the dialog's own default, and the click on the
    // box must not have reached it.
    ExpectHeld(dlg, 33, 21, 4711, FALSE);
}

// Tab goes through the fields in the order they stand, then the box and the buttons.
TEST(GeneratorDlgTest, TabFollowsTheFieldsThenTheBoxAndTheButtons) {
    CRandomWallsDlg dlg;
    std::vector<QString> order;
    RunModal(dlg, [&](QDialog& dialog) {
        order.push_back(FocusName());
        // Seven Tabs after the first name give eight names: the seven stops and the first one
        // again.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(FocusName());
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Object names are the identifiers in decimal: width, height, seed, density, the end point
    // box, then OK as 1 and Cancel as 2.
    EXPECT_EQ(order,
              (std::vector<QString>{"1000", "1001", "1010", "1011", "1013", "1", "2", "1000"}));
}

struct Taken {
    int cols, rows, seed, density;
};

// One set of typed texts and its outcome. When the values are taken, nFocusID and message are not
// looked at and stand as 0 and empty.
struct InputCase {
    const char* name;
    QString cols, rows, seed, density;
    std::optional<Taken> taken;  // none: refused with the message
    int nFocusID;                // the box a refusal gives the focus back to
    QString message;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratorInputTest : public testing::TestWithParam<InputCase> {};

// A refused value keeps the dialog open with the focus on its box; good values then close it.
TEST_P(GeneratorInputTest, OkAcceptsOrKeepsTheDialogOpen) {
    const InputCase& c = GetParam();
    CRandomWallsDlg dlg;
    dlg.m_nCols = 32;
    dlg.m_nRows = 32;
    dlg.m_nSeed = 17;
    dlg.m_nDensity = 30;
    // Must be running before the dialog opens: a refusal's message box blocks inside the click on
    // OK until the watch closes it. It handles just one box, so the good values typed later must
    // not raise another.
    MessageBoxWatch watch;
    std::vector<QString> shown;
    QString focusAfterOk;
    bool bOpenAfterOk = false;
    RunModal(dlg, [&](QDialog& dialog) {
        const std::vector<std::pair<int, QString>> typed = {{IDC_MAP_WIDTH, c.cols},
                                                            {IDC_MAP_HEIGHT, c.rows},
                                                            {IDC_SEED, c.seed},
                                                            {IDC_DENSITY, c.density}};
        for (const auto& [nID, text] : typed) {
            // The given value is read before it is overwritten, so one loop checks both
            // directions.
            shown.push_back(Control<QLineEdit>(dialog, nID)->text());
            TypeText(Control<QLineEdit>(dialog, nID), text);
        }
        QTest::mouseClick(Control<QPushButton>(dialog, IDOK), Qt::LeftButton);
        // Accepted values have closed the dialog by now, so there is nothing left to correct.
        if (!dialog.isVisible()) {
            return;
        }
        bOpenAfterOk = true;
        // The message box took the activation, and without an active window no focus widget would
        // be reported.
        Reactivate(dialog);
        focusAfterOk = FocusName();
        const std::vector<std::pair<int, QString>> good = {
            {IDC_MAP_WIDTH, "9"}, {IDC_MAP_HEIGHT, "7"}, {IDC_SEED, "8"}, {IDC_DENSITY, "40"}};
        for (const auto& [nID, text] : good) {
            TypeText(Control<QLineEdit>(dialog, nID), text);
        }
        QTest::keyClick(Control<QLineEdit>(dialog, IDC_DENSITY), Qt::Key_Return);
    });
    EXPECT_EQ(shown, (std::vector<QString>{"32", "32", "17", "30"}));
    // After a refusal the dialog must hold the good values, with nothing left over from the
    // refused ones.
    const Taken taken = c.taken.value_or(Taken{9, 7, 8, 40});
    if (c.taken) {
        EXPECT_FALSE(watch.Seen().bShown) << watch.Seen().text.toStdString();
        EXPECT_FALSE(bOpenAfterOk);
    } else {
        EXPECT_EQ(watch.Seen().text, c.message);
        EXPECT_TRUE(bOpenAfterOk);
        EXPECT_EQ(focusAfterOk, QString::number(c.nFocusID));
    }
    ExpectHeld(dlg, taken.cols, taken.rows, taken.seed, FALSE);
    EXPECT_EQ(dlg.m_nDensity, taken.density);
}

const QString SIDE_RANGE = "Please enter an integer between 5 and 4096.";
const QString SEED_RANGE = "Please enter an integer between 0 and 999999999.";
const QString DENSITY_RANGE = "Please enter an integer between 0 and 90.";
const QString INTEGER = "Please enter an integer.";

// Each refused row has exactly one bad value, so the box that gets the focus and the message are
// unambiguous. The sides are tried at both ends of their range, 5 and 4096, and just outside at 4
// and 4097. 99999999999 exceeds a 32-bit int, yet must be answered with the range message, as
// 1000000000 is, and not as text that is no integer. Blanks around a number are accepted, a
// percent sign after it is not.
const InputCase INPUT_CASES[] = {
    {"Smallest", "5", "5", "0", "0", Taken{5, 5, 0, 0}, 0, {}},
    {"Largest", "4096", "4096", "999999999", "90", Taken{4096, 4096, 999999999, 90}, 0, {}},
    {"Blanks", " 15", "11 ", " 42 ", " 7", Taken{15, 11, 42, 7}, 0, {}},
    {"WidthTooSmall", "4", "11", "5", "30", {}, IDC_MAP_WIDTH, SIDE_RANGE},
    {"HeightTooLarge", "15", "4097", "5", "30", {}, IDC_MAP_HEIGHT, SIDE_RANGE},
    {"WidthLetters", "x", "11", "5", "30", {}, IDC_MAP_WIDTH, INTEGER},
    {"SeedTooLarge", "15", "11", "1000000000", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedFarTooLarge", "15", "11", "99999999999", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedNegative", "15", "11", "-1", "30", {}, IDC_SEED, SEED_RANGE},
    {"SeedLetters", "15", "11", "abc", "30", {}, IDC_SEED, INTEGER},
    {"SeedEmpty", "15", "11", "", "30", {}, IDC_SEED, INTEGER},
    {"DensityTooHigh", "15", "11", "5", "91", {}, IDC_DENSITY, DENSITY_RANGE},
    {"DensityNegative", "15", "11", "5", "-1", {}, IDC_DENSITY, DENSITY_RANGE},
    {"DensityPercentSign", "15", "11", "5", "30%", {}, IDC_DENSITY, INTEGER},
};

INSTANTIATE_TEST_SUITE_P(Inputs, GeneratorInputTest, testing::ValuesIn(INPUT_CASES),
                         [](const testing::TestParamInfo<InputCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
