// A window that reads as cells to a screen reader, through Qt's accessibility interfaces: a table
// of rows and columns whose cells are made as they are asked for, each telling its text and place,
// the current one focused and heard as it moves; a list whose chosen item reads as selected;
// announcements heard as description changes; a reset when the rows change.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

#include "platform/ui/accessible_cells.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/heard_events.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Cells of 3 x 2 pixels in rows and columns as many as asked, named "row r, column c".
class GridCells : public CAccessibleCells {
public:
    int GetCellRows() const override { return m_nRows; }
    int GetCellColumns() const override { return m_nColumns; }
    std::string GetCellText(int nRow, int nColumn) const override {
        // The suffix is read at each call, so changing it changes all the texts at once; the
        // window learns of it through AfxNotifyCellTexts.
        return "row " + std::to_string(nRow) + ", column " + std::to_string(nColumn) + m_suffix;
    }
    RECT GetCellBounds(int nRow, int nColumn) const override {
        // Right and bottom lie just outside the cell. Row 10, column 20 gives left 60, top 20,
        // right 63, bottom 22, in the window's client coordinates.
        return RECT{nColumn * 3, nRow * 2, nColumn * 3 + 3, nRow * 2 + 2};
    }
    BOOL GetCellAtPoint(POINT point, int& nRow, int& nColumn) const override {
        // The inverse of GetCellBounds: the point (62, 21) gives row 21 / 2 = 10 and column 62 / 3
        // = 20. Both are written even when the answer is FALSE, so a caller must look at the
        // result first.
        nRow = point.y / 2;
        nColumn = point.x / 3;
        return nRow < m_nRows && nColumn < m_nColumns ? TRUE : FALSE;
    }
    BOOL GetCurrentCell(int& nRow, int& nColumn) const override {
        // The point holds the column in x and the row in y, the reverse of the argument order:
        // POINT{5, 7} is row 7, column 5.
        nRow = m_current.y;
        nColumn = m_current.x;
        return m_bCurrent;
    }

    std::string m_suffix;
    // The tests change these fields directly while the window uses the cells; what has to be told
    // to the window goes through the AfxNotify calls.
    int m_nRows = 4096;
    int m_nColumns = 4096;
    BOOL m_bCurrent = FALSE;
    POINT m_current{0, 0};
};

class TakesKeys : public CWnd {
public:
    // Tells that the window handles the arrow keys itself.
    UINT OnGetDlgCode() override { return DLGC_WANTARROWS; }
};

class AccessibleCellsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        CreateChild(m_wnd, AfxRegisterWndClass(0), WS_CHILD | WS_VISIBLE, CRect(20, 30, 220, 130));
        m_wnd.SetAccessibleText("Cells", "4096 by 4096");
        AfxSetAccessibleCells(&m_wnd, &m_cells, CellsShape::Table);
        // A widget gets the keyboard focus only within an active window, so the test waits for the
        // activation before setFocus; the focus events and states checked below depend on it.
        m_host.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_host.m_hWnd));
        m_wnd.m_hWnd->setFocus();
    }

    // Asks Qt again at each call, since what the window answers changes when its cells are set,
    // reset or taken away.
    QAccessibleInterface* Table() const {
        return QAccessible::queryAccessibleInterface(m_wnd.m_hWnd);
    }

    // Declared before m_wnd and so destroyed after it: the cells are still there while the window
    // goes.
    GridCells m_cells;
    TakesKeys m_wnd;
};

TEST_F(AccessibleCellsTest, AWindowOfMillionsOfCellsMakesOnlyTheCellsAskedFor) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Cells");
    EXPECT_EQ(table->text(QAccessible::Description), "4096 by 4096");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4096);
    EXPECT_EQ(table->tableInterface()->columnCount(), 4096);
    // One child per cell, 16777216 in all, which still fits an int.
    EXPECT_EQ(table->childCount(), 4096 * 4096);

    QAccessibleInterface* cell = table->tableInterface()->cellAt(7, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "row 7, column 5");
    EXPECT_EQ(cell->parent(), table);
    // Children are numbered row by row: row 7, column 5 is 7 * 4096 + 5 = 28677. Comparing
    // pointers shows that the cell made by cellAt is kept and given again, not made a second time.
    EXPECT_EQ(table->child(7 * 4096 + 5), cell);
    EXPECT_EQ(table->indexOfChild(cell), 7 * 4096 + 5);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 7);
    EXPECT_EQ(place->columnIndex(), 5);
    EXPECT_EQ(place->table(), table);

    QAccessibleInterface* last = table->child(4096 * 4096 - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(QAccessible::Name), "row 4095, column 4095");
    // One past the last child, and below it one past the last row: both give null, not a cell
    // without a text.
    EXPECT_EQ(table->child(4096 * 4096), nullptr);
    EXPECT_EQ(table->tableInterface()->cellAt(4096, 0), nullptr);
}

