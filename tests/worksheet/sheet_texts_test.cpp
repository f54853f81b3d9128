#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/core/text.h"
#include "platform/core/text_table.h"
#include "worksheet/cp1251.h"
#include "worksheet/sheet_texts.h"

// The translations of the context Worksheet, made at build time from the .ts files.
extern const std::span<const TableText> g_sheetTexts;

namespace {

// UTF-8's characters: every byte but a continuation byte begins one.
size_t Characters(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every text of every language in the PDF's code page whole: a byte a character, none lost.
TEST(SheetTexts, EveryTranslationHasItsCharactersInTheCodePage) {
    EXPECT_FALSE(g_sheetTexts.empty());
    for (const TableText& entry : g_sheetTexts) {
        for (const std::string text : {entry.source, entry.translation}) {
            const std::string bytes = ToCp1251(text);
            EXPECT_EQ(bytes.size(), Characters(text)) << entry.language << ": " << text;
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'),
                      std::count(text.begin(), text.end(), '?'))
                << entry.language << ": " << text;
        }
    }
    EXPECT_EQ(ToCp1251("Ёж, ёлка — «№ 1»…"), "\xA8\xE6, \xB8\xEB\xEA\xE0 \x97 \xAB\xB9 1\xBB\x85");
}

// Each text of the sheet is looked up in its context and translated; the heading's placeholders
// take their values in either language.
TEST(SheetTexts, AreTranslatedInTheContextOfTheSheet) {
    CTextTable table(g_sheetTexts);
    for (const auto& [language, heading, wall] :
         {std::tuple{"en", "Set 7, sheet 2 of 12", "Wall"},
          std::tuple{"ru", "Набор 7, лист 2 из 12", "Стена"},
          std::tuple{"", "Set 7, sheet 2 of 12", "Wall"}}) {
        table.SetLanguage(language);
        const SheetTexts texts = TranslateSheetTexts(
            [&](const char* source) { return table.Translate(SHEET_CONTEXT, source); });
        EXPECT_EQ(FormatText(texts.setHeading, {"7", "2", "12"}), heading) << language;
        EXPECT_EQ(texts.wall, wall) << language;
    }
}

}  // namespace
