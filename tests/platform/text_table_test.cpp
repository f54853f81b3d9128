// A program's translations as a table (platform/core/text_table.h): each text in the language
// chosen, in the plural form of its count, the source string where the table has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text_table.h"

namespace {

constexpr const char* RUN_EN[] = {"Run"};
constexpr const char* RUN_RU[] = {"Запуск"};
constexpr const char* CELLS_EN[] = {"%n cell", "%n cells"};
constexpr const char* CELLS_RU[] = {"%n клетка", "%n клетки", "%n клеток"};

constexpr TableText TEXTS[] = {
    {"en", "Tool", "run", RUN_EN},
    {"ru", "Tool", "run", RUN_RU},
    {"en", "Tool", "%n cells", CELLS_EN},
    {"ru", "Tool", "%n cells", CELLS_RU},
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

TEST(TextTable, GivesACountItsPluralForm) {
    CTextTable table(TEXTS);
    table.SetLanguage("ru");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 1), "1 клетка");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 3), "3 клетки");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 11), "11 клеток");
    table.SetLanguage("en");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 1), "1 cell");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 0), "0 cells");
    table.SetLanguage("");
    EXPECT_EQ(table.TranslateCount("Tool", "%n cells", 1), "1 cells");
}

}  // namespace
