// The map window's keyboard cursor in the whole program, keys on the focused map window only: a
// Shift line one undo step, a point carried and put down or put back with Esc (which still stops
// a replay), the cell pane telling of the cursor's cell, the study's keys kept, and no cursor in
// a copied picture.
#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>

#include "app/commands.h"
#include "app/status_panes.h"
#include "map/map_picture.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/surface.h"
#include "platform/ui/testing/test_clock.h"
#include "tests/app/app_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

class AppCursorTest : public AppTest {
protected:
    // A 24 x 24 map of 6-pixel cells with the end at (1, 1) and the start at (3, 2), the map
    // window focused and its cursor shown at (1, 1).
    void StartFocused() {
        const std::string path = WriteMap("keys.map", 24, 24, 6, 6, 1, 1, {1, 1}, {3, 2});
        ASSERT_TRUE(Start({path}));
        Grid().m_nDelay = 0;
        FocusMap();
        PressOnMap(Qt::Key_Right);
        POINT cell;
        ASSERT_TRUE(Grid().GetCursorCell(cell));
        ASSERT_EQ(cell, (POINT{1, 1}));
    }
    std::string CellPane() const {
        Idle();
        return GetPaneText(Frame()->m_wndStatusBar, ID_INDICATOR_CELL);
    }
};

}  // namespace

TEST_F(AppCursorTest, AShiftLineIsOneUndoStep) {
    StartFocused();
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Down);
    const std::vector<BYTE> before = Map().cells;
    ShiftOnMap({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    for (const CodedCell& coded : DragCommitCells(nullptr, {1, 3}, {5, 4}, CELL_WALL)) {
        EXPECT_EQ(CellAt(Grid(), coded.cell.x, coded.cell.y), CELL_WALL)
            << coded.cell.x << "," << coded.cell.y;
    }
    EXPECT_TRUE(Doc()->IsModified());
    const std::vector<BYTE> drawn = Map().cells;
    PressOnMap(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map().cells, before);
    PressOnMap(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Map().cells, drawn);
}

TEST_F(AppCursorTest, APointIsPickedUpAndPutDownOrPutBackWithEsc) {
    StartFocused();
    Click(ID_POINT_START);
    FocusMap();
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Return);
    ASSERT_TRUE(Grid().IsCarryingPoint());
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Escape);
    EXPECT_FALSE(Grid().IsCarryingPoint());
    EXPECT_EQ(Grid().m_ptStart, (POINT{3, 2}));
    EXPECT_EQ(CellAt(Grid(), 3, 4), CELL_FREE);
    EXPECT_FALSE(Doc()->IsModified());

    PressOnMap(Qt::Key_Up);
    PressOnMap(Qt::Key_Up);
    PressOnMap(Qt::Key_Return);
    PressOnMap(Qt::Key_Left);
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Return);
    EXPECT_FALSE(Grid().IsCarryingPoint());
    EXPECT_EQ(Grid().m_ptStart, (POINT{2, 3}));
    EXPECT_EQ(CellAt(Grid(), 2, 3), CELL_START);
    EXPECT_EQ(CellAt(Grid(), 3, 2), CELL_FREE);
    PressOnMap(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid().m_ptStart, (POINT{3, 2}));
}

TEST_F(AppCursorTest, EscStillStopsAReplayWhenNoPointIsCarried) {
    StartFocused();
    AfxUseTestClock(TRUE);
    PressOnMap(Qt::Key_F5);
    ASSERT_TRUE(Grid().IsStudying());
    PressOnMap(Qt::Key_Space);
    EXPECT_TRUE(Grid().IsReplaying());
    PressOnMap(Qt::Key_Escape);
    EXPECT_FALSE(Grid().IsReplaying());
    AfxUseTestClock(FALSE);
}

