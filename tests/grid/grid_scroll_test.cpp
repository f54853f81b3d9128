#include <string>
#include <tuple>

#include <QApplication>
#include <QWheelEvent>

#include "platform/core/archive.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_widget.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

// One direction of scrolling; the fixture picks the handler, the position and the sizes that
// go with its bar, so that every case runs horizontally and vertically.
struct Axis {
    const char* name;
    int nBar;
};

void PrintTo(const Axis& a, std::ostream* os) {
    *os << a.name;
}

class GridScrollBase : public GridWindowTest {
protected:
    bool Horizontal() const { return m_nBar == SB_HORZ; }

    // A map whose bitmap is `side` pixels along the axis and 64 across it, cells 8 x 8.
    void InitSide(int side) {
        Horizontal() ? m_grid.Init(side / 8, 8, 8, 8, 1, 1) : m_grid.Init(8, side / 8, 8, 8, 1, 1);
    }
    // The client area `along` pixels on the axis and 300 across it.
    void SetAlong(int along) {
        Horizontal() ? SetClientSize(along, 300) : SetClientSize(300, along);
    }
    void Send(UINT nSBCode) {
        Horizontal() ? m_grid.OnHScroll(nSBCode, 0, nullptr)
                     : m_grid.OnVScroll(nSBCode, 0, nullptr);
    }
    int Position() const { return Horizontal() ? m_grid.m_nScrollX : m_grid.m_nScrollY; }
    SCROLLINFO Bar() {
        SCROLLINFO si{};
        m_grid.GetScrollInfo(m_nBar, &si, SIF_ALL);
        return si;
    }
    // Puts the bar at the position by the bar's own clamp, as a thumb drag would end.
    void SetBarPosition(int pos) {
        SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
        m_grid.SetScrollInfo(m_nBar, &si);
    }
    void ScrollTo(int pos) {
        SetBarPosition(pos);
        Send(9);
        ASSERT_EQ(Position(), pos);
    }
    WindowScrollBar* QtBar() { return m_grid.m_hWnd->scrollBar(m_nBar); }

    // Whether the message loop repaints the window: the smear over it is gone.
    bool Repainted() {
        QApplication::processEvents();
        return !(Pixel(2, 2) == SMEAR_COLOUR);
    }

    int m_nBar = SB_HORZ;
};

class GridScrollTest : public GridScrollBase, public testing::WithParamInterface<Axis> {
protected:
    void SetUp() override {
        GridScrollBase::SetUp();
        m_nBar = GetParam().nBar;
    }
};

struct ResizeCase {
    const char* name;
    int along;
    int position;
};

struct MoveCase {
    const char* name;
    UINT nSBCode;
    int from;
    int to;
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename Case>
class GridScrollCases : public GridScrollBase,
                        public testing::WithParamInterface<std::tuple<Axis, Case>> {
protected:
    void SetUp() override {
        GridScrollBase::SetUp();
        m_nBar = std::get<0>(this->GetParam()).nBar;
    }
    const Case& TheCase() const { return std::get<1>(this->GetParam()); }
};

template <typename Case>
std::string CaseName(const testing::TestParamInfo<std::tuple<Axis, Case>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

const Axis AXES[] = {{"Horizontal", SB_HORZ}, {"Vertical", SB_VERT}};

}  // namespace

TEST_P(GridScrollTest, BarsTakeTheBitmapRangeAndTheClientPage) {
    InitSide(256);
    SetAlong(150);
    const SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 255);
    EXPECT_EQ(si.nPage, 150u);
    EXPECT_EQ(si.nPos, 0);
    EXPECT_TRUE(QtBar()->isEnabled());
}

TEST_P(GridScrollTest, BitmapThatFitsLeavesTheBarShownDisabledAtZero) {
    InitSide(256);
    SetAlong(150);
    ScrollTo(100);
    SetAlong(256);
    const SCROLLINFO si = Bar();
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 0);
    EXPECT_EQ(si.nPos, 0);
    EXPECT_EQ(Position(), 0);
    EXPECT_TRUE(QtBar()->isVisible());
    EXPECT_FALSE(QtBar()->isEnabled());
}

using GridScrollResize = GridScrollCases<ResizeCase>;

// A bitmap 256 long at position 100: a position at which the rest of the bitmap fills the
// client area stays; beyond that it goes back to 0, not to the new largest position.
TEST_P(GridScrollResize, GrowingTheClientKeepsAFittingPositionAndResetsAnotherToZero) {
    InitSide(256);
    SetAlong(150);
    ScrollTo(100);
    SetAlong(TheCase().along);
    EXPECT_EQ(Position(), TheCase().position);
    EXPECT_EQ(Bar().nPos, TheCase().position);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridScrollResize,
                         testing::Combine(testing::ValuesIn(AXES),
                                          testing::Values(ResizeCase{"Client150", 150, 100},
                                                          ResizeCase{"Client155", 155, 100},
                                                          ResizeCase{"Client156", 156, 100},
                                                          ResizeCase{"Client157", 157, 0},
                                                          ResizeCase{"Client160", 160, 0})),
                         CaseName<ResizeCase>);

