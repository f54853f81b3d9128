#include "platform/ui/internal/window_scroll_bar.h"

#include <algorithm>
#include <climits>

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "platform/ui/internal/window_widget.h"

WindowScrollBar::WindowScrollBar(int nBar, bool bShown, WindowWidget* owner)
    : QScrollBar(nBar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, owner),
      m_nBar(nBar),
      m_owner(owner),
      m_bShown(bShown) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this](int action) { onAction(action); });
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { onSliderPressed(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { onSliderReleased(); });
    showState();
}

bool WindowScrollBar::setInfo(const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        m_nMin = info.nMin;
        m_nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) {
        m_nPage = info.nPage;
    }
    if (info.fMask & SIF_POS) {
        m_nPos = info.nPos;
    }
    // The sum is done in 64 bits because the full int range would overflow. A range of 0 to 100
    // spans 101 positions; a maximum below the minimum gives 0, which forces the page to 0 and the
    // position to the minimum.
    const long long span = std::max(0LL, static_cast<long long>(m_nMax) - m_nMin + 1);
    m_nPage = static_cast<UINT>(std::min<long long>(m_nPage, span));
    m_nPos = std::clamp(m_nPos, m_nMin, maxPos());

    bool changed = false;
    // A change of position alone neither shows nor removes the bar.
    if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
        const bool needed = maxPos() > m_nMin;
        if (needed) {
            changed = !m_bShown;
            m_bShown = true;
            m_bEnabled = true;
        } else if (info.fMask & SIF_DISABLENOSCROLL) {
            // The bar is greyed but its visibility stays as it was, so the client area keeps its
            // size.
            m_bEnabled = false;
        } else {
            changed = m_bShown;
            m_bShown = false;
        }
    }
    showState();
    return changed;
}

void WindowScrollBar::getInfo(SCROLLINFO* info, UINT nMask) const {
    if (nMask & SIF_RANGE) {
        info->nMin = m_nMin;
        info->nMax = m_nMax;
    }
    if (nMask & SIF_PAGE) {
        info->nPage = m_nPage;
    }
    if (nMask & SIF_POS) {
        info->nPos = m_nPos;
    }
    if (nMask & SIF_TRACKPOS) {
        // Outside a drag the track position is simply the current position.
        info->nTrackPos = m_bTracking ? m_nTrackPos : m_nPos;
    }
}

int WindowScrollBar::maxPos() const {
    // The last page ends at the maximum: range 0 to 99 with page 10 gives 90. Page 0 counts like
    // page 1 and gives 99.
    const long long top = static_cast<long long>(m_nMax) - std::max<long long>(m_nPage - 1LL, 0);
    return static_cast<int>(std::max<long long>(m_nMin, top));
}

void WindowScrollBar::showState() {
    setRange(m_nMin, maxPos());
    setPageStep(static_cast<int>(std::min<UINT>(m_nPage, INT_MAX)));
    // Setting the value during a drag would pull the thumb from under the pointer.
    if (!isSliderDown()) {
        setValue(m_nPos);
    }
    setEnabled(m_bEnabled);
}

// Qt has already moved its slider by the action; the window's handler decides the position,
// which showState then puts back. While the thumb is dragged it stays under the pointer.
void WindowScrollBar::onAction(int action) {
    m_bActed = true;
    switch (action) {
        case SliderSingleStepSub:
            send(SB_LINEUP);
            break;
        case SliderSingleStepAdd:
            send(SB_LINEDOWN);
            break;
        case SliderPageStepSub:
            send(SB_PAGEUP);
            break;
        case SliderPageStepAdd:
            send(SB_PAGEDOWN);
            break;
        case SliderToMinimum:
            send(SB_TOP);
            break;
        case SliderToMaximum:
            send(SB_BOTTOM);
            break;
        case SliderMove:
            if (isSliderDown()) {
                m_bTracking = true;
                m_nTrackPos = sliderPosition();
                send(SB_THUMBTRACK);
                return;
            }
            break;
        default:
            break;
    }
    showState();
}

void WindowScrollBar::onSliderPressed() {
    m_bTracking = true;
    // A press and release without a move thus reports the position the bar already had.
    m_nTrackPos = m_nPos;
}

void WindowScrollBar::onSliderReleased() {
    if (m_bTracking) {
        // Tracking ends only after the call, so a handler can still ask getInfo for the full track
        // position.
        send(SB_THUMBPOSITION);
        m_bTracking = false;
    }
    showState();
}

void WindowScrollBar::mousePressEvent(QMouseEvent* event) {
    m_bActed = false;
    QScrollBar::mousePressEvent(event);
    // Only a press that triggered an action or took hold of the thumb needs an end-of-scroll
    // message. The old value is kept in case a second button goes down meanwhile.
    m_bPressed = m_bPressed || m_bActed || isSliderDown();
}

void WindowScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    // Qt's handling comes first, so the final thumb position is sent before the end of the scroll.
    QScrollBar::mouseReleaseEvent(event);
    if (m_bPressed && event->buttons() == Qt::NoButton) {
        m_bPressed = false;
        send(SB_ENDSCROLL);
        showState();
    }
}

// The window's bars do not scroll by the wheel: that is the window's own business.
void WindowScrollBar::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

// No menu of Qt's own: its entries would move the bar behind the window's back.
void WindowScrollBar::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

// Fusion, Qt's style where the desktop names none, draws the thumb lighter than its groove: a
// thumb as long as most of the bar then reads as the groove and the groove beside it as the
// thumb, on the wrong side. The style draws the arrows and the groove, and the thumb is painted
// over in the palette's mid colour with a dark outline, darker than any groove.
void WindowScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!isEnabled() || maximum() <= minimum()) {
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (thumb.width() < 2 || thumb.height() < 2) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(thumb, palette().color(QPalette::Mid));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
}

void WindowScrollBar::send(UINT nSBCode) {
    CWnd* wnd = m_owner->wnd();
    if (wnd == nullptr) {
        return;
    }
    // The message carries the thumb position in 16 bits only.
    const bool thumb = nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION;
    // A track position of 70000 arrives as 4464; a handler with a larger range reads the whole
    // value through SIF_TRACKPOS.
    const UINT nPos = thumb ? static_cast<UINT>(m_nTrackPos) & 0xFFFF : 0;
    if (m_nBar == SB_HORZ) {
        wnd->OnHScroll(nSBCode, nPos, nullptr);
    } else {
        wnd->OnVScroll(nSBCode, nPos, nullptr);
    }
}
