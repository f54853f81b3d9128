/*
 * Creates windows and checks the messages they receive, their geometry and their end. ProbeWnd
 * logs its messages, and TakeLog returns the log and empties it, so each check sees only what came
 * since the last one. Creation and size messages arrive during the call itself, while painting
 * waits for the event loop, which is why some tests call processEvents before they look.
 */
#include <QApplication>
#include <QStyle>

#include "platform/ui/client_dc.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/surface.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

using testing::ElementsAre;

namespace {

// Taken from the running style, so the expected sizes hold whatever width its scroll bars have.
int ScrollBarExtent() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Changes the style through the reference it is given, before the window exists. m_bAllow must be
// set before Create, since returning FALSE makes creation fail.
class RestyledWnd : public ProbeWnd {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        cs.style |= WS_VSCROLL;
        return m_bAllow;
    }
    BOOL m_bAllow = TRUE;
};

}  // namespace

// The map side of a window relies on all of this being harmless before the window exists.
TEST(WindowlessTest, WindowOperationsDoNothing) {
    ProbeWnd wnd;
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    wnd.InvalidateRect(nullptr, TRUE);
    RECT part{1, 2, 3, 4};
    wnd.InvalidateRect(&part, FALSE);
    wnd.UpdateWindow();
    wnd.MoveWindow(0, 0, 100, 100, TRUE);
    // Gives a paint wrongly queued by the calls above the chance to show up in the log.
    QApplication::processEvents();
    EXPECT_TRUE(wnd.TakeLog().empty());

    // Filled with 9 so that the zeros below prove the call wrote to the rectangle.
    RECT rc{9, 9, 9, 9};
    wnd.GetClientRect(&rc);
    EXPECT_EQ(rc.right, 0);
    EXPECT_EQ(rc.bottom, 0);
    rc = RECT{9, 9, 9, 9};
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.right, 0);

    SCROLLINFO si{};
    si.fMask = SIF_ALL;
    EXPECT_FALSE(wnd.SetScrollInfo(SB_HORZ, &si));
    EXPECT_FALSE(wnd.GetScrollInfo(SB_HORZ, &si));
    EXPECT_EQ(wnd.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    CClientDC dc(&wnd);
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
    // Drawing through a device context without a handle must be harmless as well.
    CBrush brush(RGB(1, 2, 3));
    dc.FillRect(&part, &brush);
    EXPECT_EQ(GetSurfacePixel(&wnd, 0, 0), CLR_INVALID);
}

TEST_F(WindowTest, CreationSendsCreateThenSizeAndPaintsTheWholeClientArea) {
    ProbeWnd wnd;
    CreateChild(wnd, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 130, 80));
    // The right and bottom edges are exclusive: 130 - 10 = 120 wide and 80 - 20 = 60 high.
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("create", "size 120x60"));
    QApplication::processEvents();
    // The default class has a background, so the first paint erases it.
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("erase", "paint 0,0,120,60"));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_EQ(wnd.GetParent(), &m_host);
    EXPECT_EQ(wnd.GetDlgCtrlID(), 4096);
}

TEST_F(WindowTest, ClientAreaExcludesBothScrollBars) {
    ProbeWnd wnd;
    CreateChild(wnd, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                CRect(10, 20, 210, 120));
    const int extent = ScrollBarExtent();
    CRect client;
    wnd.GetClientRect(&client);
    // The rectangle is 200 by 100, and each bar takes its extent from one side; an extent of 16
    // would leave 184 by 84.
    EXPECT_EQ(client, CRect(0, 0, 200 - extent, 100 - extent));
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("create", "size " + std::to_string(200 - extent) + "x" +
                                                         std::to_string(100 - extent)));

    CRect window;
    wnd.GetWindowRect(&window);
    // The window rectangle is in screen coordinates but the child was placed in the host's client
    // area, so the host's origin is added to the expected edges.
    CPoint origin(0, 0);
    m_host.ClientToScreen(&origin);
    EXPECT_EQ(window, CRect(origin.x + 10, origin.y + 20, origin.x + 210, origin.y + 120));
    // The bars lie right and below, so the client area starts at the window's corner.
    CRect corners(0, 0, client.right, client.bottom);
    wnd.ClientToScreen(&corners);
    EXPECT_EQ(corners, CRect(window.left, window.top, window.left + client.right,
                             window.top + client.bottom));
}

