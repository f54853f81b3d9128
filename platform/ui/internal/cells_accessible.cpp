/*
 * Lets a screen reader read a window as a list or table of cells. Bind records which
 * CAccessibleCells speaks for a widget, and the factory then gives Qt a CellsAccessible for it,
 * which makes a CellAccessible for each cell asked for. Both look the binding up again at each
 * question, so an unbound widget's interfaces answer with nothing instead of using cells that are
 * gone. Whenever a binding changes, the interface that Qt has cached must be dropped too, or Qt
 * would go on using the old one.
 */
#include "platform/ui/internal/cells_accessible.h"

#include <QPointer>
#include <QWindow>

#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"

namespace {

QHash<const QObject*, CellsBinding>& Bindings() {
    static QHash<const QObject*, CellsBinding> bindings;
    return bindings;
}

QAccessibleInterface* MakeCellsInterface(const QString&, QObject* object) {
    const CellsBinding* binding = BindingOf(object);
    auto* widget = dynamic_cast<WindowWidget*>(object);
    // Null leaves the object to Qt's other factories, which is how an unbound window gets its
    // plain interface.
    return binding != nullptr && widget != nullptr ? new CellsAccessible(widget, binding->shape)
                                                   : nullptr;
}

// Drops the interface Qt keeps for the widget, so that the next one asked for is made anew (a
// plain one, or one of cells).
void ForgetInterface(QObject* widget) {
    // The query makes an interface when none is cached; it is then deleted at once, so the cache
    // ends up without one either way.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

// One cell, made when a screen reader asks for it: its texts and place asked of the window's
// CAccessibleCells each time, so that it always tells the cell as it is.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(WindowWidget* widget, CellsShape shape, int row, int column)
        : m_widget(widget), m_shape(shape), m_row(row), m_column(column) {}

    bool isValid() const override {
        // A screen reader can hold a cell after its window has gone, been unbound or lost rows, so
        // all three are checked before the cells are asked.
        const CellsBinding* binding = m_widget != nullptr ? BindingOf(m_widget) : nullptr;
        return binding != nullptr && m_row < binding->pCells->GetCellRows() &&
               m_column < binding->pCells->GetCellColumns();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_widget != nullptr ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_widget != nullptr ? QAccessible::queryAccessibleInterface(m_widget) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return QString();
        }
        // Remembered so that retell() can tell whether the reader has heard an outdated text.
        m_told = QString::fromStdString(BindingOf(m_widget)->pCells->GetCellText(m_row, m_column));
        return m_told;
    }
    // TRUE when the cell's text is not the one it last gave, which it then takes.
    bool retell() const {
        // Copied first, because text() overwrites m_told. A cell that has never given its text
        // reports no change: the reader has heard nothing that could be outdated.
        const QString told = m_told;
        return isValid() && !told.isNull() && text(QAccessible::Name) != told;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // The bounds are in client coordinates, right and bottom exclusive, so left 10 and right
        // 30 give a width of 20. They are mapped through the client widget, not the window widget
        // around it.
        const RECT rc = BindingOf(m_widget)->pCells->GetCellBounds(m_row, m_column);
        const QPoint topLeft = m_widget->client()->mapToGlobal(QPoint(rc.left, rc.top));
        return QRect(topLeft, QSize(rc.right - rc.left, rc.bottom - rc.top));
    }
    QAccessible::Role role() const override {
        return m_shape == CellsShape::List ? QAccessible::ListItem : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // In a list the current cell is selected whether or not the window has the keyboard; in a
        // table it is focused, and only while the window has the focus.
        const bool bCurrent = isCurrent();
        if (m_shape == CellsShape::List) {
            state.selectable = true;
            state.selected = bCurrent;
        } else {
            state.focusable = true;
            state.focused = bCurrent && m_widget->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return m_shape == CellsShape::List && isCurrent(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isCurrent() const {
        int nRow = 0;
        int nColumn = 0;
        return BindingOf(m_widget)->pCells->GetCurrentCell(nRow, nColumn) && nRow == m_row &&
               nColumn == m_column;
    }

    QPointer<WindowWidget> m_widget;
    CellsShape m_shape;
    int m_row;
    int m_column;
    mutable QString m_told;  // the text last given; null before the first
};

}  // namespace

// The pointer leads into the hash, so a later Bind or Unbind can invalidate it. Use it at once and
// look it up again afterwards.
CellsBinding* BindingOf(const QObject* widget) {
    const auto it = Bindings().find(widget);
    return it != Bindings().end() ? &it.value() : nullptr;
}

void Bind(WindowWidget* widget, CAccessibleCells* pCells, CellsShape shape) {
    static bool bFactory = false;
    if (!bFactory) {
        QAccessible::installFactory(&MakeCellsInterface);
        bFactory = true;
    }
    // A widget that is already bound has this connection, so binding it again adds no second one.
    if (BindingOf(widget) == nullptr) {
        QObject::connect(widget, &QObject::destroyed,
                         [widget] { Bindings().remove(static_cast<QObject*>(widget)); });
    }
    // Dropped before the new binding goes in, so that the next interface is built with the new
    // shape; an interface keeps the role it was constructed with.
    ForgetInterface(widget);
    Bindings().insert(widget, CellsBinding{pCells, shape, QString()});
}

void Unbind(const QObject* widget) {
    // The binding goes first: an interface made from here on, even by the query inside
    // ForgetInterface, is then a plain one.
    if (Bindings().remove(widget) > 0) {
        ForgetInterface(const_cast<QObject*>(widget));
    }
}

void UnbindCells(const CAccessibleCells* pCells) {
    // Collected before unbinding, since Unbind removes entries from the hash and would upset an
    // iteration over it.
    QList<const QObject*> bound;
    for (auto it = Bindings().cbegin(); it != Bindings().cend(); ++it) {
        if (it.value().pCells == pCells) {
            bound.append(it.key());
        }
    }
    for (const QObject* widget : bound) {
        Unbind(widget);
    }
}

CellsAccessible::CellsAccessible(WindowWidget* widget, CellsShape shape)
    : QAccessibleWidget(widget,
                        shape == CellsShape::List ? QAccessible::List : QAccessible::Table) {}

// The cells have no QObject whose destruction would clear them from Qt's cache, so the table has
// to delete them itself.
CellsAccessible::~CellsAccessible() {
    reset();
}

WindowWidget* CellsAccessible::windowWidget() const {
    // The constructor accepts nothing but a WindowWidget, which makes the static cast valid.
    return static_cast<WindowWidget*>(widget());
}

const CellsBinding* CellsAccessible::binding() const {
    return BindingOf(widget());
}

void CellsAccessible::reset() {
    for (const QAccessible::Id id : std::as_const(m_cells)) {
        // Qt may have deleted the interface already; its id then finds null.
        if (QAccessible::accessibleInterface(id) != nullptr) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    m_cells.clear();
}

QList<QAccessibleInterface*> CellsAccessible::retold() const {
    QList<QAccessibleInterface*> cells;
    for (const QAccessible::Id id : std::as_const(m_cells)) {
        // m_cells holds only ids that cellAt registered for a CellAccessible, so the cast holds.
        // retell() stores the new text, so a second call returns a cell again only if its text has
        // changed once more.
        auto* cell = static_cast<CellAccessible*>(QAccessible::accessibleInterface(id));
        if (cell != nullptr && cell->retell()) {
            cells.append(cell);
        }
    }
    return cells;
}

void* CellsAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The cast moves the pointer to the table base; a void pointer to the whole object would
        // be misread by Qt.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString CellsAccessible::text(QAccessible::Text t) const {
    const CellsBinding* pBinding = binding();
    // The last announcement replaces the description, which lets a reader fetch it as the window's
    // own text.
    if (t == QAccessible::Description && pBinding != nullptr && !pBinding->news.isEmpty()) {
        return pBinding->news;
    }
    return QAccessibleWidget::text(t);
}

int CellsAccessible::rowCount() const {
    const CellsBinding* pBinding = binding();
    return pBinding != nullptr ? pBinding->pCells->GetCellRows() : 0;
}

int CellsAccessible::columnCount() const {
    const CellsBinding* pBinding = binding();
    return pBinding != nullptr ? pBinding->pCells->GetCellColumns() : 0;
}

int CellsAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* CellsAccessible::child(int index) const {
    const int nColumns = columnCount();
    // Cells are numbered row by row: with 5 columns, index 13 is row 2, column 3. Without columns
    // childCount() is 0, so the division is never reached.
    return index >= 0 && index < childCount() ? cellAt(index / nColumns, index % nColumns)
                                              : nullptr;
}

int CellsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only cells already made can be found; the search compares interfaces and makes none.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child) {
            return it.key();
        }
    }
    return -1;
}

