/*
 * Turns a window's calls into Qt accessibility events. Setting cells binds them to the window's
 * widget; the notifying functions then ask Qt for the widget's interface and send nothing when it
 * is not a CellsAccessible. News is kept in the binding, where an announcement stores it and a
 * reset clears it, before the event goes out in both cases.
 */
#include "platform/ui/accessible_cells.h"

#include <QPointer>

#include "platform/ui/internal/cells_accessible.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd.h"

namespace {

// The window's interface of cells; null for a window that reads as a plain one.
CellsAccessible* CellsOf(CWnd* pWnd) {
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    // Qt may hold an interface of another kind for the widget, for which the cast gives null.
    return widget != nullptr
               ? dynamic_cast<CellsAccessible*>(QAccessible::queryAccessibleInterface(widget))
               : nullptr;
}

void Notify(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

CAccessibleCells::~CAccessibleCells() {
    UnbindCells(this);
}

void AfxSetAccessibleCells(CWnd* pWnd, CAccessibleCells* pCells, CellsShape shape) {
    WindowWidget* widget = pWnd->GetSafeHwnd();
    if (widget == nullptr) {
        return;
    }
    if (pCells != nullptr) {
        Bind(widget, pCells, shape);
    } else {
        Unbind(widget);
    }
}

// A window that is getting the focus tells of its current cell once Qt has told of the window,
// so that the cell is where screen readers' focus ends.
void AfxNotifyCurrentCell(CWnd* pWnd) {
    WindowWidget* widget = pWnd->GetSafeHwnd();
    if (widget != nullptr && widget->takingFocus()) {
        // Queued, so it runs from the event loop after the present focus handling. The widget may
        // be destroyed or lose its CWnd by then, hence the QPointer and both checks.
        QMetaObject::invokeMethod(
            widget,
            [window = QPointer<WindowWidget>(widget)] {
                if (window != nullptr && window->wnd() != nullptr) {
                    AfxNotifyCurrentCell(window->wnd());
                }
            },
            Qt::QueuedConnection);
        return;
    }
    CellsAccessible* cells = CellsOf(pWnd);
    QAccessibleInterface* current = cells != nullptr ? cells->focusChild() : nullptr;
    if (current != nullptr) {
        Notify(current, QAccessible::Focus);
    }
}

void AfxNotifyCellTexts(CWnd* pWnd) {
    if (CellsAccessible* cells = CellsOf(pWnd)) {
        for (QAccessibleInterface* cell : cells->retold()) {
            Notify(cell, QAccessible::NameChanged);
        }
    }
}

void AfxNotifyCellsReset(CWnd* pWnd) {
    CellsAccessible* cells = CellsOf(pWnd);
    if (cells == nullptr) {
        return;
    }
    // The old cells go before the event, so that a screen reader that asks for cells in answer to
    // it gets new ones.
    cells->reset();
    BindingOf(cells->windowWidget())->news.clear();
    QAccessibleTableModelChangeEvent event(cells->windowWidget(),
                                           QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void AfxAnnounce(CWnd* pWnd, const std::string& text) {
    CellsAccessible* cells = CellsOf(pWnd);
    if (cells == nullptr) {
        return;
    }
    // Stored before the event, since a screen reader may read the description back while the event
    // is handled.
    BindingOf(cells->windowWidget())->news = QString::fromStdString(text);
    Notify(cells, QAccessible::DescriptionChanged);
}
