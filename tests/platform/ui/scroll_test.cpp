/*
 * Checks the scroll bars of a window from both sides: what the window sets with SetScrollInfo and
 * reads back, and what the user's mouse sends it. A fixture makes a child window with both bars
 * and records each scroll message with the track position read during it. Tests set a range, send
 * mouse events to the QScrollBar at points the style reports for its parts, then compare the
 * recorded codes with the window's and the bar's positions. The window moves its position only
 * when a test turns m_bFollow on, so the same clicks also show that a bar doesn't move by itself.
 * The last tests grab the bar as an image and compare pixels of thumb and groove.
 */
#include <climits>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_widget.h"
#include "tests/platform/ui/window_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The thickness depends on the style in use, so the expected client sizes are worked out from it
// instead of being written as numbers.
int ScrollBarExtent() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Values whose flag is missing from fMask are not taken over, so callers pass 0 for them. The
// track position is left at 0.
SCROLLINFO Info(UINT fMask, int nMin, int nMax, UINT nPage, int nPos) {
    return SCROLLINFO{sizeof(SCROLLINFO), fMask, nMin, nMax, nPage, nPos, 0};
}

// Fills in by hand the option that the bar would build for itself, since QScrollBar keeps its own
// function for that protected. The style places the thumb from the range, page and slider
// position, so these must be the bar's current ones. The result is in the bar's own coordinates,
// and has to be asked for again after the range or position changes.
QRect SubControlRect(QScrollBar* bar, QStyle::SubControl control) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
}

QPoint SubControlCenter(QScrollBar* bar, QStyle::SubControl control) {
    return SubControlRect(bar, control).center();
}

// A scroll message as the window got it. nPos is the value passed with the message, nTrackPos the
// one GetScrollInfo gave while the message was being handled.
struct ScrollMessage {
    int nBar;
    UINT nSBCode;
    UINT nPos;
    int nTrackPos;
};

class ScrollTest : public WindowTest {
protected:
    // The events are processed and the window's log emptied before a test begins, so that a later
    // "size" entry comes from the test's own change to the bars.
    void SetUp() override {
        WindowTest::SetUp();
        CreateChild(m_wnd, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                    CRect(0, 0, 300, 200));
        QApplication::processEvents();
        m_wnd.TakeLog();
        m_wnd.m_scroll = [this](int nBar, UINT nSBCode, UINT nPos) {
            SCROLLINFO si{};
            // The track position has to be read here, inside the message: once the scrolling has
            // ended it is back at the window's position.
            m_wnd.GetScrollInfo(nBar, &si, SIF_ALL);
            m_messages.push_back({nBar, nSBCode, nPos, si.nTrackPos});
            // Like the map window: the thumb codes move to the track position, a line is 8.
            if (m_bFollow && (nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION)) {
                // The structure just read is written back with its mask covering all values, so
                // range and page stay as they were and only the position changes.
                si.nPos = si.nTrackPos;
                m_wnd.SetScrollInfo(nBar, &si);
            } else if (m_bFollow && nSBCode == SB_LINEDOWN) {
                si.nPos += 8;
                m_wnd.SetScrollInfo(nBar, &si);
            }
        };
    }

    QScrollBar* Bar(int nBar) { return m_wnd.m_hWnd->scrollBar(nBar); }

    // Takes a copy because SetScrollInfo wants a pointer, which lets callers pass Info(...)
    // directly. A failed ASSERT leaves this helper but not the test that called it.
    void Set(int nBar, SCROLLINFO si) { ASSERT_TRUE(m_wnd.SetScrollInfo(nBar, &si)); }

