/*
 * Checks when windows paint and which area they paint, from the log of "erase" and "paint
 * left,top,right,bottom" entries and from pixels on the window's surface and on the screen. A test
 * creates a child, lets its first paint pass, invalidates some part and then either runs the event
 * loop or calls UpdateWindow. Invalid areas gather until one of these two consumes them, so the
 * order of invalidating, painting and reading the log matters. The resize cases cover how class
 * styles decide what a new size invalidates.
 */
#include <QApplication>

#include "platform/ui/client_dc.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
const QColor WHITE(255, 255, 255);

class PaintTest : public WindowTest {
protected:
    // A shown child window whose first paint has been made and whose log is empty.
    void CreatePainted(ProbeWnd& wnd, LPCTSTR lpszClassName, const RECT& rect) {
        CreateChild(wnd, lpszClassName, WS_CHILD | WS_VISIBLE, rect);
        QApplication::processEvents();
        wnd.TakeLog();
    }

    // Draws through a client DC, outside any paint message, so it adds nothing to the log. It lays
    // down a known colour that shows later which pixels a paint or an erase has touched.
    static void Fill(CWnd& wnd, const RECT& rect, COLORREF color) {
        CClientDC dc(&wnd);
        CBrush brush(color);
        dc.FillRect(&rect, &brush);
    }
};

}  // namespace

TEST_F(PaintTest, InvalidationsBeforeTheLoopRunsMakeOnePaintOfTheirUnion) {
    ProbeWnd wnd;
    CreatePainted(wnd, nullptr, CRect(0, 0, 100, 60));
    CRect a(10, 10, 20, 20);
    CRect b(30, 5, 40, 15);
    wnd.InvalidateRect(&a, FALSE);
    wnd.InvalidateRect(&b, FALSE);
    // Invalidating just notes the area; nothing is painted until the loop runs.
    EXPECT_THAT(wnd.TakeLog(), IsEmpty());
    QApplication::processEvents();
    // The bounds of both rectangles together: left 10, top 5 from b, right 40 from b, bottom 20
    // from a.
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("paint 10,5,40,20"));
    QApplication::processEvents();
    EXPECT_THAT(wnd.TakeLog(), IsEmpty());
}

TEST_F(PaintTest, InvalidationIsClippedToTheClientArea) {
    ProbeWnd wnd;
    CreatePainted(wnd, nullptr, CRect(0, 0, 100, 60));
    CRect outside(-20, -20, 10, 300);
    wnd.InvalidateRect(&outside, FALSE);
    // Lies wholly right of the client area, so it adds nothing: the paint covers just the first
    // rectangle, cut to 0,0,10,60.
    CRect beyond(200, 0, 300, 10);
    wnd.InvalidateRect(&beyond, FALSE);
    QApplication::processEvents();
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("paint 0,0,10,60"));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndOnlyWhatIsInvalid) {
    ProbeWnd wnd;
    CreatePainted(wnd, nullptr, CRect(0, 0, 100, 60));
    // Nothing is invalid after the first paint, so this call sends no message.
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), IsEmpty());
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("erase", "paint 0,0,100,60"));
    // UpdateWindow has used up the invalid area, so the loop finds nothing left to paint.
    QApplication::processEvents();
    EXPECT_THAT(wnd.TakeLog(), IsEmpty());
}