using GridScrollMove = GridScrollCases<MoveCase>;

// A bitmap 1024 pixels long in a client area 100 long: positions 0 to 924, a line is one cell
// of 8 pixels (12 across, to tell the pitches apart), a page 100. Every code repaints, also
// when the position does not change.
TEST_P(GridScrollMove, MovesThePositionWithinTheBarAndRepaints) {
    const MoveCase& c = TheCase();
    Horizontal() ? m_grid.Init(128, 8, 8, 12, 1, 1) : m_grid.Init(8, 128, 12, 8, 1, 1);
    SetAlong(100);
    ScrollTo(c.from);
    QApplication::processEvents();
    Smear();
    Send(c.nSBCode);
    EXPECT_EQ(Position(), c.to);
    EXPECT_EQ(Bar().nPos, c.to);
    EXPECT_TRUE(Repainted());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GridScrollMove,
    testing::Combine(testing::ValuesIn(AXES),
                     testing::Values(MoveCase{"LineDown", SB_LINEDOWN, 40, 48},
                                     MoveCase{"LineUp", SB_LINEUP, 40, 32},
                                     MoveCase{"LineUpAtTheStart", SB_LINEUP, 0, 0},
                                     MoveCase{"LineDownAtTheEnd", SB_LINEDOWN, 924, 924},
                                     MoveCase{"PageDown", SB_PAGEDOWN, 40, 140},
                                     MoveCase{"PageUp", SB_PAGEUP, 140, 40},
                                     MoveCase{"PageUpClamped", SB_PAGEUP, 60, 0},
                                     MoveCase{"PageDownClamped", SB_PAGEDOWN, 900, 924},
                                     MoveCase{"BottomIsFourPagesOn", SB_BOTTOM, 0, 400},
                                     MoveCase{"TopIsFourPagesBack", SB_TOP, 924, 524},
                                     MoveCase{"TopClamped", SB_TOP, 300, 0},
                                     MoveCase{"BottomClamped", SB_BOTTOM, 700, 924},
                                     MoveCase{"ThumbWithoutDrag", SB_THUMBPOSITION, 40, 40})),
    CaseName<MoveCase>);

TEST_P(GridScrollTest, EndScrollChangesNothingAndDoesNotRepaint) {
    InitSide(512);
    SetAlong(100);
    ScrollTo(40);
    QApplication::processEvents();
    Smear();
    Send(SB_ENDSCROLL);
    EXPECT_EQ(Position(), 40);
    EXPECT_FALSE(Repainted());
}

TEST_P(GridScrollTest, CodeAbove8TakesThePositionFromTheBarAndRepaints) {
    InitSide(512);
    SetAlong(100);
    SetBarPosition(72);
    ASSERT_EQ(Position(), 0);
    QApplication::processEvents();
    for (UINT code : {9u, 12u, 0xFFFFu}) {
        Smear();
        Send(code);
        EXPECT_EQ(Position(), 72) << code;
        EXPECT_EQ(Bar().nPos, 72) << code;
        EXPECT_TRUE(Repainted()) << code;
    }
}

// The user's own actions on the bar: an arrow moves one cell, and dragging the thumb follows
// its 32-bit track position, beyond what the message's 16 bits can carry.
TEST_P(GridScrollTest, ArrowAndThumbOfTheBarScrollTheMap) {
    Horizontal() ? m_grid.Init(4200, 4, 16, 8, 1, 1) : m_grid.Init(4, 4200, 8, 16, 1, 1);
    SetAlong(200);
    QtBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Position(), 16);

    QtBar()->setSliderDown(true);
    QtBar()->setSliderPosition(66000);
    EXPECT_EQ(Position(), 66000);
    QtBar()->setSliderPosition(67000);
    EXPECT_EQ(Position(), 67000);
    QtBar()->setSliderDown(false);
    EXPECT_EQ(Position(), 67000);
    EXPECT_EQ(Bar().nPos, 67000);
}

TEST_P(GridScrollTest, NewMapLoadAndNewPitchPutThePositionBackToZero) {
    InitSide(512);
    SetAlong(100);
    ScrollTo(200);
    InitSide(512);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Bar().nPos, 0);

    ScrollTo(200);
    const std::vector<BYTE> file = Store(m_grid);
    Load(m_grid, file);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Bar().nPos, 0);

    ScrollTo(200);
    ASSERT_TRUE(m_grid.SetCellGeometry(9, 9, 1, 1));
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Bar().nPos, 0);
    EXPECT_EQ(Bar().nMax, 575);
}

