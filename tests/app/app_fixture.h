// The whole program under test: the real application object started with a command line, and
// ways to use it as a user does: menus (opened, so that their update handlers run), toolbar
// buttons, keys on the frame, and the modal dialogs that commands open.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/korvel_app.h"
#include "app/korvel_doc.h"
#include "app/korvel_view.h"
#include "app/main_frame.h"

struct MapState {
    SIZE map, cell, border;
    POINT start, end;
    std::vector<BYTE> cells;
};
bool operator==(const MapState& a, const MapState& b);
void PrintTo(const MapState& s, std::ostream* os);
// Expects the map's size, pitch, gaps and points to be the given ones.
void ExpectGeometry(const MapState& s, SIZE map, SIZE cell, SIZE border, POINT end, POINT start);

// What a file dialog showed.
struct FileDialogSeen {
    bool bShown = false;
    QString title;
    QStringList filters;
    QString name;  // the name offered in its name box
};

class AppTest : public testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with the arguments after its name; InitInstance's result.
    BOOL Start(std::vector<std::string> args = {});

    CMainFrame* Frame() const;
    CKorvelView* View() const;
    CGrid& Grid() const { return View()->m_grid; }
    CDocument* Doc() const;
    QWidget* FrameWidget() const;
    QMainWindow* Host() const;
    QMenuBar* MenuBar() const;
    QToolBar* ToolBar() const;
    QString Caption() const;

    // The submenu by its title path, such as {"Путь", "Точка"}.
    QMenu* Menu(const QStringList& path) const;
    // Opens the submenu: a menu of the menu bar by a click on its title, a submenu by itself.
    QMenu* Open(const QStringList& path) const;
    // Opens and closes the submenu, as a user glancing at it does: its update handlers run.
    void Glance(const QStringList& path) const;
    // The item of the menu bar's menus with the command, or null.
    QAction* MenuItem(UINT nID) const;
    QAction* ToolButton(UINT nID) const;
    // Chooses the menu item: opens its menu, then triggers it.
    void Choose(const QStringList& path, UINT nID) const;
    void Click(UINT nID) const;
    // File > Open, answering its dialog with the path.
    void OpenFile(const std::string& path, FileDialogSeen* pSeen = nullptr) const;
    // A key on the active frame window.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // The map window takes the keyboard, as a click or Tab gives it.
    void FocusMap() const;
    // A key on the map window with the focus, as the keyboard sends it: the frame's keys take
    // theirs first.
    void PressOnMap(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Shift held down on the map window over the keys, then let go.
    void ShiftOnMap(const std::vector<int>& keys) const;
    // The program goes idle: the toolbar and status bar follow their update handlers.
    void Idle() const;
    // Lets the posted paint messages through.
    void Settle() const;

    // A mouse stroke on the map window from the centre of one cell to the centre of another,
    // through the cells between, at the current scroll position.
    void Stroke(POINT from, POINT to) const;

    // Files from the file manager dragged onto the main window and dropped there; false when
    // the window refused the drag.
    bool Drop(const std::vector<std::string>& paths) const;

    MapState Map() const;
    // A map file written straight in the map format, in the temporary directory.
    std::string WriteMap(const std::string& name, int cols, int rows, int cellW, int cellH,
                         int gapX, int gapY, POINT end, POINT start) const;
    std::string TempPath(const std::string& name) const;

    QTemporaryDir m_dir;
    bool m_bStarted = false;
};

// Runs act on the next modal widget of type T once it is shown; act must close it.
template <typename T>
void WhenModal(std::function<void(T*)> act);
void WhenModalWidget(std::function<bool(QWidget*)> act);

template <typename T>
void WhenModal(std::function<void(T*)> act) {
    WhenModalWidget([act](QWidget* w) {
        auto* t = qobject_cast<T*>(w);
        if (t == nullptr) {
            return false;
        }
        act(t);
        return true;
    });
}

// Answers the next file dialog with the path, typed into its name box and confirmed with
// Enter; an empty path cancels it. What the dialog showed goes to *pSeen.
void AnswerFileDialog(const std::string& path, FileDialogSeen* pSeen = nullptr);

// Drives the next Sizes dialog: the entries to pick by combo box, then OK or Cancel.
void AnswerSizes(std::vector<std::pair<int, QString>> picks, int nButton);

// What a generator's dialog shows, or is answered with: the sides, the seed, the density (empty
// for the Maze dialog, which has none) and the end point's box.
struct GeneratorFields {
    QString cols = {};
    QString rows = {};
    QString seed = {};
    QString density = {};
    bool bRandomEnd = false;
};
// Answers the next Maze or Random Walls dialog: the fields given are typed over what they show
// (an empty one is left as it is), the box is set as given, then OK or Cancel is pressed; what
// the dialog showed goes to *pShown.
void AnswerGenerator(const GeneratorFields& answer, int nButton, GeneratorFields* pShown = nullptr);

// Drives the next scale dialog of an export: the scale shown goes to *pShown and the scales
// listed to *pListed, then the scale is chosen and OK pressed.
void AnswerScale(const QString& text, QString* pShown = nullptr, QStringList* pListed = nullptr);
// Drives the next dialog of an animation's export: the scale chosen, the back-trace's box set
// and the last frame's hold typed, the hold shown going to *pShownHold; then OK pressed.
void AnswerAnimation(const QString& scale, bool bTrace, const QString& hold,
                     QString* pShownHold = nullptr);

// Answers every message box while it lives, a question with Yes and any other with Enter, and
// keeps their texts in order.
class MessageBoxes {
public:
    MessageBoxes();
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    QTimer m_timer;
    std::vector<std::string> m_texts;
};

// Answers the next message box with the button; its text goes to *pText.
void AnswerMessageBox(QMessageBox::StandardButton button, QString* pText = nullptr);

// The page of the help window that is shown, or null.
QTextBrowser* ShownHelpWindow();

// Reads a whole file.
std::vector<char> ReadBytes(const std::string& path);