    // Uses EXPECT because ASSERT can't be used in a function that returns a value; after a failure
    // the caller goes on with what was filled in.
    SCROLLINFO Get(int nBar) {
        SCROLLINFO si{};
        EXPECT_TRUE(m_wnd.GetScrollInfo(nBar, &si, SIF_ALL));
        return si;
    }

    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const ScrollMessage& m : m_messages) {
            codes.push_back(m.nSBCode);
        }
        return codes;
    }

    void Click(int nBar, QPoint at) {
        SendMouse(Bar(nBar), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Bar(nBar), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    ProbeWnd m_wnd;
    std::vector<ScrollMessage> m_messages;
    // False leaves the scroll messages unanswered, so a test can see what the bar does when the
    // window doesn't move.
    bool m_bFollow = false;
};

}  // namespace

// The values a window sets, and the page and position it must read back.
struct ClampCase {
    const char* name;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    UINT expectedPage;
    int expectedPos;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollClampTest : public ScrollTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClampTest, KeepsPageAndPositionInRange) {
    const ClampCase& c = GetParam();
    Set(SB_HORZ, Info(SIF_ALL, c.nMin, c.nMax, c.nPage, c.nPos));
    const SCROLLINFO si = Get(SB_HORZ);
    EXPECT_EQ(si.cbSize, sizeof(SCROLLINFO));
    EXPECT_EQ(si.fMask, SIF_ALL);
    EXPECT_EQ(si.nMin, c.nMin);
    EXPECT_EQ(si.nMax, c.nMax);
    EXPECT_EQ(si.nPage, c.expectedPage);
    EXPECT_EQ(si.nPos, c.expectedPos);
    // With no drag going on, the track position is the same as the position.
    EXPECT_EQ(si.nTrackPos, c.expectedPos);
}

// The page is limited to the number of positions, nMax - nMin + 1, and the position to nMin up to
// nMax - (nPage - 1), where a page of 0 counts like 1. For 0 to 1023 with a page of 100 the last
// position is 1023 - 99 = 924, so 2000 becomes 924. For 0 to 99 a page of 500 becomes 100, which
// leaves only position 0. WholeIntRange has more positions than 32 bits can count, so the sums
// must be done in a wider type.
INSTANTIATE_TEST_SUITE_P(
    Values, ScrollClampTest,
    testing::Values(ClampCase{"InRange", 0, 255, 150, 100, 150, 100},
                    ClampCase{"LastPosition", 0, 1023, 100, 924, 100, 924},
                    ClampCase{"BeyondLastPosition", 0, 1023, 100, 2000, 100, 924},
                    ClampCase{"BelowMinimum", 10, 100, 10, -5, 10, 10},
                    ClampCase{"PageLargerThanRange", 0, 99, 500, 10, 100, 0},
                    ClampCase{"EmptyRangeHasPageOne", 0, 0, 150, 7, 1, 0},
                    ClampCase{"PageZeroReachesMaximum", 0, 100, 0, 500, 0, 100},
                    ClampCase{"PageOneReachesMaximum", 0, 100, 1, 500, 1, 100},
                    ClampCase{"NegativeRange", -50, 50, 20, -100, 20, -50},
                    ClampCase{"WholeIntRange", INT_MIN, INT_MAX, 10, INT_MAX, 10, INT_MAX - 9}),
    [](const testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

// With a page of 10 the last position is 99 - 9 = 90. Raising the page to 50 lowers it to 99 - 49
// = 50, and the position has to follow although the call doesn't mention it. The later 70 is cut
// to 50 by the page kept from before.
TEST_F(ScrollTest, PositionIsKeptInRangeWhenOnlyThePageChanges) {
    Set(SB_VERT, Info(SIF_ALL, 0, 99, 10, 90));
    Set(SB_VERT, Info(SIF_PAGE, 0, 0, 50, 0));
    EXPECT_EQ(Get(SB_VERT).nPos, 50);
    Set(SB_VERT, Info(SIF_POS, 0, 0, 0, 70));
    EXPECT_EQ(Get(SB_VERT).nPos, 50);
    EXPECT_EQ(Bar(SB_VERT)->value(), 50);
}

// Takes one bar through three states: disabled but still taking up its space, removed, and back
// again. The client width stays 300 - extent throughout because the vertical bar is never touched;
// only the height changes.
TEST_F(ScrollTest, UnneededBarIsDisabledWithDisableNoScrollAndRemovedWithout) {
    const int extent = ScrollBarExtent();
    Set(SB_HORZ, Info(SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 300, 0));
    EXPECT_TRUE(m_wnd.GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(Bar(SB_HORZ)->isVisible());
    EXPECT_FALSE(Bar(SB_HORZ)->isEnabled());
    CRect client;
    m_wnd.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 200 - extent);
    // Disabling the bar leaves the client area as it was, so no size message may come.
    EXPECT_THAT(m_wnd.TakeLog(), IsEmpty());

    Set(SB_HORZ, Info(SIF_ALL, 0, 0, 300, 0));
    EXPECT_FALSE(m_wnd.GetStyle() & WS_HSCROLL);
    EXPECT_FALSE(Bar(SB_HORZ)->isVisible());
    m_wnd.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 200);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("size " + std::to_string(300 - extent) + "x200"));

    Set(SB_HORZ, Info(SIF_ALL | SIF_DISABLENOSCROLL, 0, 999, 100, 0));
    EXPECT_TRUE(m_wnd.GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(Bar(SB_HORZ)->isVisible());
    EXPECT_TRUE(Bar(SB_HORZ)->isEnabled());
    m_wnd.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 200 - extent);
    EXPECT_THAT(m_wnd.TakeLog(), ElementsAre("size " + std::to_string(300 - extent) + "x" +
                                             std::to_string(200 - extent)));
}

