// The framework's question before a modified map is replaced or closed: for each way out
// (Open from the menu or the toolbar, a recent file, a dropped file, Exit, the close box) and
// each answer (Yes, Yes with Save As for an untitled map, a Yes whose save fails, No, Cancel);
// and no question when only a run changed the map.
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/ui/framework_ids.h"
#include "platform/ui/recent_file_list.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

const QStringList FILE_MENU = {"&File"};

// The name is also the key GoOut chooses its branch by, and the first part of the test's name.
struct Way {
    const char* name;
    bool bOpens;  // opens another map; otherwise the program ends
};

// A way added here needs a branch of its own in GoOut, where any name not listed is taken as the
// close box.
const Way WAYS[] = {
    {"OpenMenu", true}, {"OpenButton", true}, {"RecentFile", true},
    {"Drop", true},     {"Exit", false},      {"CloseBox", false},
};

// Name() uses the value as an index into its ANSWERS table, so both must keep the same order: No
// is 3 and gives, for instance, "Exit_No".
enum class Answer { Yes, YesSaveAs, YesFails, No, Cancel };

struct Case {
    Way way;
    Answer answer;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
    static const char* const ANSWERS[] = {"Yes", "YesSaveAs", "YesFails", "No", "Cancel"};
    return std::string(info.param.way.name) + "_" + ANSWERS[int(info.param.answer)];
}

// Pairs each of the 6 ways with each of the 5 answers, which makes 30 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Way& way : WAYS) {
        for (Answer a :
             {Answer::Yes, Answer::YesSaveAs, Answer::YesFails, Answer::No, Answer::Cancel}) {
            cases.push_back({way, a});
        }
    }
    return cases;
}

class AppSaveQuestionTest : public AppTest {
protected:
    // Starts with the map file "edited.map", or untitled, and with "other.map" second in the
    // recent-file list.
    void StartWith(bool bTitled) {
        m_edited = WriteMap("edited.map", 24, 24, 6, 6, 1, 1, {1, 1}, {22, 22});
        m_other = WriteMap("other.map", 40, 30, 4, 4, 0, 0, {2, 2}, {30, 20});
        // Opened first, so that opening "edited.map" afterwards pushes it down to second place in
        // the recent-file list.
        ASSERT_TRUE(Start({m_other}));
        if (bTitled) {
            OpenFile(m_edited);
        } else {
            // Ctrl+N keeps the map and drops its path, so the untitled map has the 40 by 30 cells
            // of "other.map", and "edited.map" lies on disk without ever having been opened.
            Press(Qt::Key_N, Qt::ControlModifier);
        }
        Grid().m_nDelay = 0;
    }

    void GoOut(const Way& way) {
        const std::string& name = way.name;
        if (name == "OpenMenu") {
            OpenFile(m_other);
        } else if (name == "OpenButton") {
            AnswerFileDialog(m_other);
            Click(ID_FILE_OPEN);
        } else if (name == "RecentFile") {
            // After an untitled start "other.map" is the only entry and takes the first command;
            // after a titled one it stands second, behind "edited.map".
            Choose(FILE_MENU, theApp.m_pRecentFileList->GetCount() == 1 ? ID_FILE_MRU_FILE1
                                                                        : ID_FILE_MRU_FILE1 + 1);
        } else if (name == "Drop") {
            EXPECT_TRUE(Drop({m_other}));
        } else if (name == "Exit") {
            Choose(FILE_MENU, ID_APP_EXIT);
        } else {
            FrameWidget()->close();
        }
        Settle();
    }

    // The pointer is tested first, so FrameWidget() is not asked for once the main window is gone.
    bool Gone() const { return theApp.m_pMainWnd == nullptr || FrameWidget() == nullptr; }

    std::string m_edited;
    std::string m_other;
};

class AppSaveAnswerTest : public AppSaveQuestionTest, public testing::WithParamInterface<Case> {};

