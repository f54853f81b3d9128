// Open, Save and Save As through the File menu and their dialogs, the recent-file list, and
// the framework's reports of files that cannot be read or written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>

#include "platform/ui/framework_ids.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/testing/surface.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/map/map_test_util.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/file_bytes.h"

namespace {

const QStringList FILE_MENU = {"&File"};
const QStringList FILTERS = {"Map Files(*.map)", "All Files (*)"};

using AppFileTest = AppTest;

TEST_F(AppFileTest, SaveAsThenOpenGivesBackTheSameMap) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Grid().Init(48, 64, 5, 6, 0, 2);
    Grid().SetCell(10, 10, CELL_WALL);
    Grid().SetCell(11, 10, CELL_WALL);
    Grid().FindPath();
    const MapState saved = Map();

    FileDialogSeen seen;
    AnswerFileDialog(TempPath("first"), &seen);
    Choose(FILE_MENU, ID_FILE_SAVE_AS);
    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(seen.filters, FILTERS);
    EXPECT_EQ(seen.name, "Untitled.map");
    const std::string path = TempPath("first.map");
    EXPECT_EQ(ReadBytes(path).size(), 40u + 48 * 64);
    EXPECT_EQ(Caption(), "first.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), path);

    Press(Qt::Key_N, Qt::ControlModifier);
    Grid().Init(16, 16, 4, 4, 0, 0);
    // A new size is a change of the drawing: the map is not saved before the file opens again.
    AnswerMessageBox(QMessageBox::No);
    OpenFile(path, &seen);
    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(seen.filters, FILTERS);
    EXPECT_EQ(Map(), saved);
    // The view's first update repaints the map window with the map just read.
    Settle();
    for (const POINT cell : {POINT{10, 10}, POINT{20, 30}, POINT{1, 1}, POINT{47, 63}}) {
        const BYTE code = Grid().m_pCells[cell.y * 48 + cell.x];
        EXPECT_EQ(GetSurfacePixel(&Grid(), cell.x * 5 + 1, cell.y * 6 + 1),
                  Grid().GetCodeColor(code))
            << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(Grid().m_bShowPath);
    EXPECT_EQ(Grid().m_nPathLength, 0);
    EXPECT_EQ(Caption(), "first.map - Korvel Programm");
}

TEST_F(AppFileTest, SaveAsKeepsAnExtensionThatIsGiven) {
    ASSERT_TRUE(Start());
    AnswerFileDialog(TempPath("plan.v2"));
    Choose(FILE_MENU, ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadBytes(TempPath("plan.v2")).size(), 1064u);
    EXPECT_EQ(Caption(), "plan.v2 - Korvel Programm");
}

TEST_F(AppFileTest, SaveOfAnUntitledMapAsksForANameAndCancelChangesNothing) {
    ASSERT_TRUE(Start());
    FileDialogSeen seen;
    AnswerFileDialog("", &seen);
    Click(ID_FILE_SAVE);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), "");
}

TEST_F(AppFileTest, SaveOfAMapWithAFileWritesThatFileWithoutAsking) {
    const std::string path = WriteMap("small.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    Grid().SetCell(5, 6, CELL_WALL);
    const MapState edited = Map();
    Click(ID_FILE_SAVE);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::vector<char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 40u + 16 * 16);
    EXPECT_EQ(BYTE(bytes[40 + 6 * 16 + 5]), CELL_WALL);
    Grid().Init(32, 32, 8, 8, 1, 1);
    // A new size is a change of the drawing: the map is not saved before the file opens again.
    AnswerMessageBox(QMessageBox::No);
    OpenFile(path);
    EXPECT_EQ(Map(), edited);
}

