// The Qt side of the cells facade (platform/ui/accessible_cells.h): which window widgets read as
// cells, and their interfaces for Qt's accessibility (QAccessibleTableInterface), whose cells
// are made on demand and registered with Qt's cache of interfaces.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QString>

#include "platform/ui/accessible_cells.h"

class WindowWidget;

// What a window widget reads as.
struct CellsBinding {
    CAccessibleCells* pCells = nullptr;
    CellsShape shape = CellsShape::Table;
    QString news;  // the last announcement, the window's description until a reset
};

// The binding of the widget, null when it reads as a plain window.
CellsBinding* BindingOf(const QObject* widget);
void Bind(WindowWidget* widget, CAccessibleCells* pCells, CellsShape shape);
void Unbind(const QObject* widget);
// Unbinds every widget whose cells pCells tells.
void UnbindCells(const CAccessibleCells* pCells);

class CellsAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    CellsAccessible(WindowWidget* widget, CellsShape shape);
    ~CellsAccessible() override;

    // The window's current cell, null while there is none.
    QAccessibleInterface* currentCell() const;
    // Forgets the cells made so far.
    void reset();
    // The cells made so far whose text is not the one they last gave, which they now take.
    QList<QAccessibleInterface*> retold() const;
    WindowWidget* windowWidget() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { reset(); }

private:
    const CellsBinding* binding() const;
    // The chosen item of a list, which reads as selected; -1 for none and in a table.
    int selectedRow() const;

    mutable QHash<int, QAccessible::Id> m_cells;  // by index, row by row
};
