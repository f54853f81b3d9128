// The view of the map from the View menu and its keys, kept between starts, and the exports of
// the File menu, which give the bytes korvel-solve gives for the same map, view and scale.
#include <cstdlib>
#include <ostream>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QWheelEvent>

#include "app/status_panes.h"
#include "map/map_view.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/surface.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/support/source_language.h"

namespace {

const QStringList VIEW = {"&View"};
const QStringList FILE_MENU = {"&File"};

QSettings Settings() {
    return QSettings("korvel", "korvel");
}

using AppViewTest = AppTest;

// The zoom keys and items step through 1, 2, 3, 4, 6 and 8; the check items turn the numbers
// and the readable colours on and off; the settings keep every change.
TEST_F(AppViewTest, ZoomKeysAndItemsStepThroughTheScalesAndTheSettingsKeepThem) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 2);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 3);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 2);
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 1);
    for (int scale : {2, 3, 4, 6, 8, 8}) {
        Choose(VIEW, ID_VIEW_ZOOM_IN);
        EXPECT_EQ(Grid().GetView().scale, scale);
    }
    Glance(VIEW);
    EXPECT_FALSE(MenuItem(ID_VIEW_ZOOM_IN)->isEnabled());
    EXPECT_TRUE(MenuItem(ID_VIEW_ZOOM_OUT)->isEnabled());
    EXPECT_EQ(Settings().value("View/Zoom").toString(), "8");

    Choose(VIEW, ID_VIEW_WAVE_NUMBERS);
    Choose(VIEW, ID_VIEW_READABLE_COLORS);
    Glance(VIEW);
    EXPECT_TRUE(MenuItem(ID_VIEW_WAVE_NUMBERS)->isChecked());
    EXPECT_TRUE(MenuItem(ID_VIEW_READABLE_COLORS)->isChecked());
    EXPECT_TRUE(Grid().GetView().numbers);
    EXPECT_TRUE(Grid().GetView().readable);
    EXPECT_EQ(Settings().value("View/WaveNumbers").toString(), "1");
    EXPECT_EQ(Settings().value("View/ReadableColours").toString(), "1");
    Choose(VIEW, ID_VIEW_READABLE_COLORS);
    EXPECT_FALSE(Grid().GetView().readable);
    EXPECT_EQ(Settings().value("View/ReadableColours").toString(), "0");
}

// Ctrl with the wheel over the map zooms a step a notch, about the pointer: the bitmap pixel
// under it stays under it; without Ctrl the wheel still scrolls.
TEST_F(AppViewTest, CtrlWithTheWheelZoomsAboutThePointer) {
    ASSERT_TRUE(Start({WriteMap("large.map", 128, 128, 8, 8, 1, 1, {1, 1}, {126, 126})}));
    QWidget* client = Grid().m_hWnd->client();
    const auto turn = [client](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(60, 40);
        QWheelEvent event(at, client->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &event);
    };
    turn(2 * WHEEL_DELTA, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 3);
    EXPECT_EQ((Grid().m_nScrollX + 60) / 3, 60);
    EXPECT_EQ((Grid().m_nScrollY + 40) / 3, 40);
    turn(-WHEEL_DELTA, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetView().scale, 2);
    const int nScrollY = Grid().m_nScrollY;
    turn(-WHEEL_DELTA, Qt::NoModifier);
    EXPECT_EQ(Grid().GetView().scale, 2);
    EXPECT_EQ(Grid().m_nScrollY, nScrollY + 3 * 8 * 2);
}

struct RememberedCase {
    const char* zoom;
    int scale;
};

void PrintTo(const RememberedCase& c, std::ostream* os) {
    *os << "zoom \"" << c.zoom << "\"";
}

class AppRememberedViewTest : public AppTest, public testing::WithParamInterface<RememberedCase> {};

// The program starts in the view the settings keep; a zoom that is none of the list's takes the
// one below it, and one that is no number the actual size.
TEST_P(AppRememberedViewTest, StartsInTheKeptView) {
    Settings().setValue("View/Zoom", GetParam().zoom);
    Settings().setValue("View/WaveNumbers", "1");
    Settings().sync();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Grid().GetView().scale, GetParam().scale);
    EXPECT_TRUE(Grid().GetView().numbers);
    EXPECT_FALSE(Grid().GetView().readable);
    EXPECT_EQ(Grid().ViewWidth(), 256 * GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Zooms, AppRememberedViewTest,
                         testing::Values(RememberedCase{"4", 4}, RememberedCase{"5", 4},
                                         RememberedCase{"99", 8}, RememberedCase{"x", 1}),
                         [](const testing::TestParamInfo<RememberedCase>& info) {
                             return "Kept" + std::to_string(info.param.scale) + "From" +
                                    std::to_string(info.index);
                         });

