#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "worksheet/cp1251.h"
#include "worksheet/sheet_texts.h"

namespace {

struct LocaleCase {
    const char* name;
    const char* language;  // nullptr: unset
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SheetLanguage expected;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetLanguageChoice : public testing::TestWithParam<LocaleCase> {};

TEST_P(SheetLanguageChoice, FollowsTheLocale) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(ChooseSheetLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
}

constexpr SheetLanguage EN = SheetLanguage::English;
constexpr SheetLanguage RU = SheetLanguage::Russian;

INSTANTIATE_TEST_SUITE_P(
    Locales, SheetLanguageChoice,
    testing::Values(LocaleCase{"NothingSet", nullptr, nullptr, nullptr, nullptr, EN},
                    LocaleCase{"RussianLang", nullptr, nullptr, nullptr, "ru_RU.UTF-8", RU},
                    LocaleCase{"RussianLanguageOverC", "ru", nullptr, nullptr, "C", RU},
                    LocaleCase{"FirstKnownOfTheList", "de:en_GB:ru", nullptr, nullptr, "de_DE", EN},
                    LocaleCase{"UnknownListFallsToTheLocale", "de:fr", nullptr, nullptr, "ru_RU",
                               RU},
                    LocaleCase{"EmptyLanguage", "", nullptr, nullptr, "ru_RU.UTF-8", RU},
                    LocaleCase{"AllOverLang", nullptr, "de_DE.UTF-8", nullptr, "ru_RU.UTF-8", EN},
                    LocaleCase{"MessagesOverLang", nullptr, nullptr, "ru_RU", "en_US", RU},
                    LocaleCase{"GermanLocale", nullptr, nullptr, nullptr, "de_DE.UTF-8", EN}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

std::vector<std::string> AllTexts(const SheetTexts& t) {
    std::vector<std::string> texts{t.questionTitle, t.answersTitle, t.setHeading, t.waves,
                                   t.task,          t.pathQuestion, t.pathLength, t.noPath,
                                   t.waveLimit,     t.wall,         t.freeCell,   t.startPoint,
                                   t.endPoint,      t.waveNumber,   t.path};
    texts.insert(texts.end(), std::begin(t.moves), std::end(t.moves));
    return texts;
}

// UTF-8's characters: every byte but a continuation byte begins one.
size_t Characters(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every text of both languages in the PDF's code page whole: a byte a character, none lost.
TEST(SheetTexts, EveryTextHasItsCharactersInTheCodePage) {
    for (const SheetLanguage language : {EN, RU}) {
        for (const std::string& text : AllTexts(TextsOf(language))) {
            const std::string bytes = ToCp1251(text);
            EXPECT_EQ(bytes.size(), Characters(text)) << text;
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'),
                      std::count(text.begin(), text.end(), '?'))
                << text;
        }
    }
    EXPECT_EQ(ToCp1251("Ёж, ёлка — «№ 1»…"), "\xA8\xE6, \xB8\xEB\xEA\xE0 \x97 \xAB\xB9 1\xBB\x85");
}

TEST(SheetTexts, PlaceholdersTakeTheirValues) {
    EXPECT_EQ(FormatSheetText(TextsOf(EN).setHeading, {"7", "2", "12"}), "Set 7, sheet 2 of 12");
    EXPECT_EQ(FormatSheetText(TextsOf(RU).setHeading, {"7", "2", "12"}), "Набор 7, лист 2 из 12");
    EXPECT_EQ(FormatSheetText("%2 %1 %3", {"a", "b"}), "b a %3");
}

}  // namespace