TEST_F(PaintTest, PaintingIsClippedToTheInvalidRegion) {
    ProbeWnd wnd;
    CreatePainted(wnd, nullptr, CRect(0, 0, 100, 60));
    Fill(wnd, CRect(0, 0, 100, 60), RGB(0, 0, 255));
    wnd.m_paint = [](CPaintDC& dc) {
        CBrush red(RGB(255, 0, 0));
        // Fills the whole client area on purpose: that red appears in the invalid part alone shows
        // the clipping is done by the DC.
        dc.FillRect(CRect(0, 0, 100, 60), &red);
    };
    CRect part(20, 10, 30, 40);
    wnd.InvalidateRect(&part, FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(SurfaceColor(wnd, 20, 10), RED);
    // (29, 39) is the last pixel inside, as right 30 and bottom 40 are exclusive; the blue checks
    // sit just past the edges.
    EXPECT_EQ(SurfaceColor(wnd, 29, 39), RED);
    EXPECT_EQ(SurfaceColor(wnd, 19, 10), BLUE);
    EXPECT_EQ(SurfaceColor(wnd, 30, 10), BLUE);
    EXPECT_EQ(SurfaceColor(wnd, 20, 40), BLUE);
    // What the paint drew is on the screen when UpdateWindow returns.
    EXPECT_EQ(ScreenPixel(wnd, 25, 25), RED);
    EXPECT_EQ(ScreenPixel(wnd, 50, 25), BLUE);
}

TEST_F(PaintTest, ErasingFillsWithTheDefaultBackground) {
    ProbeWnd wnd;
    CreatePainted(wnd, nullptr, CRect(0, 0, 100, 60));
    Fill(wnd, CRect(0, 0, 100, 60), RGB(0, 0, 255));
    CRect part(0, 0, 50, 60);
    wnd.InvalidateRect(&part, TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(SurfaceColor(wnd, 10, 10), WHITE);
    EXPECT_EQ(SurfaceColor(wnd, 60, 10), BLUE);
}

TEST_F(PaintTest, ErasingAClassWithoutBackgroundPaintsNothing) {
    ProbeWnd wnd;
    // This class is registered without a background brush, so the erase step has nothing to fill
    // with.
    CreatePainted(wnd, AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW),
                  CRect(0, 0, 100, 60));
    Fill(wnd, CRect(0, 0, 100, 60), RGB(0, 0, 255));
    BOOL erase = FALSE;
    // fErase still being set tells the paint handler that the background has not been erased.
    wnd.m_paint = [&erase](CPaintDC& dc) { erase = dc.m_ps.fErase; };
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("erase", "paint 0,0,100,60"));
    EXPECT_TRUE(erase);
    EXPECT_EQ(SurfaceColor(wnd, 10, 10), BLUE);
    EXPECT_EQ(ScreenPixel(wnd, 10, 10), BLUE);
}

TEST_F(PaintTest, InvalidatingTheParentInvalidatesTheChildBeneath) {
    ProbeWnd child;
    CreatePainted(child, nullptr, CRect(50, 40, 150, 100));
    CRect part(100, 0, 400, 60);
    // In child coordinates the part is (50, -40, 350, 20), as the child sits at (50, 40). Cut to
    // its 100 by 60 client area, that is 50,0,100,20.
    m_host.InvalidateRect(&part, FALSE);
    m_host.UpdateWindow();
    EXPECT_THAT(child.TakeLog(), ElementsAre("paint 50,0,100,20"));

    // A hidden child gets no paint when its parent is invalidated.
    child.ShowWindow(SW_HIDE);
    m_host.Invalidate(FALSE);
    m_host.UpdateWindow();
    EXPECT_THAT(child.TakeLog(), IsEmpty());
}

// The new size is applied to a window of 100 by 50; paint is the expected log entry as text.
struct ResizeCase {
    const char* name;
    UINT classStyle;
    int width;
    int height;
    const char* paint;
};

// GoogleTest finds this by argument lookup and shows the case name in place of the raw bytes of
// the struct.
void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeTest : public PaintTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, GrowingInvalidatesAsTheClassSays) {
    const ResizeCase& c = GetParam();
    ProbeWnd wnd;
    CreatePainted(wnd, AfxRegisterWndClass(c.classStyle), CRect(0, 0, 100, 50));
    wnd.MoveWindow(0, 0, c.width, c.height, TRUE);
    // Drops what the move itself logged. The repaint is still pending and comes with UpdateWindow.
    wnd.TakeLog();
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), ElementsAre("erase", c.paint));
}

// Without a style just the new strip is invalid: going from 100 to 130 wide gives 100,0,130,50.
// CS_HREDRAW answers to width alone, so a taller window of that class still paints just
// 0,50,100,70.
INSTANTIATE_TEST_SUITE_P(
    ClassStyles, ResizeTest,
    testing::Values(ResizeCase{"WiderOnlyUncovers", 0, 130, 50, "paint 100,0,130,50"},
                    ResizeCase{"TallerOnlyUncovers", 0, 100, 70, "paint 0,50,100,70"},
                    ResizeCase{"WiderRedrawsAll", CS_HREDRAW, 130, 50, "paint 0,0,130,50"},
                    ResizeCase{"TallerWithHRedrawUncovers", CS_HREDRAW, 100, 70,
                               "paint 0,50,100,70"},
                    ResizeCase{"TallerRedrawsAll", CS_VREDRAW, 100, 70, "paint 0,0,100,70"}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

TEST_F(PaintTest, MoveWindowWithoutRepaintInvalidatesNothing) {
    ProbeWnd wnd;
    CreatePainted(wnd, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), CRect(0, 0, 100, 50));
    // FALSE outweighs both redraw styles, and even the newly uncovered strip is not invalidated.
    wnd.MoveWindow(0, 0, 130, 70, FALSE);
    wnd.TakeLog();
    wnd.UpdateWindow();
    EXPECT_THAT(wnd.TakeLog(), IsEmpty());
}
