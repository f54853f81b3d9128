/*
 * Puts a window interface of handles, rectangles and overridable handlers on top of Qt widgets.
 * Create builds a WindowWidget and keeps it in m_hWnd; DestroyWindow takes it away again, and the
 * destructor calls that. Between the two, methods translate their arguments and pass them to the
 * widget or to its client area, scroll bars and timers. Without a window the methods that need one
 * do nothing or return an empty result, so callers need not test first. The handlers here are
 * defaults for derived classes to replace.
 */
#include "platform/ui/wnd.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/dc.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/pointer.h"
#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_timers.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/paint_dc.h"

namespace {

// Right and bottom lie just outside the rectangle, so they subtract to a size: 10, 10, 30, 20
// gives 20 by 10. An empty or inverted rectangle gives an empty region.
QRegion ToRegion(const RECT& rc) {
    if (IsRectEmpty(&rc)) {
        return QRegion();
    }
    return QRegion(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

}  // namespace

CWnd::~CWnd() {
    // The derived part is already gone here, so virtual calls made during this teardown reach
    // CWnd's own handlers. A class whose handlers must see the end has to destroy its window
    // earlier.
    DestroyWindow();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID) {
    // One object holds one window at a time; a second Create fails and leaves the first alone.
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    CREATESTRUCT cs{lpszClassName,
                    lpszWindowName,
                    dwStyle,
                    rect.left,
                    rect.top,
                    rect.right - rect.left,
                    rect.bottom - rect.top,
                    pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    nID};
    // An override may change cs, so from here on the class, style, parent and place are read from
    // cs and not from the arguments.
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    const WindowClass* windowClass = FindWindowClass(cs.lpszClass);
    const bool child = (cs.style & WS_CHILD) != 0;
    if (windowClass == nullptr || (child && cs.hwndParent == nullptr)) {
        return FALSE;
    }

    CWnd* parentWnd = cs.hwndParent != nullptr ? cs.hwndParent->wnd() : nullptr;
    // A child sits in its parent's client area, which makes its coordinates relative to that area;
    // a top-level window has the parent's whole widget as its Qt parent.
    QWidget* parentWidget = child ? static_cast<QWidget*>(cs.hwndParent->client())
                                  : static_cast<QWidget*>(cs.hwndParent);
    auto* widget = new WindowWidget(this, *windowClass, cs, parentWnd, parentWidget,
                                    child ? Qt::Widget : Qt::Window);
    // Set before OnCreate, so that the handler can already use the window, for instance as the
    // parent of its controls.
    m_hWnd = widget;
    if (child) {
        widget->setGeometry(cs.x, cs.y, std::max(0, cs.cx), std::max(0, cs.cy));
    } else {
        // The x alone decides for the position and cx alone for the size; a default leaves that
        // pair to Qt.
        if (cs.x != CW_USEDEFAULT) {
            widget->move(cs.x, cs.y);
        }
        if (cs.cx != CW_USEDEFAULT) {
            widget->resize(std::max(0, cs.cx), std::max(0, cs.cy));
        }
    }
    widget->layoutParts(false);

    if (OnCreate(&cs) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // OnCreate may have destroyed the window itself, and widget would then dangle. The same test
    // is repeated after finishCreate and after showing, since handlers can run there too.
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    widget->finishCreate();
    if (m_hWnd != nullptr && (cs.style & WS_VISIBLE)) {
        widget->show();
    } else if (m_hWnd != nullptr) {
        widget->hide();
    }
    return m_hWnd != nullptr ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    WindowWidget* widget = m_hWnd;
    if (widget == nullptr) {
        return FALSE;
    }
    // The order matters: the widget is detached and m_hWnd cleared before the delete, so that code
    // running during the deletion finds no window and a nested DestroyWindow returns FALSE.
    widget->detach();
    m_hWnd = nullptr;
    delete widget;
    return TRUE;
}

CWnd* CWnd::GetParent() const {
    return m_hWnd != nullptr ? m_hWnd->parentWnd() : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return m_hWnd != nullptr ? static_cast<int>(m_hWnd->id()) : 0;
}

DWORD CWnd::GetStyle() const {
    return m_hWnd != nullptr ? m_hWnd->windowStyle() : 0;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // Only SW_HIDE hides; the other commands all count as show, without a change to the maximized
    // state being asked for.
    return m_hWnd->showWindow(nCmdShow != SW_HIDE) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd != nullptr && m_hWnd->isVisible() ? TRUE : FALSE;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    if (m_hWnd != nullptr) {
        m_hWnd->moveTo(x, y, nWidth, nHeight, bRepaint != FALSE);
    }
}

void CWnd::SetAccessibleText(LPCTSTR lpszName, LPCTSTR lpszDescription) {
    if (m_hWnd != nullptr) {
        m_hWnd->setAccessibleName(QString::fromUtf8(lpszName));
        m_hWnd->setAccessibleDescription(QString::fromUtf8(lpszDescription));
    }
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // For a maximized window this is the place it returns to. Qt may have no valid normal
    // geometry, and then the current one serves.
    const QRect normal =
        m_hWnd->normalGeometry().isValid() ? m_hWnd->normalGeometry() : m_hWnd->geometry();
    lpwndpl->showCmd = m_hWnd->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // Adds the width because QRect::right() is one less than the edge wanted: left 100 and width
    // 300 give 400, not 399.
    lpwndpl->rcNormalPosition = RECT{normal.left(), normal.top(), normal.left() + normal.width(),
                                     normal.top() + normal.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    const RECT& rc = lpwndpl->rcNormalPosition;
    QRect normal(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    const QScreen* primary = QGuiApplication::primaryScreen();
    // A window whose middle is on no screen, say after a monitor was unplugged, is shrunk to fit
    // the primary screen and centred there. With 1920 by 1080 free from 0, 0, an 800 by 600 window
    // saved at x 3000 lands at 560, 240.
    if (QGuiApplication::screenAt(normal.center()) == nullptr && primary != nullptr) {
        const QRect free = primary->availableGeometry();
        normal.setSize(normal.size().boundedTo(free.size()));
        normal.moveCenter(free.center());
    }
    m_hWnd->setGeometry(normal);
    // Only the maximized bit is replaced; other state bits stay as they were.
    Qt::WindowStates state = m_hWnd->windowState() & ~Qt::WindowMaximized;
    if (lpwndpl->showCmd == SW_SHOWMAXIMIZED) {
        state |= Qt::WindowMaximized;
    }
    m_hWnd->setWindowState(state);
    return TRUE;
}

std::string CWnd::SaveWindowGeometry() const {
    // Qt's geometry is binary; Base64 makes it text that can be stored as a profile string.
    return m_hWnd != nullptr ? m_hWnd->saveGeometry().toBase64().toStdString() : std::string();
}

BOOL CWnd::RestoreWindowGeometry(const std::string& state) {
    // Text that is not valid Base64 is refused as a whole instead of being decoded in part.
    const QByteArray::FromBase64Result geometry = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(state), QByteArray::AbortOnBase64DecodingErrors);
    if (m_hWnd == nullptr || !geometry || !m_hWnd->restoreGeometry(*geometry)) {
        return FALSE;
    }
    // Qt leaves a window whose middle is on no screen where it was; the placement's rule brings
    // it onto the primary screen.
    WINDOWPLACEMENT wp{};
    GetWindowPlacement(&wp);
    SetWindowPlacement(&wp);
    return TRUE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (m_hWnd == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    const QSize size = m_hWnd->client()->size();
    *lpRect = RECT{0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    if (m_hWnd == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    // Starts at the widget's own corner, so a title bar drawn by the window system is not counted.
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + m_hWnd->width(),
                   topLeft.y() + m_hWnd->height()};
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    if (m_hWnd == nullptr) {
        return;
    }
    const QPoint screen = m_hWnd->client()->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = POINT{screen.x(), screen.y()};
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (m_hWnd == nullptr) {
        return;
    }
    // Null stands for the whole client area, while an empty rectangle gives an empty region.
    const QRegion region = lpRect != nullptr ? ToRegion(*lpRect) : QRegion(m_hWnd->clientRect());
    m_hWnd->invalidate(region, bErase != FALSE, true);
}

void CWnd::UpdateWindow() {
    if (m_hWnd != nullptr) {
        m_hWnd->updateNow();
    }
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    if (m_hWnd == nullptr || (nBar != SB_HORZ && nBar != SB_VERT)) {
        return FALSE;
    }
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    m_hWnd->scrollBar(nBar)->getInfo(lpScrollInfo, nMask);
    return TRUE;
}

// The redraw flag is ignored. A layout follows only when setInfo returns true.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL) {
    if (m_hWnd == nullptr || (nBar != SB_HORZ && nBar != SB_VERT)) {
        return FALSE;
    }
    if (m_hWnd->scrollBar(nBar)->setInfo(*lpScrollInfo)) {
        m_hWnd->layoutParts(true);
    }
    return TRUE;
}

CWnd* CWnd::SetCapture() {
    // Read before the change, so the caller can give the capture back. The client widget is what
    // captures, which is why GetCapture goes through its owner to find the CWnd.
    CWnd* previous = GetCapture();
    if (m_hWnd != nullptr) {
        SetCaptureWidget(m_hWnd->client());
    }
    return previous;
}

CWnd* CWnd::GetCapture() {
    ClientWidget* widget = CaptureWidget();
    return widget != nullptr ? widget->owner()->wnd() : nullptr;
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    if (m_hWnd != nullptr) {
        m_hWnd->setAcceptDrops(bAccept != FALSE);
    }
}

// 0 lets Create go on; an override returns -1 to have the window destroyed and Create fail.
int CWnd::OnCreate(LPCREATESTRUCT) {
    return 0;
}

void CWnd::OnPaint() {
    CPaintDC dc(this);
}

BOOL CWnd::OnEraseBkgnd(CDC* pDC) {
    if (m_hWnd == nullptr || !m_hWnd->windowClass().hasBackground) {
        return FALSE;
    }
    RECT rc;
    GetClientRect(&rc);
    // The context may be scrolled, so the client rectangle is moved into its coordinates: with the
    // origin at 0, 200 a client area of 300 by 100 is filled from 0, 200 to 300, 300.
    const CPoint origin = pDC->GetWindowOrg();
    OffsetRect(&rc, origin.x, origin.y);
    CBrush window(RGB(255, 255, 255));
    pDC->FillRect(&rc, &window);
    return TRUE;
}

void CWnd::OnSize(UINT, int, int) {}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}

void CWnd::OnLButtonDown(UINT, CPoint) {}

void CWnd::OnMouseMove(UINT, CPoint) {}

void CWnd::OnLButtonUp(UINT, CPoint) {}

void CWnd::OnMouseLeave() {}

UINT CWnd::OnGetDlgCode() {
    return 0;
}

void CWnd::OnKeyDown(UINT, UINT, UINT) {}

void CWnd::OnKeyUp(UINT, UINT, UINT) {}

void CWnd::OnSetFocus(CWnd*) {}

void CWnd::OnKillFocus(CWnd*) {}

void CWnd::OnTimer(UINT_PTR) {}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (m_hWnd == nullptr) {
        return 0;
    }
    m_hWnd->timers()->set(nIDEvent, nElapse);
    // Callers need a nonzero ID to tell success from the 0 returned without a window.
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return m_hWnd != nullptr && m_hWnd->timers()->kill(nIDEvent) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    // lParam must point to an NMHDR or to a structure that begins with one.
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    *pResult = 0;
    const AFX_NOTIFY notify{pResult, pNMHDR};
    // OnCmdMsg has no argument for the header or the result, so they are made current for the
    // length of this call. The result starts at 0 for handlers that leave it alone.
    const CurrentNotifyScope scope(&notify);
    return OnCmdMsg(UINT(pNMHDR->idFrom), int(pNMHDR->code), nullptr);
}

void CWnd::OnDropFiles(HDROP) {}

// FALSE reports the wheel as not handled; an override that scrolls returns TRUE.
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return FALSE;
}

BOOL CWnd::OnMouseHWheel(UINT, short, CPoint) {
    return FALSE;
}
