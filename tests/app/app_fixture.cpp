/*
 * Runs the application inside the test process, plays a user at its Qt widgets and reads back what
 * the map shows. Start brings up the shared theApp object, and a chain of lookups then leads from
 * its main window to view, document, menu bar and toolbar, each giving null when the link before
 * it is missing. Input helpers send menu, mouse, key and drop events, then let the event queue
 * drain. A modal dialog holds up the call that opens it, so the free Answer functions must be
 * called before that action; they arm a timer that fills in and closes the dialog from within.
 */
#include "tests/app/app_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/map/map_test_util.h"
#include "tests/support/file_bytes.h"

// Equality covers the cell bytes as well as the geometry, so two maps of the same shape but
// different contents are unequal.
bool operator==(const MapState& a, const MapState& b) {
    return a.map.cx == b.map.cx && a.map.cy == b.map.cy && a.cell.cx == b.cell.cx &&
           a.cell.cy == b.cell.cy && a.border.cx == b.border.cx && a.border.cy == b.border.cy &&
           a.start.x == b.start.x && a.start.y == b.start.y && a.end.x == b.end.x &&
           a.end.y == b.end.y && a.cells == b.cells;
}

// GoogleTest picks this up to print a MapState in failure messages. Cells appear as a byte count,
// so states of equal size that differ just in cell contents print the same text.
void PrintTo(const MapState& s, std::ostream* os) {
    *os << s.map.cx << "x" << s.map.cy << " cells " << s.cell.cx << "x" << s.cell.cy << " gaps "
        << s.border.cx << "x" << s.border.cy << " start " << s.start.x << "," << s.start.y
        << " end " << s.end.x << "," << s.end.y << " (" << s.cells.size() << " cell bytes)";
}

// Non-fatal checks, so one call reports every mismatching number. The end point comes before the
// start in the arguments, and cell contents are not compared.
void ExpectGeometry(const MapState& s, SIZE map, SIZE cell, SIZE border, POINT end, POINT start) {
    EXPECT_EQ(s.map.cx, map.cx);
    EXPECT_EQ(s.map.cy, map.cy);
    EXPECT_EQ(s.cell.cx, cell.cx);
    EXPECT_EQ(s.cell.cy, cell.cy);
    EXPECT_EQ(s.border.cx, border.cx);
    EXPECT_EQ(s.border.cy, border.cy);
    EXPECT_EQ(s.end.x, end.x);
    EXPECT_EQ(s.end.y, end.y);
    EXPECT_EQ(s.start.x, start.x);
    EXPECT_EQ(s.start.y, start.y);
}

void AppTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    // Settings outlive a test run, so they are emptied here to keep values saved by an earlier
    // test from changing what this one sees.
    QSettings("korvel", "korvel").clear();
}

void AppTest::TearDown() {
    // Events still queued are delivered while the application's objects exist, before ExitInstance
    // runs.
    QApplication::processEvents();
    if (m_bStarted) {
        theApp.ExitInstance();
    }
    AfxSetPrintToFile(nullptr);
}

// Returns what InitInstance returned. theApp is one global shared by the tests, so its show
// command and exit code are set afresh before each start.
BOOL AppTest::Start(std::vector<std::string> args) {
    theApp.m_nCmdShow = SW_SHOW;
    theApp.m_nExitCode = 1;
    AfxWinInit(&theApp, std::move(args));
    // Set before InitInstance, so TearDown calls ExitInstance even when initialisation fails.
    m_bStarted = true;
    const BOOL bResult = theApp.InitInstance();
    if (bResult && FrameWidget() != nullptr) {
        FrameWidget()->activateWindow();
        // Waits for activation because keyboard focus and shortcuts depend on the frame being the
        // active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(FrameWidget()));
        Settle();
    }
    return bResult;
}

CMainFrame* AppTest::Frame() const {
    return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
}

CKorvelView* AppTest::View() const {
    return Frame() != nullptr ? dynamic_cast<CKorvelView*>(Frame()->GetActiveView()) : nullptr;
}