struct CornerCase {
    int scale;
    bool bRight;
    bool bBottom;
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << "zoom " << c.scale << (c.bBottom ? " bottom" : " top")
        << (c.bRight ? " right" : " left");
}

class AppZoomCornerTest : public AppTest, public testing::WithParamInterface<CornerCase> {
protected:
    // One bar paged to either end of its range.
    void PageToEnd(int nBar, bool bEnd) const {
        const UINT nCode = bEnd ? SB_PAGEDOWN : SB_PAGEUP;
        for (int i = 0; i < 100; ++i) {
            if (nBar == SB_HORZ) {
                Grid().OnHScroll(nCode, 0, nullptr);
            } else {
                Grid().OnVScroll(nCode, 0, nullptr);
            }
        }
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) const {
        QWidget* client = Grid().m_hWnd->client();
        QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    }
};

// At every zoom offered, scrolled to each corner of the map, the three agree on the cell next to
// that corner: the window shows it under the last pixel of its block, the pane of the cell under
// the mouse names it there, and a click there edits it and no other cell.
TEST_P(AppZoomCornerTest, ThePixelTheHoverPaneAndAClickAgreeOnTheCell) {
    const CornerCase& c = GetParam();
    ASSERT_TRUE(Start());
    while (Grid().GetView().scale < c.scale) {
        Press(Qt::Key_Plus, Qt::ControlModifier);
    }
    ASSERT_EQ(Grid().GetView().scale, c.scale);
    PageToEnd(SB_HORZ, c.bRight);
    PageToEnd(SB_VERT, c.bBottom);
    const POINT cell{c.bRight ? Grid().m_nCols - 3 : 2, c.bBottom ? Grid().m_nRows - 3 : 2};
    Grid().SetCell(cell.x, cell.y, CELL_WALL);
    Grid().Invalidate(FALSE);
    Settle();

    const int pitchX = Grid().m_nCellWidth * c.scale;
    const int pitchY = Grid().m_nCellHeight * c.scale;
    const QPoint at((cell.x + 1) * pitchX - Grid().m_nBorderX * c.scale - 1 - Grid().m_nScrollX,
                    (cell.y + 1) * pitchY - Grid().m_nBorderY * c.scale - 1 - Grid().m_nScrollY);
    RECT client;
    Grid().GetClientRect(&client);
    ASSERT_TRUE(at.x() >= 0 && at.y() >= 0 && at.x() < client.right && at.y() < client.bottom);
    EXPECT_EQ(GetSurfacePixel(&Grid(), at.x(), at.y()), ColorsOf(Grid().GetView()).code[CELL_WALL]);
    for (const QPoint& beyond : {at + QPoint(Grid().m_nBorderX * c.scale + 1, 0),
                                 at + QPoint(0, Grid().m_nBorderY * c.scale + 1)}) {
        EXPECT_EQ(GetSurfacePixel(&Grid(), beyond.x(), beyond.y()),
                  ColorsOf(Grid().GetView()).code[CELL_FREE]);
    }

    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Idle();
    const std::string named = std::to_string(cell.x) + ", " + std::to_string(cell.y) + ": ";
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_INDICATOR_CELL).rfind(named, 0), 0u)
        << GetPaneText(Frame()->m_wndStatusBar, ID_INDICATOR_CELL);

    Click(ID_POINT_PASSABLE);
    const MapState before = Map();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    MapState expected = before;
    expected.cells[size_t(cell.y) * Grid().m_nCols + cell.x] = CELL_FREE;
    EXPECT_EQ(Map(), expected);
}