TEST_F(AccessibleCellsTest, ACellIsWhereTheWindowShowsItOnTheScreen) {
    QAccessibleInterface* table = Table();
    QAccessibleInterface* cell = table->tableInterface()->cellAt(10, 20);
    const QPoint origin = ClientOf(m_wnd)->mapToGlobal(QPoint(0, 0));
    // Cell bounds are relative to the client area, so its origin on the screen is added: column 20
    // * 3 = 60, row 10 * 2 = 20.
    EXPECT_EQ(cell->rect(), QRect(origin + QPoint(60, 20), QSize(3, 2)));
    // The cell's last pixel on both axes; one further right or down belongs to a neighbour.
    EXPECT_EQ(table->childAt(origin.x() + 62, origin.y() + 21), cell);
}

TEST_F(AccessibleCellsTest, TheCurrentCellIsFocusedAndHeardAsItMoves) {
    HeardEvents heard;
    QAccessibleInterface* table = Table();
    // The window has the focus but no current cell yet, so no child is focused.
    EXPECT_EQ(table->focusChild(), nullptr);
    m_cells.m_bCurrent = TRUE;
    m_cells.m_current = POINT{5, 7};
    AfxNotifyCurrentCell(&m_wnd);
    m_cells.m_current = POINT{6, 7};
    AfxNotifyCurrentCell(&m_wnd);
    // Each notification is heard once, with the cell that was current when it was sent.
    EXPECT_THAT(heard.Said(QAccessible::Focus, QAccessible::Cell),
                ElementsAre("row 7, column 5", "row 7, column 6"));
    QAccessibleInterface* current = table->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Name), "row 7, column 6");
    EXPECT_TRUE(current->state().focused);
    // The cell that was current before loses its focused state without a notification of its own.
    EXPECT_FALSE(table->tableInterface()->cellAt(7, 5)->state().focused);
}

// Screen readers keep the texts they read: each cell read whose text changed tells its new one,
// once; a cell never read tells nothing.
TEST_F(AccessibleCellsTest, ACellReadTellsItsNewTextOnce) {
    QAccessibleTableInterface* table = Table()->tableInterface();
    // Asking for the name is what counts as reading a cell. The cell at 3, 3 is fetched below but
    // its name isn't asked for, so it stays unread.
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "row 1, column 1");
    EXPECT_EQ(table->cellAt(2, 2)->text(QAccessible::Name), "row 2, column 2");
    QAccessibleInterface* unread = table->cellAt(3, 3);
    HeardEvents heard;
    AfxNotifyCellTexts(&m_wnd);
    EXPECT_THAT(heard.Said(QAccessible::NameChanged, QAccessible::Cell), IsEmpty());
    m_cells.m_suffix = ": changed";
    AfxNotifyCellTexts(&m_wnd);
    // The order in which the cells tell their texts is not fixed here. Said must also drop the
    // events it returns, or the check after the next notification would find these two again.
    EXPECT_THAT(
        heard.Said(QAccessible::NameChanged, QAccessible::Cell),
        testing::UnorderedElementsAre("row 1, column 1: changed", "row 2, column 2: changed"));
    AfxNotifyCellTexts(&m_wnd);
    EXPECT_THAT(heard.Said(QAccessible::NameChanged, QAccessible::Cell), IsEmpty());
    // An unread cell sends no event but still answers with its present text once asked.
    EXPECT_EQ(unread->text(QAccessible::Name), "row 3, column 3: changed");
}

// Qt tells of the window getting the focus after the window hears of it; the current cell is
// told after that, where the screen reader's focus is to stay.
TEST_F(AccessibleCellsTest, AWindowGettingTheFocusHasItsCurrentCellHeardLast) {
    class TellsItsCell : public TakesKeys {
    public:
        // Runs while the focus is still changing, which would put the cell's event ahead of the
        // window's if it were sent at once.
        void OnSetFocus(CWnd*) override { AfxNotifyCurrentCell(this); }
    } wnd;
    CreateChild(wnd, AfxRegisterWndClass(0), WS_CHILD | WS_VISIBLE, CRect(0, 150, 100, 200));
    wnd.SetAccessibleText("Second", "");
    // The same cells now serve two windows, this one and the fixture's m_wnd.
    AfxSetAccessibleCells(&wnd, &m_cells, CellsShape::Table);
    m_cells.m_bCurrent = TRUE;
    m_cells.m_current = POINT{2, 1};
    HeardEvents heard;
    wnd.m_hWnd->setFocus();
    // Lets whatever the focus change has queued be delivered before the events are taken.
    QApplication::processEvents();
    std::vector<HeardEvent> focus;
    for (const HeardEvent& event : heard.Take()) {
        if (event.type == QAccessible::Focus) {
            focus.push_back(event);
        }
    }
    // Exactly two, the window and then its cell: a cell told both early and late would make three.
    // The assertion also guards the indexing below.
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].role, QAccessible::Table);
    EXPECT_EQ(focus[0].name, "Second");
    EXPECT_EQ(focus[1].role, QAccessible::Cell);
    EXPECT_EQ(focus[1].name, "row 1, column 2");
}

