/*
 * Checks the Delay dialog from opening to result. Each test gives a CDelayDlg a delay, runs it
 * through RunModal with a lambda that sends key and mouse events, and then compares DoModal's
 * result and m_nDelay. What the lambda sees inside the open dialog is copied into locals and
 * compared after the dialog has closed. A refused text opens a message box while the click or key
 * is still being handled, so tests of refusals create a MessageBoxWatch before RunModal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "app/delay_dlg.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

const QString INTEGER_MESSAGE = "Please enter an integer.";
const QString RANGE_MESSAGE = "Please enter an integer between 0 and 1000.";

// Opens the Delay dialog on 33 ms, as the view does with the default delay.
class DelayDlgTest : public testing::Test {
protected:
    // No test here types 33, so finding it afterwards shows that nothing was written back.
    DelayDlgTest() { m_dlg.m_nDelay = 33; }

    CDelayDlg m_dlg;
};

TEST_F(DelayDlgTest, OpensWithTheDelaySelectedInTheEditBox) {
    QString text, selected, focus;
    const int nResult = RunModal(m_dlg, [&](QDialog& dlg) {
        auto* pEdit = Control<QLineEdit>(dlg, IDC_DELAY);
        text = pEdit->text();
        selected = pEdit->selectedText();
        focus = FocusName();
        QTest::keyClick(pEdit, Qt::Key_Escape);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(text, "33");
    EXPECT_EQ(selected, "33");
    EXPECT_EQ(focus, QString::number(IDC_DELAY));
}

TEST_F(DelayDlgTest, TypingOverTheSelectionAndEnterAccepts) {
    const int nResult = RunModal(m_dlg, [](QDialog& dlg) {
        auto* pEdit = Control<QLineEdit>(dlg, IDC_DELAY);
        // Typed without clearing the box first: 250 replaces 33 only because the opening text is
        // selected.
        QTest::keyClicks(pEdit, "250");
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_dlg.m_nDelay, 250);
}

TEST_F(DelayDlgTest, CancelDoesNotReadTheEditBox) {
    const int nResult = RunModal(m_dlg, [](QDialog& dlg) {
        // 500 lies within the range, so a dialog that read the box on Cancel would leave 500 here,
        // not 33.
        TypeText(Control<QLineEdit>(dlg, IDC_DELAY), "500");
        QTest::mouseClick(Control<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_dlg.m_nDelay, 33);
}

TEST_F(DelayDlgTest, CloseBoxCancels) {
    const int nResult = RunModal(m_dlg, [](QDialog& dlg) {
        TypeText(Control<QLineEdit>(dlg, IDC_DELAY), "500");
        dlg.close();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_dlg.m_nDelay, 33);
}

TEST_F(DelayDlgTest, MnemonicOfTheLabelFocusesTheEditBox) {
    QString afterTab, afterMnemonic, selected;
    RunModal(m_dlg, [&](QDialog& dlg) {
        // The focus has to leave the edit box first, or the mnemonic would have nothing to move.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterTab = FocusName();
        PressAltWith(dlg, u'з');
        afterMnemonic = FocusName();
        selected = Control<QLineEdit>(dlg, IDC_DELAY)->selectedText();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(afterTab, QString::number(IDOK));
    EXPECT_EQ(afterMnemonic, QString::number(IDC_DELAY));
    // Arriving by mnemonic selects the whole text again, so typing would replace it.
    EXPECT_EQ(selected, "33");
}

struct DelayCase {
    const char* name;
    QString typed;
    std::optional<int> accepted;  // none: refused with the message
    QString message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class DelayInputTest : public DelayDlgTest, public testing::WithParamInterface<DelayCase> {};

// OK is clicked with the mouse, so the focus has left the edit box when the check fails.
TEST_P(DelayInputTest, OkAcceptsOrKeepsTheDialogOpen) {
    const DelayCase& c = GetParam();
    // Has to live before the dialog runs: the click on OK does not return until the box is closed,
    // and the watch's timer is what closes it.
    MessageBoxWatch watch;
    bool bOpenAfterOk = false;
    QString focusAfterOk, selectedAfterOk;
    const int nResult = RunModal(m_dlg, [&](QDialog& dlg) {
        auto* pEdit = Control<QLineEdit>(dlg, IDC_DELAY);
        TypeText(pEdit, c.typed);
        QTest::mouseClick(Control<QPushButton>(dlg, IDOK), Qt::LeftButton);
        // An accepted value has already closed the dialog, so there is nothing left to drive.
        if (!dlg.isVisible()) {
            return;
        }
        bOpenAfterOk = true;
        Reactivate(dlg);
        focusAfterOk = FocusName();
        selectedAfterOk = pEdit->selectedText();
        // The dialog takes a good value after the refusal.
        TypeText(pEdit, "250");
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    // Holds for refused cases too, since they end with the 250 typed after the refusal.
    EXPECT_EQ(nResult, IDOK);
    const MessageBoxSeen& seen = watch.Seen();
    if (c.accepted) {
        EXPECT_FALSE(seen.bShown) << seen.text.toStdString();
        EXPECT_FALSE(bOpenAfterOk);
        EXPECT_EQ(m_dlg.m_nDelay, *c.accepted);
        return;
    }
    ASSERT_TRUE(seen.bShown);
    EXPECT_EQ(seen.text, c.message);
    EXPECT_EQ(seen.title, "Korvel");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(bOpenAfterOk);
    EXPECT_EQ(focusAfterOk, QString::number(IDC_DELAY));
    // The box still holds the refused text, so a selection equal to it means all of it is
    // selected.
    EXPECT_EQ(selectedAfterOk, c.typed) << "the whole text is selected";
    EXPECT_EQ(m_dlg.m_nDelay, 250);
}

// Both ends of the range are taken and their neighbours 1001 and -1 get the range message. A
// number too long for an int, 99999999999, also counts as out of range, while -0 is refused as no
// integer at all.
const DelayCase DELAY_CASES[] = {
    {"Thousand", "1000", 1000, {}},
    {"Zero", "0", 0, {}},
    {"ZeroWithBlanks", " 0 ", 0, {}},
    {"PlusFive", "+5", 5, {}},
    {"ThousandAndOne", "1001", std::nullopt, RANGE_MESSAGE},
    {"MinusOne", "-1", std::nullopt, RANGE_MESSAGE},
    {"Huge", "99999999999", std::nullopt, RANGE_MESSAGE},
    {"Empty", "", std::nullopt, INTEGER_MESSAGE},
    {"Letters", "abc", std::nullopt, INTEGER_MESSAGE},
    {"DigitsThenLetter", "12a", std::nullopt, INTEGER_MESSAGE},
    {"MinusZero", "-0", std::nullopt, INTEGER_MESSAGE},
    {"TwoNumbers", "1 2", std::nullopt, INTEGER_MESSAGE},
};

INSTANTIATE_TEST_SUITE_P(Inputs, DelayInputTest, testing::ValuesIn(DELAY_CASES),
                         [](const testing::TestParamInfo<DelayCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(DelayDlgTest, EnterOnARefusedTextKeepsTheFocusAndEscCancels) {
    MessageBoxWatch watch;
    QString focus, selected;
    const int nResult = RunModal(m_dlg, [&](QDialog& dlg) {
        auto* pEdit = Control<QLineEdit>(dlg, IDC_DELAY);
        TypeText(pEdit, "12a");
        // Enter is pressed in the box itself, so the focus has not moved to a button when the
        // check fails.
        QTest::keyClick(pEdit, Qt::Key_Return);
        Reactivate(dlg);
        focus = FocusName();
        selected = pEdit->selectedText();
        QTest::keyClick(pEdit, Qt::Key_Escape);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(watch.Seen().text, INTEGER_MESSAGE);
    EXPECT_EQ(focus, QString::number(IDC_DELAY));
    EXPECT_EQ(selected, "12a");
}

}  // namespace
