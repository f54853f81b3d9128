// The command line: a map to show, the print switch, a file that cannot be loaded, the help and
// the usage errors; and printing with Ctrl+P.
#include <ostream>

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/app/printed_page.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/support/source_language.h"

namespace {

using AppCommandLineTest = AppTest;

// The number of pages of a PDF file that Qt wrote, -1 when it is not one.
int PdfPages(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that was never written gives -1 just like one with the wrong header, so a test that
    // expects 1 fails in both cases without crashing.
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-")) {
        return -1;
    }
    // The lookahead keeps the page tree's node out of the count: "/Type /Page" matches, while
    // "/Type /Pages" is refused for the s that follows. The white space is optional because
    // "/Type/Page" is equally valid PDF.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    // Latin-1 turns each byte into one character, so binary streams in the file cannot upset the
    // conversion. Only page objects stored as plain text can be counted.
    return int(QString::fromLatin1(pdf).count(page));
}

// Whether a top-level window of the program is on the screen.
bool AnyWindowShown() {
    // Qt lists hidden top-level widgets here too, so the existence of a widget proves nothing and
    // its visibility has to be asked.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

TEST_F(AppCommandLineTest, AMapNamedOnTheCommandLineIsShownInsteadOfTheDefaultMap) {
    // The two numbers of each pair differ, so a loader that swapped columns and rows, or the two
    // ends, would fail the geometry check below.
    const std::string path = WriteMap("wide.map", 48, 40, 5, 6, 0, 1, {3, 4}, {40, 30});
    ASSERT_TRUE(Start({path}));
    ExpectGeometry(Map(), {48, 40}, {5, 6}, {0, 1}, {3, 4}, {40, 30});
    EXPECT_NE(Grid().GetSafeHwnd(), nullptr);
    EXPECT_EQ(Caption(), "wide.map - Korvel Programm");
    EXPECT_TRUE(FrameWidget()->isVisible());
}

TEST_F(AppCommandLineTest, TheExampleMapsOpen) {
    ASSERT_TRUE(Start({KORVEL_EXAMPLES "/maze.map"}));
    EXPECT_EQ(Caption(), "maze.map - Korvel Programm");
    // Both sizes are folded into one number, and 32 by 32 gives 3232. The check fails only if the
    // pair comes to that number, so one side may still be 32.
    EXPECT_NE(Map().map.cx * 100 + Map().map.cy, 32 * 100 + 32);
}

// One file that Start must refuse. The name becomes the last part of the test's name, and the
// message is compared in full.
struct LoadFailureCase {
    const char* name;
    const char* file;
    QByteArray contents;  // empty: the file does not exist
    const char* message;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const LoadFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AppCommandLineFailureTest : public AppTest,
                                  public testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AppCommandLineFailureTest, ShowsTheMessageAndEndsTheProgram) {
    const std::string path = TempPath(GetParam().file);
    // Empty contents mean that no file is created, which is how the Missing case works. The table
    // therefore cannot describe a file that exists but is empty.
    if (!GetParam().contents.isEmpty()) {
        // The file object ends with this block, which flushes and closes it before Start reads the
        // path.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().contents);
    }
    // The watch has to exist before Start, because the message box comes up while Start is still
    // running.
    MessageBoxWatch watch;
    EXPECT_FALSE(Start({path}));
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, GetParam().message);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // The exit code tells this end from the one after printing: Start returns false in both, but
    // ExitInstance gives 1 here and 0 there.
    EXPECT_EQ(theApp.ExitInstance(), 1);
    // ExitInstance has already been called by the test itself, so the fixture's flag is set back
    // to not started.
    m_bStarted = false;
    EXPECT_FALSE(AnyWindowShown());
}

