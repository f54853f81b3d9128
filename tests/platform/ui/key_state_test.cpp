#include <gtest/gtest.h>

#include "platform/ui/testing/key_state_override.h"

// On the offscreen screen there is no X server to ask: no key is held down.
TEST(AsyncKeyStateTest, WithoutAKeyboardToAskNoKeyIsDown) {
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
}

TEST(AsyncKeyStateTest, AnOverrideAnswersForEveryKeyUntilItIsTakenAway) {
    AfxOverrideAsyncKeyState([](int vKey) { return vKey == VK_ESCAPE; });
    EXPECT_LT(GetAsyncKeyState(VK_ESCAPE), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE) & 0xFFFF, 0x8000);
    EXPECT_EQ(GetAsyncKeyState(VK_F6), 0);
    AfxOverrideAsyncKeyState(nullptr);
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
}