TEST_F(WindowTest, PreCreateWindowCanChangeTheStyleOrRefuse) {
    RestyledWnd wnd;
    CreateChild(wnd, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50));
    EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
    CRect client;
    wnd.GetClientRect(&client);
    // Only the width shrinks, since the override adds just the vertical bar.
    EXPECT_EQ(client.Width(), 100 - ScrollBarExtent());

    RestyledWnd refused;
    refused.m_bAllow = FALSE;
    EXPECT_FALSE(refused.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
    // A refusal comes before any message is sent, unlike the failed creation in the next test,
    // which logs "create".
    EXPECT_TRUE(refused.TakeLog().empty());
}

TEST_F(WindowTest, CreationFailsWithoutAWindow) {
    ProbeWnd failing;
    // The window gets its create message, answers -1 and is taken down again, so no size follows
    // and the handle is null.
    failing.m_nCreateResult = -1;
    EXPECT_FALSE(failing.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    EXPECT_EQ(failing.GetSafeHwnd(), nullptr);
    EXPECT_THAT(failing.TakeLog(), ElementsAre("create"));

    ProbeWnd orphan;
    // A child style without a parent cannot be created.
    EXPECT_FALSE(orphan.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1));
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);

    ProbeWnd unknown;
    EXPECT_FALSE(unknown.Create("NoSuchClass", nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    EXPECT_EQ(unknown.GetSafeHwnd(), nullptr);
}

TEST_F(WindowTest, TopLevelWindowHasItsCaptionAndNoParent) {
    ProbeWnd frame;
    // Style 0 lacks WS_VISIBLE, so the window starts hidden.
    ASSERT_TRUE(frame.Create(nullptr, "Карта", 0, CRect(20, 30, 220, 130), nullptr, 0));
    EXPECT_TRUE(frame.m_hWnd->isWindow());
    EXPECT_EQ(frame.m_hWnd->windowTitle(), QString::fromUtf8("Карта"));
    EXPECT_EQ(frame.GetParent(), nullptr);
    EXPECT_FALSE(frame.IsWindowVisible());
    // ShowWindow returns whether the window was visible before the call, hence FALSE when showing
    // it and TRUE when hiding it.
    EXPECT_FALSE(frame.ShowWindow(SW_SHOW));
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_TRUE(frame.ShowWindow(SW_HIDE));
    EXPECT_FALSE(frame.IsWindowVisible());
}

TEST_F(WindowTest, MoveWindowReportsOnlyAChangedClientSize) {
    ProbeWnd wnd;
    CreateChild(wnd, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50));
    wnd.TakeLog();
    wnd.MoveWindow(5, 5, 140, 70, TRUE);
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("size 140x70"));
    // Only the position changes here, so no size message may follow.
    wnd.MoveWindow(15, 25, 140, 70, TRUE);
    EXPECT_TRUE(wnd.TakeLog().empty());
    CRect window;
    wnd.GetWindowRect(&window);
    CPoint origin(15, 25);
    m_host.ClientToScreen(&origin);
    EXPECT_EQ(window, CRect(origin.x, origin.y, origin.x + 140, origin.y + 70));
}

TEST_F(WindowTest, DestroyingTheParentDestroysItsChildren) {
    ProbeWnd wnd;
    CreateChild(wnd, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50));
    EXPECT_TRUE(m_host.DestroyWindow());
    // The C++ object outlives its window: the handle becomes null, a second DestroyWindow returns
    // FALSE, and later calls add nothing to the log.
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(wnd.DestroyWindow());
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("create", "size 100x50"));
}

TEST(WindowClassTest, SameAttributesGiveTheSameClass) {
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    const LPCTSTR own = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW);
    // This compares pointers, so equal attributes must return the very same name, not just equal
    // text.
    EXPECT_EQ(AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW), own);
    EXPECT_NE(AfxRegisterWndClass(CS_OWNDC), own);
    EXPECT_NE(AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW, arrow), own);
    EXPECT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, reinterpret_cast<LPCTSTR>(std::uintptr_t{32513})), nullptr);
}