CDocument* AppTest::Doc() const {
    return View() != nullptr ? View()->GetDocument() : nullptr;
}

QWidget* AppTest::FrameWidget() const {
    return Frame() != nullptr ? Frame()->GetSafeHwnd() : nullptr;
}

// findChild searches descendants and returns the first match, so this is a QMainWindow nested
// inside the frame widget, not the frame widget itself.
QMainWindow* AppTest::Host() const {
    return FrameWidget() != nullptr ? FrameWidget()->findChild<QMainWindow*>() : nullptr;
}

QMenuBar* AppTest::MenuBar() const {
    return Host() != nullptr ? qobject_cast<QMenuBar*>(Host()->menuWidget()) : nullptr;
}

QToolBar* AppTest::ToolBar() const {
    return Host() != nullptr ? Host()->findChild<QToolBar*>() : nullptr;
}

// Before a native window exists the raw widget title is returned, in which a "[*]" marker would
// still stand unresolved. No frame gives an empty string.
QString AppTest::Caption() const {
    if (FrameWidget() == nullptr) {
        return QString();
    }
    // The window's title as the desktop shows it, the modified marker resolved.
    return FrameWidget()->windowHandle() != nullptr ? FrameWidget()->windowHandle()->title()
                                                    : FrameWidget()->windowTitle();
}

// Walks down from the menu bar one title at a time. Titles must match the action text exactly,
// mnemonic ampersand included, as in "&File". A title not found adds a test failure and gives
// null; an empty path gives null without one, since the menu bar is no QMenu.
QMenu* AppTest::Menu(const QStringList& path) const {
    QWidget* menu = MenuBar();
    for (const QString& title : path) {
        QMenu* found = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>()) {
            if (action->menu() != nullptr && action->text() == title) {
                found = action->menu();
            }
        }
        if (found == nullptr) {
            ADD_FAILURE() << "no menu " << path.join(" > ").toStdString();
            return nullptr;
        }
        menu = found;
    }
    return qobject_cast<QMenu*>(menu);
}

// Leaves the menu open for the caller to inspect and close; Glance is the variant that hides it
// again.
QMenu* AppTest::Open(const QStringList& path) const {
    QMenu* menu = Menu(path);
    if (menu == nullptr) {
        return nullptr;
    }
    if (path.size() == 1) {
        // Clicked on its title in the menu bar, as the menu then reports to the frame.
        QTest::mouseClick(MenuBar(), Qt::LeftButton, Qt::NoModifier,
                          MenuBar()->actionGeometry(menu->menuAction()).center());
    } else {
        // A submenu has no title in the menu bar to click, so it is shown directly near the
        // frame's corner. popup returns at once, where exec would block the test.
        menu->popup(FrameWidget()->mapToGlobal(QPoint(20, 20)));
    }
    Settle();
    EXPECT_TRUE(menu->isVisible()) << path.join(" > ").toStdString();
    return menu;
}

void AppTest::Glance(const QStringList& path) const {
    if (QMenu* menu = Open(path)) {
        menu->hide();
        Settle();
    }
}

namespace {

// Depth-first search by the command ID kept in each action's data. An action that opens a submenu
// is searched through, not matched itself. Actions without data read as 0, so an ID of 0 would
// match the first such item.
QAction* FindItem(QWidget* menu, UINT nID) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindItem(action->menu(), nID)) {
                return found;
            }
        } else if (!action->isSeparator() && action->data().toUInt() == nID) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

QAction* AppTest::MenuItem(UINT nID) const {
    return MenuBar() != nullptr ? FindItem(MenuBar(), nID) : nullptr;
}

QAction* AppTest::ToolButton(UINT nID) const {
    if (ToolBar() == nullptr) {
        return nullptr;
    }
    for (QAction* action : ToolBar()->actions()) {
        if (!action->isSeparator() && action->data().toUInt() == nID) {
            return action;
        }
    }
    return nullptr;
}