QAccessibleInterface* CellsAccessible::cellAt(int row, int column) const {
    const CellsBinding* pBinding = binding();
    if (pBinding == nullptr || row < 0 || column < 0 || row >= rowCount() ||
        column >= columnCount()) {
        return nullptr;
    }
    // The key depends on the column count: row 2, column 3 is 13 with 5 columns but 11 with 4.
    // After a change in columns the old keys name other cells, so reset() must run before cells
    // are asked for again.
    const int index = row * columnCount() + column;
    if (const auto it = m_cells.constFind(index); it != m_cells.cend()) {
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value())) {
            return cell;
        }
    }
    auto* cell = new CellAccessible(windowWidget(), pBinding->shape, row, column);
    // Registering hands the cell to Qt's cache, which owns it from then on. Keeping the id and not
    // the pointer means that a cell deleted there is noticed and made anew.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* CellsAccessible::childAt(int x, int y) const {
    const CellsBinding* pBinding = binding();
    if (pBinding == nullptr) {
        return nullptr;
    }
    // Qt asks in screen coordinates, while GetCellAtPoint takes client ones.
    const QPoint at = windowWidget()->client()->mapFromGlobal(QPoint(x, y));
    int nRow = 0;
    int nColumn = 0;
    return pBinding->pCells->GetCellAtPoint(POINT{at.x(), at.y()}, nRow, nColumn)
               ? cellAt(nRow, nColumn)
               : nullptr;
}