TEST_F(AccessibleCellsTest, AWindowWithoutTheFocusMovesNoScreenReader) {
    // The current cell, row 0, column 0, remains set in m_cells; with the focus gone it is neither
    // announced nor reported as focused.
    m_wnd.m_hWnd->clearFocus();
    HeardEvents heard;
    m_cells.m_bCurrent = TRUE;
    AfxNotifyCurrentCell(&m_wnd);
    EXPECT_THAT(heard.Said(QAccessible::Focus, QAccessible::Cell), IsEmpty());
    EXPECT_EQ(Table()->focusChild(), nullptr);
    EXPECT_FALSE(Table()->tableInterface()->cellAt(0, 0)->state().focused);
}

TEST_F(AccessibleCellsTest, NewsIsHeardAndIsTheDescriptionUntilAReset) {
    HeardEvents heard;
    AfxAnnounce(&m_wnd, "done: 12 steps");
    AfxAnnounce(&m_wnd, "done: 12 steps");
    // The same news twice is heard twice: it is not dropped because the description already reads
    // so.
    EXPECT_THAT(heard.Said(QAccessible::DescriptionChanged, QAccessible::Table),
                ElementsAre("done: 12 steps", "done: 12 steps"));
    EXPECT_EQ(Table()->text(QAccessible::Description), "done: 12 steps");

    QAccessibleInterface* cell = Table()->tableInterface()->cellAt(1, 1);
    // The id is kept because the reset does away with the cell's interface: looking the id up
    // gives null, while the pointer must not be used after the reset.
    const QAccessible::Id id = QAccessible::uniqueId(cell);
    m_cells.m_nRows = 3;
    AfxNotifyCellsReset(&m_wnd);
    EXPECT_EQ(Table()->text(QAccessible::Description), "4096 by 4096");
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    // The new row count takes effect: 3 * 4096 children, and row 3 is now just past the end.
    EXPECT_EQ(Table()->childCount(), 3 * 4096);
    EXPECT_EQ(Table()->tableInterface()->cellAt(3, 0), nullptr);
}

TEST_F(AccessibleCellsTest, AListsChosenItemReadsAsSelected) {
    // Replaces the table that SetUp gave the window. The interface is fetched after this, so it
    // has the list's role.
    AfxSetAccessibleCells(&m_wnd, &m_cells, CellsShape::List);
    m_cells.m_nColumns = 1;
    m_cells.m_nRows = 5;
    m_cells.m_bCurrent = TRUE;
    m_cells.m_current = POINT{0, 3};
    QAccessibleInterface* list = Table();
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->childCount(), 5);
    // With a single column an item's child number is its row, so child 3 is the chosen item at
    // POINT{0, 3}.
    QAccessibleInterface* item = list->child(3);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), "row 3, column 0");
    EXPECT_TRUE(item->state().selected);
    EXPECT_FALSE(list->child(2)->state().selected);
    EXPECT_EQ(list->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{item});
    EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>{3});
}

TEST_F(AccessibleCellsTest, TheWindowReadsAsAPlainOneOnceItsCellsAreGone) {
    {
        // The cells are destroyed while still set on the window, which must then let go of them by
        // itself; no call here takes them away.
        GridCells cells;
        AfxSetAccessibleCells(&m_wnd, &cells, CellsShape::Table);
        EXPECT_EQ(Table()->tableInterface()->rowCount(), 4096);
    }
    EXPECT_EQ(Table()->tableInterface(), nullptr);
    // The name belongs to the window, not to the cells, so it outlasts them.
    EXPECT_EQ(Table()->text(QAccessible::Name), "Cells");
    AfxSetAccessibleCells(&m_wnd, &m_cells, CellsShape::Table);
    ASSERT_NE(Table()->tableInterface(), nullptr);
    // Passing null takes the cells away explicitly, with the same result as destroying them;
    // m_cells itself lives on.
    AfxSetAccessibleCells(&m_wnd, nullptr, CellsShape::Table);
    EXPECT_EQ(Table()->tableInterface(), nullptr);
}

}  // namespace