TEST_F(AppFileTest, SaveOfAMapWhoseFileIsGoneAsksForANameOfferingThePath) {
    const std::string path = WriteMap("gone.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    FileDialogSeen seen;
    AnswerFileDialog("", &seen);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(QDir(m_dir.path()).filePath(seen.name).toStdString(), path);
}

TEST_F(AppFileTest, ARecentFileThatCannotBeOpenedLeavesTheList) {
    const std::string path = WriteMap("vanishing.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start());
    OpenFile(path);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    Glance(FILE_MENU);
    MessageBoxWatch watch;
    MenuItem(ID_FILE_MRU_FILE1)->trigger();
    Settle();
    EXPECT_TRUE(watch.Seen().text.startsWith("vanishing.map\nCannot find this file."));
    Glance(FILE_MENU);
    QAction* item = MenuItem(ID_FILE_MRU_FILE1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Recent File");
    EXPECT_FALSE(item->isEnabled());
    QSettings settings("korvel", "korvel");
    EXPECT_FALSE(settings.contains("Recent File List/File1"));
}

// A file name that holds control bytes shows them as their codes in the messages that name the
// file: the save question and the file that cannot be found.
TEST_F(AppFileTest, MessagesShowTheControlBytesOfAFileNameAsCodes) {
    const std::string gone = WriteMap("\033]0;TITLE\007.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start());
    OpenFile(gone);
    Stroke({5, 3}, {5, 9});
    ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));

    // Yes to the save question and a new name, then the file that is gone is opened.
    Glance(FILE_MENU);
    const MessageBoxes boxes;
    AnswerFileDialog(TempPath("saved.map"));
    MenuItem(ID_FILE_MRU_FILE1)->trigger();
    Settle();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "Save changes to \\x1B]0;TITLE\\x07.map?");
    EXPECT_TRUE(boxes.Texts()[1].starts_with("\\x1B]0;TITLE\\x07.map\nCannot find this file."))
        << boxes.Texts()[1];
}

// A recent file that is gone, chosen while the map is modified: Yes to the save question and a
// new name in Save As put that name at the top of the list, and then the entry of the file
// that is gone leaves the list, not the one that took its place.
TEST_F(AppFileTest, ARecentFileThatIsGoneLeavesTheListAfterASaveAs) {
    const std::string gone = WriteMap("gone.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string kept = WriteMap("kept.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start());
    OpenFile(gone);
    OpenFile(kept);
    Press(Qt::Key_N, Qt::ControlModifier);
    Stroke({5, 3}, {5, 9});
    ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));
    const std::string saved = TempPath("saved.map");

    Glance(FILE_MENU);
    const MessageBoxes boxes;
    AnswerFileDialog(saved);
    MenuItem(ID_FILE_MRU_FILE1 + 1)->trigger();
    Settle();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "Save changes to Untitled?");
    EXPECT_TRUE(boxes.Texts()[1].starts_with("gone.map\nCannot find this file."));
    ASSERT_EQ(theApp.m_pRecentFileList->GetCount(), 2);
    EXPECT_EQ((*theApp.m_pRecentFileList)[0], saved);
    EXPECT_EQ((*theApp.m_pRecentFileList)[1], kept);
}

