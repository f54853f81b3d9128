#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "cursor.h"
#include "window_fixture.h"
#include "window_widget.h"
#include "wnd_class.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MouseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        CreateChild(m_wnd, AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW),
                    WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(10, 20, 210, 170));
        QApplication::processEvents();
        m_wnd.TakeLog();
        m_client = ClientOf(m_wnd);
    }

    void TearDown() override {
        ClipCursor(nullptr);
        ReleaseCapture();
    }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        SendMouse(m_client, type, pos, button, buttons, modifiers);
    }

    ProbeWnd m_wnd;
    QWidget* m_client = nullptr;
};

}  // namespace

TEST_F(MouseTest, LeftButtonMessagesCarryClientPointsAndFlags) {
    Send(QEvent::MouseButtonPress, {12, 7}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_LBUTTON);
    Send(QEvent::MouseMove, {30, 9}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_LBUTTON | MK_SHIFT);
    Send(QEvent::MouseButtonRelease, {31, 10}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(m_wnd.m_nLastFlags, MK_CONTROL);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("down 12,7", "move 30,9", "up 31,10"));
}

TEST_F(MouseTest, MovesWithoutAButtonArriveAndADoubleClickIsASecondPress) {
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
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

    EXPECT_EQ(m_wnd.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &m_wnd);
    QTest::mouseMove(screenWindow, QPoint(260, 30));
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 250,10"));
    EXPECT_THAT(other.TakeLog(), IsEmpty());

    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(ReleaseCapture());
    QTest::mouseMove(screenWindow, QPoint(261, 31));
    EXPECT_THAT(other.TakeLog(), ElementsAre("move 11,11"));
    EXPECT_THAT(m_wnd.TakeLog(), IsEmpty());
}

// The drag confines the pointer to the map's visible interior: no point outside it may reach
// the handlers, and the pointer itself is put back inside.
TEST_F(MouseTest, ClipCursorKeepsDeliveredPointsInsideTheRectangle) {
    CRect clip(8, 8, 40, 32);
    m_wnd.ClientToScreen(&clip);
    EXPECT_TRUE(ClipCursor(&clip));
    Send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, {100, 2}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(39, 8)));
    Send(QEvent::MouseMove, {-50, 70}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(8, 31)));
    Send(QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("down 20,20", "move 39,8", "move 8,31", "up 39,31"));

    EXPECT_TRUE(ClipCursor(nullptr));
    Send(QEvent::MouseMove, {100, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("move 100,2"));
}

TEST_F(MouseTest, ClipCursorMovesAPointerOutsideIntoTheRectangle) {
    CRect clip(8, 8, 40, 32);
    m_wnd.ClientToScreen(&clip);
    QCursor::setPos(m_client->mapToGlobal(QPoint(150, 100)));
    ClipCursor(&clip);
    EXPECT_EQ(QCursor::pos(), m_client->mapToGlobal(QPoint(39, 31)));
}

TEST_F(MouseTest, SetCursorShapesThePointerOverTheWindowInItsHandler) {
    m_client->setCursor(Qt::CrossCursor);
    m_wnd.m_mouseMove = [](UINT, CPoint) { SetCursor(LoadCursor(nullptr, IDC_ARROW)); };
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::ArrowCursor);

    m_wnd.m_mouseMove = [](UINT, CPoint) { SetCursor(nullptr); };
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::BlankCursor);

    // The class has no cursor: the shape stays until the window sets another.
    m_wnd.m_mouseMove = nullptr;
    Send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_client->cursor().shape(), Qt::BlankCursor);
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
    arrowed.m_mouseMove = nullptr;
    SendMouse(client, QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor);
}
