// Map files dropped on the main window from a file manager: they open as Open opens a file.
#include <string>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/ui/recent_file_list.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

using AppDropTest = AppTest;

// Starts with a file already open, so the test sees both the replacement of the map and the order
// of the recent list, newest first.
TEST_F(AppDropTest, AGoodFileOpensWithItsTitleAtTheTopOfTheRecentFiles) {
    const std::string first = WriteMap("first.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string dropped = WriteMap("dropped.map", 48, 20, 5, 6, 0, 2, {3, 4}, {40, 15});
    ASSERT_TRUE(Start({first}));
    EXPECT_TRUE(FrameWidget()->acceptDrops());

    // A true result means that the window took the drop, not that the file could be opened; the
    // damaged file below gives true as well.
    EXPECT_TRUE(Drop({dropped}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ExpectGeometry(Map(), {48, 20}, {5, 6}, {0, 2}, {3, 4}, {40, 15});
    EXPECT_EQ(Caption(), "dropped.map - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), dropped);
    // An assertion, because the two lines after it index the list.
    ASSERT_EQ(theApp.m_pRecentFileList->GetCount(), 2);
    EXPECT_EQ((*theApp.m_pRecentFileList)[0], dropped);
    EXPECT_EQ((*theApp.m_pRecentFileList)[1], first);
}

TEST_F(AppDropTest, ADamagedFileIsReportedAndTheMapStays) {
    const std::string good = WriteMap("good.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    const std::string bad = TempPath("bad.map");
    QFile file(QString::fromStdString(bad));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The 21 bytes are the text without its terminating null.
    file.write("not a map, only words", 21);
    // Closing writes out the buffered bytes, so the program finds the whole text when it opens the
    // file.
    file.close();
    ASSERT_TRUE(Start({good}));
    // An edit that is not in good.map, so a map reloaded from disk would differ from the saved
    // state too.
    Grid().SetCell(5, 5, CELL_WALL);
    const MapState before = Map();

    MessageBoxWatch watch;
    EXPECT_TRUE(Drop({bad}));
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, "Unexpected file format.");
    EXPECT_EQ(watch.Seen().title, "Korvel");
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Caption(), "good.map - Korvel Programm");
    // Only good.map is listed: a file that fails to open must not enter the recent files.
    EXPECT_EQ(theApp.m_pRecentFileList->GetCount(), 1);
}

// Both files are valid and differ in width, 20 against 30, so the map itself tells which one was
// opened.
TEST_F(AppDropTest, OfSeveralFilesOnlyTheFirstOpens) {
    const std::string first = WriteMap("first.map", 20, 20, 4, 4, 1, 1, {1, 1}, {18, 18});
    const std::string second = WriteMap("second.map", 30, 30, 4, 4, 1, 1, {1, 1}, {28, 28});
    ASSERT_TRUE(Start());
    MessageBoxWatch watch;
    EXPECT_TRUE(Drop({first, second}));
    EXPECT_FALSE(watch.Seen().bShown);
    EXPECT_EQ(Map().map.cx, 20);
    EXPECT_EQ(Caption(), "first.map - Korvel Programm");
    // A single entry also rules out that the second file was opened first and then replaced.
    ASSERT_EQ(theApp.m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*theApp.m_pRecentFileList)[0], first);
}

TEST_F(AppDropTest, WhatIsNoLocalFileIsRefused) {
    ASSERT_TRUE(Start());
    const MapState before = Map();
    QMimeData data;
    data.setUrls({QUrl("https://example.org/maze.map")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FrameWidget(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Adds plain text to the same data, which still holds the web address; a file name given as
    // text must not count as a file.
    data.setText("maze.map");
    // Sent although the drag was refused, so the drop handler has to make its own check and cannot
    // rely on the earlier one.
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FrameWidget(), &drop);
    // Gives an opening that was put off until later the chance to happen before the map is
    // compared.
    Settle();
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
}

}  // namespace
