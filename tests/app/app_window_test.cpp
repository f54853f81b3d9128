// The main window as the desktop sees it: the place it keeps between runs, and the names and
// descriptions a screen reader gives its buttons and its map window.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

#include "app/commands.h"
#include "app/help_page.h"
#include "map/map_colors.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "wave/cell_codes.h"

namespace {

const QString GEOMETRY = QStringLiteral("Settings/WindowGeometry");

QSettings Profile() {
    return QSettings("korvel", "korvel");
}

// The geometry a window of the rectangle (maximised or not) keeps, as the settings hold it.
QString GeometryOf(const QRect& rect, bool bMaximised) {
    QWidget window;
    window.setGeometry(rect);
    if (bMaximised) {
        window.showMaximized();
        QCoreApplication::processEvents();
    }
    return QString::fromLatin1(window.saveGeometry().toBase64());
}

using AppWindowTest = AppTest;

// The geometry kept at the end of one run places the window of the next.
TEST_F(AppWindowTest, ExitKeepsWhereTheWindowStoodAndItsSize) {
    ASSERT_TRUE(Start());
    FrameWidget()->setGeometry(50, 60, 500, 400);
    Settle();
    Choose({"&File"}, ID_APP_EXIT);
    Settle();
    EXPECT_FALSE(Profile().value(GEOMETRY).toString().isEmpty());
    theApp.ExitInstance();
    ASSERT_TRUE(Start());
    EXPECT_EQ(FrameWidget()->normalGeometry(), QRect(50, 60, 500, 400));
    EXPECT_FALSE(FrameWidget()->isMaximized());
}

TEST_F(AppWindowTest, ClosingAMaximisedWindowKeepsItsSizeBeforeAndThatItWasMaximised) {
    ASSERT_TRUE(Start());
    FrameWidget()->setGeometry(30, 40, 450, 350);
    Settle();
    FrameWidget()->showMaximized();
    Settle();
    FrameWidget()->close();
    Settle();
    theApp.ExitInstance();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FrameWidget()->isMaximized());
    EXPECT_EQ(FrameWidget()->normalGeometry(), QRect(30, 40, 450, 350));
}