// The menu is opened and closed first so that whatever the application does on showing it has
// happened before the item is triggered. The path serves just that purpose: the item is looked up
// by ID across the whole menu bar. A failed ASSERT leaves this method but not the calling test.
void AppTest::Choose(const QStringList& path, UINT nID) const {
    Glance(path);
    QAction* item = MenuItem(nID);
    ASSERT_NE(item, nullptr) << "no menu item " << nID;
    item->trigger();
    Settle();
}

void AppTest::OpenFile(const std::string& path, FileDialogSeen* pSeen) const {
    // The answer is armed first because Choose does not return until the dialog has closed.
    AnswerFileDialog(path, pSeen);
    Choose({"&File"}, ID_FILE_OPEN);
}

void AppTest::Click(UINT nID) const {
    QAction* button = ToolButton(nID);
    ASSERT_NE(button, nullptr) << "no button " << nID;
    QWidget* widget = ToolBar()->widgetForAction(button);
    ASSERT_NE(widget, nullptr);
    // Clicks the button's widget instead of triggering its action, so the press passes through the
    // button's own mouse handling.
    QTest::mouseClick(widget, Qt::LeftButton);
    Settle();
}

void AppTest::Press(int key, Qt::KeyboardModifiers modifiers) const {
    FrameWidget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FrameWidget()));
    QTest::keyClick(FrameWidget(), Qt::Key(key), modifiers);
    Settle();
}

void AppTest::FocusMap() const {
    FrameWidget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FrameWidget()));
    // hasFocus is true just for a widget in the active window, hence the activation above.
    Grid().m_hWnd->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Grid().m_hWnd->hasFocus());
}

void AppTest::PressOnMap(int key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(Grid().m_hWnd, Qt::Key(key), modifiers);
    Settle();
}

// Holds Shift down across the whole key sequence. QTest::keyClick with ShiftModifier would press
// and release Shift around each key, so the keys are sent as plain events between one Shift press
// and one release.
void AppTest::ShiftOnMap(const std::vector<int>& keys) const {
    QTest::keyPress(Grid().m_hWnd, Qt::Key_Shift);
    for (const int key : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(Grid().m_hWnd, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
        QApplication::sendEvent(Grid().m_hWnd, &release);
    }
    QTest::keyRelease(Grid().m_hWnd, Qt::Key_Shift);
    Settle();
}

void AppTest::Idle() const {
    theApp.OnIdle(0);
}

void AppTest::Settle() const {
    // Handling one event may post others, so several passes are made. This does not wait for
    // timers that are not yet due.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

void AppTest::Stroke(POINT from, POINT to) const {
    const CGrid& grid = Grid();
    QWidget* client = grid.m_hWnd->client();
    // A cell's pitch includes the gap after it, so the middle is taken over the pitch less the
    // gap, then shifted by the scroll offset. With a cell width of 16, a gap of 2 and a scroll of
    // 10, column 3 gives 3 * 16 + (16 - 2) / 2 - 10 = 45.
    auto centre = [&grid](POINT cell) {
        return QPoint(cell.x * grid.m_nCellWidth + (grid.m_nCellWidth - grid.m_nBorderX) / 2 -
                          grid.m_nScrollX,
                      cell.y * grid.m_nCellHeight + (grid.m_nCellHeight - grid.m_nBorderY) / 2 -
                          grid.m_nScrollY);
    };
    auto send = [client](QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    };
    send(QEvent::MouseButtonPress, centre(from), Qt::LeftButton, Qt::LeftButton);
    // A single move jumps straight to the target, so cells in between get no event of their own.
    // For a move no button is the cause, while the left one counts as held.
    send(QEvent::MouseMove, centre(to), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centre(to), Qt::LeftButton, Qt::NoButton);
    Settle();
}

bool AppTest::Drop(const std::vector<std::string>& paths) const {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    }
    data.setUrls(urls);
    const QPoint at = FrameWidget()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FrameWidget(), &enter);
    // A refused drag enter ends the attempt: no drop event is sent and the result is false.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FrameWidget(), &drop);
    Settle();
    return drop.isAccepted();
}

