// The keyboard of a window: which windows take the focus, the keys they get as virtual-key codes
// with the modifiers GetKeyState tells as at each key, and the focus moving between windows.
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "platform/ui/frame_resources.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/virtual_keys.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/key_state.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

using testing::ElementsAre;

namespace {

// A window that takes every key and logs its key and focus messages: "down 39 shift",
// "up 16", "focus from other", "focus lost to none".
class KeyWnd : public CWnd {
public:
    explicit KeyWnd(const char* name) : m_name(name) {}

    // A window that answers with these codes gets Qt::StrongFocus in the first test below. Tab is
    // still spent on moving the focus: the Tab test finds neither a "down" nor an "up" entry for
    // it.
    UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTALLKEYS; }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        Log("down", nChar, nRepCnt, nFlags);
    }
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        Log("up", nChar, nRepCnt, nFlags);
    }
    void OnSetFocus(CWnd* pOldWnd) override { m_log.push_back("focus from " + NameOf(pOldWnd)); }
    void OnKillFocus(CWnd* pNewWnd) override {
        m_log.push_back("focus lost to " + NameOf(pNewWnd));
    }

    // Swapping with an empty vector hands over the entries and clears m_log at once, so a call
    // returns just what was logged since the previous call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log;
        log.swap(m_log);
        return log;
    }

    std::string m_name;

private:
    // dynamic_cast gives null for a null pointer and for a window of another class, so both are
    // named "none". A test that must tell the two apart needs more than this log.
    static std::string NameOf(CWnd* pWnd) {
        auto* key = dynamic_cast<KeyWnd*>(pWnd);
        return key != nullptr ? key->m_name : std::string("none");
    }

    // The modifiers are read while the message is being handled, which is what lets the tests
    // check GetKeyState at that moment. A negative state means the key is down. The parts are
    // added in a fixed order, and a repeat count of 1 is left out, so an ordinary key reads "down
    // 39" and the expected strings must follow the same order.
    void Log(const char* what, UINT nChar, UINT nRepCnt, UINT nFlags) {
        std::string line = std::string(what) + " " + std::to_string(nChar);
        if (nRepCnt != 1) {
            line += " times " + std::to_string(nRepCnt);
        }
        if (nFlags & KF_REPEAT) {
            line += " repeat";
        }
        if (GetKeyState(VK_SHIFT) < 0) {
            line += " shift";
        }
        if (GetKeyState(VK_CONTROL) < 0) {
            line += " ctrl";
        }
        if (GetKeyState(VK_MENU) < 0) {
            line += " alt";
        }
        m_log.push_back(line);
    }

    std::vector<std::string> m_log;
};

class KeyboardTest : public WindowTest {
protected:
    // Creates three sibling windows in the host and starts a test with the focus in m_first and
    // both logs empty. The host has to be active before setFocus, because Qt gives the keyboard
    // focus to a widget only in the active window. The logs are emptied last, so that the focus
    // entries of the setup itself don't show up in a test's expectations.
    void SetUp() override {
        WindowTest::SetUp();
        const LPCTSTR cls = AfxRegisterWndClass(0);
        CreateChild(m_first, cls, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100));
        CreateChild(m_second, cls, WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 100));
        CreateChild(m_plain, cls, WS_CHILD | WS_VISIBLE, CRect(0, 100, 100, 200));
        m_host.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_host.m_hWnd));
        m_first.m_hWnd->setFocus();
        QApplication::processEvents();
        m_first.TakeLog();
        m_second.TakeLog();
    }

    KeyWnd m_first{"first"};
    KeyWnd m_second{"second"};
    ProbeWnd m_plain;
};

