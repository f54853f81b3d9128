// The filling in of a text's placeholders: "%1" ... by the arguments, "%n" by a count.
#include <gtest/gtest.h>

#include "platform/core/text.h"

namespace {

TEST(TextFormat, FillsInThePlaceholdersAndTheCount) {
    EXPECT_EQ(FormatText("%1 of %2, %1 again", {"3", "9"}), "3 of 9, 3 again");
    EXPECT_EQ(FormatText("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(FormatText("%1", {"%1%1"}), "%1%1");
    EXPECT_EQ(FormatCount("%n of %n", 7), "7 of 7");
}

}  // namespace
