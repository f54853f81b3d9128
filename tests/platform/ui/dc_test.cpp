/*
 * Draws through device contexts on a child window and checks which pixels change. The fixture
 * paints a 120 by 80 child red, so whatever is no longer red afterwards is what the test drew.
 * Results are read in two places: SurfaceColor sees drawing as soon as it is made, while
 * ScreenPixel sees it once it has been shown, which happens on release of the context, before a
 * sleep, or when another window is drawn on. The child's class has CS_OWNDC, so state such as the
 * window origin outlives a CClientDC, and tests that move the origin set it back to zero before
 * they measure.
 */
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include "platform/core/dib.h"
#include "platform/core/sleep.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

namespace {

const QColor RED(255, 0, 0);
const QColor GREEN(0, 255, 0);

class DcTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // CS_OWNDC is what lets the origin survive from one CClientDC to the next; the tests of
        // that rule, and the resets elsewhere, depend on it.
        CreateChild(m_wnd, AfxRegisterWndClass(CS_OWNDC), WS_CHILD | WS_VISIBLE,
                    CRect(0, 0, 120, 80));
        // Handles the events of showing the child before the red goes down, so that they are not
        // left to come in the middle of a test.
        QApplication::processEvents();
        Fill(CRect(0, 0, 120, 80), RGB(255, 0, 0));
        m_wnd.TakeLog();
    }

    // The context is released on return, so the fill is on the screen by then. It is drawn through
    // the window's kept context, so the origin must be (0, 0) for the rectangle to mean window
    // pixels.
    void Fill(const RECT& rect, COLORREF color) {
        CClientDC dc(&m_wnd);
        CBrush brush(color);
        dc.FillRect(&rect, &brush);
    }

    // The rectangle of surface pixels that are not red; empty when all are.
    CRect ChangedBounds() {
        // Starts inside out so that the first changed pixel sets all four edges: a single pixel at
        // (8, 8) gives (8, 8, 9, 9), with right and bottom one past the pixel as in any RECT.
        CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (SurfaceColor(m_wnd, x, y) != RED) {
                    bounds = CRect(std::min<int>(bounds.left, x), std::min<int>(bounds.top, y),
                                   std::max<int>(bounds.right, x + 1),
                                   std::max<int>(bounds.bottom, y + 1));
                }
            }
        }
        // A left edge still at INT_MAX means no pixel differed; the inside-out start value is
        // swapped for CRect(), which is what tests compare with for "nothing drawn".
        return bounds.left == INT_MAX ? CRect() : bounds;
    }

    ProbeWnd m_wnd;
};

}  // namespace

// The origin set through one client context is seen by the next one and by the paint context, and
// a change made while painting is seen by the client context after it.
TEST_F(DcTest, OwnDeviceContextKeepsItsWindowOrigin) {
    HDC first = nullptr;
    {
        CClientDC dc(&m_wnd);
        // Kept only to be compared with the next context's handle; nothing is drawn with it after
        // the release.
        first = dc.GetSafeHdc();
        EXPECT_EQ(dc.GetWindowOrg().x, 0);
        const CPoint previous = dc.SetWindowOrg(16, 8);
        EXPECT_EQ(previous.x, 0);
        EXPECT_EQ(previous.y, 0);
    }
    {
        CClientDC dc(&m_wnd);
        EXPECT_EQ(dc.GetSafeHdc(), first);
        EXPECT_EQ(dc.GetWindowOrg().x, 16);
        EXPECT_EQ(dc.GetWindowOrg().y, 8);
    }
    CPoint seenInPaint;
    m_wnd.m_paint = [&seenInPaint](CPaintDC& dc) {
        seenInPaint = dc.GetWindowOrg();
        // Set from inside the paint so that the last check can tell that the paint context shares
        // its state with later client contexts.
        dc.SetWindowOrg(0, 0);
    };
    m_wnd.Invalidate(FALSE);
    // Paints before it returns, so seenInPaint is filled when the checks below read it.
    m_wnd.UpdateWindow();
    EXPECT_EQ(seenInPaint.x, 16);
    EXPECT_EQ(seenInPaint.y, 8);
    CClientDC after(&m_wnd);
    EXPECT_EQ(after.GetWindowOrg().x, 0);
}