TEST_F(AppFileTest, FiveFilesOpenedInTurnLeaveTheLastFourNewestFirst) {
    ASSERT_TRUE(Start());
    std::vector<std::string> paths;
    for (const char* name : {"a.map", "b.map", "c.map", "d.map", "e.map"}) {
        paths.push_back(WriteMap(name, 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14}));
        OpenFile(paths.back());
    }
    const std::vector<std::string> newest = {paths[4], paths[3], paths[2], paths[1]};

    Glance(FILE_MENU);
    const QList<QAction*> items = Menu(FILE_MENU)->actions();
    // The recent files stand where the placeholder stood, between two separators.
    int first = 0;
    while (first < items.size() && items[first]->data().toUInt() != ID_FILE_MRU_FILE1) {
        ++first;
    }
    ASSERT_LE(first + 5, items.size());
    EXPECT_TRUE(items[first - 1]->isSeparator());
    for (int i = 0; i < 4; ++i) {
        QAction* item = items[first + i];
        EXPECT_EQ(item->data().toUInt(), ID_FILE_MRU_FILE1 + i);
        const QString shown = QString::fromStdString(AbbreviatePath(newest[i], 30));
        EXPECT_EQ(item->text(), QStringLiteral("&%1 ").arg(i + 1) + shown);
        EXPECT_LE(shown.size(), 30);
        EXPECT_EQ(item->statusTip(), "Open this document");
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_TRUE(items[first + 4]->isSeparator());

    QSettings settings("korvel", "korvel");
    settings.beginGroup("Recent File List");
    EXPECT_EQ(settings.childKeys(), QStringList({"File1", "File2", "File3", "File4"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(settings.value(QStringLiteral("File%1").arg(i + 1)).toString().toStdString(),
                  newest[i]);
    }

    // Choosing an entry opens it and puts it at the top.
    items[first + 2]->trigger();
    Settle();
    EXPECT_EQ(Caption(), "c.map - Korvel Programm");
    Glance(FILE_MENU);
    EXPECT_EQ(Menu(FILE_MENU)->actions()[first]->text(),
              "&1 " + QString::fromStdString(AbbreviatePath(paths[2], 30)));
    EXPECT_EQ(Menu(FILE_MENU)->actions()[first + 1]->text(),
              "&2 " + QString::fromStdString(AbbreviatePath(paths[4], 30)));
}

TEST_F(AppFileTest, TheRecentFileListOutlivesTheProgram) {
    const std::string path = WriteMap("kept.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start());
    OpenFile(path);
    theApp.ExitInstance();
    m_bStarted = false;

    ASSERT_TRUE(Start());
    Glance(FILE_MENU);
    QAction* item = MenuItem(ID_FILE_MRU_FILE1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&1 " + QString::fromStdString(AbbreviatePath(path, 30)));
    item->trigger();
    Settle();
    EXPECT_EQ(Caption(), "kept.map - Korvel Programm");
}

struct BadFileCase {
    const char* name;
    std::vector<int> header;  // the integers written; a short header is cut inside the last
    size_t nCut;              // bytes kept of what the header and cells make, 0 for all
    std::string text;         // when given, the file is this text instead
    const char* reason = "";  // what follows the framework's message, when the reader says why
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class AppRefusedFileTest : public AppTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(AppRefusedFileTest, ShowsUnexpectedFileFormatWithTheReasonAndKeepsTheMapAndTitle) {
    const std::string good = WriteMap("good.map", 20, 18, 6, 6, 1, 1, {2, 2}, {15, 12});
    ASSERT_TRUE(Start({good}));
    Grid().SetCell(7, 8, CELL_WALL);
    const MapState before = Map();

    std::vector<BYTE> bytes = MapFields(GetParam().header);
    if (GetParam().header.size() == 10) {
        const int cols = GetParam().header[0];
        const int rows = GetParam().header[1];
        for (int i = 0; i < cols * rows && i < 4096; ++i) {
            bytes.push_back(CELL_WALL);
        }
    }
    if (GetParam().nCut != 0) {
        bytes.resize(GetParam().nCut);
    }
    if (!GetParam().text.empty()) {
        bytes.assign(GetParam().text.begin(), GetParam().text.end());
    }
    const std::string bad = TempPath("bad.map");
    WriteFileBytes(bad, bytes);

    MessageBoxWatch watch;
    OpenFile(bad);
    EXPECT_TRUE(watch.Seen().bShown);
    const QString reason = QString::fromUtf8(GetParam().reason);
    EXPECT_EQ(watch.Seen().text,
              "Unexpected file format." + (reason.isEmpty() ? "" : "\n\n" + reason));
    EXPECT_EQ(watch.Seen().title, "Korvel");
    EXPECT_EQ(watch.Seen().format, Qt::PlainText);
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Caption(), "good.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), good);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppRefusedFileTest,
    testing::Values(BadFileCase{"CutInsideTheHeader", {16, 16, 4, 4, 1, 1, 1, 1, 14, 14}, 39, ""},
                    BadFileCase{"ZeroPitch", {16, 16, 0, 4, 1, 1, 1, 1, 14, 14}, 0, ""},
                    BadFileCase{"StartOutside", {16, 16, 4, 4, 1, 1, 1, 1, 15, 14}, 0, ""},
                    BadFileCase{"TooNarrow", {2, 16, 4, 4, 1, 1, 1, 1, 1, 1}, 0, ""},
                    BadFileCase{"TextMapWithAShortRow",
                                {},
                                0,
                                "type octile\nheight 2\nwidth 3\nmap\n...\n..\n",
                                "line 6: a row shorter than the width, 3"},
                    BadFileCase{"TextMapOfAnotherType",
                                {},
                                0,
                                "type grid\nheight 2\nwidth 3\nmap\n...\n...\n",
                                "line 1: the type is \"grid\"; only \"octile\" maps are read"},
                    // What the reason repeats of the file shows its control bytes as codes,
                    // and markup as it stands.
                    BadFileCase{"TextMapHeaderThatRetitlesTheTerminal",
                                {},
                                0,
                                "type octile\nheight \033]0;TITLE\007\nwidth 3\nmap\n...\n",
                                "line 2: the height must be a number from 1 to 4094, not "
                                "\"\\x1B]0;TITLE\\x07\""},
                    BadFileCase{"TextMapHeaderThatClearsTheScreen",
                                {},
                                0,
                                "type octile\nheight 1\nwidth 3\n\033[2J\n...\n",
                                "line 4: \"map\" expected here, not \"\\x1B[2J\""},
                    BadFileCase{"TextMapHeaderWithMarkup",
                                {},
                                0,
                                "type <b>octile</b>\nheight 1\nwidth 3\nmap\n...\n",
                                "line 1: the type is \"<b>octile</b>\"; only \"octile\" maps are "
                                "read"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// A text grid map opens under its name and goes to the recent files, but the document has no
// file to save into: Save asks for a name, so the text file is never written over.
TEST_F(AppFileTest, ATextGridMapOpensUnderItsNameAndSaveAsksForANewOne) {
    const std::string text = TempPath("rooms.map");
    ASSERT_TRUE(QFile::copy(KORVEL_EXAMPLES "/rooms.map", QString::fromStdString(text)));
    const std::vector<char> original = ReadBytes(text);
    ASSERT_TRUE(Start());
    OpenFile(text);
    EXPECT_EQ(Caption(), "rooms.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), "");
    ExpectGeometry(Map(), {22, 12}, {16, 16}, {1, 1}, {1, 1}, {20, 10});
    QSettings settings("korvel", "korvel");
    EXPECT_EQ(settings.value("Recent File List/File1").toString().toStdString(), text);

    FileDialogSeen seen;
    AnswerFileDialog("", &seen);
    Click(ID_FILE_SAVE);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(seen.name, "rooms.map");
    EXPECT_EQ(ReadBytes(text), original);
    EXPECT_EQ(Caption(), "rooms.map - Korvel Programm");

    // Saved under a new name, the map is written in the binary format and the document has
    // that file: the next Save writes it without asking.
    const MapState opened = Map();
    AnswerFileDialog(TempPath("rooms-saved"));
    Press(Qt::Key_S, Qt::ControlModifier);
    const std::string saved = TempPath("rooms-saved.map");
    EXPECT_EQ(ReadBytes(saved).size(), 40u + 22 * 12);
    EXPECT_EQ(Doc()->GetPathName(), saved);
    EXPECT_EQ(Caption(), "rooms-saved.map - Korvel Programm");
    Click(ID_FILE_SAVE);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ReadBytes(text), original);

    // The text map, opened again from the recent files, has no file again.
    Glance(FILE_MENU);
    MenuItem(ID_FILE_MRU_FILE1 + 1)->trigger();
    Settle();
    EXPECT_EQ(Caption(), "rooms.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), "");
    EXPECT_EQ(Map(), opened);
}

TEST_F(AppFileTest, ATextGridMapNamedOnTheCommandLineOpensWithNoFileToSaveInto) {
    ASSERT_TRUE(Start({KORVEL_EXAMPLES "/rooms.map"}));
    EXPECT_EQ(Caption(), "rooms.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), "");
    ExpectGeometry(Map(), {22, 12}, {16, 16}, {1, 1}, {1, 1}, {20, 10});
}

TEST_F(AppFileTest, AnEmptyFileOpensWithoutChangingTheMap) {
    ASSERT_TRUE(Start());
    Grid().SetCell(3, 3, CELL_WALL);
    const MapState before = Map();
    const std::string empty = TempPath("empty.map");
    QFile file(QString::fromStdString(empty));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    OpenFile(empty);
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Caption(), "empty.map - Korvel Programm");
}

// Saves the edited map over the file that was opened, expecting the save to fail with the
// message; the old file keeps every byte and the document its title and path.
void ExpectFailedSave(AppTest& test, const std::string& path, const QString& message) {
    const std::vector<char> old = ReadBytes(path);
    MessageBoxWatch watch;
    test.Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, message);
    EXPECT_EQ(ReadBytes(path), old);
}

// Open of a map whose picture does not fit in memory (2048 x 2048 cells at pitch 4, a 64 MiB
// bitmap): the framework's out-of-memory message, and the map, title and path stay as they were.
TEST_F(AppFileTest, AMapThatDoesNotFitInMemorySaysSoAndKeepsTheMap) {
    const std::string good = WriteMap("good.map", 20, 18, 6, 6, 1, 1, {2, 2}, {15, 12});
    const std::string large = WriteMap("large.map", 2048, 2048, 4, 4, 1, 1, {1, 1}, {2046, 2046});
    ASSERT_TRUE(Start({good}));
    Grid().SetCell(7, 8, CELL_WALL);
    const MapState before = Map();

    MessageBoxWatch watch;
    {
        const FailingAllocations failing(0, 32 << 20);
        OpenFile(large);
        EXPECT_TRUE(failing.Failed());
    }
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, "Insufficient memory to perform operation.");
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Caption(), "good.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), good);

    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    EXPECT_GT(Grid().m_nPathLength, 0);
}

using AppSaveFailureTest = AppTest;

TEST_F(AppSaveFailureTest, ASaveThatCannotWriteItsFileLeavesTheOldFile) {
    // Files may be no larger than the old one: the new, larger map cannot be written.
    const std::string path = WriteMap("limit.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    Grid().Init(64, 64, 4, 4, 1, 1);

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limit = saved;
    limit.rlim_cur = 40 + 16 * 16;
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    ExpectFailedSave(*this, path, "An unexpected error occurred while writing limit.map.");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(Caption(), "limit.map* - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), path);
    QDir dir(m_dir.path());
    EXPECT_EQ(dir.entryList(QDir::Files), QStringList({"limit.map"}));
}

// The save runs in a child process as an ordinary user, so that the directory's permissions
// apply even when the tests run as root. That user may pass through the temporary directory
// and may write the file, but not the directory that holds it.
TEST_F(AppSaveFailureTest, ASaveIntoAReadOnlyDirectoryLeavesTheOldFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    const std::string path = WriteMap("locked/map.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string dir = TempPath("locked");
    ASSERT_EQ(chmod(m_dir.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    ASSERT_TRUE(Start({path}));
    Grid().SetCell(4, 4, CELL_WALL);
    const std::vector<char> old = ReadBytes(path);

    const int result = InChild(
        [&] {
            ExpectFailedSave(*this, path,
                             "Unable to write to map.map, it is read-only or access is denied.");
            EXPECT_EQ(Caption(), "map.map - Korvel Programm");
            return testing::Test::HasFailure() ? 1 : 0;
        },
        true);
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(result, 0) << (result == CHILD_KEPT_ROOT ? "the child could not give up root" : "");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files), QStringList({"map.map"}));
}

}  // namespace