std::vector<CornerCase> ZoomCorners() {
    std::vector<CornerCase> cases;
    for (const int scale : VIEW_SCALES) {
        for (const bool bBottom : {false, true}) {
            for (const bool bRight : {false, true}) {
                cases.push_back({scale, bRight, bBottom});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Zooms, AppZoomCornerTest, testing::ValuesIn(ZoomCorners()),
                         [](const testing::TestParamInfo<CornerCase>& info) {
                             const CornerCase& c = info.param;
                             return "Zoom" + std::to_string(c.scale) +
                                    (c.bBottom ? "Bottom" : "Top") + (c.bRight ? "Right" : "Left");
                         });

// The view as the window shows it and the View menu checks it.
struct ShownView {
    int scale;
    bool numbers;
    bool readable;
    bool waves;
};

class AppRestartTest : public AppViewTest {
protected:
    // Exit from the File menu, then a new start.
    void Restart() {
        Choose(FILE_MENU, ID_APP_EXIT);
        Settle();
        theApp.ExitInstance();
        ASSERT_TRUE(Start());
    }
    void ExpectShown(const ShownView& want) {
        EXPECT_EQ(Grid().GetView().scale, want.scale);
        EXPECT_EQ(Grid().GetView().numbers, want.numbers);
        EXPECT_EQ(Grid().GetView().readable, want.readable);
        EXPECT_EQ(bool(View()->m_bars.IsWindowVisible()), want.waves);
        Glance(VIEW);
        EXPECT_EQ(MenuItem(ID_VIEW_WAVE_NUMBERS)->isChecked(), want.numbers);
        EXPECT_EQ(MenuItem(ID_VIEW_READABLE_COLORS)->isChecked(), want.readable);
        EXPECT_EQ(MenuItem(ID_VIEW_WAVES)->isChecked(), want.waves);
    }
};

// Zoom, wave numbers, readable colours and the waves panel, as the View menu left them, are the
// view of the next start, turned on and turned off again.
TEST_F(AppRestartTest, TheNextStartShowsTheViewTheLastOneLeft) {
    ASSERT_TRUE(Start());
    ExpectShown({1, false, false, false});
    Choose(VIEW, ID_VIEW_ZOOM_IN);
    Choose(VIEW, ID_VIEW_ZOOM_IN);
    Choose(VIEW, ID_VIEW_WAVE_NUMBERS);
    Choose(VIEW, ID_VIEW_READABLE_COLORS);
    Choose(VIEW, ID_VIEW_WAVES);
    Restart();
    ExpectShown({3, true, true, true});
    Choose(VIEW, ID_VIEW_ZOOM_OUT);
    Choose(VIEW, ID_VIEW_WAVE_NUMBERS);
    Choose(VIEW, ID_VIEW_WAVES);
    Restart();
    ExpectShown({2, false, true, false});
}

// The front view and the pseudo-code panel, off at the first start, are as the View menu left
// them at the next.
TEST_F(AppRestartTest, TheNextStartKeepsTheFrontAndThePseudoCode) {
    ASSERT_TRUE(Start());
    const auto expectShown = [this](bool bFront, bool bPseudoCode) {
        EXPECT_EQ(Grid().GetView().front, bFront);
        EXPECT_EQ(bool(View()->m_code.IsWindowVisible()), bPseudoCode);
        Glance(VIEW);
        EXPECT_EQ(MenuItem(ID_VIEW_FRONT)->isChecked(), bFront);
        EXPECT_EQ(MenuItem(ID_VIEW_PSEUDO_CODE)->isChecked(), bPseudoCode);
    };
    expectShown(false, false);
    Choose(VIEW, ID_VIEW_FRONT);
    Choose(VIEW, ID_VIEW_PSEUDO_CODE);
    Restart();
    expectShown(true, true);
    Choose(VIEW, ID_VIEW_FRONT);
    Restart();
    expectShown(false, true);
    Choose(VIEW, ID_VIEW_PSEUDO_CODE);
    Restart();
    expectShown(false, false);
}

std::string Solve(const std::string& args) {
    const std::string command =
        std::string("'") + KORVEL_SOLVE + "' " + SOURCE_LANGUAGE_ARG + " " + args + " >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return command;
}

// The picture and the animation written from the window are, byte for byte, what korvel-solve
// writes for the same map, view, scale and delay; the scale dialog offers the zoom shown.
TEST_F(AppViewTest, ExportsAreWhatKorvelSolveWrites) {
    const std::string map = std::string(KORVEL_EXAMPLES) + "/maze.map";
    ASSERT_TRUE(Start({map}));
    Choose(VIEW, ID_VIEW_ZOOM_IN);
    Choose(VIEW, ID_VIEW_WAVE_NUMBERS);
    Choose(VIEW, ID_VIEW_READABLE_COLORS);
    Grid().m_nDelay = 45;

    QString shown;
    AnswerScale("3", &shown);
    AnswerFileDialog(TempPath("window.gif"));
    Choose(FILE_MENU, ID_FILE_EXPORT_ANIMATION);
    EXPECT_EQ(shown, "2");
    Solve("--gif '" + TempPath("solve.gif") + "' --delay 45 --scale 3 --readable --numbers '" +
          map + "'");
    const std::vector<char> gif = ReadBytes(TempPath("window.gif"));
    ASSERT_FALSE(gif.empty());
    EXPECT_TRUE(gif == ReadBytes(TempPath("solve.gif")));

    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    AnswerScale("2");
    AnswerFileDialog(TempPath("window.png"));
    Press(Qt::Key_E, Qt::ControlModifier);
    Solve("--png '" + TempPath("solve.png") + "' --scale 2 --readable --numbers '" + map + "'");
    const std::vector<char> png = ReadBytes(TempPath("window.png"));
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(png == ReadBytes(TempPath("solve.png")));

    // The animation's dialog asks for the back-trace and the last frame's hold as well.
    Grid().m_nDelay = 45;
    QString shownHold;
    AnswerAnimation("2", true, "750", &shownHold);
    AnswerFileDialog(TempPath("traced.gif"));
    Choose(FILE_MENU, ID_FILE_EXPORT_ANIMATION);
    EXPECT_EQ(shownHold, "2000");
    Solve("--gif '" + TempPath("solve-traced.gif") +
          "' --delay 45 --trace --hold 750 --scale 2 --readable --numbers '" + map + "'");
    const std::vector<char> traced = ReadBytes(TempPath("traced.gif"));
    ASSERT_FALSE(traced.empty());
    EXPECT_TRUE(traced == ReadBytes(TempPath("solve-traced.gif")));
    EXPECT_FALSE(traced == gif);
}

// A map and the scales the export's dialog offers for it at the view's largest zoom: those at
// which the whole picture keeps within 16,384 pixels a side and 64 MiB of pixels, the largest
// of them shown; the file dialog that follows is cancelled.
struct OfferedCase {
    const char* name;
    int cols, rows, pitch;
    int largest;  // the largest scale listed, and the one shown
};

void PrintTo(const OfferedCase& c, std::ostream* os) {
    *os << c.name;
}

class AppExportScaleTest : public AppTest, public testing::WithParamInterface<OfferedCase> {};

TEST_P(AppExportScaleTest, OffersOnlyTheScalesThatFit) {
    const OfferedCase& c = GetParam();
    const int gap = c.pitch >= 4 ? 1 : 0;
    ASSERT_TRUE(Start({WriteMap("big.map", c.cols, c.rows, c.pitch, c.pitch, gap, gap, {1, 1},
                                {c.cols - 2, c.rows - 2})}));
    for (int i = 0; i < 5; ++i) {
        Choose(VIEW, ID_VIEW_ZOOM_IN);
    }
    ASSERT_EQ(Grid().GetView().scale, MAX_VIEW_SCALE);
    QString shown;
    QStringList listed;
    AnswerScale(QString::number(c.largest), &shown, &listed);
    FileDialogSeen asked;
    AnswerFileDialog("", &asked);
    Choose(FILE_MENU, ID_FILE_EXPORT_PICTURE);
    EXPECT_TRUE(asked.bShown);
    QStringList expected;
    for (int scale = 1; scale <= c.largest; ++scale) {
        expected << QString::number(scale);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(shown, QString::number(c.largest));
}

INSTANTIATE_TEST_SUITE_P(Maps, AppExportScaleTest,
                         testing::Values(OfferedCase{"EveryScale", 32, 32, 8, 8},
                                         // 16,384 pixels wide at scale 4.
                                         OfferedCase{"ToTheSideLimit", 4096, 3, 1, 4},
                                         // 8,192 x 8,192 pixels, 64 MiB, at scale 4.
                                         OfferedCase{"ToThePixelLimit", 1024, 1024, 2, 4},
                                         OfferedCase{"OnlyTheBitmapsOwnSize", 4096, 4096, 2, 1}),
                         [](const testing::TestParamInfo<OfferedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