TEST_F(DcTest, ContextOfAWindowWithoutOwnDcStartsAtTheOrigin) {
    ProbeWnd plain;
    // A null class name gives a window without CS_OWNDC. It lies at y 100 to 150, clear of the
    // fixture's child, which ends at 80.
    CreateChild(plain, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 100, 50, 150));
    {
        CClientDC dc(&plain);
        dc.SetWindowOrg(16, 8);
    }
    CClientDC dc(&plain);
    // The (16, 8) set through the first context is gone: without an own context, each CClientDC
    // begins with fresh state.
    EXPECT_EQ(dc.GetWindowOrg().x, 0);
    EXPECT_EQ(dc.GetWindowOrg().y, 0);
}

// One fill: rect is in logical coordinates, changed in window pixels. A pixel is the logical point
// less the origin, cut to the 120 by 80 window, so with origin (16, 8) the point (24, 16) lands on
// (8, 8).
struct FillCase {
    const char* name;
    POINT origin;
    RECT rect;
    CRect changed;
};

// Found by GoogleTest through the argument's type, so a failing case is printed by its name and
// not as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillRectTest : public DcTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillRectTest, FillsExactlyTheRectangleLessTheOrigin) {
    const FillCase& c = GetParam();
    {
        CClientDC dc(&m_wnd);
        dc.SetWindowOrg(c.origin);
        CBrush green(RGB(0, 255, 0));
        dc.FillRect(&c.rect, &green);
        // The window keeps its origin after release, so it is put back before the context goes.
        dc.SetWindowOrg(0, 0);
    }
    EXPECT_EQ(ChangedBounds(), c.changed);
    // An empty rectangle has no corner pixels to read, so the colour checks are left out for it.
    if (!IsRectEmpty(&c.changed)) {
        // ChangedBounds knows only "not red"; two opposite corners are read to see that the change
        // is green. Right and bottom are exclusive, hence the minus one.
        EXPECT_EQ(SurfaceColor(m_wnd, c.changed.left, c.changed.top), GREEN);
        EXPECT_EQ(SurfaceColor(m_wnd, c.changed.right - 1, c.changed.bottom - 1), GREEN);
    }
}