QAccessibleInterface* CellsAccessible::currentCell() const {
    const CellsBinding* pBinding = binding();
    int nRow = 0;
    int nColumn = 0;
    return pBinding != nullptr && pBinding->pCells->GetCurrentCell(nRow, nColumn)
               ? cellAt(nRow, nColumn)
               : nullptr;
}

QAccessibleInterface* CellsAccessible::focusChild() const {
    // Without the keyboard focus no cell is reported as focused, though currentCell() still finds
    // one.
    return widget()->hasFocus() ? currentCell() : nullptr;
}

int CellsAccessible::selectedRow() const {
    const CellsBinding* pBinding = binding();
    int nRow = 0;
    int nColumn = 0;
    // All the selection answers come from here, so a table reports no selection and a list at most
    // one row.
    return pBinding != nullptr && pBinding->shape == CellsShape::List &&
                   pBinding->pCells->GetCurrentCell(nRow, nColumn)
               ? nRow
               : -1;
}

int CellsAccessible::selectedCellCount() const {
    return selectedRow() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface*> CellsAccessible::selectedCells() const {
    const int nRow = selectedRow();
    if (nRow < 0) {
        return {};
    }
    // A list's item is taken from column 0 of its row.
    return {cellAt(nRow, 0)};
}

QList<int> CellsAccessible::selectedRows() const {
    const int nRow = selectedRow();
    return nRow >= 0 ? QList<int>{nRow} : QList<int>{};
}

bool CellsAccessible::isRowSelected(int row) const {
    // The check for a negative row keeps -1 from matching the -1 that means no selection.
    return row >= 0 && row == selectedRow();
}