// A geometry in the settings and what the window does with it at the next start.
struct PlacementCase {
    const char* name;
    QString (*stored)();
    bool bKept;  // the window stands where the geometry says
    bool bMaximised;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPlacementTest : public AppTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(AppPlacementTest, TheNextStartTakesItUp) {
    Profile().setValue(GEOMETRY, GetParam().stored());
    ASSERT_TRUE(Start());
    const QRect window = FrameWidget()->normalGeometry();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(FrameWidget()->isMaximized(), GetParam().bMaximised);
    if (GetParam().bKept) {
        EXPECT_EQ(window, QRect(40, 50, 500, 400));
    } else {
        EXPECT_TRUE(free.contains(window.center())) << window.x() << "," << window.y();
        EXPECT_TRUE(free.size().expandedTo(window.size()) == free.size());
        EXPECT_GE(window.width(), 100);
        EXPECT_GE(window.height(), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, AppPlacementTest,
    testing::Values(PlacementCase{"Restored",
                                  [] {
                                      return GeometryOf({40, 50, 500, 400}, false);
                                  },
                                  true, false},
                    PlacementCase{"Maximised",
                                  [] {
                                      return GeometryOf({40, 50, 500, 400}, true);
                                  },
                                  true, true},
                    PlacementCase{"OffEveryScreen",
                                  [] {
                                      return GeometryOf({9000, -7000, 500, 400}, false);
                                  },
                                  false, false},
                    PlacementCase{"LargerThanTheScreen",
                                  [] {
                                      return GeometryOf({-20000, 0, 40000, 30000}, false);
                                  },
                                  false, false},
                    PlacementCase{"TooSmall",
                                  [] {
                                      return GeometryOf({40, 50, 5, 10}, false);
                                  },
                                  false, false},
                    PlacementCase{"NotAGeometry", [] { return QStringLiteral("40,50,540,450,0"); },
                                  false, false}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// The toolbar and status bar start shown, a kept geometry or not.
TEST_F(AppWindowTest, TheBarsStartShownWithAKeptGeometry) {
    Profile().setValue(GEOMETRY, GeometryOf({40, 50, 500, 400}, false));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_TRUE(Frame()->m_wndStatusBar.IsVisible());
}

// The settings kept where earlier versions kept them move into ~/.config/korvel/ at the first
// start, the old file going; a later start, or one that finds settings there already, moves
// nothing.
TEST_F(AppWindowTest, SettingsKeptUnderTheOldKeyMoveOnceIntoTheProgramsFolder) {
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QFile::remove(Profile().fileName());
    const QString recent =
        QString::fromStdString(WriteMap("recent.map", 16, 16, 4, 4, 0, 0, {1, 1}, {14, 14}));
    {
        QSettings old("Local AppWizard-Generated Applications", "Korvel");
        old.setValue("Recent File List/File1", recent);
        old.setValue("View/Zoom", "2");
    }
    const QString oldFile = folder + "/Local AppWizard-Generated Applications/Korvel.conf";
    ASSERT_TRUE(QFileInfo::exists(oldFile));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Profile().fileName(), folder + "/korvel/korvel.conf");
    EXPECT_EQ(Profile().value("Recent File List/File1").toString(), recent);
    EXPECT_EQ(Profile().value("View/Zoom").toString(), "2");
    EXPECT_FALSE(QFileInfo::exists(oldFile));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(oldFile).path()));
    Glance({"&File"});
    EXPECT_TRUE(MenuItem(ID_FILE_MRU_FILE1)->text().endsWith("recent.map"));
    theApp.ExitInstance();

    QSettings("Local AppWizard-Generated Applications", "Korvel").setValue("View/Zoom", "3");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Profile().value("View/Zoom").toString(), "2");
    EXPECT_TRUE(QFileInfo::exists(oldFile));
}

// The title marks a map not saved since its last change, as the desktop's programs do, and the
// main window's name to a screen reader is that title.
TEST_F(AppWindowTest, TheTitleMarksAnUnsavedMap) {
    ASSERT_TRUE(Start());
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(Host());
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
    EXPECT_EQ(frame->text(QAccessible::Name), Caption());
    Stroke({3, 3}, {6, 3});
    EXPECT_EQ(Caption(), "Untitled* - Korvel Programm");
    EXPECT_EQ(frame->text(QAccessible::Name), Caption());
    AnswerFileDialog(TempPath("plan[*]"));
    Choose({"&File"}, ID_FILE_SAVE_AS);
    EXPECT_EQ(Caption(), "plan[*].map - Korvel Programm");
    Choose({"Путь"}, ID_PATH_CLEAR_ALL);
    EXPECT_EQ(Caption(), "plan[*].map* - Korvel Programm");
    EXPECT_EQ(frame->text(QAccessible::Name), Caption());
    Choose({"&File"}, ID_FILE_SAVE);
    EXPECT_EQ(Caption(), "plan[*].map - Korvel Programm");
}

// What a screen reader finds under the main window: every interface below it, depth first.
void Collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        // child() may return null, and such a child is skipped. A node is added ahead of its own
        // descendants, so a search through the list meets the outer one first.
        if (QAccessibleInterface* child = node->child(i)) {
            found << child;
            Collect(child, found);
        }
    }
}

// The node of the tree with the role and the name, or null.
QAccessibleInterface* Find(const QList<QAccessibleInterface*>& tree, QAccessible::Role role,
                           const QString& name) {
    for (QAccessibleInterface* node : tree) {
        if (node->role() == role && node->text(QAccessible::Name) == name) {
            return node;
        }
    }
    return nullptr;
}

bool IsPointCommand(UINT nID) {
    return nID == ID_POINT_START || nID == ID_POINT_END || nID == ID_POINT_PASSABLE ||
           nID == ID_POINT_WALL;
}