// The cut cases show both ends: (-5, -3, 4, 2) keeps x 0 to 3 and y 0 to 1, and 300 is cut to 120
// and 80. The inverted rectangle (20, 20, 10, 10) is not turned round into a 10 by 10 square; it
// draws nothing, like the empty one.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FillRectTest,
    testing::Values(
        FillCase{"Plain", {0, 0}, {8, 8, 15, 15}, CRect(8, 8, 15, 15)},
        FillCase{"ShiftedByTheOrigin", {16, 8}, {24, 16, 31, 23}, CRect(8, 8, 15, 15)},
        FillCase{"CutAtTheTopLeft", {0, 0}, {-5, -3, 4, 2}, CRect(0, 0, 4, 2)},
        FillCase{"CutAtTheBottomRight", {0, 0}, {115, 75, 300, 300}, CRect(115, 75, 120, 80)},
        FillCase{"Empty", {0, 0}, {10, 10, 10, 20}, CRect()},
        FillCase{"Inverted", {0, 0}, {20, 20, 10, 10}, CRect()},
        FillCase{"Outside", {0, 0}, {130, 0, 140, 10}, CRect()}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// A brush whose object was deleted and a null brush pointer are both accepted and leave the
// surface red. The check can run while the context is held because the surface shows drawing at
// once.
TEST_F(DcTest, FillRectWithABrushThatDoesNotExistDrawsNothing) {
    CClientDC dc(&m_wnd);
    CBrush deleted(RGB(0, 255, 0));
    deleted.DeleteObject();
    CRect all(0, 0, 120, 80);
    dc.FillRect(&all, &deleted);
    dc.FillRect(&all, nullptr);
    EXPECT_EQ(ChangedBounds(), CRect());
}

// A run draws between waves with the message loop stopped. What a client context draws is
// collected and shown in one repaint when the context is released.
TEST_F(DcTest, ClientDcDrawingReachesTheScreenWhenTheContextIsReleased) {
    // The red must already be on the screen, or the later red check could not tell pending drawing
    // from a screen that was never painted.
    ASSERT_EQ(ScreenPixel(m_wnd, 40, 30), RED);
    {
        CClientDC dc(&m_wnd);
        CBrush green(RGB(0, 255, 0));
        dc.FillRect(CRect(40, 30, 48, 38), &green);
        dc.TextOut(0, 0, "x", 1);
        // Still red although the fill has been made: it is waiting on the surface for the release.
        EXPECT_EQ(ScreenPixel(m_wnd, 40, 30), RED);
    }
    EXPECT_EQ(ScreenPixel(m_wnd, 40, 30), GREEN);
    EXPECT_EQ(ScreenPixel(m_wnd, 47, 37), GREEN);
    // The fill runs from x 40 to 47, so 47 is green above and 48 keeps the red.
    EXPECT_EQ(ScreenPixel(m_wnd, 48, 37), RED);
    // The corner of the text's opaque white box: the text came to the screen along with the fill.
    EXPECT_EQ(ScreenPixel(m_wnd, 0, 0), QColor(255, 255, 255));
}

namespace {

// The sleep hook is a plain function pointer and can capture nothing, so what SampleAtSleep needs
// lives in these variables, which the test sets before it sleeps.
SLEEPHOOK s_replacedHook = nullptr;
const CWnd* s_sampled = nullptr;
std::vector<QColor> s_seenAtSleep;

// Runs the hook it replaced first and samples afterwards, so the sample includes whatever that
// hook has brought to the screen. Sampling first would read the screen too early.
void SampleAtSleep() {
    if (s_replacedHook != nullptr) {
        s_replacedHook();
    }
    s_seenAtSleep.push_back(ScreenPixel(*s_sampled, 40, 30));
}

}  // namespace

// Between waves the context is still held while the thread sleeps: the screen must show the
// wave before the pause.
TEST_F(DcTest, PendingDrawingIsOnTheScreenBeforeTheThreadSleeps) {
    s_sampled = &m_wnd;
    s_seenAtSleep.clear();
    // The former hook is kept for two uses: SampleAtSleep passes the call on to it, and the test
    // puts it back at the end.
    s_replacedHook = SetSleepHook(&SampleAtSleep);
    {
        CClientDC dc(&m_wnd);
        CBrush green(RGB(0, 255, 0));
        dc.FillRect(CRect(40, 30, 48, 38), &green);
        Sleep(1);
        CBrush blue(RGB(0, 0, 255));
        dc.FillRect(CRect(40, 30, 48, 38), &blue);
        // A sleep of zero must show the pending drawing too: this call gives the second sample,
        // the blue one, while the context is still held.
        Sleep(0);
    }
    // Put back before the test ends, since s_sampled points to a window that does not outlive the
    // test.
    SetSleepHook(s_replacedHook);
    // Exactly two samples, in order: green at the first sleep and blue at the second. A hook
    // called twice for one sleep would fail here as well.
    EXPECT_EQ(s_seenAtSleep, (std::vector<QColor>{GREEN, QColor(0, 0, 255)}));
}

TEST_F(DcTest, DrawingOnAnotherWindowFirstShowsWhatThisOneDrew) {
    ProbeWnd other;
    CreateChild(other, AfxRegisterWndClass(CS_OWNDC), WS_CHILD | WS_VISIBLE,
                CRect(200, 0, 260, 60));
    QApplication::processEvents();
    CClientDC dc(&m_wnd);
    // Both contexts are held to the end of the test, so the green cannot have reached the screen
    // by a release.
    CClientDC otherDc(&other);
    CBrush green(RGB(0, 255, 0));
    dc.FillRect(CRect(40, 30, 48, 38), &green);
    EXPECT_EQ(ScreenPixel(m_wnd, 40, 30), RED);
    // The fill on the other window is what brings the first window's pending green to the screen.
    otherDc.FillRect(CRect(0, 0, 10, 10), &green);
    EXPECT_EQ(ScreenPixel(m_wnd, 40, 30), GREEN);
}

TEST_F(DcTest, DrawingOnAHiddenWindowIsShownWhenItAppears) {
    ProbeWnd hidden;
    // Made without WS_VISIBLE, so the fill goes to a surface that is not on the screen yet.
    CreateChild(hidden, AfxRegisterWndClass(0), WS_CHILD, CRect(0, 100, 50, 150));
    {
        CClientDC dc(&hidden);
        CBrush green(RGB(0, 255, 0));
        dc.FillRect(CRect(0, 0, 50, 50), &green);
    }
    // The surface takes the drawing while the window is hidden; showing the window must then bring
    // out this same content.
    EXPECT_EQ(SurfaceColor(hidden, 10, 10), GREEN);
    hidden.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    EXPECT_EQ(ScreenPixel(hidden, 10, 10), GREEN);
}

TEST_F(DcTest, TextIsBlackOnAnOpaqueWhiteBoxInTheDefaultFont) {
    const char* caption = "волна 1";
    {
        CClientDC dc(&m_wnd);
        // The count is in bytes, not characters: the five Cyrillic letters take two bytes each in
        // UTF-8, so this caption counts 12.
        EXPECT_TRUE(dc.TextOut(3, 4, caption, static_cast<int>(std::strlen(caption))));
    }
    // Metrics depend on the resolution of the device they are taken for; a one-pixel image stands
    // for the drawing surface instead of the screen.
    QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(QApplication::font(), &device);
    const int width = metrics.horizontalAdvance(QString::fromUtf8(caption));
    // The box is the text's advance wide and the font's full height high, with its top left corner
    // at the given point. Asserted, since the loop below reads just this box.
    ASSERT_EQ(ChangedBounds(), CRect(3, 4, 3 + width, 4 + metrics.height()));
    int black = 0;
    for (int y = 4; y < 4 + metrics.height(); ++y) {
        for (int x = 3; x < 3 + width; ++x) {
            const QColor c = SurfaceColor(m_wnd, x, y);
            // Pure black or pure white and nothing between: smoothed glyph edges would give greys
            // and stop the test here.
            ASSERT_TRUE(c == QColor(0, 0, 0) || c == QColor(255, 255, 255))
                << x << "," << y << " is " << c.name().toStdString();
            black += c == QColor(0, 0, 0) ? 1 : 0;
        }
    }
    // A plain white box would pass the checks above; some black pixels prove that glyphs were
    // drawn.
    EXPECT_GT(black, 10);
}

TEST_F(DcTest, TheTextExtentIsTheBoxThatTextOutFills) {
    const char* text = "шаг 12 из 40";
    const int nCount = static_cast<int>(std::strlen(text));
    CClientDC dc(&m_wnd);
    const CSize extent = dc.GetTextExtent(text, nCount);
    dc.TextOut(5, 6, text, nCount);
    EXPECT_EQ(ChangedBounds(), CRect(5, 6, 5 + extent.cx, 6 + extent.cy));
    // Four bytes are the first two letters, so part of the text must measure more than nothing and
    // less than the whole.
    EXPECT_GT(dc.GetTextExtent(text, 4).cx, 0);
    EXPECT_LT(dc.GetTextExtent(text, 4).cx, extent.cx);
    // A CDC with no device context attached measures zero instead of failing.
    CDC none;
    EXPECT_EQ(none.GetTextExtent(text, nCount).cx, 0);
}

// Draws one caption on clean red, then the same caption over another one, and compares the pixels.
// They match because the opaque box covers the old text; any trace of the 8 would make the two
// lists differ.
TEST_F(DcTest, EachCaptionReplacesTheLast) {
    std::vector<QColor> fresh;
    std::vector<QColor> over;
    const auto snapshot = [this](std::vector<QColor>& pixels) {
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 100; ++x) {
                pixels.push_back(SurfaceColor(m_wnd, x, y));
            }
        }
    };
    {
        CClientDC dc(&m_wnd);
        dc.TextOut(0, 0, "волна 1", static_cast<int>(std::strlen("волна 1")));
    }
    snapshot(fresh);
    // Back to red, so that the pixels outside the text box are the same in both snapshots.
    Fill(CRect(0, 0, 120, 80), RGB(255, 0, 0));
    {
        CClientDC dc(&m_wnd);
        dc.TextOut(0, 0, "волна 8", static_cast<int>(std::strlen("волна 8")));
        dc.TextOut(0, 0, "волна 1", static_cast<int>(std::strlen("волна 1")));
    }
    snapshot(over);
    EXPECT_EQ(fresh, over);
}

