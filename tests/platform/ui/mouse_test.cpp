/*
 * Feeds mouse and wheel events to CWnd windows and checks the logged messages, their flags, the
 * capture, the clip rectangle and the cursor shape that come of them. Events take two routes:
 * SendMouse hands one straight to a client widget in that widget's coordinates, while
 * QTest::mouseMove plays a move on the host's QWindow in host coordinates and leaves Qt to find
 * the receiver, which the capture and leave tests depend on. MouseTest empties the log after
 * creation, so a test reads just what it caused. The wheel tests use windows that record each
 * message and say whether they took it, which decides whether the parent gets it too.
 */
#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "platform/ui/cursor.h"
#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MouseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The origin (10, 20) is the offset between host and client points in the tests below:
        // host (40, 40) is client (30, 20).
        CreateChild(m_wnd, AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW),
                    WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(10, 20, 210, 170));
        // The messages of creation and first showing must be through before the log is emptied, or
        // they would turn up in the first test's expectations.
        QApplication::processEvents();
        m_wnd.TakeLog();
        m_client = ClientOf(m_wnd);
    }

    void TearDown() override {
        // The clip rectangle and the capture are set through free functions and are not part of
        // the fixture, so they are dropped here even when a test ends early; otherwise the next
        // test would start with a confined pointer.
        ClipCursor(nullptr);
        ReleaseCapture();
    }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        SendMouse(m_client, type, pos, button, buttons, modifiers);
    }

    ProbeWnd m_wnd;
    // Receiver of the events from Send. It is fetched from m_wnd after creation, so Send needs a
    // finished SetUp.
    QWidget* m_client = nullptr;
};

}  // namespace

TEST_F(MouseTest, LeftButtonMessagesCarryClientPointsAndFlags) {
    Send(QEvent::MouseButtonPress, {12, 7}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_LBUTTON);
    // Qt names no button for a move; the held ones are in the buttons argument, and MK_LBUTTON has
    // to come from there.
    Send(QEvent::MouseMove, {30, 9}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_LBUTTON | MK_SHIFT);
    // At a release the button is already missing from the held set, so MK_CONTROL stands alone
    // without MK_LBUTTON.
    Send(QEvent::MouseButtonRelease, {31, 10}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_CONTROL);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("down 12,7", "move 30,9", "up 31,10"));
}

TEST_F(MouseTest, MovesWithoutAButtonArriveAndADoubleClickIsASecondPress) {
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
    // Qt sends this event in place of the second press. If it were not turned into a "down", the
    // window would see two "up" entries for one "down".
    Send(QEvent::MouseButtonDblClick, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(),
                ElementsAre("move 5,6", "down 5,6", "up 5,6", "down 5,6", "up 5,6"));
}

TEST_F(MouseTest, OtherButtonsSendNoButtonMessages) {
    Send(QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, {5, 6}, Qt::RightButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, {5, 6}, Qt::MiddleButton, Qt::MiddleButton);
    Send(QEvent::MouseButtonRelease, {5, 6}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(), IsEmpty());
}

TEST_F(MouseTest, CaptureSendsTheMouseToTheWindowWhereverThePointerIs) {
    ProbeWnd other;
    CreateChild(other, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 20, 350, 120));
    QApplication::processEvents();
    other.TakeLog();
    QWindow* screenWindow = m_host.m_hWnd->windowHandle();

    // SetCapture returns the previous holder, which is null here.
    EXPECT_EQ(m_wnd.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &m_wnd);
    // Host (260, 30) lies over the other window, yet goes to m_wnd as 260 - 10, 30 - 20 = 250,10,
    // beyond its own width of 200.
    QTest::mouseMove(screenWindow, QPoint(260, 30));
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 250,10"));
    EXPECT_THAT(other.TakeLog(), IsEmpty());

    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Nothing holds the capture any more, so a second release reports failure.
    EXPECT_FALSE(ReleaseCapture());
    // The move now goes by position: 261 - 250, 31 - 20 = 11,11 in the other window.
    QTest::mouseMove(screenWindow, QPoint(261, 31));
    EXPECT_THAT(other.TakeLog(), ElementsAre("move 11,11"));
    // Without the capture the window learns that the mouse is elsewhere.
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("leave"));
}

