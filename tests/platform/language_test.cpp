// The language a program shows: the locale's languages as the environment gives them, the
// translation chosen for them (Russian for a Russian locale, English for any other, the first
// translated one where LANGUAGE lists several) and the --lang option that overrides them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/language.h"

namespace {

// The order counts: LanguageOptions lists these as given, so "en, ru, none" further down depends
// on it. German and Ukrainian serve in the cases as languages without a translation.
const std::vector<std::string> TRANSLATED = {"en", "ru"};
// LocaleEnvironment saves, clears and restores exactly these names. A variable set by a case but
// absent here would stay set for the tests that run after it.
constexpr const char* LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale's variables for one test and puts back the ones the process had.
class LocaleEnvironment {
public:
    // Saves and clears all four variables before setting any, so a LANG of the machine running the
    // tests can't decide a case that names only LANGUAGE.
    explicit LocaleEnvironment(const std::vector<std::pair<const char*, const char*>>& values) {
        for (const char* name : LOCALE_VARIABLES) {
            const char* value = std::getenv(name);
            // The value is copied into a string because the pointer from getenv may no longer hold
            // once unsetenv or setenv has run.
            m_saved.emplace_back(
                name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        // An empty value is set as an empty string, not left unset; EmptyLanguageIsNotSet relies
        // on that difference.
        for (const auto& [name, value] : values) {
            ::setenv(name, value, 1);
        }
    }
    ~LocaleEnvironment() {
        // A variable that was unset is unset again, while one that was set to an empty string gets
        // its empty string back; the optional keeps the two apart.
        for (const auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

struct ChoiceCase {
    const char* name;
    // Those of the four locale variables not named here are unset while the case runs.
    std::vector<std::pair<const char*, const char*>> environment;
    std::vector<std::string> args;  // after the program's name
    const char* language;           // as chosen; empty for the source strings
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramLanguageTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ProgramLanguageTest, ChoosesTheTranslationToShow) {
    const ChoiceCase& c = GetParam();
    // Has to be a named object: it lives to the end of the test, so the variables are still in
    // place when the language is chosen.
    const LocaleEnvironment environment(c.environment);
    std::vector<std::string> args = {"program"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The pointers lead into the strings of args, so args must be complete before they are
    // gathered and must not grow afterwards. No null pointer ends the array; the count passed
    // along is its only bound.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    EXPECT_EQ(ChooseProgramLanguage(int(argv.size()), argv.data(), TRANSLATED), c.language);
}

// Each case's name becomes part of a test's name, so it must be unique and made of letters, digits
// or underscores. LANGUAGE replaces the other variables instead of adding to them: "uk:de" gives
// "en" even with a Russian LANG. In "de:en_GB:ru" German is passed over and en_GB matches "en", so
// Russian is not reached. An untranslated --lang counts as not given: "--lang=ru --lang de" stays
// Russian, whereas a later "none" does override.
INSTANTIATE_TEST_SUITE_P(
    Locales, ProgramLanguageTest,
    testing::Values(
        ChoiceCase{"Russian", {{"LANG", "ru_RU.UTF-8"}}, {}, "ru"},
        ChoiceCase{"RussianWithoutATerritory", {{"LANG", "ru"}}, {}, "ru"},
        ChoiceCase{"English", {{"LANG", "en_US.UTF-8"}}, {}, "en"},
        ChoiceCase{"German", {{"LANG", "de_DE.UTF-8"}}, {}, "en"},
        ChoiceCase{"Ukrainian", {{"LANG", "uk_UA.UTF-8"}}, {}, "en"},
        ChoiceCase{"C", {{"LANG", "C"}}, {}, "en"},
        ChoiceCase{"POSIX", {{"LC_ALL", "POSIX"}}, {}, "en"},
        ChoiceCase{"CUtf8", {{"LC_ALL", "C.UTF-8"}}, {}, "en"},
        ChoiceCase{"NoVariableAtAll", {}, {}, "en"},
        ChoiceCase{"LcAllBeforeLcMessages",
                   {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
                   {},
                   "ru"},
        ChoiceCase{"LcMessagesBeforeLang",
                   {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                   {},
                   "ru"},
        ChoiceCase{
            "LanguageBeforeLcAll", {{"LANGUAGE", "ru"}, {"LC_ALL", "en_US.UTF-8"}}, {}, "ru"},
        ChoiceCase{"EmptyLanguageIsNotSet", {{"LANGUAGE", ""}, {"LANG", "ru_RU.UTF-8"}}, {}, "ru"},
        ChoiceCase{"LanguageUkrainianThenRussian",
                   {{"LANGUAGE", "uk:ru"}, {"LANG", "uk_UA.UTF-8"}},
                   {},
                   "ru"},
        ChoiceCase{"LanguageGermanThenEnglishThenRussian", {{"LANGUAGE", "de:en_GB:ru"}}, {}, "en"},
        ChoiceCase{"LanguageWithEmptyEntries", {{"LANGUAGE", "::uk::ru_RU:"}}, {}, "ru"},
        ChoiceCase{"LanguageWithNoTranslatedEntry",
                   {{"LANGUAGE", "uk:de"}, {"LANG", "ru_RU.UTF-8"}},
                   {},
                   "en"},
        ChoiceCase{"LanguageTagWithADash", {{"LANGUAGE", "ru-RU"}}, {}, "ru"},
        ChoiceCase{"OptionRussian", {{"LANG", "en_US.UTF-8"}}, {"--lang", "ru"}, "ru"},
        ChoiceCase{"OptionEnglishWithAnEqualsSign", {{"LANG", "ru_RU.UTF-8"}}, {"--lang=en"}, "en"},
        ChoiceCase{"OptionNone", {{"LANG", "ru_RU.UTF-8"}}, {"--lang", "none"}, ""},
        ChoiceCase{"OptionAfterAFile", {{"LANG", "C"}}, {"a.map", "--lang", "ru"}, "ru"},
        ChoiceCase{"LastOptionCounts", {}, {"--lang", "ru", "--lang=none"}, ""},
        ChoiceCase{"OptionUntranslatedFollowsTheLocale",
                   {{"LANG", "ru_RU.UTF-8"}},
                   {"--lang", "de"},
                   "ru"},
        ChoiceCase{"OptionWithoutItsValue", {{"LANG", "ru_RU.UTF-8"}}, {"--lang"}, "ru"},
        ChoiceCase{"UntranslatedOptionLeavesAnEarlierOne",
                   {{"LANG", "en_US.UTF-8"}},
                   {"--lang=ru", "--lang", "de"},
                   "ru"},
        ChoiceCase{"OptionAfterTheEndOfOptionsIsAFile",
                   {{"LANG", "ru_RU.UTF-8"}},
                   {"--", "--lang", "en"},
                   "ru"},
        ChoiceCase{"OptionOfAnotherName", {{"LANG", "ru_RU.UTF-8"}}, {"--language=en"}, "ru"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The entries come back whole, territory and encoding included: "ru_RU.UTF-8" is not cut to "ru"
// here, though the choice above still matches it to "ru". The first block's LANG and the second's
// are both hidden by a variable that goes before them.
TEST(LocaleLanguages, AreLanguagesEntriesInOrderElseTheFirstVariableSet) {
    {
        const LocaleEnvironment environment({{"LANGUAGE", "uk:ru_RU:en"}, {"LANG", "de_DE"}});
        EXPECT_EQ(LocaleLanguages(), (std::vector<std::string>{"uk", "ru_RU", "en"}));
    }
    {
        const LocaleEnvironment environment({{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE"}});
        EXPECT_EQ(LocaleLanguages(), (std::vector<std::string>{"ru_RU.UTF-8"}));
    }
    // With all four unset the list is empty rather than holding a default; falling back to "en" is
    // left to the choice, as NoVariableAtAll shows.
    const LocaleEnvironment environment({});
    EXPECT_EQ(LocaleLanguages(), std::vector<std::string>());
}

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> args;  // after the program's name
    // What is left, in its order and without the program's name.
    std::vector<std::string> rest;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageOptionTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(LanguageOptionTest, IsTakenOutOfTheArguments) {
    const ArgumentsCase& c = GetParam();
    std::vector<std::string> args = {"program"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    // The program's name goes in as argv[0] but is not in the result, so rest leaves it out too.
    EXPECT_EQ(WithoutLanguageOption(int(argv.size()), argv.data()), c.rest);
}

// Both spellings go together with their value, however often they come, and a last "--lang"
// without a value goes as well. After "--" nothing is taken, and "--" itself stays for whoever
// reads the arguments next. "--language" shows that the name is matched whole, not as a prefix.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LanguageOptionTest,
    testing::Values(ArgumentsCase{"None", {"a.map", "-p"}, {"a.map", "-p"}},
                    ArgumentsCase{"ValueAsTheNextArgument", {"--lang", "ru", "a.map"}, {"a.map"}},
                    ArgumentsCase{"ValueAfterAnEqualsSign", {"a.map", "--lang=en"}, {"a.map"}},
                    ArgumentsCase{"NoValueAtTheEnd", {"a.map", "--lang"}, {"a.map"}},
                    ArgumentsCase{"Twice", {"--lang=ru", "--lang", "none"}, {}},
                    ArgumentsCase{
                        "AfterTheEndOfOptions", {"--", "--lang", "ru"}, {"--", "--lang", "ru"}},
                    ArgumentsCase{"ALongerOption", {"--language", "ru"}, {"--language", "ru"}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

// An option's value must be one of the listed names exactly: "ru_RU" is refused here although a
// locale of that form selects Russian.
TEST(LanguageOptions, AreTheTranslatedLanguagesAndNone) {
    EXPECT_EQ(LanguageOptions(TRANSLATED), "en, ru, none");
    EXPECT_TRUE(IsLanguageOption("ru", TRANSLATED));
    EXPECT_TRUE(IsLanguageOption("none", TRANSLATED));
    EXPECT_FALSE(IsLanguageOption("de", TRANSLATED));
    EXPECT_FALSE(IsLanguageOption("", TRANSLATED));
    EXPECT_FALSE(IsLanguageOption("ru_RU", TRANSLATED));
}

}  // namespace
