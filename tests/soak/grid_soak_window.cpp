/*
 * Scrolls the map window and resizes the main window, then compares the scroll positions with
 * values computed from the state beforehand. ScrollMessage reaches the window by calling its
 * handlers, by triggering scroll bar actions or by dragging the thumb, and one position check
 * serves all three. Resize lets pending events settle before it measures the client area again.
 */
#include <algorithm>
#include <utility>

#include <QScrollBar>

#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_widget.h"
#include "tests/soak/grid_soak.h"

void GridSoak::ScrollMessage() {
    const SIZE client = ClientSize();
    std::vector<int> bars;
    if (Grid().m_nBitmapWidth > client.cx) {
        bars.push_back(SB_HORZ);
    }
    if (Grid().m_nBitmapHeight > client.cy) {
        bars.push_back(SB_VERT);
    }
    // A bar that the bitmap does not need is disabled and sends nothing.
    if (bars.empty()) {
        return;
    }
    const int nBar = bars[Uniform(0, int(bars.size()) - 1)];
    const bool horizontal = nBar == SB_HORZ;
    int& position = horizontal ? Grid().m_nScrollX : Grid().m_nScrollY;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    Grid().GetScrollInfo(nBar, &si, SIF_ALL);
    const int page = int(si.nPage);
    const int line = horizontal ? Grid().m_nCellWidth : Grid().m_nCellHeight;
    // The largest position leaves the last page in view: a range up to 499 with a page of 100
    // gives 499 - 99 = 400. With a page of 0 the max keeps the result at nMax.
    const int largest = si.nMax - std::max(page - 1, 0);
    auto moved = [&](UINT code) {
        switch (code) {
            case SB_LINELEFT:
                return si.nPos - line;
            case SB_LINERIGHT:
                return si.nPos + line;
            case SB_PAGELEFT:
                return si.nPos - page;
            case SB_PAGERIGHT:
                return si.nPos + page;
            case SB_LEFT:
                // The codes for the two ends move by four pages rather than jumping to the end, so
                // on a long map the position may stop short of it.
                return si.nPos - 4 * page;
            case SB_RIGHT:
                return si.nPos + 4 * page;
            default:
                return si.nPos;
        }
    };

    WindowScrollBar* bar = Grid().m_hWnd->scrollBar(nBar);
    int expected = si.nPos;
    const int way = Uniform(0, 9);
    if (way < 6) {
        // Values above the last scroll code, SB_ENDSCROLL, which is 8. They fall to the default in
        // moved, so the position must stay put.
        static constexpr UINT ABOVE8[] = {9, 12, 0xFFFF};
        UINT code = UINT(Uniform(0, 9));
        if (code == 9) {
            code = ABOVE8[Uniform(0, 2)];
        }
        const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
        const UINT nPos = thumb ? UINT(si.nPos) & 0xFFFF : 0;
        horizontal ? Grid().OnHScroll(code, nPos, nullptr) : Grid().OnVScroll(code, nPos, nullptr);
        expected = std::clamp(moved(code), 0, largest);
        if (code != SB_ENDSCROLL) {
            m_bScreenExact = true;
        }
    } else if (way < 8) {
        static constexpr std::pair<QAbstractSlider::SliderAction, UINT> ACTIONS[] = {
            {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
            {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
            {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
            {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
            {QAbstractSlider::SliderToMinimum, SB_TOP},
            {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
        };
        const auto& [action, code] = ACTIONS[Uniform(0, 5)];
        bar->triggerAction(action);
        expected = std::clamp(moved(code), 0, largest);
        m_bScreenExact = true;
    } else {
        bar->setSliderDown(true);
        for (int k = Uniform(1, 3); k > 0; --k) {
            // Each move replaces the one before, so only the last position drawn is expected once
            // the thumb is released.
            expected = Uniform(0, largest);
            bar->setSliderPosition(expected);
        }
        bar->setSliderDown(false);
        m_bScreenExact = true;
    }
    EXPECT_EQ(position, expected) << (horizontal ? "horizontal" : "vertical") << " scroll from "
                                  << si.nPos;
}

// The main window sized as the user drags its border; the view keeps the map window on its
// whole client area.
void GridSoak::Resize() {
    const int width = Chance(20) ? Uniform(0, 60) : Uniform(0, 900);
    const int height = Chance(20) ? Uniform(0, 60) : Uniform(0, 700);
    const SIZE oldClient = ClientSize();
    const int oldX = Grid().m_nScrollX;
    const int oldY = Grid().m_nScrollY;
    RECT frame;
    Frame()->GetWindowRect(&frame);
    Frame()->MoveWindow(frame.left, frame.top, width, height);
    Settle();
    const SIZE client = ClientSize();
    // A position beyond the new largest one goes back to 0; one that still fits stays.
    EXPECT_EQ(Grid().m_nScrollX, Grid().m_nBitmapWidth - oldX < client.cx ? 0 : oldX);
    EXPECT_EQ(Grid().m_nScrollY, Grid().m_nBitmapHeight - oldY < client.cy ? 0 : oldY);
    // If the client area kept its size, no repaint is assumed and the flag stays as it was.
    if (client.cx != oldClient.cx || client.cy != oldClient.cy) {
        m_bScreenExact = true;
    }
}
