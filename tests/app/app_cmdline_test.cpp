// The command line: a map to show, the print switch, a file that cannot be loaded, the help and
// the usage errors; and printing with Ctrl+P.
#include <ostream>

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>

#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/app/printed_page.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

using AppCommandLineTest = AppTest;

// The number of pages of a PDF file that Qt wrote, -1 when it is not one.
int PdfPages(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that was never written gives -1 too, so a caller expecting 1 page also learns that
    // printing produced nothing.
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-")) {
        return -1;
    }
    // Matches each page object's type entry. The lookahead rejects longer names, so "/Type /Page"
    // counts while the page tree's "/Type /Pages" does not. Being static, the pattern is built
    // once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    // Latin-1 turns each byte into one character, so binary data in the PDF cannot break the
    // conversion before the search.
    return int(QString::fromLatin1(pdf).count(page));
}

// Whether a top-level window of the program is on the screen.
bool AnyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt lists hidden top-level widgets as well, so the mere existence of a widget proves
        // nothing.
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

TEST_F(AppCommandLineTest, AMapNamedOnTheCommandLineIsShownInsteadOfTheDefaultMap) {
    // The width, height, pitch, border and points mostly differ from one another, so two fields
    // read in the wrong order would show up in ExpectGeometry.
    const std::string path = WriteMap("wide.map", 48, 40, 5, 6, 0, 1, {3, 4}, {40, 30});
    // Start returns true when the program goes on running with its window; the failure and print
    // tests below expect false.
    ASSERT_TRUE(Start({path}));
    ExpectGeometry(Map(), {48, 40}, {5, 6}, {0, 1}, {3, 4}, {40, 30});
    EXPECT_NE(Grid().GetSafeHwnd(), nullptr);
    EXPECT_EQ(Caption(), "wide.map - Korvel Programm");
    EXPECT_TRUE(FrameWidget()->isVisible());
}

TEST_F(AppCommandLineTest, TheExampleMapsOpen) {
    ASSERT_TRUE(Start({KORVEL_EXAMPLES "/maze.map"}));
    EXPECT_EQ(Caption(), "maze.map - Korvel Programm");
    // Folds both dimensions into one number: the default map of 32 by 32 gives 3232, so a
    // different result means that the example's size replaced it.
    EXPECT_NE(Map().map.cx * 100 + Map().map.cy, 32 * 100 + 32);
}

// One file that must be refused at startup, with the exact text of the message box.
struct LoadFailureCase {
    const char* name;
    const char* file;
    QByteArray contents;  // empty: the file does not exist
    const char* message;
};

// GoogleTest finds this overload by argument type and prints the case's name in reports instead of
// its raw bytes.
void PrintTo(const LoadFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AppCommandLineFailureTest : public AppTest,
                                  public testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AppCommandLineFailureTest, ShowsTheMessageAndEndsTheProgram) {
    const std::string path = TempPath(GetParam().file);
    // For empty contents nothing is written and the path stays without a file. Otherwise the end
    // of the block closes the file, so its bytes are on disk before Start reads them.
    if (!GetParam().contents.isEmpty()) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().contents);
    }
    // Must exist before Start, because the message box appears while Start is still running.
    MessageBoxWatch watch;
    EXPECT_FALSE(Start({path}));
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, GetParam().message);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // The exit code tells a failed load from a finished print job: Start returns false for both,
    // but here the code is 1 and there it is 0.
    EXPECT_EQ(theApp.ExitInstance(), 1);
    // The test has ended the program itself, so the fixture must no longer count it as started.
    m_bStarted = false;
    EXPECT_FALSE(AnyWindowShown());
}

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
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite.
        return std::string(info.param.name);
    });

// The arguments are split around the file name because the path is known only once the test has
// written the map.
struct PrintSwitchCase {
    const char* name;
    std::vector<std::string> before;  // arguments before the file
    std::vector<std::string> after;
};