// A toolbar button is a push button, a check box for a command it checks and a radio button
// for each point, the drawn one checked.
TEST_F(AppWindowTest, AScreenReaderFindsEveryButtonAndTheMapWindowByName) {
    const std::string path = WriteMap("named.map", 40, 20, 6, 6, 1, 1, {1, 1}, {30, 15});
    ASSERT_TRUE(Start({path}));
    Frame()->OnIdleUpdateCmdUI();
    QList<QAccessibleInterface*> tree;
    Collect(QAccessible::queryAccessibleInterface(FrameWidget()), tree);
    auto find = [&tree](QAccessible::Role role, const QString& name) {
        return Find(tree, role, name);
    };

    int nButtons = 0;
    int nPoints = 0;
    for (QAction* action : ToolBar()->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        ++nButtons;
        const std::string text = AfxLoadString(action->data().toUInt());
        std::string prompt;
        std::string tip;
        AfxExtractSubString(prompt, text.c_str(), 0);
        AfxExtractSubString(tip, text.c_str(), 1);
        const bool bPoint = IsPointCommand(action->data().toUInt());
        const QAccessible::Role role = bPoint                  ? QAccessible::RadioButton
                                       : action->isCheckable() ? QAccessible::CheckBox
                                                               : QAccessible::Button;
        QAccessibleInterface* button = find(role, QString::fromStdString(tip));
        ASSERT_NE(button, nullptr) << tip;
        EXPECT_EQ(button->text(QAccessible::Description), QString::fromStdString(prompt));
        if (bPoint) {
            ++nPoints;
            EXPECT_TRUE(button->state().checkable) << tip;
            EXPECT_EQ(button->state().checked,
                      Grid().GetBrush() == CELL_WALL && action->data().toUInt() == ID_POINT_WALL)
                << tip;
        }
    }
    EXPECT_EQ(nButtons, std::count_if(std::begin(TOOLBAR), std::end(TOOLBAR),
                                      [](UINT nID) { return nID != ID_SEPARATOR; }));
    EXPECT_EQ(nPoints, 4);

    QAccessibleInterface* map = find(QAccessible::Table, "Карта");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->text(QAccessible::Description), "40 × 20 клеток, ячейка 6 × 6 пикселей");
    // A new size is told at once.
    Grid().Init(16, 24, 8, 8, 1, 1);
    EXPECT_EQ(map->text(QAccessible::Description), "16 × 24 клеток, ячейка 8 × 8 пикселей");
}

// A radio button pressed through the screen reader chooses its point, and the others let go.
TEST_F(AppWindowTest, APointChosenThroughTheScreenReaderIsTheOnlyOneChecked) {
    ASSERT_TRUE(Start());
    Frame()->OnIdleUpdateCmdUI();
    QList<QAccessibleInterface*> tree;
    Collect(QAccessible::queryAccessibleInterface(FrameWidget()), tree);
    QAccessibleInterface* end = Find(tree, QAccessible::RadioButton, "Конечная");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->actionInterface(), nullptr);
    end->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    Settle();
    Frame()->OnIdleUpdateCmdUI();
    EXPECT_EQ(Grid().GetBrush(), CELL_END);
    QStringList checked;
    for (QAccessibleInterface* node : tree) {
        if (node->role() == QAccessible::RadioButton && node->state().checked) {
            checked << node->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(checked, QStringList{"Конечная"});
}

// The status bar's panes and the toolbar's button for the buttons it has no room for have
// names; a pane's text is its description.
TEST_F(AppWindowTest, AScreenReaderNamesEveryPaneAndTheToolbarsMoreButton) {
    ASSERT_TRUE(Start());
    QStringList names;
    for (int i = 0;
         QLabel* pane = Host()->statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(i));
         ++i) {
        names << QAccessible::queryAccessibleInterface(pane)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"Message", "Шаг поиска", "Клетка под указателем", "Caps Lock",
                                  "Num Lock", "Scroll Lock"}));
    Frame()->SetMessageText("Путь найден, шагов: 7");
    QLabel* message = Host()->statusBar()->findChild<QLabel*>(
        QStringLiteral("pane%1").arg(Frame()->m_wndStatusBar.CommandToIndex(ID_SEPARATOR)));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Description),
              "Путь найден, шагов: 7");

    QList<QAccessibleInterface*> tree;
    Collect(QAccessible::queryAccessibleInterface(ToolBar()), tree);
    EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [](QAccessibleInterface* node) {
        return node->text(QAccessible::Name) == "More Buttons";
    }));
}

// Every command of the menus, as the menu names it, in the help window's page, with its keys.
void ExpectListed(QMenu* menu, const QString& page) {
    // Submenus are walked recursively. Separators and commands disabled at that moment are passed
    // over.
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            ExpectListed(action->menu(), page);
        } else if (!action->isSeparator() && action->isEnabled()) {
            // Menu text carries its shortcut after a tab and an ampersand before the mnemonic
            // letter. Both are taken off, so "&Open\tCtrl+O" is looked up as "Open".
            const QString text = action->text().section('\t', 0, 0).remove('&');
            EXPECT_TRUE(page.contains(text)) << text.toStdString();
        }
    }
}

// The help window's text, the window opened from the Help menu and closed again; empty when none
// opened.
QString HelpText(AppTest& app) {
    app.Choose({"&Help"}, ID_HELP_FINDER);
    app.Settle();
    QTextBrowser* help = ShownHelpWindow();
    if (help == nullptr) {
        return QString();
    }
    const QString page = help->toPlainText();
    help->window()->close();
    return page;
}