INSTANTIATE_TEST_SUITE_P(Axes, GridScrollTest, testing::ValuesIn(AXES),
                         [](const testing::TestParamInfo<Axis>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A turn of the wheel over the map window's client area.
void SendWheel(CGrid& grid, QPoint turn, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
    QWidget* client = grid.m_hWnd->client();
    const QPointF at(40, 40);
    QWheelEvent event(at, client->mapToGlobal(at), QPoint(), turn, buttons, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &event);
}

// The wheel: each notch is three line scrolls through the scroll handler of its bar, on a map
// of 128 x 128 cells of 8 x 12 pixels in a client area of 100 x 100 (horizontal positions 0 to
// 924 by lines of 8, vertical 0 to 1436 by lines of 12).
struct WheelCase {
    const char* name;
    std::vector<QPoint> turns;  // the angle deltas of the wheel events, as Qt gives them
    Qt::KeyboardModifiers modifiers;
    int nBar;  // the bar that is to move
    int from;
    int to;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class GridWheelTest : public GridScrollBase, public testing::WithParamInterface<WheelCase> {
protected:
    void SetUp() override {
        GridScrollBase::SetUp();
        m_grid.Init(128, 128, 8, 12, 1, 1);
        SetClientSize(100, 100);
    }

    void Wheel(QPoint turn, Qt::KeyboardModifiers modifiers) {
        SendWheel(m_grid, turn, Qt::NoButton, modifiers);
    }

    // Both positions, set through the bars.
    void Place(int x, int y) {
        for (const auto& [nBar, pos] : {std::pair{SB_HORZ, x}, std::pair{SB_VERT, y}}) {
            m_nBar = nBar;
            ScrollTo(pos);
        }
    }
};

TEST_P(GridWheelTest, ScrollsThreeLinesANotchThroughTheScrollHandler) {
    const WheelCase& c = GetParam();
    Place(c.nBar == SB_HORZ ? c.from : 40, c.nBar == SB_VERT ? c.from : 40);
    QApplication::processEvents();
    Smear();
    for (const QPoint turn : c.turns) {
        Wheel(turn, c.modifiers);
    }
    EXPECT_EQ(c.nBar == SB_HORZ ? m_grid.m_nScrollX : m_grid.m_nScrollY, c.to);
    EXPECT_EQ(c.nBar == SB_HORZ ? m_grid.m_nScrollY : m_grid.m_nScrollX, 40) << "the other bar";
    m_nBar = c.nBar;
    EXPECT_EQ(Bar().nPos, c.to);
    EXPECT_EQ(Repainted(), c.from != c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, GridWheelTest,
    testing::Values(
        WheelCase{"Down", {{0, -120}}, Qt::NoModifier, SB_VERT, 40, 76},
        WheelCase{"Up", {{0, 120}}, Qt::NoModifier, SB_VERT, 40, 4},
        WheelCase{"TwoNotchesDown", {{0, -240}}, Qt::NoModifier, SB_VERT, 40, 112},
        WheelCase{"UpAtTheStart", {{0, 120}}, Qt::NoModifier, SB_VERT, 24, 0},
        WheelCase{"DownAtTheEnd", {{0, -120}}, Qt::NoModifier, SB_VERT, 1420, 1436},
        WheelCase{"HalfNotchesAddUp", {{0, -60}, {0, -60}}, Qt::NoModifier, SB_VERT, 40, 76},
        WheelCase{"HalfNotchBack", {{0, -60}, {0, 60}}, Qt::NoModifier, SB_VERT, 40, 40},
        WheelCase{"ShiftDownScrollsRight", {{0, -120}}, Qt::ShiftModifier, SB_HORZ, 40, 64},
        WheelCase{"ShiftUpScrollsLeft", {{0, 120}}, Qt::ShiftModifier, SB_HORZ, 40, 16},
        WheelCase{"TiltRight", {{-120, 0}}, Qt::NoModifier, SB_HORZ, 40, 64},
        WheelCase{"TiltLeftAtTheStart", {{120, 0}}, Qt::NoModifier, SB_HORZ, 16, 0},
        WheelCase{"TiltRightAtTheEnd", {{-120, 0}}, Qt::NoModifier, SB_HORZ, 920, 924}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

// During a drag the cursor is held to the part of the map that was visible at the press, so
// the map does not move under it.
TEST_F(GridScrollBase, TheWheelScrollsNothingDuringADrag) {
    m_grid.Init(128, 128, 8, 8, 1, 1);
    SetClientSize(100, 100);
    Press(CellPoint(3, 3));
    ASSERT_TRUE(m_grid.m_bDragging);
    for (const auto& [turn, modifiers] :
         {std::pair{QPoint(0, -120), Qt::NoModifier}, std::pair{QPoint(0, -120), Qt::ShiftModifier},
          std::pair{QPoint(-120, 0), Qt::NoModifier}}) {
        SendWheel(m_grid, turn, Qt::LeftButton, modifiers);
    }
    EXPECT_EQ(m_grid.m_nScrollX, 0);
    EXPECT_EQ(m_grid.m_nScrollY, 0);
    Release(CellPoint(3, 3));
    EXPECT_EQ(m_grid.m_pCells[3 * 128 + 3], CELL_WALL);
}

}  // namespace