// The press and release on the plain window must leave the focus in m_first, since a widget with
// Qt::NoFocus doesn't take it on a click.
TEST_F(KeyboardTest, OnlyAWindowThatTakesKeysTakesTheFocus) {
    EXPECT_EQ(m_first.m_hWnd->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(m_plain.m_hWnd->focusPolicy(), Qt::NoFocus);
    SendMouse(ClientOf(m_plain), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(ClientOf(m_plain), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(m_first.m_hWnd->hasFocus());
}

// Tab goes from m_first to m_second, the next one created that takes the focus; the click then
// brings it back. In both directions the loser is told the gainer and the gainer the loser, so the
// two logs mirror each other.
TEST_F(KeyboardTest, TheFocusMovesByTabAndByAClickAndEachWindowHearsOfTheOther) {
    QTest::keyClick(m_first.m_hWnd, Qt::Key_Tab);
    EXPECT_TRUE(m_second.m_hWnd->hasFocus());
    EXPECT_THAT(m_first.TakeLog(), ElementsAre("focus lost to second"));
    EXPECT_THAT(m_second.TakeLog(), ElementsAre("focus from first"));
    QTest::mouseClick(ClientOf(m_first), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(m_first.m_hWnd->hasFocus());
    EXPECT_THAT(m_first.TakeLog(), ElementsAre("focus from second"));
    EXPECT_THAT(m_second.TakeLog(), ElementsAre("focus lost to first"));
}

TEST_F(KeyboardTest, TheFocusGoneToAWidgetOfNoWindowNamesNone) {
    // A plain QWidget put beside the windows with no CWnd behind it. It lives on the stack and is
    // destroyed before the fixture's host, which takes it off its parent's list of children, so
    // the parent doesn't delete it again.
    QWidget other(m_host.m_hWnd->client());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    m_second.m_hWnd->setFocus();
    EXPECT_THAT(m_first.TakeLog(), ElementsAre("focus lost to none"));
    EXPECT_THAT(m_second.TakeLog(), ElementsAre("focus from none"));
}

// One key click and the complete log it must leave, in order.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> log;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// KeyboardTest already brings testing::Test in as a base, so the parameter comes through
// WithParamInterface; TestWithParam would add a second testing::Test.
class KeyMessageTest : public KeyboardTest, public testing::WithParamInterface<KeyCase> {};

// A key clicked with its modifiers: each modifier's own press and release come too.
TEST_P(KeyMessageTest, ComesAsItsVirtualKeyWithTheModifiersHeld) {
    QTest::keyClick(m_first.m_hWnd, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(m_first.TakeLog(), GetParam().log);
}

// The entries for the modifier itself show when the state changes. In ShiftUp, "down 16 shift"
// already has Shift held at its own press, while "up 16" has no " shift" because the state is
// cleared before the release is delivered. The names become part of the test names, so they must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMessageTest,
    testing::Values(KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, {"down 39", "up 39"}},
                    KeyCase{"ShiftUp",
                            Qt::Key_Up,
                            Qt::ShiftModifier,
                            {"down 16 shift", "down 38 shift", "up 38 shift", "up 16"}},
                    KeyCase{"CtrlEnter",
                            Qt::Key_Return,
                            Qt::ControlModifier,
                            {"down 17 ctrl", "down 13 ctrl", "up 13 ctrl", "up 17"}},
                    KeyCase{
                        "KeypadEnterIsEnter", Qt::Key_Enter, Qt::NoModifier, {"down 13", "up 13"}},
                    KeyCase{"AltHome",
                            Qt::Key_Home,
                            Qt::AltModifier,
                            {"down 18 alt", "down 36 alt", "up 36 alt", "up 18"}},
                    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, {"down 34", "up 34"}},
                    KeyCase{"LetterAsItsCapital", Qt::Key_Q, Qt::NoModifier, {"down 81", "up 81"}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, AKeyHeldDownRepeats) {
    QTest::keyPress(m_first.m_hWnd, Qt::Key_Left);
    // The repeat is built by hand because its last argument, true, marks it as an auto-repeat. It
    // comes between the press and the release, as for a key held down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(m_first.m_hWnd, &repeat);
    QTest::keyRelease(m_first.m_hWnd, Qt::Key_Left);
    EXPECT_THAT(m_first.TakeLog(), ElementsAre("down 37", "down 37 repeat", "up 37"));
}

// Each key the program names has a key of Qt's that comes back as it, but the two minus keys,
// which come back as the keypad's.
TEST(VirtualKeys, EveryNamedKeyComesBackAsItself) {
    for (const WORD vk :
         {VK_BACK,  VK_RETURN,   VK_SHIFT,  VK_CONTROL, VK_MENU,     VK_ESCAPE, VK_SPACE,
          VK_PRIOR, VK_NEXT,     VK_END,    VK_HOME,    VK_LEFT,     VK_UP,     VK_RIGHT,
          VK_DOWN,  VK_INSERT,   VK_DELETE, VK_ADD,     VK_SUBTRACT, VK_F1,     VK_F5,
          VK_F6,    VK_OEM_PLUS, WORD('A'), WORD('Z'),  WORD('0'),   WORD('9')}) {
        // Stops at the first key without a Qt key; 0 means there is none. VK_ADD and VK_OEM_PLUS
        // both have to come back as themselves, so they can't share one Qt key.
        ASSERT_NE(QtKeyOf(vk), 0) << vk;
        EXPECT_EQ(VirtualKeyOf(QtKeyOf(vk)), vk) << vk;
    }
    // Going back from Qt::Key_Minus can give just one code, and that is VK_SUBTRACT, so
    // VK_OEM_MINUS is left out of the loop above.
    EXPECT_EQ(QtKeyOf(VK_OEM_MINUS), Qt::Key_Minus);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Minus), VK_SUBTRACT);
    // F12 is the last function key with a code here; F13 and the comma give 0, the answer for a
    // key without one.
    EXPECT_EQ(VirtualKeyOf(Qt::Key_F12), 0x7B);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_F13), 0);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Comma), 0);
}

}  // namespace
