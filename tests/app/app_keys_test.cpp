// The accelerator keys of the main frame.
#include <ostream>

#include <QApplication>
#include <QKeySequence>

#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

using AppKeyTest = AppTest;

TEST_F(AppKeyTest, CtrlNKeepsTheMapTheCodeAndTheDelayAndMakesTheTitleUntitled) {
    // The size, pitch and gaps differ from the 32 × 32 map of 8 × 8 cells with gaps of 1 that the
    // program starts with, so a Ctrl+N that went back to that map would fail the comparison below.
    const std::string path = WriteMap("kept.map", 48, 20, 5, 5, 0, 0, {2, 3}, {40, 15});
    ASSERT_TRUE(Start({path}));
    // This wall is in the window's map and not in the file, so reading the file again would show
    // up as a difference too.
    Grid().SetCell(9, 9, CELL_WALL);
    Grid().SetBrush(CELL_START);
    Grid().m_nDelay = 120;
    const MapState before = Map();
    ASSERT_EQ(Caption(), "kept.map - Korvel Programm");

    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
    EXPECT_EQ(Doc()->GetPathName(), "");
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Grid().GetBrush(), CELL_START);
    EXPECT_EQ(Grid().m_nDelay, 120);
}

TEST_F(AppKeyTest, CtrlOShowsTheOpenDialog) {
    ASSERT_TRUE(Start());
    FileDialogSeen seen;
    // Set up before the key is pressed, since the modal dialog holds Press until it is closed. The
    // empty path cancels it, which is why the caption must still be Untitled at the end.
    AnswerFileDialog("", &seen);
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this through the parameter's type and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AppUnhandledKeyTest : public AppTest, public testing::WithParamInterface<KeyCase> {};

// A wall and a found path are put in place first, so that a key which undid or cleared something
// would be noticed: the state after the key is compared with the state taken just before it.
TEST_P(AppUnhandledKeyTest, DoesNothing) {
    const std::string path = WriteMap("still.map", 24, 24, 6, 6, 1, 1, {1, 1}, {20, 20});
    ASSERT_TRUE(Start({path}));
    Grid().m_nDelay = 0;
    Grid().SetCell(5, 7, CELL_WALL);
    Grid().FindPath();
    const MapState before = Map();
    const int nPath = Grid().m_nPathLength;

    Press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Caption(), "still.map - Korvel Programm");
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Grid().m_nPathLength, nPath);
    EXPECT_TRUE(Grid().m_bShowPath);
    EXPECT_EQ(Grid().GetBrush(), CELL_WALL);
    EXPECT_TRUE(ToolBar()->isVisible());
}

// The last argument names each test after its case, as in
// Keys/AppUnhandledKeyTest.DoesNothing/CtrlZ. GoogleTest needs these names to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, AppUnhandledKeyTest,
    testing::Values(KeyCase{"CtrlZ", Qt::Key_Z, Qt::ControlModifier},
                    KeyCase{"CtrlX", Qt::Key_X, Qt::ControlModifier},
                    KeyCase{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                    KeyCase{"AltBackspace", Qt::Key_Backspace, Qt::AltModifier},
                    KeyCase{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier},
                    KeyCase{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier},
                    KeyCase{"F6", Qt::Key_F6, Qt::NoModifier},
                    KeyCase{"ShiftF6", Qt::Key_F6, Qt::ShiftModifier}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The keys a desktop user expects beyond the accelerator table of old, each sending its
// command: what the command does is seen.
struct CommandKeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // A plain function pointer, so the lambdas below can capture nothing and reach the program
    // through the fixture passed in.
    void (*expectDone)(AppTest& app);
};

void PrintTo(const CommandKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AppCommandKeyTest : public AppTest, public testing::WithParamInterface<CommandKeyCase> {};

TEST_P(AppCommandKeyTest, SendsItsCommand) {
    // The end (1, 1) and the start (20, 20) lie 20 - 1 = 19 cells apart on both axes. That is the
    // length the F5 case expects, one diagonal step per cell; steps along the sides alone would
    // take 38. Moving either point means changing that number.
    const std::string path = WriteMap("keyed.map", 24, 24, 6, 6, 1, 1, {1, 1}, {20, 20});
    ASSERT_TRUE(Start({path}));
    Grid().m_nDelay = 0;
    Press(GetParam().key, GetParam().modifiers);
    Settle();
    GetParam().expectDone(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppCommandKeyTest,
    testing::Values(CommandKeyCase{"F5RunsTheSearch", Qt::Key_F5, Qt::NoModifier,
                                   [](AppTest& app) { EXPECT_EQ(app.Grid().m_nPathLength, 19); }},
                    CommandKeyCase{"F1ShowsTheHelp", Qt::Key_F1, Qt::NoModifier,
                                   [](AppTest&) {
                                       QTextBrowser* help = ShownHelpWindow();
                                       // A failed ASSERT returns from this lambda, ahead of the
                                       // lines that would dereference the null pointer.
                                       ASSERT_NE(help, nullptr);
                                       EXPECT_EQ(help->window()->windowTitle(), "Korvel Help");
                                       EXPECT_TRUE(help->toPlainText().contains(
                                           "Как работает волновой поиск"));
                                       // Closes the top-level window that the page belongs to, so
                                       // that the help is not left showing when the test ends.
                                       help->window()->close();
                                   }},
                    CommandKeyCase{"CtrlQExits", Qt::Key_Q, Qt::ControlModifier,
                                   [](AppTest& app) {
                                       // Either sign of the exit will do. The null check stands
                                       // first, so the frame is not asked for its widget once the
                                       // main window pointer is cleared.
                                       EXPECT_TRUE(theApp.m_pMainWnd == nullptr ||
                                                   app.FrameWidget() == nullptr);
                                   }}),
    [](const testing::TestParamInfo<CommandKeyCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(AppKeyTest, CtrlShiftSShowsTheSaveAsDialog) {
    // The document already has a file name, so a plain Save would have no need to ask for one; the
    // dialog appearing tells the two commands apart.
    const std::string path = WriteMap("named.map", 16, 16, 4, 4, 1, 1, {1, 1}, {14, 14});
    ASSERT_TRUE(Start({path}));
    FileDialogSeen seen;
    AnswerFileDialog("", &seen);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, "Save As");
}

}  // namespace
