// The help window: Esc and Ctrl+W close it, and its find bar (Ctrl+F) finds text as it is typed,
// the next and the one before, round the page's ends.
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "platform/ui/help_window.h"

namespace {

constexpr char PAGE[] = "<h1>Help</h1><p>alpha beta alpha gamma alpha</p>";

// The help window that is shown, or null.
QWidget* ShownHelp() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The window is known by its child named "page"; hidden top-level widgets are passed over,
        // so a closed help window that still exists is not returned.
        if (widget->isVisible() && widget->findChild<QTextBrowser*>("page") != nullptr) {
            return widget;
        }
    }
    return nullptr;
}

class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override {
        AfxShowHelp("Help", PAGE);
        m_window = ShownHelp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use
        // m_window without a check.
        ASSERT_NE(m_window, nullptr);
        // Keys and focus checks need an active window, so the set-up waits until it is.
        QApplication::setActiveWindow(m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void TearDown() override {
        // Null when a test has closed the window and it was deleted.
        if (m_window != nullptr) {
            m_window->close();
        }
        QApplication::processEvents();
    }

    QTextBrowser* Page() const { return m_window->findChild<QTextBrowser*>("page"); }
    QLineEdit* FindText() const { return m_window->findChild<QLineEdit*>("find"); }
    // Handles events after the key, so that a close, a focus change or a search has taken effect
    // when the caller checks.
    static void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    // A QPointer turns null by itself when the window is destroyed, so tests can close it and
    // still ask about it.
    QPointer<QWidget> m_window;
};

struct CloseCase {
    const char* name;
    bool bFindBarOpen;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool bClosed;  // else the find bar is gone and the page has the focus
};

class HelpWindowCloseTest : public HelpWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(HelpWindowCloseTest, TheKeyClosesTheWindowOrTheFindBar) {
    const CloseCase& c = GetParam();
    // The key goes to the widget that has the focus: the page, or the find field once Ctrl+F has
    // opened the bar.
    QWidget* focus = Page();
    if (c.bFindBarOpen) {
        Press(Page(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(FindText()->isVisible());
        ASSERT_TRUE(FindText()->hasFocus());
        focus = FindText();
    }
    Press(focus, c.key, c.modifiers);
    if (c.bClosed) {
        // Closing may delete the window or just hide it; both count as closed, and m_window is not
        // touched if it is null.
        EXPECT_TRUE(m_window == nullptr || !m_window->isVisible());
        return;
    }
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(FindText()->isVisible());
    EXPECT_TRUE(Page()->hasFocus());
}

// Escape depends on the find bar: with the bar open it closes the bar alone and the window stays.
// Ctrl+W closes the window in both states.
INSTANTIATE_TEST_SUITE_P(
    Keys, HelpWindowCloseTest,
    testing::Values(CloseCase{"Escape", false, Qt::Key_Escape, {}, true},
                    CloseCase{"CtrlW", false, Qt::Key_W, Qt::ControlModifier, true},
                    CloseCase{"CtrlWInTheFindBar", true, Qt::Key_W, Qt::ControlModifier, true},
                    CloseCase{"EscapeInTheFindBar", true, Qt::Key_Escape, {}, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The place is the offset in the page's plain text at which the selection must start once the text
// and the keys have been entered.
struct FindCase {
    const char* name;
    const char* typed;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;  // pressed after typing
    int nFoundAt;                                                 // -1: nowhere
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpWindowFindTest : public HelpWindowTest, public testing::WithParamInterface<FindCase> {};

// "alpha" stands at 5, 16 and 28 of the page's text ("Help\n" first).
TEST_P(HelpWindowFindTest, SelectsThePlaceFound) {
    const FindCase& c = GetParam();
    Press(Page(), Qt::Key_F, Qt::ControlModifier);
    // Typed letter by letter, so the search runs on each longer text: "a", "al" and "alp" must all
    // stay at 5 and not move on to the next place.
    QTest::keyClicks(FindText(), c.typed);
    for (const auto& [key, modifiers] : c.keys) {
        Press(FindText(), key, modifiers);
    }
    const QTextCursor selection = Page()->textCursor();
    QLabel* notFound = m_window->findChild<QLabel*>("notFound");
    // A failed search leaves no selection behind and shows the label instead.
    if (c.nFoundAt < 0) {
        EXPECT_FALSE(selection.hasSelection());
        EXPECT_TRUE(notFound->isVisible());
        return;
    }
    // Compared in lower case, because typing GAMMA selects the page's own "gamma".
    EXPECT_EQ(selection.selectedText().toLower(), QString(c.typed).toLower());
    EXPECT_EQ(selection.selectionStart(), c.nFoundAt);
    EXPECT_FALSE(notFound->isVisible());
    EXPECT_TRUE(FindText()->hasFocus());
}

using K = std::pair<Qt::Key, Qt::KeyboardModifiers>;
const K ENTER{Qt::Key_Return, Qt::NoModifier};
const K SHIFT_ENTER{Qt::Key_Return, Qt::ShiftModifier};

// Typing selects the first place, and the keys move on from there: three times Enter goes 5, 16,
// 28 and round to 5, while Shift+Enter goes from 5 back round to 28. Two Enters and Shift+F3 go
// 16, 28, 16. "gamma" stands at 22, between the last two places of "alpha".
INSTANTIATE_TEST_SUITE_P(
    Finds, HelpWindowFindTest,
    testing::Values(FindCase{"TypingFindsTheFirstPlace", "alpha", {}, 5},
                    FindCase{"AShorterTextTypedGrowsInPlace", "alp", {}, 5},
                    FindCase{"EnterFindsTheNext", "alpha", {ENTER}, 16},
                    FindCase{"F3FindsTheNext", "alpha", {{Qt::Key_F3, Qt::NoModifier}}, 16},
                    FindCase{"EnterGoesRoundTheEnd", "alpha", {ENTER, ENTER, ENTER}, 5},
                    FindCase{"ShiftEnterGoesRoundTheStart", "alpha", {SHIFT_ENTER}, 28},
                    FindCase{"ShiftF3FindsTheOneBefore",
                             "alpha",
                             {ENTER, ENTER, {Qt::Key_F3, Qt::ShiftModifier}},
                             16},
                    FindCase{"CaseIsIgnored", "GAMMA", {}, 22},
                    FindCase{"ATextThatIsNowhere", "delta", {}, -1}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

}  // namespace