namespace {

// An 8-bit bitmap whose pixel (x, y) of the picture holds (x + 3 y) mod 256, or the value the
// function gives, with a colour table that gives every value its own colour.
class TestDib {
public:
    // Value is asked for picture coordinates, with y 0 at the top, whichever way the rows are
    // stored.
    TestDib(int width, int height, bool topDown,
            const std::function<BYTE(int, int)>& value = &TestDib::Value)
        : m_stride(static_cast<int>(DibStride(width, 8))) {
        // Header and colour table share one buffer, the table straight after the header, because
        // BITMAPINFO itself declares room for a single colour.
        m_info.resize(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        auto* info = Info();
        // A negative height marks the rows as stored from the top down; a positive one means the
        // bottom row comes first.
        info->bmiHeader = BITMAPINFOHEADER{
            40, width, topDown ? -height : height, 1, 8, BI_RGB, 0, 0, 0, 256, 256};
        for (int i = 0; i < 256; ++i) {
            // RGBQUAD is ordered blue, green, red. Value 100 gives blue 50, green 155 and red 100,
            // which is what Color(100) returns; the two formulas must be changed together.
            Table()[i] = RGBQUAD{static_cast<BYTE>(i / 2), static_cast<BYTE>(255 - i),
                                 static_cast<BYTE>(i), 0};
        }
        // Fills the padding at the row ends with a value of its own, so that padding drawn by
        // mistake would show as a colour.
        m_bits.assign(static_cast<size_t>(m_stride) * height, 0xEE);
        for (int y = 0; y < height; ++y) {
            const int row = topDown ? y : height - 1 - y;
            for (int x = 0; x < width; ++x) {
                m_bits[static_cast<size_t>(row) * m_stride + x] = value(x, y);
            }
        }
    }

    static BYTE Value(int x, int y) { return static_cast<BYTE>((x + 3 * y) % 256); }
    static QColor Color(BYTE v) { return QColor(v, 255 - v, v / 2); }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(m_info.data()); }
    RGBQUAD* Table() {
        return reinterpret_cast<RGBQUAD*>(m_info.data() + sizeof(BITMAPINFOHEADER));
    }
    // Counts rows as stored, so in a bottom-up bitmap row 0 is the bottom line of the picture.
    const BYTE* Bits(int row = 0) const {
        return m_bits.data() + static_cast<size_t>(row) * m_stride;
    }

