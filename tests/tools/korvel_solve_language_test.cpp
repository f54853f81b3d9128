// korvel-solve's usage and messages in the language korvel would show: Russian under a Russian
// locale, English under any other, as --lang asks; from the program's own translations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/solver_fixture.h"

namespace {

struct LanguageCase {
    const char* name;
    const char* locale;  // LANG, with no other locale variable set
    std::vector<std::string> args;
    const char* usage;  // how the usage begins
    const char* error;  // the message on a --scale out of its range
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr char EN_USAGE[] = "usage: korvel-solve [OPTION]... MAP.map\n";
constexpr char RU_USAGE[] = "использование: korvel-solve [ПАРАМЕТР]... MAP.map\n";
constexpr char EN_SCALE[] = "korvel-solve: --scale takes a whole number from 1 to 8, not '9'\n";
constexpr char RU_SCALE[] = "korvel-solve: --scale принимает целое число от 1 до 8, а не «9»\n";

class KorvelSolveLanguage : public SolverTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(KorvelSolveLanguage, TheUsageAndTheMessagesFollowTheLanguage) {
    const LanguageCase& c = GetParam();
    std::vector<std::string> help = c.args;
    help.push_back("--help");
    const Outcome usage = RunInLocale(help, c.locale);
    EXPECT_EQ(usage.status, 0);
    EXPECT_EQ(usage.out.substr(0, std::string(c.usage).size()), c.usage);

    std::vector<std::string> misuse = c.args;
    misuse.insert(misuse.end(), {"--scale", "9", "--png", "a.png", EXAMPLES_DIR "/maze.map"});
    const Outcome error = RunInLocale(misuse, c.locale);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.err.substr(0, std::string(c.error).size()), c.error);
    EXPECT_NE(error.err.find(c.usage), std::string::npos) << error.err;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, KorvelSolveLanguage,
    testing::Values(
        LanguageCase{"English", "en_US.UTF-8", {}, EN_USAGE, EN_SCALE},
        LanguageCase{"Russian", "ru_RU.UTF-8", {}, RU_USAGE, RU_SCALE},
        LanguageCase{"GermanShowsEnglish", "de_DE.UTF-8", {}, EN_USAGE, EN_SCALE},
        LanguageCase{"CShowsEnglish", "C", {}, EN_USAGE, EN_SCALE},
        LanguageCase{"OptionRussian", "en_US.UTF-8", {"--lang", "ru"}, RU_USAGE, RU_SCALE},
        LanguageCase{"OptionEnglish", "ru_RU.UTF-8", {"--lang=en"}, EN_USAGE, EN_SCALE},
        LanguageCase{"OptionNone", "ru_RU.UTF-8", {"--lang", "none"}, EN_USAGE, EN_SCALE}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// A file's fault and an untranslated --lang, both in the locale's language.
TEST_F(SolverTest, AFileFaultAndAnUntranslatedLanguageAreToldInTheLocalesLanguage) {
    const std::string missing = (m_dir / "gone.map").string();
    const Outcome fault = RunInLocale({missing}, "ru_RU.UTF-8");
    EXPECT_EQ(fault.status, 2);
    EXPECT_EQ(fault.err, "korvel-solve: " + missing + ": файл не найден\n");
    const Outcome language = RunInLocale({"--lang", "uk", missing}, "ru_RU.UTF-8");
    EXPECT_EQ(language.status, 1);
    EXPECT_EQ(
        language.err.rfind("korvel-solve: --lang принимает одно из: en, ru, none, а не «uk»\n", 0),
        0u)
        << language.err;
}

}  // namespace