// Another algorithm's run replays itself: the cursor moves through the replay and leaves it
// playing, Enter on the start point ends it as a click would and picks the point up, Esc puts the
// point back, and a second pick-up is put down where the cursor went; the sides-only rule and the
// front view change none of it.
TEST_F(AppCursorTest, APointIsPickedUpThroughTheReplayOfAnotherAlgorithm) {
    StartFocused();
    Choose({"Путь", "Ходы"}, MovesCommand(MoveRule::Four));
    Choose({"Путь", "Алгоритм"}, AlgorithmCommand(Algorithm::AStar));
    Choose({"&View"}, ID_VIEW_FRONT);
    Click(ID_POINT_START);
    FocusMap();
    AfxUseTestClock(TRUE);
    Grid().m_nDelay = 10;
    PressOnMap(Qt::Key_F5);
    ASSERT_TRUE(Grid().IsReplaying());
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Down);
    EXPECT_TRUE(Grid().IsReplaying());
    const std::vector<BYTE> before = Map().cells;
    PressOnMap(Qt::Key_Return);
    EXPECT_FALSE(Grid().IsStudying());
    ASSERT_TRUE(Grid().IsCarryingPoint());
    PressOnMap(Qt::Key_Down);
    PressOnMap(Qt::Key_Escape);
    EXPECT_FALSE(Grid().IsCarryingPoint());
    EXPECT_EQ(Map().cells, before);
    EXPECT_EQ(CellPane(), "3, 3: проходимая");

    PressOnMap(Qt::Key_Up);
    PressOnMap(Qt::Key_Return);
    ASSERT_TRUE(Grid().IsCarryingPoint());
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Return);
    EXPECT_EQ(Grid().m_ptStart, (POINT{4, 2}));
    EXPECT_EQ(CellAt(Grid(), 4, 2), CELL_START);
    EXPECT_EQ(CellAt(Grid(), 3, 2), CELL_FREE);
    AfxAdvanceTestClock(100);
    EXPECT_FALSE(Grid().IsStudying());
    AfxUseTestClock(FALSE);
}

TEST_F(AppCursorTest, TheStudysKeysStayTheStudysWithTheMapFocused) {
    StartFocused();
    PressOnMap(Qt::Key_F5);
    const RunStudy& study = Grid().m_study;
    ASSERT_TRUE(Grid().IsStudying());
    PressOnMap(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(study.Step(), study.LastStep() - 1);
    PressOnMap(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(study.Step(), 0);
    PressOnMap(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(study.Step(), study.LastStep());
    POINT cell;
    ASSERT_TRUE(Grid().GetCursorCell(cell));
    EXPECT_EQ(cell, (POINT{1, 1}));
    // The cursor moves through a study and leaves it as it is.
    PressOnMap(Qt::Key_Right);
    EXPECT_TRUE(Grid().IsStudying());
}

TEST_F(AppCursorTest, TheCellPaneTellsTheCursorsCellWhileTheMouseIsNotOverTheMap) {
    StartFocused();
    EXPECT_EQ(CellPane(), "1, 1: конечная точка");
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Right);
    PressOnMap(Qt::Key_Down);
    EXPECT_EQ(CellPane(), "3, 2: начальная точка");
    QWidget* client = Grid().m_hWnd->client();
    const QPoint over(6 * 6 + 2, 7 * 6 + 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(over), QPointF(client->mapToGlobal(over)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    EXPECT_EQ(CellPane(), "6, 7: проходимая");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(client, &leave);
    EXPECT_EQ(CellPane(), "3, 2: начальная точка");
}

TEST_F(AppCursorTest, TheCursorIsInNoCopiedPicture) {
    StartFocused();
    PressOnMap(Qt::Key_Down);
    Grid().UpdateWindow();
    RECT block;
    Grid().GetCellRect(1, 2, &block);
    ASSERT_EQ(GetSurfacePixel(&Grid(), block.right, block.bottom), RGB(0, 0, 0));
    QApplication::clipboard()->clear();
    PressOnMap(Qt::Key_C, Qt::ControlModifier);
    const QImage image = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888);
    const RgbImage picture = ComposePicture(Grid());
    ASSERT_EQ(image.width(), picture.width);
    ASSERT_EQ(image.height(), picture.height);
    for (int y = 0; y < picture.height; ++y) {
        ASSERT_EQ(
            std::memcmp(image.constScanLine(y), picture.rgb.data() + size_t(y) * picture.width * 3,
                        size_t(picture.width) * 3),
            0)
            << "row " << y;
    }
}