MapState AppTest::Map() const {
    const CGrid& grid = Grid();
    // Value-initialised, so the cell bytes stay empty when the grid has no cells.
    MapState s{};
    grid.GetGeometry(s.map, s.cell, s.border);
    s.start = grid.m_ptStart;
    s.end = grid.m_ptEnd;
    if (grid.m_pCells != nullptr) {
        s.cells = Cells(grid);
    }
    return s;
}

std::string AppTest::TempPath(const std::string& name) const {
    return m_dir.filePath(QString::fromStdString(name)).toStdString();
}

// Writes a map file into the test's temporary directory and returns its full path, ready for
// OpenFile or Drop. The end point precedes the start, in the arguments and in the header alike.
std::string AppTest::WriteMap(const std::string& name, int cols, int rows, int cellW, int cellH,
                              int gapX, int gapY, POINT end, POINT start) const {
    const std::string path = TempPath(name);
    WriteFileBytes(path, MapFile(MapHeader{cols, rows, cellW, cellH, gapX, gapY, int(end.x),
                                           int(end.y), int(start.x), int(start.y)},
                                 RingCells(cols, rows, end, start)));
    return path;
}

// Returns at once and polls every 10 ms from the event loop, including the nested loop a modal
// dialog runs. act returns true when it has dealt with the window; false means keep waiting, for
// instance when another window is in front. After 500 unsuccessful ticks, about five seconds, a
// failure is added. The timer and counter are on the heap because they outlive this call, and the
// last tick frees both.
void WhenModalWidget(std::function<bool(QWidget*)> act) {
    auto* timer = new QTimer;
    auto* waited = new int(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal == nullptr || !modal->isVisible() || !act(modal)) && ++*waited < 500) {
            return;
        }
        if (*waited >= 500) {
            ADD_FAILURE() << "the expected modal window did not open";
        }
        timer->stop();
        timer->deleteLater();
        delete waited;
    });
    timer->start();
}

// An empty path cancels the dialog. pSeen is filled in when the dialog appears, after this
// function has returned, so it must stay alive until then.
void AnswerFileDialog(const std::string& path, FileDialogSeen* pSeen) {
    WhenModal<QFileDialog>([path, pSeen](QFileDialog* dialog) {
        // The object name belongs to the name box of Qt's own file dialog; a native one has no
        // such child widget.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (pSeen != nullptr) {
            *pSeen = {true, dialog->windowTitle(), dialog->nameFilters(),
                      edit != nullptr ? edit->text() : QString()};
        }
        if (path.empty()) {
            dialog->reject();
            return;
        }
        if (edit == nullptr) {
            ADD_FAILURE() << "the file dialog has no name box";
            dialog->reject();
            return;
        }
        edit->setText(QString::fromStdString(path));
        QTest::keyClick(edit, Qt::Key_Return);
        // A dialog still open after Return is rejected, since its modal loop would otherwise hold
        // up the test.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path;
            dialog->reject();
        }
    });
}

// Picks are applied in the order given. They are captured by value because the handler runs after
// this function returns.
void AnswerSizes(std::vector<std::pair<int, QString>> picks, int nButton) {
    WhenModal<QDialog>([picks, nButton](QDialog* dlg) {
        for (const auto& [nID, text] : picks) {
            SelectEntry(Control<QComboBox>(*dlg, nID), text);
        }
        Control<QPushButton>(*dlg, nButton)->click();
    });
}