    int m_stride;

private:
    std::vector<BYTE> m_info;
    std::vector<BYTE> m_bits;
};

}  // namespace

// The map's paint: the window origin at the scroll position, the whole bitmap in one call.
TEST_F(DcTest, DibLandsShiftedByTheWindowOrigin) {
    // A width of 51 is not a multiple of four, so each row carries one padding byte and a copy
    // that took the width for the stride would slant.
    TestDib dib(51, 40, true);
    EXPECT_EQ(dib.m_stride, 52);
    {
        CClientDC dc(&m_wnd);
        dc.SetWindowOrg(16, 8);
        // The return value is the number of scan lines copied, here all 40.
        EXPECT_EQ(SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, 51, 40, 0, 0, 0, 40, dib.Bits(),
                                    dib.Info(), DIB_RGB_COLORS),
                  40);
        dc.SetWindowOrg(0, 0);
    }
    // The bitmap begins 16 pixels left of the window and 8 above it, so 35 by 32 pixels remain
    // visible.
    EXPECT_EQ(ChangedBounds(), CRect(0, 0, 51 - 16, 40 - 8));
    // Three corners of the visible part and a point inside. Window pixel (0, 0) shows bitmap pixel
    // (16, 8), whose value is 16 + 3 * 8 = 40.
    for (const QPoint p : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 31), QPoint(20, 17)}) {
        EXPECT_EQ(SurfaceColor(m_wnd, p.x(), p.y()),
                  TestDib::Color(TestDib::Value(p.x() + 16, p.y() + 8)))
            << p.x() << "," << p.y();
    }
}