void PrintTo(const PrintSwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPrintSwitchTest : public AppTest, public testing::WithParamInterface<PrintSwitchCase> {};

// Printing happens inside Start, which then returns false because nothing is left to run. Success
// is therefore judged by the PDF, the absence of windows and the exit code 0.
TEST_P(AppPrintSwitchTest, PrintsThePageOfTheMapWithoutShowingTheWindowAndEnds) {
    const std::string map = WriteMap("print.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string pdf = TempPath("out.pdf");
    // The print target has to be set before Start, since the page is printed during that call.
    AfxSetPrintToFile(pdf.c_str());
    std::vector<std::string> args = GetParam().before;
    // DashP becomes "-p" followed by the map, and AfterTheFile becomes the map followed by "-p";
    // both must print the same page.
    args.push_back(map);
    args.insert(args.end(), GetParam().after.begin(), GetParam().after.end());

    EXPECT_FALSE(Start(args));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(PdfPages(pdf), 1);
    // Both calls take the same 100, so the page image and the printable area are on one scale. A
    // change to one must be made to the other.
    ExpectPageShowsMap(RasterisePdfPage(pdf, 100), Grid(), PrintableArea(100));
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
    // The handler is registered before the key press, because the dialog is modal and Press does
    // not get past it until something closes it.
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        bDialog = true;
        dialog->accept();
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    // Proves that the handler ran; a page count of 1 alone would not show that the user was asked
    // first.
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(AppCommandLineTest, ACancelledPrintDialogPrintsNothing) {
    ASSERT_TRUE(Start());
    const std::string pdf = TempPath("none.pdf");
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    // Naming the print file does not create it, so its absence shows that no output was begun.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// One command line that the program answers with text alone, together with the exit code and the
// stream that carries the answer.
struct AnsweredCase {
    const char* name;
    QStringList args;
    int exitCode;
    bool bOnStdout;     // the usage on standard output; else on standard error
    const char* error;  // the line before the usage on standard error, for a usage error
};

void PrintTo(const AnsweredCase& c, std::ostream* os) {
    *os << c.name;
}

// Not based on AppTest: these cases run the built program as a separate process and look only at
// its exit code and output.
class AppAnsweredCommandLineTest : public testing::TestWithParam<AnsweredCase> {};

// These command lines are answered before any window exists, so they need no display.
TEST_P(AppAnsweredCommandLineTest, PrintsTheUsageAndEndsWithoutAWindow) {
    const AnsweredCase& c = GetParam();
    QProcess korvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three variables go, so that neither a display nor a platform plugin chosen for the test
    // run, such as an offscreen one, can let the child open a window unnoticed.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    korvel.setProcessEnvironment(environment);
    korvel.start(KORVEL_BINARY, c.args);
    // An assertion, because the exit code and output of a process still running after 10 seconds
    // would mean nothing.
    ASSERT_TRUE(korvel.waitForFinished(10000));
    // Checked beside the exit code, which is only meaningful when the process did not crash.
    EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(korvel.exitCode(), c.exitCode);
    const QString out = QString::fromUtf8(korvel.readAllStandardOutput());
    const QString err = QString::fromUtf8(korvel.readAllStandardError());
    const QString usage = c.bOnStdout ? out : err;
    // For TwoFiles, standard error must start with "korvel: only one map file can be given", a
    // newline and then the usage. For help the error is empty, so the usage comes first.
    const QString expectedStart = QString::fromUtf8(c.error) + "usage: korvel [MAP.map]\n";
    EXPECT_TRUE(usage.startsWith(expectedStart)) << usage.toStdString();
    EXPECT_TRUE(usage.contains("-p MAP.map")) << usage.toStdString();
    // The other stream must stay silent, so that help can be piped and errors do not mix with
    // ordinary output.
    EXPECT_TRUE((c.bOnStdout ? err : out).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, AppAnsweredCommandLineTest,
    testing::Values(
        AnsweredCase{"Help", {"--help"}, 0, true, ""},
        AnsweredCase{"ShortHelp", {"-h"}, 0, true, ""},
        AnsweredCase{"HelpAfterAFile", {"some.map", "-h"}, 0, true, ""},
        AnsweredCase{
            "PrintWithoutAFile", {"-p"}, 1, false, "korvel: -p needs the map file to print\n"},
        AnsweredCase{
            "SlashPrintWithoutAFile", {"/p"}, 1, false, "korvel: -p needs the map file to print\n"},
        AnsweredCase{"TwoFiles",
                     {"one.map", "two.map"},
                     1,
                     false,
                     "korvel: only one map file can be given\n"},
        AnsweredCase{"PrintWithTwoFiles",
                     {"-p", "one.map", "two.map"},
                     1,
                     false,
                     "korvel: only one map file can be given\n"}),
    [](const testing::TestParamInfo<AnsweredCase>& info) { return std::string(info.param.name); });

struct UsageLocaleCase {
    const char* name;
    const char* lang;
    QStringList args;
    const char* start;  // how standard output or, for a usage error, standard error starts
};

void PrintTo(const UsageLocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class AppUsageLocaleTest : public testing::TestWithParam<UsageLocaleCase> {};

// The usage and its errors come in the locale's language, as the windows' texts do.
TEST_P(AppUsageLocaleTest, TheUsageFollowsTheLocale) {
    const UsageLocaleCase& c = GetParam();
    QProcess korvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    // These variables take precedence over LANG. Left in place, a setting from the tester's own
    // session would decide the language instead of the case.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(name);
    }
    environment.insert("LANG", c.lang);
    korvel.setProcessEnvironment(environment);
    korvel.start(KORVEL_BINARY, c.args);
    ASSERT_TRUE(korvel.waitForFinished(10000));
    // Help ends with 0 and is read from standard output; a usage error ends with another code and
    // is read from standard error.
    const QString shown = QString::fromUtf8(korvel.exitCode() == 0 ? korvel.readAllStandardOutput()
                                                                   : korvel.readAllStandardError());
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.start))) << shown.toStdString();
}

// German stands for a locale without a translation of its own, which falls back to the English
// text.
INSTANTIATE_TEST_SUITE_P(
    Locales, AppUsageLocaleTest,
    testing::Values(
        UsageLocaleCase{"HelpEnglish", "en_US.UTF-8", {"--help"}, "usage: korvel [MAP.map]\n"},
        UsageLocaleCase{
            "HelpRussian", "ru_RU.UTF-8", {"--help"}, "использование: korvel [MAP.map]\n"},
        UsageLocaleCase{"HelpOtherLocale", "de_DE.UTF-8", {"--help"}, "usage: korvel [MAP.map]\n"},
        UsageLocaleCase{"ErrorRussian",
                        "ru_RU.UTF-8",
                        {"one.map", "two.map"},
                        "korvel: можно указать только один файл карты\nиспользование: korvel"}),
    [](const testing::TestParamInfo<UsageLocaleCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