TEST_F(MouseTest, LeavingTheClientAreaSendsMouseLeaveExceptWhileTheWindowHasTheCapture) {
    QWindow* screenWindow = m_host.m_hWnd->windowHandle();
    QTest::mouseMove(screenWindow, QPoint(40, 40));
    // This point is right of 210 and below 170, so it is outside the window and brings "leave"
    // instead of a move.
    QTest::mouseMove(screenWindow, QPoint(300, 250));
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 30,20", "leave"));

    QTest::mouseMove(screenWindow, QPoint(40, 40));
    m_wnd.SetCapture();
    // The same point under capture is a move with client point 300 - 10, 250 - 20 = 290,230, and
    // no "leave" is logged.
    QTest::mouseMove(screenWindow, QPoint(300, 250));
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 30,20", "move 290,230"));
    ReleaseCapture();
}

// The drag confines the pointer to the map's visible interior: no point outside it may reach
// the handlers, and the pointer itself is put back inside.
TEST_F(MouseTest, ClipCursorKeepsDeliveredPointsInsideTheRectangle) {
    // Right and bottom are exclusive, so the last point inside is (39, 31). ClipCursor takes
    // screen coordinates, hence the conversion of the client rectangle.
    CRect clip(8, 8, 40, 32);
    m_wnd.ClientToScreen(&clip);
    EXPECT_TRUE(ClipCursor(&clip));
    Send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    // Each coordinate is clamped by itself: x 100 becomes 39 and y 2 becomes 8. Next, x -50
    // becomes 8 and y 70 becomes 31.
    Send(QEvent::MouseMove, {100, 2}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(39, 8)));
    Send(QEvent::MouseMove, {-50, 70}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(8, 31)));
    // A release outside is clamped as well and arrives as 39,31, so the handler still sees the end
    // of the drag.
    Send(QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("down 20,20", "move 39,8", "move 8,31", "up 39,31"));

    EXPECT_TRUE(ClipCursor(nullptr));
    // The point that was clamped before now arrives unchanged.
    Send(QEvent::MouseMove, {100, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 100,2"));
}

TEST_F(MouseTest, ClipCursorMovesAPointerOutsideIntoTheRectangle) {
    CRect clip(8, 8, 40, 32);
    m_wnd.ClientToScreen(&clip);
    QCursor::setPos(m_client->mapToGlobal(QPoint(150, 100)));
    // Setting the rectangle moves the pointer at once, without waiting for a mouse event: (150,
    // 100) goes to the nearest inside point (39, 31).
    ClipCursor(&clip);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(39, 31)));
}

TEST_F(MouseTest, SetCursorShapesThePointerOverTheWindowInItsHandler) {
    // Neither handler below sets a cross, so the shapes checked afterwards can't be left over from
    // the start.
    m_client->setCursor(Qt::CrossCursor);
    m_wnd.m_mouseMove = [](UINT, CPoint) { SetCursor(LoadCursor(nullptr, IDC_ARROW)); };
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::ArrowCursor);

    // A null cursor hides the pointer, which Qt expresses as BlankCursor.
    m_wnd.m_mouseMove = [](UINT, CPoint) { SetCursor(nullptr); };
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::BlankCursor);

    // The class has no cursor: the shape stays until the window sets another.
    m_wnd.m_mouseMove = nullptr;
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::BlankCursor);
    // No mouse handler is running here, so the call has no window to shape and the widget keeps
    // its blank cursor.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(m_client->cursor().shape(), Qt::BlankCursor);
}