TEST_F(DcTest, DibIsCutToTheRegionBeingPainted) {
    TestDib dib(100, 60, true);
    m_wnd.m_paint = [&dib](CPaintDC& dc) {
        SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, 100, 60, 0, 0, 0, 60, dib.Bits(), dib.Info(),
                          DIB_RGB_COLORS);
    };
    // The paint handler draws all 100 by 60 pixels, but just this invalid part of 15 by 6 may
    // change.
    CRect part(30, 20, 45, 26);
    m_wnd.InvalidateRect(&part, FALSE);
    m_wnd.UpdateWindow();
    EXPECT_EQ(ChangedBounds(), part);
    EXPECT_EQ(SurfaceColor(m_wnd, 30, 20), TestDib::Color(TestDib::Value(30, 20)));
    EXPECT_EQ(ScreenPixel(m_wnd, 44, 25), TestDib::Color(TestDib::Value(44, 25)));
}

// Every other form of the copy draws nothing and says so: another format, a bottom-up bitmap,
// a part of a bitmap (a source rectangle, a range of scan lines), a short colour table.
struct RefusedDib {
    const char* name;
    bool topDown;
    // Alters the header after the pixels are made, so header and data disagree; left empty when
    // the case needs no change.
    std::function<void(BITMAPINFOHEADER&)> change;
    DWORD width, height;
    int xSrc, ySrc;
    UINT startScan, scanLines;
};

class DibRefusedTest : public DcTest, public testing::WithParamInterface<RefusedDib> {};

TEST_P(DibRefusedTest, DrawsNothing) {
    const RefusedDib& c = GetParam();
    TestDib dib(20, 10, c.topDown);
    // Calling an empty std::function throws, so the cases without a change skip it.
    if (c.change) {
        c.change(dib.Info()->bmiHeader);
    }
    CClientDC dc(&m_wnd);
    EXPECT_EQ(SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, c.width, c.height, c.xSrc, c.ySrc,
                                c.startScan, c.scanLines, dib.Bits(), dib.Info(), DIB_RGB_COLORS),
              0);
    EXPECT_EQ(ChangedBounds(), CRect());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DibRefusedTest,
    testing::Values(RefusedDib{"AnotherFormat", true,
                               [](BITMAPINFOHEADER& h) { h.biBitCount = 24; }, 20, 10, 0, 0, 0, 10},
                    RefusedDib{"BottomUp", false, nullptr, 20, 10, 0, 0, 0, 10},
                    RefusedDib{"SourceOffset", true, nullptr, 20, 10, 2, 3, 0, 10},
                    RefusedDib{"PartOfTheWidth", true, nullptr, 19, 10, 0, 0, 0, 10},
                    RefusedDib{"SomeScanLines", true, nullptr, 20, 10, 0, 0, 5, 5},
                    RefusedDib{"ShortColourTable", true,
                               [](BITMAPINFOHEADER& h) { h.biClrUsed = 10; }, 20, 10, 0, 0, 0, 10}),
    [](const testing::TestParamInfo<RefusedDib>& info) { return std::string(info.param.name); });

namespace {

// Blocks of five pixels a value, every fourth line a gap line, as a map's bitmap is laid out,
// with one pixel of one line changed so that it differs from the lines beside it in that
// pixel only.
BYTE BlockValue(int x, int y) {
    if (x == 17 && y == 10) {
        return 99;
    }
    return y % 4 == 3 ? 200 : static_cast<BYTE>((x / 5) * 7 + y / 8);
}

}  // namespace