TEST_F(AppWindowTest, TheHelpListsEveryCommandWithItsKeys) {
    ASSERT_TRUE(Start());
    const QString page = HelpText(*this);
    ASSERT_FALSE(page.isEmpty());
    for (QAction* action : MenuBar()->actions()) {
        ExpectListed(action->menu(), page);
    }
    for (const char* keys :
         {"Ctrl+Shift+S", "Ctrl+Y, Ctrl+Shift+Z", "Ctrl+Z, Alt+Backspace", "F5", "F1", "Ctrl+Q"}) {
        EXPECT_TRUE(page.contains(keys)) << keys;
    }
    EXPECT_TRUE(page.contains("Поиск идёт от конечной точки."));
}

TEST_F(AppWindowTest, TheHelpListsTheMapWindowsKeys) {
    ASSERT_TRUE(Start());
    const QString page = HelpText(*this);
    const qsizetype at = page.indexOf("Карта с клавиатуры");
    ASSERT_GE(at, 0);
    const QString keys = page.mid(at, page.indexOf("Как работает волновой поиск") - at);
    for (const char* key : {"Стрелки ", "Home", "End", "PageUp", "PageDown", "Enter",
                            "Стрелки с Shift", "Esc", "Ctrl со стрелками", "пробел"}) {
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
    }
}

// The colours of the blocks in a row of the help's colour legend, in order: a block's outline,
// then its fill.
std::vector<std::string> LegendColours(const std::string& page, UINT nName) {
    const std::string start = "<tr><td>" + AfxLoadString(nName) + "</td>";
    const size_t at = page.find(start);
    if (at == std::string::npos) {
        return {};
    }
    const std::string row = page.substr(at, page.find('\n', at) - at);
    std::vector<std::string> colours;
    const std::regex bgcolor("bgcolor=\"(#[0-9a-f]{6})\"");
    for (auto it = std::sregex_iterator(row.begin(), row.end(), bgcolor);
         it != std::sregex_iterator(); ++it) {
        colours.push_back((*it)[1]);
    }
    return colours;
}

std::string Hex(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}

// The legend names each kind of cell once and shows it in the bitmap's colours, then in the
// readable ones: the points, passable cells, walls, waves 1 to 10, the path in its outline and
// the gaps; the help window shows it under its heading.
TEST_F(AppWindowTest, TheHelpHasALegendOfBothColourTables) {
    ASSERT_TRUE(Start());
    const std::string page = HelpPage();
    const auto codes = [](std::initializer_list<int> list) {
        return [list](const MapColors& c) {
            std::vector<std::string> blocks;
            for (const int code : list) {
                blocks.insert(blocks.end(), 2, Hex(c.code[size_t(code)]));
            }
            return blocks;
        };
    };
    const std::vector<std::pair<UINT, std::function<std::vector<std::string>(const MapColors&)>>>
        rows = {
            {IDS_HELP_COLOUR_END, codes({CELL_END})},
            {IDS_HELP_COLOUR_WAVES, codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
            {IDS_HELP_COLOUR_START, codes({CELL_START})},
            {IDS_HELP_COLOUR_FREE, codes({CELL_FREE})},
            {IDS_HELP_COLOUR_WALL, codes({CELL_WALL})},
            {IDS_HELP_COLOUR_PATH,
             [](const MapColors& c) {
                 return std::vector<std::string>{Hex(c.pathOutline), Hex(c.path)};
             }},
            {IDS_HELP_COLOUR_GAP,
             [](const MapColors& c) {
                 return std::vector<std::string>{Hex(c.gap), Hex(c.gap)};
             }},
        };
    for (const auto& [nName, blocks] : rows) {
        std::vector<std::string> want = blocks(BitmapColors());
        const std::vector<std::string> readable = blocks(ReadableColors());
        want.insert(want.end(), readable.begin(), readable.end());
        EXPECT_EQ(LegendColours(page, nName), want) << AfxLoadString(nName);
    }
    EXPECT_NE(LegendColours(page, IDS_HELP_COLOUR_WALL), LegendColours(page, IDS_HELP_COLOUR_FREE));

    Choose({"&Help"}, ID_HELP_FINDER);
    Settle();
    QTextBrowser* help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->toPlainText().contains(
        QString::fromStdString(AfxLoadString(IDS_HELP_COLOURS_TITLE))));
    help->close();
}

}  // namespace