TEST_P(AppSaveAnswerTest, GoesOnOnlyWhenTheMapIsSavedOrGivenUp) {
    const Case& c = GetParam();
    // Yes leads to Save As only when the map has no file yet, so this answer alone starts
    // untitled.
    const bool bTitled = c.answer != Answer::YesSaveAs;
    StartWith(bTitled);
    const std::vector<char> fileBefore = ReadBytes(m_edited);
    Stroke({4, 4}, {12, 9});
    const MapState edited = Map();
    ASSERT_TRUE(Doc()->IsModified());
    // Kept from before the way out, because opening the other map changes the title the question
    // is checked against.
    const std::string title = Doc()->GetTitle();
    if (c.answer == Answer::YesFails) {
        // The map's file has become a directory, which no file can replace.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(m_edited)));
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_edited)));
    }

    const std::string saveAs = TempPath("saved-as.map");
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString error;
    // Set up before GoOut, since the question comes up inside it. The handler writes to the locals
    // above by reference, and they are checked once GoOut has returned.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        icon = box->icon();
        EXPECT_EQ(box->windowTitle(), "Korvel");
        QMessageBox::StandardButton button = QMessageBox::Cancel;
        switch (c.answer) {
            case Answer::Yes:
                button = QMessageBox::Yes;
                break;
            case Answer::YesSaveAs:
                // Set up only now, with the question on show, because GoOut may already have set
                // up an answer of its own for the Open dialog.
                AnswerFileDialog(saveAs);
                button = QMessageBox::Yes;
                break;
            case Answer::YesFails:
                // The failing save brings up a second box during the click below, so its handler
                // must be in place before that click.
                WhenModal<QMessageBox>([&error](QMessageBox* failed) {
                    error = failed->text();
                    failed->accept();
                });
                button = QMessageBox::Yes;
                break;
            case Answer::No:
                button = QMessageBox::No;
                break;
            case Answer::Cancel:
                break;
        }
        // Comes last: the click closes the question and lets the save, and whatever dialog it
        // needs, go ahead.
        box->button(button)->click();
    });
    GoOut(c.way);

    // The text stays empty when no box was shown, so this also proves that the question was asked.
    EXPECT_EQ(question, QString::fromStdString("Save changes to " + title + "?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    const bool bGoesOn =
        c.answer == Answer::Yes || c.answer == Answer::YesSaveAs || c.answer == Answer::No;
    if (c.answer == Answer::Yes) {
        // The file takes 40 bytes besides one for each cell: 40 + 24 * 24 = 616 here. The stroke
        // does not change that size, so the bytes are compared as well.
        EXPECT_EQ(ReadBytes(m_edited).size(), 40u + edited.cells.size());
        EXPECT_NE(ReadBytes(m_edited), fileBefore);
    } else if (c.answer == Answer::YesFails) {
        EXPECT_TRUE(QFileInfo(QString::fromStdString(m_edited)).isDir());
    } else {
        // This includes the Save As case, where the map must go to the new file and leave
        // "edited.map" alone.
        EXPECT_EQ(ReadBytes(m_edited), fileBefore);
    }
    if (c.answer == Answer::YesSaveAs) {
        EXPECT_EQ(ReadBytes(saveAs).size(), 40u + edited.cells.size());
    }
    if (c.answer == Answer::YesFails) {
        EXPECT_FALSE(error.isEmpty());
    }

    if (!bGoesOn) {
        ASSERT_FALSE(Gone());
        EXPECT_EQ(Map(), edited);
        EXPECT_TRUE(Doc()->IsModified());
        EXPECT_EQ(Doc()->GetTitle(), title);
        if (c.way.name == std::string("RecentFile")) {
            // Both answers that stay start from "edited.map", so the list holds two files, and the
            // one that was not opened must not have dropped out.
            EXPECT_EQ(theApp.m_pRecentFileList->GetCount(), 2);
        }
    } else if (c.way.bOpens) {
        ASSERT_FALSE(Gone());
        EXPECT_EQ(Map().map.cx, 40);
        // After an untitled start the map was 40 cells wide already, so there it is the title that
        // shows that the file was opened.
        EXPECT_EQ(Doc()->GetTitle(), "other.map");
        EXPECT_FALSE(Doc()->IsModified());
    } else {
        EXPECT_TRUE(Gone());
    }
}

INSTANTIATE_TEST_SUITE_P(WaysAndAnswers, AppSaveAnswerTest, testing::ValuesIn(AllCases()), Name);

class AppNoQuestionTest : public AppSaveQuestionTest, public testing::WithParamInterface<Way> {};

TEST_P(AppNoQuestionTest, ARunAloneChangesNothingToSave) {
    StartWith(true);
    Click(ID_PATH_RUN);
    // Makes sure the run did find a path and put waves on the map; otherwise the check of the
    // modified mark would prove nothing.
    ASSERT_GT(Grid().m_nPathLength, 0);
    Click(ID_PATH_ERASE_WAVES);
    EXPECT_FALSE(Doc()->IsModified());
    MessageBoxWatch watch;
    GoOut(GetParam());
    EXPECT_FALSE(watch.Seen().bShown) << watch.Seen().text.toStdString();
    if (GetParam().bOpens) {
        EXPECT_EQ(Doc()->GetTitle(), "other.map");
    } else {
        EXPECT_TRUE(Gone());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AppNoQuestionTest, testing::ValuesIn(WAYS),
                         [](const testing::TestParamInfo<Way>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AppSaveQuestionTest, SaveClearsTheMarkAndNewKeepsIt) {
    StartWith(true);
    Stroke({4, 4}, {12, 9});
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc()->IsModified());
    Stroke({6, 4}, {6, 12});
    // New keeps the map with its unsaved stroke, so the modified mark must stay too, and leaving
    // the program then asks about "Untitled".
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetTitle(), "Untitled");
    QString question;
    AnswerMessageBox(QMessageBox::Cancel, &question);
    Choose(FILE_MENU, ID_APP_EXIT);
    EXPECT_EQ(question, "Save changes to Untitled?");
    EXPECT_FALSE(Gone());
}

}  // namespace
