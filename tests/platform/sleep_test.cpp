/*
 * Checks that Sleep runs the installed hook and that a new hook can chain to the one SetSleepHook
 * returned.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/sleep.h"

namespace {

std::vector<int> s_calls;

void First() {
    s_calls.push_back(1);
}

SLEEPHOOK s_replaced = nullptr;

void Second() {
    // s_replaced must be set before a pause runs this hook.
    s_replaced();
    s_calls.push_back(2);
}

}  // namespace

TEST(SleepHook, RunsBeforeEveryPauseAndChainsToTheHookItReplaced) {
    s_calls.clear();
    const SLEEPHOOK original = SetSleepHook(&First);
    Sleep(0);
    EXPECT_EQ(s_calls, std::vector<int>{1});

    s_replaced = SetSleepHook(&Second);
    EXPECT_EQ(s_replaced, &First);
    Sleep(1);
    EXPECT_EQ(s_calls, (std::vector<int>{1, 1, 2}));

    // Puts back the hook found at the start.
    EXPECT_EQ(SetSleepHook(original), &Second);
    Sleep(0);
    EXPECT_EQ(s_calls.size(), 3u);
}