// The expected text for the missing file names only gone.map, although Start is given the whole
// temporary path.
INSTANTIATE_TEST_SUITE_P(
    Files, AppCommandLineFailureTest,
    testing::Values(
        LoadFailureCase{"Missing",
                        "gone.map",
                        {},
                        "gone.map\nCannot find this file.\nVerify that the correct path and file "
                        "name are given."},
        LoadFailureCase{"NotAMap", "notes.map", QByteArray("just a few words\n"),
                        "Unexpected file format."}),
    [](const testing::TestParamInfo<LoadFailureCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique within the suite, so keep to that when adding a case.
        return std::string(info.param.name);
    });

// The switch may stand on either side of the file, so the arguments are kept as two lists and the
// test puts the map's path between them.
struct PrintSwitchCase {
    const char* name;
    std::vector<std::string> before;  // arguments before the file
    std::vector<std::string> after;
};

void PrintTo(const PrintSwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPrintSwitchTest : public AppTest, public testing::WithParamInterface<PrintSwitchCase> {};

TEST_P(AppPrintSwitchTest, PrintsThePageOfTheMapWithoutShowingTheWindowAndEnds) {
    const std::string map = WriteMap("print.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string pdf = TempPath("out.pdf");
    // The target must be set before Start, since with the switch the printing happens inside Start
    // and there is no later moment to redirect it.
    AfxSetPrintToFile(pdf.c_str());
    std::vector<std::string> args = GetParam().before;
    args.push_back(map);
    // DashP becomes {"-p", map} and AfterTheFile becomes {map, "-p"}.
    args.insert(args.end(), GetParam().after.begin(), GetParam().after.end());

    // False is the expected result here: the program has done its work and must not go on to its
    // message loop. Success shows in the exit code 0 below.
    EXPECT_FALSE(Start(args));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(PdfPages(pdf), 1);
    // The page is compared with the grid's own view, which is still there although no window was
    // shown. It is read before ExitInstance is called.
    ExpectPrintedMap(pdf, 100, Grid(), Grid().GetView(), "print.map");
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_EQ(theApp.ExitInstance(), 0);
    m_bStarted = false;
}

INSTANTIATE_TEST_SUITE_P(Switches, AppPrintSwitchTest,
                         testing::Values(PrintSwitchCase{"DashP", {"-p"}, {}},
                                         PrintSwitchCase{"SlashP", {"/p"}, {}},
                                         PrintSwitchCase{"AfterTheFile", {}, {"-p"}}),
                         [](const testing::TestParamInfo<PrintSwitchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AppCommandLineTest, CtrlPShowsThePrintDialogThenPrintsOnePage) {
    ASSERT_TRUE(Start());
    const std::string pdf = TempPath("page.pdf");
    AfxSetPrintToFile(pdf.c_str());
    bool bDialog = false;
    // The handler must be in place before the key press, because a modal dialog keeps control
    // inside Press until something closes it. The flag proves that the dialog really came up, as
    // the PDF alone would not.
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        bDialog = true;
        dialog->accept();
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(AppCommandLineTest, ACancelledPrintDialogPrintsNothing) {
    ASSERT_TRUE(Start());
    const std::string pdf = TempPath("none.pdf");
    // A target is set even though nothing should be printed: if the cancelled dialog printed after
    // all, the file would appear at this path.
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// The usage, as it begins.
constexpr char USAGE[] = "usage: korvel [MAP.map]\n";
// The test also uses this text as a mark: an expected error that ends with it is compared whole
// instead of by its beginning.
constexpr char USAGE_HINT[] = "Try 'korvel --help' for more information.\n";

struct AnsweredCase {
    const char* name;
    QStringList args;
    int exitCode;
    std::string out;             // how standard output begins; empty: nothing is printed there
    std::string err;             // how standard error begins; empty: nothing is printed there
    const char* lang = nullptr;  // the locale (LANG); none: the source strings, with --lang
};

void PrintTo(const AnsweredCase& c, std::ostream* os) {
    *os << c.name;
}

// It does not derive from AppTest, because the program runs as a process of its own and nothing is
// started inside the test.
class AppAnsweredCommandLineTest : public testing::TestWithParam<AnsweredCase> {};

// These command lines are answered without a window, so they need no display; Qt's own options
// are taken by Qt and are no map files.
TEST_P(AppAnsweredCommandLineTest, AreAnsweredWithoutAWindow) {
    const AnsweredCase& c = GetParam();
    QProcess korvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the environment of the test run, which may have a display or name a Qt
    // platform such as offscreen. Either could let a window open, and the cases that expect the
    // "no display" error would fail.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    // Without it Qt warns on standard error.
    const QTemporaryDir runtime;
    // The directory is removed when the test function ends, which is after the wait for the
    // process below.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QStringList args = c.args;
    if (c.lang != nullptr) {
        // These variables take precedence over LANG, so one left over from the test run would hide
        // the locale of the case.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(name);
        }
        environment.insert("LANG", c.lang);
    } else {
        // Cases without a locale are compared with the source strings, so the language is fixed
        // first: {"-h"} is run as the language argument followed by "-h".
        args.prepend(SOURCE_LANGUAGE_ARG);
    }
    korvel.setProcessEnvironment(environment);
    korvel.start(KORVEL_BINARY, args);
    // The limit is ten seconds. A program that waits in a window or a dialog fails here instead of
    // blocking the test run.
    ASSERT_TRUE(korvel.waitForFinished(10000));
    EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(korvel.exitCode(), c.exitCode);
    const std::string out = korvel.readAllStandardOutput().toStdString();
    const std::string err = korvel.readAllStandardError().toStdString();
    EXPECT_EQ(out.substr(0, c.out.size()), c.out);
    // An empty expectation matches the beginning of any text, as substr(0, 0) is always empty.
    // This second check is what catches unexpected output, for instance a warning on standard
    // error after --version.
    EXPECT_EQ(out.empty(), c.out.empty()) << out;
    EXPECT_EQ(err.substr(0, c.err.size()), c.err);
    EXPECT_EQ(err.empty(), c.err.empty()) << err;
    // Only the usage in the source language passes this test; the Russian help begins differently
    // and is checked by its first line alone.
    if (c.out.starts_with(USAGE)) {
        EXPECT_NE(out.find("-p MAP.map"), std::string::npos);
    }
    // A usage error is its line and the hint, nothing more.
    if (c.err.ends_with(USAGE_HINT)) {
        // The "no display" errors and the Russian usage error do not end with this hint, so for
        // them only the beginning is compared.
        EXPECT_EQ(err, c.err);
    }
}

// UsageAfter("unknown option -x") gives "korvel: unknown option -x", a line break and then the
// hint line.
std::string UsageAfter(const char* error) {
    return std::string("korvel: ") + error + "\n" + USAGE_HINT;
}

// The cases also fix which answer wins: -h is answered even after a file, but an unknown option
// beats --help and --version, with exit code 1 and nothing on standard output. "/p" is reported as
// "-p", and an escape character in an option comes back as the visible text \x1B.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AppAnsweredCommandLineTest,
    testing::Values(
        AnsweredCase{"Help", {"--help"}, 0, USAGE, ""},
        AnsweredCase{"ShortHelp", {"-h"}, 0, USAGE, ""},
        AnsweredCase{"HelpAfterAFile", {"some.map", "-h"}, 0, USAGE, ""},
        AnsweredCase{"Version", {"--version"}, 0, "korvel " KORVEL_VERSION "\n", ""},
        AnsweredCase{"QtPlatformOptionWithVersion",
                     {"-platform", "offscreen", "--version"},
                     0,
                     "korvel " KORVEL_VERSION "\n",
                     ""},
        AnsweredCase{
            "PrintWithoutAFile", {"-p"}, 1, "", UsageAfter("-p needs the map file to print")},
        AnsweredCase{
            "SlashPrintWithoutAFile", {"/p"}, 1, "", UsageAfter("-p needs the map file to print")},
        AnsweredCase{"TwoFiles",
                     {"one.map", "two.map"},
                     1,
                     "",
                     UsageAfter("only one map file can be given")},
        AnsweredCase{"PrintWithTwoFiles",
                     {"-p", "one.map", "two.map"},
                     1,
                     "",
                     UsageAfter("only one map file can be given")},
        AnsweredCase{"QtPlatformOptionIsNoFile",
                     {"-platform", "offscreen", "one.map", "two.map"},
                     1,
                     "",
                     UsageAfter("only one map file can be given")},
        AnsweredCase{
            "UnknownOption", {"--bogus", "one.map"}, 1, "", UsageAfter("unknown option --bogus")},
        AnsweredCase{"UnknownLetter", {"-x"}, 1, "", UsageAfter("unknown option -x")},
        AnsweredCase{"HelpThenAnUnknownOption",
                     {"--help", "--bogus"},
                     1,
                     "",
                     UsageAfter("unknown option --bogus")},
        AnsweredCase{"VersionThenAnUnknownOption",
                     {"--version", "--bogus"},
                     1,
                     "",
                     UsageAfter("unknown option --bogus")},
        AnsweredCase{"UnknownOptionThatClearsTheScreen",
                     {"--\033[2J"},
                     1,
                     "",
                     UsageAfter("unknown option --\\x1B[2J")},
        AnsweredCase{
            "NoDisplayForTheWindow", {"one.map"}, 1, "", "korvel: no display to show a window on"},
        // The usage follows the locale as the windows do.
        AnsweredCase{"HelpEnglish", {"--help"}, 0, USAGE, "", "en_US.UTF-8"},
        AnsweredCase{"HelpOtherLocale", {"--help"}, 0, USAGE, "", "de_DE.UTF-8"},
        AnsweredCase{
            "HelpRussian", {"--help"}, 0, "использование: korvel [MAP.map]\n", "", "ru_RU.UTF-8"},
        // --lang chooses over the locale; its value is no map file.
        AnsweredCase{"HelpLangRussian",
                     {"--lang", "ru", "--help"},
                     0,
                     "использование: korvel [MAP.map]\n",
                     "",
                     "en_US.UTF-8"},
        AnsweredCase{"HelpLangNone", {"--help", "--lang=none"}, 0, USAGE, "", "ru_RU.UTF-8"},
        AnsweredCase{"LangValueIsNoFile",
                     {"--lang", "en", "one.map"},
                     1,
                     "",
                     "korvel: no display to show a window on",
                     "ru_RU.UTF-8"},
        AnsweredCase{"LangUntranslated",
                     {"--lang", "de", "one.map"},
                     1,
                     "",
                     UsageAfter("--lang takes one of en, ru, none, not 'de'"),
                     "en_US.UTF-8"},
        AnsweredCase{
            "UsageErrorRussian",
            {"one.map", "two.map"},
            1,
            "",
            "korvel: можно указать только один файл карты\nПодробности: «korvel --help».\n",
            "ru_RU.UTF-8"}),
    [](const testing::TestParamInfo<AnsweredCase>& info) { return std::string(info.param.name); });

// Printing from the command line with no default printer says so and ends, without a dialog.
TEST(AppPrintSwitch, WithoutADefaultPrinterSaysSoAndEndsWithOne) {
    QProcess korvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt start without a display, so the program gets as far as
    // looking for a printer.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A CUPS address that leads nowhere and the removal of PRINTER and LPDEST keep the printers of
    // the machine running the test out of the result.
    environment.insert("CUPS_SERVER", "/nonexistent/cups.sock");
    environment.remove("PRINTER");
    environment.remove("LPDEST");
    const QTemporaryDir runtime;
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    korvel.setProcessEnvironment(environment);
    korvel.start(KORVEL_BINARY, {SOURCE_LANGUAGE_ARG, "-p", KORVEL_EXAMPLES "/maze.map"});
    ASSERT_TRUE(korvel.waitForFinished(10000));
    EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(korvel.exitCode(), 1);
    // The whole of standard error is compared, so even one extra line from Qt would fail the test;
    // the runtime directory set above prevents its warning.
    EXPECT_EQ(korvel.readAllStandardError().toStdString(),
              "korvel: there is no default printer to print " KORVEL_EXAMPLES "/maze.map on\n");
}

}  // namespace
