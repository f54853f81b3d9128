/*
 * Turns Qt's events for one widget into calls to a CWnd's handlers, and keeps the invalid region
 * and device contexts those handlers paint with. Invalid areas gather in m_update behind a single
 * posted paint message; OnPaint is then expected to reach beginPaint, which takes the region over,
 * and endPaint, which hands it to the client widget. Size changes run through layoutParts, which
 * tells the window only of sizes it has not heard of. After construction m_pWnd can turn null, so
 * handler calls test it first.
 */
#include "platform/ui/internal/window_widget.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QWheelEvent>

#include "platform/ui/dc.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/drop_files.h"
#include "platform/ui/internal/key_message.h"
#include "platform/ui/internal/virtual_keys.h"
#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_timers.h"
#include "platform/ui/paint_dc.h"

namespace {

// The paint message: posted at low priority so that it comes after the other pending events.
QEvent::Type PaintMessage() {
    // The type is registered once, since event() recognises the message by comparing with this
    // same number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The local files among what is dragged, in its order.
std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    for (const QUrl& url : data != nullptr ? data->urls() : QList<QUrl>()) {
        if (url.isLocalFile()) {
            files.push_back(url.toLocalFile().toStdString());
        }
    }
    return files;
}

// The window that is losing the focus to another window, until that one gets it.
QPointer<WindowWidget> s_lostFocus;

// Null for no widget, for a widget that is not a WindowWidget, and for one whose window has been
// detached.
CWnd* WndOf(QWidget* widget) {
    auto* window = dynamic_cast<WindowWidget*>(widget);
    return window != nullptr ? window->wnd() : nullptr;
}

// The right and bottom edges are exclusive: x 10 with width 5 gives right 15, where QRect::right()
// would give 14.
RECT ToRect(const QRect& r) {
    return RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

}  // namespace

WindowWidget::WindowWidget(CWnd* wnd, const WindowClass& windowClass, const CREATESTRUCT& cs,
                           CWnd* parentWnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_pWnd(wnd),
      m_pParentWnd(parentWnd),
      m_class(windowClass),
      m_style(cs.style),
      m_nID(cs.nID) {
    // Qt must not send mouse events up the parent chain by itself; deliverWheel passes the wheel
    // up explicitly.
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
    m_client = new ClientWidget(this);
    m_timers = new WindowTimers(this);
    m_bars[SB_HORZ] = new WindowScrollBar(SB_HORZ, (cs.style & WS_HSCROLL) != 0, this);
    m_bars[SB_VERT] = new WindowScrollBar(SB_VERT, (cs.style & WS_VSCROLL) != 0, this);
    // This one context lasts as long as the widget: getDC hands it out each time and releaseDC
    // does not delete it.
    if (m_class.style & CS_OWNDC) {
        m_ownDC = std::make_unique<HDC__>(m_client);
    }
    if (wnd->OnGetDlgCode() != 0) {
        setFocusPolicy(Qt::StrongFocus);
    }
    if (isWindow() && cs.lpszName != nullptr) {
        setWindowTitle(QString::fromUtf8(cs.lpszName));
    }
}

WindowWidget::~WindowWidget() {
    // If the widget goes before its window, the window's handle is cleared so that it does not
    // point at a destroyed widget. After detach() there is nothing to clear.
    if (m_pWnd != nullptr) {
        m_pWnd->m_hWnd = nullptr;
        m_pWnd = nullptr;
    }
}

DWORD WindowWidget::windowStyle() const {
    // For these three bits m_style holds only what was asked for at creation, so they are read
    // from the widgets instead. isHidden() still counts a shown child of a hidden parent as
    // visible.
    DWORD style = m_style & ~(WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
    if (!isHidden()) {
        style |= WS_VISIBLE;
    }
    if (m_bars[SB_HORZ]->isShown()) {
        style |= WS_HSCROLL;
    }
    if (m_bars[SB_VERT]->isShown()) {
        style |= WS_VSCROLL;
    }
    return style;
}

QRect WindowWidget::clientRect() const {
    return QRect(QPoint(0, 0), m_client->size());
}

WindowWidget* WindowWidget::parentWindowWidget() const {
    if (isWindow()) {
        return nullptr;
    }
    // A child window's Qt parent is the client widget of the parent window, not its WindowWidget,
    // so the way up takes two steps.
    const auto* parentClient = dynamic_cast<const ClientWidget*>(parentWidget());
    return parentClient != nullptr ? parentClient->owner() : nullptr;
}

void WindowWidget::layoutParts(bool bRepaint) {
    const QRect area = contentsRect();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool horz = m_bars[SB_HORZ]->isShown();
    const bool vert = m_bars[SB_VERT]->isShown();
    // With an area of 200 by 100, an extent of 16 and both bars shown, the client gets 184 by 84
    // and the 16 by 16 corner belongs to neither bar. In an area smaller than a bar the client
    // shrinks to 0, never below.
    const int width = std::max(0, area.width() - (vert ? extent : 0));
    const int height = std::max(0, area.height() - (horz ? extent : 0));
    m_client->setGeometry(area.x(), area.y(), width, height);
    m_bars[SB_HORZ]->setGeometry(area.x(), area.y() + height, width, area.height() - height);
    m_bars[SB_VERT]->setGeometry(area.x() + width, area.y(), area.width() - width, height);
    m_bars[SB_HORZ]->setVisible(horz);
    m_bars[SB_VERT]->setVisible(vert);

    const QSize size(width, height);
    const QSize old = m_client->surface().size();
    if (size != old) {
        m_client->resizeSurface(size);
        if (bRepaint) {
            // Growing from 100 to 120 wide invalidates only the new strip from x 100 on, unless
            // CS_HREDRAW asks for everything. Shrinking without these styles uncovers nothing, and
            // invalidate ignores the empty region.
            const bool all = (size.width() != old.width() && (m_class.style & CS_HREDRAW)) ||
                             (size.height() != old.height() && (m_class.style & CS_VREDRAW));
            const QRegion uncovered =
                all ? QRegion(clientRect()) : QRegion(clientRect()) - QRegion(QRect(QPoint(), old));
            invalidate(uncovered, true, false);
        }
    }
    // m_reported is set before the call, so a layout that OnSize itself causes at the same size
    // does not call it again. Before finishCreate nothing is reported.
    if (m_bCreated && size != m_reported) {
        m_reported = size;
        if (m_pWnd != nullptr) {
            m_pWnd->OnSize(SIZE_RESTORED, width, height);
        }
    }
}

void WindowWidget::finishCreate() {
    m_bCreated = true;
    m_reported = m_client->size();
    invalidate(clientRect(), true, false);
    if (m_pWnd != nullptr) {
        m_pWnd->OnSize(SIZE_RESTORED, m_reported.width(), m_reported.height());
    }
}

void WindowWidget::moveTo(int x, int y, int width, int height, bool bRepaint) {
    const QRect old = geometry();
    // setGeometry can run resizeEvent at once, which has no bRepaint argument, so the member
    // carries it there.
    m_bRepaintOnResize = bRepaint;
    setGeometry(x, y, std::max(0, width), std::max(0, height));
    m_bRepaintOnResize = true;
    // A hidden widget gets no resize event until it is shown, so the layout is done here as well.
    // If resizeEvent already did it, the sizes match and nothing is invalidated or reported twice.
    layoutParts(bRepaint);
    WindowWidget* parentWindow = parentWindowWidget();
    // geometry() is in the parent's client coordinates. Moving a window 10 to the right uncovers a
    // strip 10 wide at its old left edge, which the parent must repaint.
    if (bRepaint && parentWindow != nullptr && !isHidden()) {
        parentWindow->invalidate(QRegion(old) - QRegion(geometry()), true, false);
    }
}

// Returns whether the window was shown before the call. Hiding a child makes the parent repaint
// the area it covered.
bool WindowWidget::showWindow(bool bShow) {
    const bool wasVisible = !isHidden();
    if (bShow == wasVisible) {
        return wasVisible;
    }
    setVisible(bShow);
    if (bShow) {
        invalidate(clientRect(), true, true);
    } else if (WindowWidget* parentWindow = parentWindowWidget()) {
        parentWindow->invalidate(geometry(), true, false);
    }
    return wasVisible;
}

QList<WindowWidget*> WindowWidget::childWindows() const {
    QList<WindowWidget*> children;
    for (QObject* object : m_client->children()) {
        auto* child = dynamic_cast<WindowWidget*>(object);
        if (child != nullptr && !child->isHidden()) {
            children.append(child);
        }
    }
    return children;
}

void WindowWidget::invalidate(const QRegion& region, bool bErase, bool bChildren) {
    const QRegion inside = region & clientRect();
    if (inside.isEmpty()) {
        return;
    }
    m_update += inside;
    // Once asked for, erasing holds for the whole gathered region until beginPaint, even for parts
    // added without it.
    m_bErase = m_bErase || bErase;
    postPaint();
    if (!bChildren) {
        return;
    }
    for (WindowWidget* child : childWindows()) {
        // The client's offset inside the child counts too: with the child at (30, 20) and its
        // client at (2, 2), the point (40, 30) becomes (8, 8).
        const QPoint origin = child->pos() + child->client()->pos();
        child->invalidate(inside.translated(-origin), bErase, true);
    }
}

void WindowWidget::postPaint() {
    if (!m_bPaintPosted) {
        m_bPaintPosted = true;
        QCoreApplication::postEvent(this, new QEvent(PaintMessage()), Qt::LowEventPriority);
    }
}

void WindowWidget::deliverPaint() {
    // updateNow may have painted the region while the message was waiting; then there is nothing
    // left to do. The region is emptied by beginPaint, not here.
    if (!m_update.isEmpty() && m_pWnd != nullptr) {
        m_pWnd->OnPaint();
    }
}

void WindowWidget::updateNow() {
    // OnPaint may destroy this widget or its children, so both are held through pointers that turn
    // null when that happens.
    QPointer<WindowWidget> self(this);
    deliverPaint();
    if (self == nullptr) {
        return;
    }
    QList<QPointer<WindowWidget>> children;
    for (WindowWidget* child : childWindows()) {
        children.append(child);
    }
    for (const QPointer<WindowWidget>& child : children) {
        if (child != nullptr) {
            child->updateNow();
        }
    }
}

HDC WindowWidget::beginPaint(PAINTSTRUCT* ps) {
    // The client area may have shrunk since the region was gathered. Both members are cleared
    // before any handler runs, so what is invalidated during the paint is kept for the next one.
    const QRegion region = m_update & clientRect();
    const bool erase = m_bErase;
    m_update = QRegion();
    m_bErase = false;

    HDC dc = getDC();
    dc->clip = region;
    m_client->beginPaint();
    ps->hdc = dc;
    ps->rcPaint = ToRect(region.boundingRect());
    ps->fErase = erase ? TRUE : FALSE;
    if (erase && m_pWnd != nullptr) {
        CDC eraseDC;
        eraseDC.Attach(dc);
        ps->fErase = m_pWnd->OnEraseBkgnd(&eraseDC) ? FALSE : TRUE;
        // The caller goes on painting with dc, so eraseDC lets go of it before it ends.
        eraseDC.Detach();
    }
    return dc;
}

void WindowWidget::endPaint(const PAINTSTRUCT& ps) {
    HDC dc = ps.hdc;
    // The clip set by beginPaint also tells which region was painted. It is reset because a
    // window's own context lives on and must not stay clipped to this paint.
    const QRegion painted = dc->clip.value_or(QRegion());
    dc->clip.reset();
    m_client->endPaint(painted);
    releaseDC(dc);
}

// Without CS_OWNDC each call creates a new context, which the caller must give back to releaseDC
// to have it deleted.
HDC WindowWidget::getDC() {
    return m_ownDC ? m_ownDC.get() : new HDC__(m_client);
}

void WindowWidget::releaseDC(HDC dc) {
    m_client->showPending();
    if (dc != m_ownDC.get()) {
        delete dc;
    }
}

bool WindowWidget::event(QEvent* event) {
    if (event->type() == PaintMessage()) {
        // Cleared before painting, so that an invalidate from within OnPaint can post the next
        // message.
        m_bPaintPosted = false;
        deliverPaint();
        return true;
    }
    return QWidget::event(event);
}

void WindowWidget::resizeEvent(QResizeEvent*) {
    layoutParts(m_bRepaintOnResize);
}

// The frame around the client area takes the mouse without passing it on to the parent.
void WindowWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

// The window hears of the files once the drop is over and the program that dragged them is
// free again, since opening them may ask questions.
void WindowWidget::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = LocalFiles(event->mimeData());
    if (files.empty()) {
        return;
    }
    event->acceptProposedAction();
    QPointer<WindowWidget> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, files = std::move(files)] {
            // The window may have been detached between the drop and this call. The drop object
            // lives only until OnDropFiles returns.
            if (self != nullptr && self->m_pWnd != nullptr) {
                HDROP__ drop{files};
                self->m_pWnd->OnDropFiles(&drop);
            }
        },
        Qt::QueuedConnection);
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    deliverWheel(event);
}

