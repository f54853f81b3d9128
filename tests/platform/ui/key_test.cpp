/*
 * Clicks keys on an active top-level window that has a child and checks which codes arrive in
 * OnKeyDown. KeyWnd records each code in order, so the test can compare the whole sequence:
 * letters and digits come through, F1 and Space do not, and the child receives nothing.
 */
#include <vector>

#include <QApplication>
#include <QTest>

#include "window_fixture.h"
#include "window_widget.h"

namespace {

class KeyWnd : public CWnd {
public:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        m_keys.push_back(nChar);
        EXPECT_EQ(nRepCnt, 1u);
        EXPECT_EQ(nFlags, 0u);
    }
    std::vector<UINT> m_keys;
};

}  // namespace

TEST(KeyDown, LetterAndDigitKeysReachTheTopLevelWindowAsVirtualKeys) {
    KeyWnd top;
    ASSERT_TRUE(top.Create(nullptr, "keys", WS_VISIBLE, CRect(40, 40, 240, 200), nullptr, 0));
    KeyWnd child;
    ASSERT_TRUE(
        child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &top, 1));
    top.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top.m_hWnd));
    // Through the screen window, as the window system delivers keys.
    QWindow* window = top.m_hWnd->windowHandle();

    QTest::keyClick(window, Qt::Key_R);
    QTest::keyClick(window, Qt::Key_R, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_3);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_Space);
    // R gives the same code with and without Shift, as a virtual key names the key and not the
    // character.
    EXPECT_EQ(top.m_keys, (std::vector<UINT>{'R', 'R', '3'}));
    EXPECT_TRUE(child.m_keys.empty());
}
