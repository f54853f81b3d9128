// Where a save may write: the window saves only onto a regular file or a new name, and refuses
// anything else at once; a file that another program changed since it was read or saved is
// overwritten only when the user says so.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <QApplication>
#include <QMessageBox>

#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/support/special_file.h"

namespace fs = std::filesystem;

namespace {

class AppSaveTargetTest : public AppTest, public testing::WithParamInterface<SpecialFile> {
public:
    void TearDown() override {
        if (m_reader >= 0) {
            ::close(m_reader);
        }
        AppTest::TearDown();
    }

    int m_reader = -1;
};

// Save As onto the target, as the Save As dialog hands its name over: the framework's message
// naming it, at once (a pipe without a reader would block the window), and nothing written.
TEST_P(AppSaveTargetTest, IsRefusedAtOnceAndTheMapStaysUnsaved) {
    const std::string path = WriteMap("kept.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    Stroke({5, 3}, {5, 9});
    ASSERT_TRUE(Doc()->IsModified());

    const std::string target = MakeSpecialFile(GetParam(), m_dir.path().toStdString(), "target");
    const std::string name = fs::path(target).filename().string();
    if (GetParam() == SpecialFile::PipeWithReader) {
        m_reader = ::open(target.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(m_reader, 0);
    }
    const MapState before = Map();
    MessageBoxWatch watch;
    EXPECT_FALSE(Doc()->DoSave(target.c_str()));
    EXPECT_EQ(watch.Seen().text.toStdString(),
              "Cannot save to " + name + ": it is not a regular file.");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Caption(), "kept.map* - Korvel Programm");
    EXPECT_EQ(Map(), before);
    if (m_reader >= 0) {
        char byte = 0;
        EXPECT_LE(::read(m_reader, &byte, 1), 0) << "the pipe was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, AppSaveTargetTest,
                         testing::Values(SpecialFile::PipeWithReader,
                                         SpecialFile::PipeWithoutReader, SpecialFile::Device,
                                         SpecialFile::LinkToDevice, SpecialFile::Directory),
                         [](const testing::TestParamInfo<SpecialFile>& info) {
                             return NameOf(info.param);
                         });

// The map's own file became a pipe while the map was open: Save asks as for any file another
// program changed, and Yes meets the refusal, at once.
TEST_F(AppTest, SaveOntoItsOwnFileTurnedIntoAPipeAsksAndThenRefuses) {
    const std::string path = WriteMap("piped.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    Stroke({5, 3}, {5, 9});
    ASSERT_TRUE(fs::remove(path));
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const MessageBoxes boxes;
    Press(Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "piped.map has been changed by another program. Overwrite it?",
                                 "Cannot save to piped.map: it is not a regular file."}));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(fs::is_fifo(path));
}

struct ChangedCase {
    const char* name;
    QMessageBox::StandardButton answer;
};

void PrintTo(const ChangedCase& c, std::ostream* os) {
    *os << c.name;
}

class AppChangedOnDiskTest : public AppTest, public testing::WithParamInterface<ChangedCase> {};

// Another program writes the map's file while it is open; Save asks before it overwrites it.
TEST_P(AppChangedOnDiskTest, SaveAsksAndWritesOnlyOnYes) {
    const std::string path = WriteMap("shared.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    Stroke({5, 3}, {5, 9});
    const MapState edited = Map();
    {
        std::ofstream other(path, std::ios::binary | std::ios::trunc);
        other << "another program's words";
    }
    const std::vector<char> theirs = ReadBytes(path);

    QString question;
    AnswerMessageBox(GetParam().answer, &question);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(question, "shared.map has been changed by another program. Overwrite it?");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const bool yes = GetParam().answer == QMessageBox::Yes;
    EXPECT_EQ(Doc()->IsModified() != FALSE, !yes);
    if (!yes) {
        EXPECT_EQ(ReadBytes(path), theirs);
        return;
    }
    Grid().Init(32, 32, 8, 8, 1, 1);
    // A new size is a change of the drawing: the map is not saved before the file opens again.
    AnswerMessageBox(QMessageBox::No);
    OpenFile(path);
    EXPECT_EQ(Map(), edited);
    // Saved now, the file is the program's own again: the next save asks nothing.
    Stroke({7, 3}, {7, 9});
    MessageBoxWatch watch;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(watch.Seen().bShown);
    EXPECT_FALSE(Doc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Answers, AppChangedOnDiskTest,
                         testing::Values(ChangedCase{"Yes", QMessageBox::Yes},
                                         ChangedCase{"No", QMessageBox::No}),
                         [](const testing::TestParamInfo<ChangedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