TEST_F(MouseTest, ClassCursorReturnsOnEveryMove) {
    ProbeWnd arrowed;
    CreateChild(arrowed, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 20, 350, 120));
    QWidget* client = ClientOf(arrowed);
    arrowed.m_mouseMove = [](UINT, CPoint) { SetCursor(nullptr); };
    SendMouse(client, QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(client->cursor().shape(), Qt::BlankCursor);
    // Without a handler to override it, the arrow of the default class is put back before the next
    // check, unlike in the class without a cursor above.
    arrowed.m_mouseMove = nullptr;
    SendMouse(client, QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}

namespace {

// A window that records the wheel messages it gets, and takes them or leaves them.
class WheelWnd : public CWnd {
public:
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override {
        return Record("wheel", nFlags, zDelta, pt);
    }
    BOOL OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt) override {
        return Record("hwheel", nFlags, zDelta, pt);
    }

    std::vector<std::string> m_log;
    // The answer of both handlers. FALSE means the message was not taken and goes on to the
    // parent.
    BOOL m_bTake = TRUE;

private:
    // Builds entries of the form "what flags delta x,y", such as "wheel 4 -240 " followed by the
    // screen point.
    BOOL Record(const char* what, UINT nFlags, short zDelta, CPoint pt) {
        m_log.push_back(std::string(what) + " " + std::to_string(nFlags) + " " +
                        std::to_string(zDelta) + " " + std::to_string(pt.x) + "," +
                        std::to_string(pt.y));
        return m_bTake;
    }
};

class WheelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        CreateChild(m_parent, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 310, 270));
        ASSERT_TRUE(m_child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                   CRect(5, 5, 205, 155), &m_parent, 1));
        QApplication::processEvents();
    }

    // A turn over the widget at the point, delivered as the window system delivers its own.
    static void Turn(QWidget* widget, QPoint at, QPoint turn, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), turn,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        // QApplication::sendEvent would clear the spontaneous mark just set, so notify is called
        // directly.
        qApp->notify(widget, &event);
    }
    std::string At(QWidget* widget, QPoint at) const {
        const QPoint global = widget->mapToGlobal(at);
        return std::to_string(global.x()) + "," + std::to_string(global.y());
    }

    WheelWnd m_parent;
    WheelWnd m_child;
};

}  // namespace

// Forward is positive, a turn to the right positive; the point is on the screen.
TEST_F(WheelTest, TheWheelReachesTheWindowUnderTheMouseWithItsKeysAndTurn) {
    QWidget* client = ClientOf(m_child);
    Turn(client, {30, 40}, {0, 120}, Qt::NoModifier);
    Turn(client, {30, 40}, {0, -240}, Qt::ShiftModifier);
    // Qt counts a horizontal turn to the right as negative, so -120 must reach the handler as 120.
    // The flags 4 and 8 in the log are MK_SHIFT and MK_CONTROL.
    Turn(client, {30, 40}, {-120, 0}, Qt::ControlModifier);
    const std::string at = At(client, {30, 40});
    EXPECT_THAT(m_child.m_log,
                ElementsAre("wheel 0 120 " + at, "wheel 4 -240 " + at, "hwheel 8 120 " + at));
    EXPECT_THAT(m_parent.m_log, IsEmpty());
}

TEST_F(WheelTest, TheWheelOverTheWindowsOwnBarReachesTheWindow) {
    // Range 0 to 999 with page 100 leaves something to scroll, which keeps the bar shown and
    // enabled.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 999, 100, 300, 0};
    m_child.SetScrollInfo(SB_VERT, &si);
    QWidget* bar = m_child.m_hWnd->scrollBar(SB_VERT);
    ASSERT_TRUE(bar->isVisible() && bar->isEnabled());
    Turn(bar, {5, 20}, {0, -120}, Qt::NoModifier);
    EXPECT_THAT(m_child.m_log, ElementsAre("wheel 0 -120 " + At(bar, {5, 20})));
}

TEST_F(WheelTest, AWheelThatTheWindowLeavesGoesOnToItsParent) {
    m_child.m_bTake = FALSE;
    QWidget* client = ClientOf(m_child);
    Turn(client, {30, 40}, {0, -120}, Qt::NoModifier);
    const std::string at = At(client, {30, 40});
    EXPECT_THAT(m_child.m_log, ElementsAre("wheel 0 -120 " + at));
    // The point is in screen coordinates, so the parent gets the very same numbers as the child.
    EXPECT_THAT(m_parent.m_log, ElementsAre("wheel 0 -120 " + at));
}
