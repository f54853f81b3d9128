// The language follows the locale as Qt reads it from the environment: Russian for ru_*, English
// for any other locale, the first translated language where LANGUAGE lists several; --lang
// chooses one, or the source strings. Each case starts a process with the environment and the
// arguments of the case, since a process reads its locale once.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the table below. The rows fill it by position, so a new or moved field means changing
// each of them. The three expected texts correspond, in order, to the three lines the probe
// prints.
struct LocaleCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    // Variables set for the probe after the inherited locale variables are removed; an empty list
    // leaves it with none of the four.
    std::vector<std::pair<const char*, const char*>> environment;
    QStringList args;
    const char* language;  // as chosen, empty for the source strings
    const char* idle;      // the status bar's idle message then
    const char* stopped;   // the outcome of a stopped run then
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr char EN_IDLE[] = "Ready";
constexpr char RU_IDLE[] = "Готово";
constexpr char EN_STOPPED[] = "Search stopped with the Esc key";
constexpr char RU_STOPPED[] = "Поиск остановлен клавишей Esc";
// The source strings are mixed: the idle text equals the English one and the stopped text the
// Russian one. Checking both tells untranslated output from either translation.
constexpr char SOURCE_IDLE[] = "Ready";
constexpr char SOURCE_STOPPED[] = "Поиск остановлен клавишей Esc";

class LanguageChoiceTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageChoiceTest, TheLocaleChoosesTheLanguage) {
    const LocaleCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited, but a locale variable of the machine could outrank
    // the row's own: an inherited LC_ALL of en_US.UTF-8 would beat LANG=ru_RU.UTF-8 and fail the
    // ru_RU row.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(name);
    }
    for (const auto& [name, value] : c.environment) {
        environment.insert(name, value);
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // The environment must be set before this call to take effect. The arguments go over as a list
    // without a shell, so {"--lang", "ru"} arrives as two arguments and {"--lang=en"} as one.
    probe.start(KORVEL_LANGUAGE_PROBE, c.args);
    // Also false when the probe could not be started, not only after ten seconds; the assertion
    // ends the case before any output is read.
    ASSERT_TRUE(probe.waitForFinished(10000));
    ASSERT_EQ(probe.exitCode(), 0);
    // Empty parts are kept, which the "none" row needs: its first line is empty and must still
    // count as lines[0]. The final line feed adds an empty fourth part, hence the check for at
    // least three. Neither text may contain a line feed, or the later indices would shift.
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), c.language);
    EXPECT_EQ(lines[1].toStdString(), c.idle);
    EXPECT_EQ(lines[2].toStdString(), c.stopped);
}

// Rows that set two variables, or a variable and --lang, mostly give them opposing languages, so
// the result shows which one won. With LANGUAGE=de:en_GB:ru, de has no translation, en_GB is
// served by en, and ru is not reached.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoiceTest,
    testing::Values(LocaleCase{"en_US", {{"LANG", "en_US.UTF-8"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"en_GB", {{"LANG", "en_GB.UTF-8"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"ru_RU", {{"LANG", "ru_RU.UTF-8"}}, {}, "ru", RU_IDLE, RU_STOPPED},
                    // A locale with no translation of its own: English.
                    LocaleCase{"C", {{"LANG", "C"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"POSIX", {{"LC_ALL", "POSIX"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"de_DE", {{"LANG", "de_DE.UTF-8"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"uk_UA", {{"LANG", "uk_UA.UTF-8"}}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"NoLocaleAtAll", {}, {}, "en", EN_IDLE, EN_STOPPED},
                    LocaleCase{"LcAllBeforeLang",
                               {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}},
                               {},
                               "en",
                               EN_IDLE,
                               EN_STOPPED},
                    LocaleCase{"LcMessagesBeforeLang",
                               {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}},
                               {},
                               "ru",
                               RU_IDLE,
                               RU_STOPPED},
                    LocaleCase{"LanguageBeforeLang",
                               {{"LANG", "C"}, {"LANGUAGE", "ru"}},
                               {},
                               "ru",
                               RU_IDLE,
                               RU_STOPPED},
                    LocaleCase{"LanguageListsItsFirstTranslatedLanguage",
                               {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:en_GB:ru"}},
                               {},
                               "en",
                               EN_IDLE,
                               EN_STOPPED},
                    LocaleCase{"LanguageUkrainianThenRussian",
                               {{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "uk:ru"}},
                               {},
                               "ru",
                               RU_IDLE,
                               RU_STOPPED},
                    LocaleCase{"LangOptionRussian",
                               {{"LANG", "en_US.UTF-8"}},
                               {"--lang", "ru"},
                               "ru",
                               RU_IDLE,
                               RU_STOPPED},
                    LocaleCase{"LangOptionEnglish",
                               {{"LANG", "ru_RU.UTF-8"}},
                               {"--lang=en"},
                               "en",
                               EN_IDLE,
                               EN_STOPPED},
                    LocaleCase{"LangOptionNone",
                               {{"LANG", "ru_RU.UTF-8"}},
                               {"--lang", "none"},
                               "",
                               SOURCE_IDLE,
                               SOURCE_STOPPED},
                    // A language with no translation is refused by the command line's check; the
                    // texts meanwhile follow the locale.
                    LocaleCase{"LangOptionUntranslated",
                               {{"LANG", "ru_RU.UTF-8"}},
                               {"--lang", "de"},
                               "ru",
                               RU_IDLE,
                               RU_STOPPED}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