void WindowWidget::deliverWheel(QWheelEvent* event) {
    event->accept();
    const QPoint delta = event->angleDelta();
    const QPoint global = event->globalPosition().toPoint();
    // The point is in screen coordinates, so it needs no conversion on the way up through the
    // parents.
    const CPoint pt(global.x(), global.y());
    const UINT nFlags = MouseKeyFlags(event);
    BOOL bTaken = FALSE;
    if (m_pWnd != nullptr && delta.y() != 0) {
        bTaken = m_pWnd->OnMouseWheel(nFlags, short(delta.y()), pt);
    }
    // Qt counts a horizontal turn to the left as positive, the window's message to the right.
    if (m_pWnd != nullptr && delta.x() != 0) {
        // The handler stands left of the || so that it is called even when the vertical turn was
        // already taken. Either one taken keeps the whole event from the parent.
        bTaken = m_pWnd->OnMouseHWheel(nFlags, short(-delta.x()), pt) || bTaken;
    }
    if (!bTaken) {
        if (WindowWidget* parent = parentWindowWidget()) {
            parent->deliverWheel(event);
        }
    }
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    deliverKey(event, &CWnd::OnKeyDown);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
    deliverKey(event, &CWnd::OnKeyUp);
}

void WindowWidget::deliverKey(QKeyEvent* event, KeyHandler handler) {
    const WORD vk = VirtualKeyOf(event->key());
    if (vk == 0 || m_pWnd == nullptr) {
        event->ignore();
        return;
    }
    // Must live until the handler returns: GetKeyState takes the modifiers from it in preference
    // to Qt's.
    const HandledKeyMessage message(event);
    (m_pWnd->*handler)(vk, 1, event->isAutoRepeat() ? KF_REPEAT : 0);
}

// Unlike Qt's widgets the window repaints nothing of its own when the focus comes or goes: what
// shows the focus is the window's to paint.
void WindowWidget::focusInEvent(QFocusEvent*) {
    // Cleared at once, so that a later gain of focus does not name this window again. It is null
    // if the old window has been destroyed.
    CWnd* pOld = WndOf(s_lostFocus);
    s_lostFocus = nullptr;
    if (m_pWnd != nullptr) {
        m_bTakingFocus = true;
        m_pWnd->OnSetFocus(pOld);
        m_bTakingFocus = false;
    }
}

// Qt names the widget that gets the focus before this one hears that it lost it.
void WindowWidget::focusOutEvent(QFocusEvent*) {
    CWnd* pNew = WndOf(QApplication::focusWidget());
    // When the focus goes to no widget or to one without a window, nothing is remembered and the
    // next OnSetFocus gets null.
    s_lostFocus = pNew != nullptr ? this : nullptr;
    if (m_pWnd != nullptr) {
        m_pWnd->OnKillFocus(pNew);
    }
}
