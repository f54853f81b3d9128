/*
 * Keeps a Qt widget on behalf of a control object and turns the control's calls into calls on that
 * widget. A derived kind makes the widget and hands it to Adopt, which ties it to the parent
 * window; from then on both the Qt parent and the control may delete it. The methods share the
 * Holder, whose pointer turns null when the widget dies, so they test it before use.
 */
#include "platform/ui/child_control.h"

#include <QPointer>

#include "platform/ui/internal/child_control_access.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/wnd.h"

// The widget is the parent's client area's child, which deletes it with itself; the pointer
// forgets it then.
struct CChildControl::Holder {
    QPointer<QWidget> widget;
    CWnd* pParent = nullptr;
};

CChildControl::CChildControl() : m_holder(std::make_unique<Holder>()) {}

CChildControl::~CChildControl() {
    // The pointer is null when the parent's client area went first, and deleting null does
    // nothing; otherwise Qt takes the widget out of its parent here.
    delete m_holder->widget.data();
}

BOOL ChildControlAccess::Adopt(CChildControl& control, QWidget* pWidget, const RECT& rect,
                               CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
    // Adopt owns pWidget from the call on: without a parent window, or with a live widget already
    // in the control, it deletes the new one and leaves the control as it was.
    if (pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr ||
        control.m_holder->widget != nullptr) {
        delete pWidget;
        return FALSE;
    }
    pWidget->setParent(pParentWnd->GetSafeHwnd()->client());
    pWidget->setObjectName(QString::number(nID));
    // The right and bottom edges are exclusive: left 10 and right 110 give a width of 100.
    pWidget->setGeometry(int(rect.left), int(rect.top), int(rect.right - rect.left),
                         int(rect.bottom - rect.top));
    // Must follow setParent, which hides the widget.
    pWidget->setVisible((dwStyle & WS_VISIBLE) != 0);
    control.m_holder->widget = pWidget;
    control.m_holder->pParent = pParentWnd;
    control.m_nID = int(nID);
    return TRUE;
}

QWidget* ChildControlAccess::Widget(const CChildControl& control) {
    return control.m_holder->widget.data();
}

void ChildControlAccess::Notify(const CChildControl& control, int nCode) {
    if (control.m_holder->widget != nullptr && control.m_holder->pParent != nullptr) {
        control.m_holder->pParent->OnCmdMsg(UINT(control.m_nID), nCode, nullptr);
    }
}

BOOL CChildControl::IsCreated() const {
    return m_holder->widget != nullptr ? TRUE : FALSE;
}

void CChildControl::SetWindowText(LPCTSTR lpszString) {
    if (QWidget* pWidget = m_holder->widget.data()) {
        // Goes through Qt's property system, so one line serves any widget class with a text
        // property, such as QAbstractButton and QLineEdit.
        pWidget->setProperty("text", QString::fromUtf8(lpszString != nullptr ? lpszString : ""));
    }
}

std::string CChildControl::GetWindowText() const {
    const QWidget* pWidget = m_holder->widget.data();
    return pWidget != nullptr ? pWidget->property("text").toString().toStdString() : std::string();
}

void CChildControl::EnableWindow(BOOL bEnable) {
    if (QWidget* pWidget = m_holder->widget.data()) {
        pWidget->setEnabled(bEnable != FALSE);
    }
}

BOOL CChildControl::IsWindowEnabled() const {
    const QWidget* pWidget = m_holder->widget.data();
    return pWidget != nullptr && pWidget->isEnabled() ? TRUE : FALSE;
}

void CChildControl::ShowWindow(int nCmdShow) {
    if (QWidget* pWidget = m_holder->widget.data()) {
        pWidget->setVisible(nCmdShow != SW_HIDE);
    }
}

BOOL CChildControl::IsWindowVisible() const {
    const QWidget* pWidget = m_holder->widget.data();
    // Qt answers for the ancestors too: a control shown in a hidden window gives FALSE.
    return pWidget != nullptr && pWidget->isVisible() ? TRUE : FALSE;
}

void CChildControl::MoveWindow(int x, int y, int nWidth, int nHeight) {
    if (QWidget* pWidget = m_holder->widget.data()) {
        pWidget->setGeometry(x, y, nWidth, nHeight);
    }
}

void CChildControl::SetFocus() {
    if (QWidget* pWidget = m_holder->widget.data()) {
        pWidget->setFocus(Qt::OtherFocusReason);
    }
}

SIZE CChildControl::GetIdealSize() const {
    const QWidget* pWidget = m_holder->widget.data();
    const QSize size = pWidget != nullptr ? pWidget->sizeHint() : QSize(0, 0);
    return SIZE{size.width(), size.height()};
}

void CChildControl::SetAccessibleText(LPCTSTR lpszName, LPCTSTR lpszDescription) {
    if (QWidget* pWidget = m_holder->widget.data()) {
        pWidget->setAccessibleName(QString::fromUtf8(lpszName));
        pWidget->setAccessibleDescription(QString::fromUtf8(lpszDescription));
    }
}
