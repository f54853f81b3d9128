// A program's translations as a table (platform/core/text_table.h): each text in the language
// chosen, the source string where the table has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text_table.h"

namespace {

constexpr TableText TEXTS[] = {
    {"en", "Tool", "run", "Run"},
    {"ru", "Tool", "run", "Запуск"},
};

TEST(TextTable, HoldsItsLanguages) {
    EXPECT_EQ(CTextTable(TEXTS).Languages(), (std::vector<std::string>{"en", "ru"}));
}

TEST(TextTable, TranslatesIntoTheLanguageChosen) {
    CTextTable table(TEXTS);
    EXPECT_EQ(table.Translate("Tool", "run"), "run");
    table.SetLanguage("ru");
    EXPECT_EQ(table.Translate("Tool", "run"), "Запуск");
    table.SetLanguage("en");
    EXPECT_EQ(table.Translate("Tool", "run"), "Run");
    // Another context, a text it lacks, a language it lacks: the source string.
    EXPECT_EQ(table.Translate("Other", "run"), "run");
    EXPECT_EQ(table.Translate("Tool", "stop"), "stop");
    table.SetLanguage("de");
    EXPECT_EQ(table.Translate("Tool", "run"), "run");
}

}  // namespace