// From 0 to 255 there are 256 positions. A page of 256 leaves nowhere to scroll to; a page of 255
// leaves the positions 0 and 1, which is enough to need the bar.
TEST_F(ScrollTest, APageCoveringTheWholeRangeMakesTheBarUnneeded) {
    Set(SB_VERT, Info(SIF_ALL | SIF_DISABLENOSCROLL, 0, 255, 256, 0));
    EXPECT_FALSE(Bar(SB_VERT)->isEnabled());
    Set(SB_VERT, Info(SIF_ALL | SIF_DISABLENOSCROLL, 0, 255, 255, 0));
    EXPECT_TRUE(Bar(SB_VERT)->isEnabled());
}

struct ClickCase {
    const char* name;
    int nBar;
    QStyle::SubControl control;
    UINT nSBCode;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollClickTest : public ScrollTest, public testing::WithParamInterface<ClickCase> {};

// The position 300 lies inside the range, so there is a page area on both sides of the thumb to
// click. Codes other than the thumb's carry an nPos of 0. As the window doesn't follow, its
// position, the bar's value and the slider must all still be 300.
TEST_P(ScrollClickTest, ClickSendsItsCodeThenEndScrollAndLeavesThePosition) {
    const ClickCase& c = GetParam();
    Set(c.nBar, Info(SIF_ALL, 0, 999, 100, 300));
    Click(c.nBar, SubControlCenter(Bar(c.nBar), c.control));
    EXPECT_THAT(Codes(), ElementsAre(c.nSBCode, SB_ENDSCROLL));
    for (const ScrollMessage& m : m_messages) {
        EXPECT_EQ(m.nBar, c.nBar);
        EXPECT_EQ(m.nPos, 0u);
    }
    EXPECT_EQ(Get(c.nBar).nPos, 300);
    EXPECT_EQ(Bar(c.nBar)->value(), 300);
    EXPECT_EQ(Bar(c.nBar)->sliderPosition(), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollClickTest,
    testing::Values(ClickCase{"RightArrow", SB_HORZ, QStyle::SC_ScrollBarAddLine, SB_LINERIGHT},
                    ClickCase{"LeftArrow", SB_HORZ, QStyle::SC_ScrollBarSubLine, SB_LINELEFT},
                    ClickCase{"PageRight", SB_HORZ, QStyle::SC_ScrollBarAddPage, SB_PAGERIGHT},
                    ClickCase{"PageLeft", SB_HORZ, QStyle::SC_ScrollBarSubPage, SB_PAGELEFT},
                    ClickCase{"DownArrow", SB_VERT, QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
                    ClickCase{"UpArrow", SB_VERT, QStyle::SC_ScrollBarSubLine, SB_LINEUP},
                    ClickCase{"PageDown", SB_VERT, QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
                    ClickCase{"PageUp", SB_VERT, QStyle::SC_ScrollBarSubPage, SB_PAGEUP}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// The arrow moves the window by a line, from 300 to 308. The callback tests for SB_LINEDOWN, yet
// it answers this horizontal click too, because SB_LINERIGHT has the same value.
TEST_F(ScrollTest, BarShowsThePositionTheWindowSets) {
    m_bFollow = true;
    Set(SB_HORZ, Info(SIF_ALL, 0, 999, 100, 300));
    Click(SB_HORZ, SubControlCenter(Bar(SB_HORZ), QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(Get(SB_HORZ).nPos, 308);
    EXPECT_EQ(Bar(SB_HORZ)->value(), 308);
}

// The range is far larger than 16 bits to show that nPos carries only the low word while nTrackPos
// has the whole value. With a page of 11 the last position is 1000000 - 10 = 999990, whose low 16
// bits are 16950. The drag ends 40 pixels beyond the bar, which must hold the thumb at that last
// position.
TEST_F(ScrollTest, ThumbDragTracksWithTheFullPositionThenSetsIt) {
    m_bFollow = true;
    Set(SB_HORZ, Info(SIF_ALL, 0, 1000000, 11, 0));
    QScrollBar* bar = Bar(SB_HORZ);
    const QPoint thumb = SubControlCenter(bar, QStyle::SC_ScrollBarSlider);
    const QPoint end(bar->width() + 40, thumb.y());
    SendMouse(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, QPoint(thumb.x() + 20, thumb.y()), Qt::NoButton,
              Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

    ASSERT_GE(m_messages.size(), 4u);
    const std::vector<UINT> codes = Codes();
    // Only the last four codes are compared, so the indexes below count back from the end: 4 is
    // the first move, 3 the second, 2 the release and 1 the end of scrolling.
    EXPECT_THAT(std::vector<UINT>(codes.end() - 4, codes.end()),
                ElementsAre(SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL));
    const int last = 1000000 - 10;
    const ScrollMessage& track = m_messages[m_messages.size() - 3];
    EXPECT_GT(m_messages[m_messages.size() - 4].nTrackPos, 0);
    EXPECT_EQ(track.nTrackPos, last);
    EXPECT_EQ(track.nPos, static_cast<UINT>(last) & 0xFFFF);
    EXPECT_EQ(m_messages[m_messages.size() - 2].nTrackPos, last);
    const SCROLLINFO si = Get(SB_HORZ);
    EXPECT_EQ(si.nPos, last);
    EXPECT_EQ(si.nTrackPos, last);
    EXPECT_EQ(bar->value(), last);
}

// During the drag the track position moves while the window's own position stays 0. Since the
// window never sets a new one, the release must put the thumb, the value and the track position
// back to 0.
TEST_F(ScrollTest, ThumbGoesBackWhenTheWindowDoesNotMoveIt) {
    Set(SB_VERT, Info(SIF_ALL, 0, 999, 100, 0));
    QScrollBar* bar = Bar(SB_VERT);
    const QPoint thumb = SubControlCenter(bar, QStyle::SC_ScrollBarSlider);
    SendMouse(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, QPoint(thumb.x(), thumb.y() + 30), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_GT(Get(SB_VERT).nTrackPos, 0);
    EXPECT_EQ(Get(SB_VERT).nPos, 0);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(thumb.x(), thumb.y() + 30), Qt::LeftButton,
              Qt::NoButton);
    EXPECT_THAT(Codes(), ElementsAre(SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL));
    EXPECT_EQ(m_messages[0].nBar, SB_VERT);
    EXPECT_EQ(Get(SB_VERT).nTrackPos, 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->sliderPosition(), 0);
}

// The horizontal bar is disabled by its empty range; the vertical one is enabled and gets one
// wheel step of -120. Both write to the same message list, so the single check at the end covers
// the two.
TEST_F(ScrollTest, DisabledBarAndWheelSendNothing) {
    Set(SB_HORZ, Info(SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 300, 0));
    Click(SB_HORZ, SubControlCenter(Bar(SB_HORZ), QStyle::SC_ScrollBarAddLine));

    Set(SB_VERT, Info(SIF_ALL, 0, 999, 100, 300));
    QScrollBar* bar = Bar(SB_VERT);
    const QPoint at = SubControlCenter(bar, QStyle::SC_ScrollBarAddPage);
    QWheelEvent wheel(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    EXPECT_THAT(Codes(), IsEmpty());
    EXPECT_EQ(bar->value(), 300);
}

struct ThumbCase {
    const char* name;
    int nBar;
    bool bAtEnd;
};

void PrintTo(const ThumbCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollThumbTest : public ScrollTest, public testing::WithParamInterface<ThumbCase> {};

// A thumb as long as most of the bar, as a map a little larger than its window has, is drawn
// darker than the groove and on the side of the position: at the start of the range it begins
// where the groove begins, at the end it ends where the groove ends.
TEST_P(ScrollThumbTest, TheThumbStandsOutOnTheSideOfThePosition) {
    const ThumbCase& c = GetParam();
    // A page of 590 out of 768 positions makes the thumb about three quarters of the groove,
    // leaving a short page area on one side.
    Set(c.nBar, Info(SIF_ALL, 0, 767, 590, c.bAtEnd ? 177 : 0));
    QScrollBar* bar = Bar(c.nBar);
    const QImage image = bar->grab().toImage();
    const QRect groove = SubControlRect(bar, QStyle::SC_ScrollBarGroove);
    const QRect thumb = SubControlRect(bar, QStyle::SC_ScrollBarSlider);
    // The free part of the groove lies before the thumb at the end of the range and after it at
    // the start.
    const QRect page =
        SubControlRect(bar, c.bAtEnd ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage);
    // An empty page area would have no pixel of its own to compare with, so the test stops here.
    ASSERT_GT(page.width() * page.height(), 0);
    const auto lightness = [&image](QPoint at) { return QColor(image.pixel(at)).lightness(); };
    EXPECT_LT(lightness(thumb.center()), lightness(page.center()) - 30);

    const bool bHorz = c.nBar == SB_HORZ;
    // The sample points lie 3 pixels inside the ends of the groove, along the bar's direction, to
    // keep off its outermost pixels.
    const QPoint inset = bHorz ? QPoint(3, 0) : QPoint(0, 3);
    const QPoint middle = groove.center();
    const QPoint first =
        bHorz ? QPoint(groove.left(), middle.y()) : QPoint(middle.x(), groove.top());
    const QPoint last =
        bHorz ? QPoint(groove.right(), middle.y()) : QPoint(middle.x(), groove.bottom());
    // For LeftEdge the thumb must cover groove.left() + 3 and the page area groove.right() - 3;
    // for RightEdge the two change places.
    const QPoint thumbSide = c.bAtEnd ? last - inset : first + inset;
    const QPoint pageSide = c.bAtEnd ? first + inset : last - inset;
    EXPECT_EQ(image.pixel(thumbSide), image.pixel(thumb.center()));
    EXPECT_EQ(image.pixel(pageSide), image.pixel(page.center()));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ScrollThumbTest,
    testing::Values(ThumbCase{"LeftEdge", SB_HORZ, false}, ThumbCase{"RightEdge", SB_HORZ, true},
                    ThumbCase{"Top", SB_VERT, false}, ThumbCase{"Bottom", SB_VERT, true}),
    [](const testing::TestParamInfo<ThumbCase>& info) { return info.param.name; });
