// The view of the map from the View menu and its keys, kept between starts, and the exports of
// the File menu, which give the bytes korvel-solve gives for the same map, view and scale.
#include <cstdlib>
#include <ostream>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QWheelEvent>

#include "map/map_view.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

const QStringList VIEW = {"&View"};
const QStringList FILE_MENU = {"&File"};

QSettings Settings() {
    return QSettings("korvel", "korvel");
}

using AppViewTest = AppTest;

// Drives the next scale dialog: the scale shown goes to *pShown, then the text typed, then OK.
void AnswerScale(const QString& text, QString* pShown = nullptr) {
    WhenModal<QDialog>([text, pShown](QDialog* dlg) {
        auto* edit = Control<QLineEdit>(*dlg, IDC_SCALE);
        if (pShown != nullptr) {
            *pShown = edit->text();
        }
        TypeText(edit, text);
        Control<QPushButton>(*dlg, IDOK)->click();
    });
}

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

std::string Solve(const std::string& args) {
    const std::string command = std::string("'") + KORVEL_SOLVE + "' " + args + " >/dev/null";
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
}

}  // namespace