// Equal lines and equal runs of pixels are drawn like any others, in every part of a region of
// several rectangles.
TEST_F(DcTest, RepeatedDibLinesShowTheirOwnPixels) {
    TestDib dib(40, 24, true, &BlockValue);
    m_wnd.m_paint = [&dib](CPaintDC& dc) {
        SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, 40, 24, 0, 0, 0, 24, dib.Bits(), dib.Info(),
                          DIB_RGB_COLORS);
    };
    // The two rectangles overlap and together form no rectangle: (2, 22) is inside their bounding
    // box but in neither of them, and must stay red.
    const CRect first(2, 1, 30, 20);
    const CRect second(10, 14, 38, 23);
    m_wnd.InvalidateRect(&first, FALSE);
    m_wnd.InvalidateRect(&second, FALSE);
    m_wnd.UpdateWindow();

    auto inside = [](const CRect& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    // Mismatches are counted so that a failure gives one number instead of up to 9600 messages.
    int wrong = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool painted = inside(first, x, y) || inside(second, x, y);
            const QColor expected = painted ? TestDib::Color(BlockValue(x, y)) : RED;
            wrong += SurfaceColor(m_wnd, x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(SurfaceColor(m_wnd, 17, 10), TestDib::Color(99));
    EXPECT_EQ(SurfaceColor(m_wnd, 17, 9), TestDib::Color(BlockValue(17, 9)));
}

// A font made and selected, a text colour, a transparent background and the baseline-centred
// alignment: the text in that colour only, centred on the point with its baseline on it, on
// the window's own pixels; the states before come back as each call returns them.
TEST_F(DcTest, TextTakesTheSelectedFontColourBackgroundAndAlignment) {
    const char* text = "Стена 12";
    const int nCount = static_cast<int>(std::strlen(text));
    CClientDC dc(&m_wnd);
    CFont font;
    // The size is in tenths of a point, so 150 is 15 points.
    ASSERT_TRUE(font.CreatePointFont(150, "DejaVu Sans"));
    // The object already holds a font, so making another in it is refused.
    EXPECT_FALSE(font.CreatePointFont(150, "DejaVu Sans"));
    const CSize before = dc.GetTextExtent(text, nCount);
    // The font selected until now is returned; it is kept to be selected back at the end.
    CFont* pDefault = dc.SelectObject(&font);
    ASSERT_NE(pDefault, nullptr);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    // 15 points at 96 pixels an inch: characters of 20 pixels.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 20);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    const CSize extent = dc.GetTextExtent(text, nCount);
    EXPECT_GT(extent.cx, before.cx);
    EXPECT_EQ(extent.cy, metrics.tmHeight);

    EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetTextAlign(TA_BASELINE | TA_CENTER), TA_TOP | TA_LEFT);
    EXPECT_TRUE(dc.TextOut(60, 50, text, nCount));
    const CRect ink = ChangedBounds();
    ASSERT_LT(ink.left, ink.right);
    // The box is centred on x 60; with an odd width the extra pixel may fall on the right, so 81
    // would allow 40 to the left and 41 to the right.
    EXPECT_GE(ink.left, 60 - extent.cx / 2);
    EXPECT_LE(ink.right, 60 + (extent.cx + 1) / 2);
    // Ink need not fill the advance box evenly, so the two sides may differ by up to three pixels.
    EXPECT_LE(std::abs((60 - ink.left) - (ink.right - 60)), 3);
    EXPECT_GE(ink.top, 50 - metrics.tmAscent);
    EXPECT_LE(ink.bottom, 50 + metrics.tmDescent);
    // Ink must rise well above y 50: text placed with its top on the point would have none there.
    EXPECT_LT(ink.top, 50 - metrics.tmAscent / 2);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QColor c = SurfaceColor(m_wnd, x, y);
            // Red or full blue, with no white and no blends: the background was left alone and the
            // glyphs are not smoothed.
            ASSERT_TRUE(c == RED || c == QColor(0, 0, 255)) << x << "," << y;
        }
    }

    // Opaque and at the top left again, in the default font once it is selected back: the
    // default text's box.
    Fill(CRect(0, 0, 120, 80), RGB(255, 0, 0));
    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
    EXPECT_EQ(dc.SetTextAlign(TA_TOP | TA_LEFT), TA_BASELINE | TA_CENTER);
    // Also needed for lifetime: font is declared after dc and so destroyed before it, and must not
    // be selected by then.
    EXPECT_EQ(dc.SelectObject(pDefault), &font);
    dc.TextOut(2, 3, text, nCount);
    EXPECT_EQ(ChangedBounds(), CRect(2, 3, 2 + before.cx, 3 + before.cy));

    // With no device context attached, each setter gives its own failure value, not a former
    // state.
    CDC none;
    EXPECT_EQ(none.SelectObject(&font), nullptr);
    EXPECT_EQ(none.SetTextColor(RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(none.SetBkMode(TRANSPARENT), 0);
    EXPECT_EQ(none.SetTextAlign(TA_BASELINE), GDI_ERROR);
    EXPECT_FALSE(none.GetTextMetrics(&metrics));
}