// Empty text fields in the answer leave the dialog's own values alone: with just a seed of "7"
// set, only that edit is typed into. The check box has no such neutral value and is set either
// way.
void AnswerGenerator(const GeneratorFields& answer, int nButton, GeneratorFields* pShown) {
    WhenModal<QDialog>([=](QDialog* dlg) {
        auto* pBox = Control<QCheckBox>(*dlg, IDC_RANDOM_END);
        const std::pair<int, QString GeneratorFields::*> fields[] = {
            {IDC_MAP_WIDTH, &GeneratorFields::cols},
            {IDC_MAP_HEIGHT, &GeneratorFields::rows},
            {IDC_SEED, &GeneratorFields::seed},
            {IDC_DENSITY, &GeneratorFields::density}};
        for (const auto& [nID, field] : fields) {
            auto* pEdit = Control<QLineEdit>(*dlg, nID);
            if (pEdit == nullptr) {
                continue;
            }
            // What the dialog offered is recorded before the answer replaces it.
            if (pShown != nullptr) {
                pShown->*field = pEdit->text();
            }
            if (!(answer.*field).isEmpty()) {
                TypeText(pEdit, answer.*field);
            }
        }
        if (pShown != nullptr) {
            pShown->bRandomEnd = pBox->isChecked();
        }
        pBox->setChecked(answer.bRandomEnd);
        Control<QPushButton>(*dlg, nButton)->click();
    });
}

void AnswerScale(const QString& text, QString* pShown, QStringList* pListed) {
    WhenModal<QDialog>([text, pShown, pListed](QDialog* dlg) {
        auto* list = Control<QComboBox>(*dlg, IDC_SCALE);
        if (pShown != nullptr) {
            *pShown = list->currentText();
        }
        // Appends to the caller's list without clearing it; a null pListed ends the loop before
        // its first pass.
        for (int i = 0; pListed != nullptr && i < list->count(); ++i) {
            *pListed << list->itemText(i);
        }
        SelectEntry(list, text);
        Control<QPushButton>(*dlg, IDOK)->click();
    });
}

void AnswerAnimation(const QString& scale, bool bTrace, const QString& hold, QString* pShownHold) {
    WhenModal<QDialog>([=](QDialog* dlg) {
        SelectEntry(Control<QComboBox>(*dlg, IDC_SCALE), scale);
        Control<QCheckBox>(*dlg, IDC_TRACE)->setChecked(bTrace);
        auto* pEdit = Control<QLineEdit>(*dlg, IDC_HOLD);
        if (pShownHold != nullptr) {
            *pShownHold = pEdit->text();
        }
        // Unlike the generator's fields, the hold text is passed on even when empty.
        TypeText(pEdit, hold);
        Control<QPushButton>(*dlg, IDOK)->click();
    });
}

// Keeps answering message boxes for as long as this object lives, collecting their texts in order
// of appearance. A box with a Yes button gets Yes; others are closed with result 0. Closing hides
// the box, so the next tick does not record it twice.
MessageBoxes::MessageBoxes() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pBox == nullptr || !pBox->isVisible()) {
            return;
        }
        m_texts.push_back(pBox->text().toStdString());
        if (QAbstractButton* yes = pBox->button(QMessageBox::Yes)) {
            yes->click();
        } else {
            pBox->done(0);
        }
    });
    m_timer.start();
}

// Answers one box, where MessageBoxes answers them all. If the wanted button is missing, the box
// is rejected so that the blocked caller can go on, and a failure is added.
void AnswerMessageBox(QMessageBox::StandardButton button, QString* pText) {
    WhenModal<QMessageBox>([button, pText](QMessageBox* box) {
        if (pText != nullptr) {
            *pText = box->text();
        }
        QAbstractButton* pressed = box->button(button);
        if (pressed == nullptr) {
            ADD_FAILURE() << "the message box \"" << box->text().toStdString()
                          << "\" has no such button";
            box->reject();
            return;
        }
        pressed->click();
    });
}

// Binary mode and stream buffer iterators keep line ends and whitespace as stored. A file that
// cannot be opened gives an empty vector, the same as an empty file.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Finds a text browser named "page" inside a visible top-level window; hidden windows are passed
// over, and null means none is showing.
QTextBrowser* ShownHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* page = widget->findChild<QTextBrowser*>("page"); page && widget->isVisible()) {
            return page;
        }
    }
    return nullptr;
}
