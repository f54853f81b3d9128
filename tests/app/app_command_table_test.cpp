// The program's commands as their rows have them (app/commands.h): each routed as its row says,
// each item and button with a prompt, a tooltip and an accessible name, each button with a
// picture of its own, no icons in the menus; and the menus, the toolbar, the keys, the prompts
// and the identifiers they make are those the program has always had
// (tests/res/original_resources.h).
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QToolButton>

#include "platform/ui/frame_resources.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/res/original_resources.h"

namespace {

using AppCommandTableTest = AppTest;

// The command's string split into its prompt and its tooltip.
std::pair<std::string, std::string> PromptAndTip(UINT nID) {
    // One string holds both parts, the prompt at index 0 and the tooltip at index 1. The results
    // of the extraction are not checked here; callers test for empty parts instead.
    const std::string text = AfxLoadString(nID);
    std::string prompt;
    std::string tip;
    AfxExtractSubString(prompt, text.c_str(), 0);
    AfxExtractSubString(tip, text.c_str(), 1);
    return {prompt, tip};
}

// Every command item of the menu and its submenus, but the recent files' placeholder.
void CollectItems(QMenu* menu, std::vector<std::pair<QMenu*, QAction*>>& items) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            // An item that opens a submenu is not collected itself, only what lies below it, to
            // any depth.
            CollectItems(action->menu(), items);
        } else if (!action->isSeparator() && action->data().toUInt() != ID_FILE_MRU_FILE1) {
            // The menu is kept with its action because the accessible item is later looked up by
            // its position within that menu.
            items.emplace_back(menu, action);
        }
    }
}

TEST_F(AppCommandTableTest, EveryCommandIsRoutedAsItsRowSays) {
    ASSERT_TRUE(Start());
    for (const CommandRow& row : COMMANDS) {
        if (row.kind != RowKind::Command) {
            continue;
        }
        SCOPED_TRACE(row.nID);
        // This asks the frame's routing whether the command has a handler, and only the answer
        // matters here.
        const bool bFound = Frame()->OnCmdMsg(row.nID, CN_FIND_HANDLER, nullptr) != FALSE;
        // Comparing two truth values checks both directions: a row handled by the view must have a
        // function, and any other row must have none.
        EXPECT_EQ(row.pfnCommand != nullptr, row.handledBy == HandledBy::View);
        // A row marked Nobody must really find no handler, so adding one without changing the row
        // fails here.
        EXPECT_EQ(bFound, row.handledBy != HandledBy::Nobody);
    }
}

TEST_F(AppCommandTableTest, EveryItemAndButtonHasAPromptATooltipAndAnAccessibleName) {
    ASSERT_TRUE(Start());
    std::vector<std::pair<QMenu*, QAction*>> items;
    for (QAction* action : MenuBar()->actions()) {
        CollectItems(action->menu(), items);
    }
    // Without this check an empty menu bar would let the loop below pass without testing anything.
    ASSERT_FALSE(items.empty());
    for (const auto& [menu, action] : items) {
        const UINT nID = action->data().toUInt();
        const auto [prompt, tip] = PromptAndTip(nID);
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(prompt.empty());
        EXPECT_FALSE(tip.empty());
        EXPECT_EQ(action->statusTip(), QString::fromStdString(prompt));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(node, nullptr);
        // Accessible children are numbered like the menu's actions, separators included, so the
        // action at index 3 is child 3.
        QAccessibleInterface* item = node->child(int(menu->actions().indexOf(action)));
        ASSERT_NE(item, nullptr);
        // The item's text without its mnemonic mark, the key text included.
        EXPECT_FALSE(item->text(QAccessible::Name).isEmpty());
        // The text is copied first because remove changes the string in place. A text such as
        // "&Open" must be read out as "Open".
        EXPECT_EQ(item->text(QAccessible::Name), QString(action->text()).remove(u'&'));
    }
    for (QAction* action : ToolBar()->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const auto [prompt, tip] = PromptAndTip(action->data().toUInt());
        SCOPED_TRACE(tip);
        EXPECT_FALSE(prompt.empty());
        EXPECT_FALSE(tip.empty());
        EXPECT_EQ(action->toolTip(), QString::fromStdString(tip));
        EXPECT_EQ(action->statusTip(), QString::fromStdString(prompt));
        // The cast gives null when the toolbar shows the action with some other kind of widget,
        // and the assertion then stops the test before the pointer is used.
        auto* button = qobject_cast<QToolButton*>(ToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromStdString(tip));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(node, nullptr);
        // A button takes its accessible name from the tooltip and its description from the prompt,
        // while a menu item is named by its own text.
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromStdString(tip));
        EXPECT_EQ(node->text(QAccessible::Description), QString::fromStdString(prompt));
    }
}

TEST_F(AppCommandTableTest, EveryToolbarCommandHasAPictureOfItsOwnAndNoOtherHasOne) {
    std::set<UINT> onToolbar;
    std::vector<std::pair<const char*, QImage>> pictures;
    // This test reads only the tables and the picture files, so it does not start the program.
    for (const UINT nID : TOOLBAR) {
        if (nID == ID_SEPARATOR) {
            continue;
        }
        onToolbar.insert(nID);
        const CommandRow* pRow = FindCommand(nID);
        ASSERT_NE(pRow, nullptr) << nID;
        ASSERT_NE(pRow->lpszPicture, nullptr) << nID;
        const QImage picture(QString::fromUtf8(pRow->lpszPicture));
        EXPECT_FALSE(picture.isNull()) << pRow->lpszPicture;
        EXPECT_EQ(picture.size(), QSize(16, 15)) << pRow->lpszPicture;
        // Each picture is compared with those before it. A command placed on the toolbar twice
        // would fail here too, since its picture would meet itself.
        for (const auto& [lpszOther, other] : pictures) {
            EXPECT_NE(picture, other) << pRow->lpszPicture << " and " << lpszOther;
        }
        pictures.emplace_back(pRow->lpszPicture, picture);
    }
    for (const CommandRow& row : COMMANDS) {
        // The check works both ways and covers rows of all kinds: a toolbar command without a
        // picture fails, and so does a picture on a row that is not on the toolbar.
        EXPECT_EQ(row.lpszPicture != nullptr, onToolbar.count(row.nID) != 0) << row.nID;
    }
}

TEST_F(AppCommandTableTest, TheMenusShowNoIcons) {
    ASSERT_TRUE(Start());
    std::vector<std::pair<QMenu*, QAction*>> items;
    for (QAction* action : MenuBar()->actions()) {
        CollectItems(action->menu(), items);
    }
    for (const auto& [menu, action] : items) {
        // The toolbar's actions do carry icons, so a menu that shared those actions would fail
        // here.
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    }
}

// The place of the original item among the menu's actions from first on, or -1: a separator
// for a separator, an item with the same text for any other. The program may have added items
// between the original ones; the original ones keep their order.
qsizetype FindOriginal(const QList<QAction*>& actions, qsizetype first,
                       const OriginalMenuItem& item) {
    for (qsizetype i = first; i < actions.size(); ++i) {
        // A null text stands for a separator. Other items must match in full, including the
        // mnemonic mark and any key text.
        if (item.text == nullptr ? actions[i]->isSeparator()
                                 : actions[i]->text() == QString::fromUtf8(item.text)) {
            return i;
        }
    }
    return -1;
}

// Every original item in the menu as shown, in its order, with its command, its grayed state in
// the template and its submenu.
void ExpectMenu(QMenu* menu, std::span<const MenuItemTemplate> shape,
                const std::vector<OriginalMenuItem>& original) {
    const QList<QAction*> actions = menu->actions();
    // The template and the shown menu are read with the same index below, so different lengths
    // must end the check here.
    ASSERT_EQ(shape.size(), size_t(actions.size())) << menu->title().toStdString();
    qsizetype next = 0;
    for (const OriginalMenuItem& item : original) {
        SCOPED_TRACE(item.text != nullptr ? item.text : "separator");
        const qsizetype i = FindOriginal(actions, next, item);
        ASSERT_NE(i, -1) << "missing or out of order in " << menu->title().toStdString();
        // The search goes on behind the last match, which is what enforces the order. For
        // originals A, B and a menu A, X, B the matches are 0 and 2; for a menu B, A the match for
        // A is 1 and B is no longer found.
        next = i + 1;
        if (item.text == nullptr) {
            // A separator has no command, flags or submenu to compare, so the loop moves on after
            // this check.
            EXPECT_EQ(shape[size_t(i)].lpszText, nullptr);
            continue;
        }
        EXPECT_EQ((shape[size_t(i)].nFlags & MF_GRAYED) != 0, item.bGrayed);
        if (item.popup.empty()) {
            EXPECT_EQ(actions[i]->data().toUInt(), item.nID);
            EXPECT_EQ(actions[i]->menu(), nullptr);
        } else {
            ASSERT_NE(actions[i]->menu(), nullptr);
            // A failed assertion in the nested call leaves only that call; the loop here still
            // goes on with the next item.
            ExpectMenu(actions[i]->menu(), shape[size_t(i)].popup, item.popup);
        }
    }
}

TEST_F(AppCommandTableTest, TheMenusHoldTheOriginalItemsInTheirOrder) {
    ASSERT_TRUE(Start());
    const MenuTemplate* pMenu = AfxFindMenu(IDR_MAINFRAME);
    ASSERT_NE(pMenu, nullptr);
    const QList<QAction*> titles = MenuBar()->actions();
    // The titles follow the same rule as the items: one index serves both the template and the
    // menu bar, so the counts must agree first.
    ASSERT_EQ(pMenu->items.size(), size_t(titles.size()));
    qsizetype next = 0;
    for (const OriginalMenuItem& menu : ORIGINAL_MENU) {
        const qsizetype i = FindOriginal(titles, next, menu);
        ASSERT_NE(i, -1) << menu.text;
        next = i + 1;
        ExpectMenu(titles[i]->menu(), pMenu->items[size_t(i)].popup, menu.popup);
    }
}

// The original buttons stand in their order with their pictures; buttons the program added may
// stand between them.
TEST_F(AppCommandTableTest, TheToolbarHoldsTheOriginalButtonsAndPicturesInTheirOrder) {
    ASSERT_TRUE(Start());
    const QList<QAction*> actions = ToolBar()->actions();
    EXPECT_EQ(ToolBar()->iconSize(), QSize(16, 15));
    const QImage strip = QPixmap(ORIGINAL_TOOLBAR_STRIP).toImage();
    int nPicture = 0;
    qsizetype next = 0;
    for (const UINT nID : ORIGINAL_TOOLBAR) {
        // This skips buttons that were added between the original ones. A separator is compared as
        // ID_SEPARATOR, so the original separators must be found in their places as well.
        while (next < actions.size() &&
               (actions[next]->isSeparator() ? ID_SEPARATOR : actions[next]->data().toUInt()) !=
                   nID) {
            ++next;
        }
        // The loop also stops at the end of the list, so this assertion must come before the
        // action is taken from it.
        ASSERT_LT(next, actions.size()) << "button " << nID << " missing or out of order";
        QAction* action = actions[next++];
        if (action->isSeparator()) {
            continue;
        }
        const QImage picture = action->icon().pixmap(QSize(16, 15)).toImage();
        // The strip holds the pictures side by side, 16 pixels wide each. The counter moves only
        // for buttons, so the third one is cut from x = 32 whatever separators stand before it.
        const QImage original = strip.copy(nPicture * 16, 0, 16, 15);
        // Both images are brought to one format so that the comparison depends on their pixels and
        // not on how they are stored.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32),
                  original.convertToFormat(QImage::Format_ARGB32))
            << "button " << nID;
        ++nPicture;
    }
    // The strip must be used up exactly; ten buttons, for example, need a strip 160 pixels wide.
    EXPECT_EQ(nPicture * 16, strip.width());
}

TEST_F(AppCommandTableTest, EachOriginalCommandKeepsItsKeysAndTheFrameTakesThem) {
    ASSERT_TRUE(Start());
    const AcceleratorTemplate* pAccel = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(pAccel, nullptr);
    std::map<UINT, QStringList> keys;
    for (const ACCEL& accel : pAccel->entries) {
        // The texts are gathered in the order of the accelerator table, and that order matters
        // because whole lists are compared below.
        keys[accel.cmd] << QString::fromStdString(AfxAcceleratorText(accel));
    }
    std::set<QKeySequence> frameKeys;
    for (const QAction* action : FrameWidget()->actions()) {
        // Only the first shortcut of an action is read, so a further one on the same action would
        // not be seen here.
        frameKeys.insert(action->shortcut());
    }
    for (const OriginalKeys& command : ORIGINAL_KEYS) {
        QStringList original;
        for (const char* key : command.keys) {
            const QKeySequence sequence(QString::fromUtf8(key), QKeySequence::PortableText);
            // The recorded keys are written in Qt's portable form and turned into the native one,
            // the form in which the accelerator texts are compared.
            original << sequence.toString(QKeySequence::NativeText);
            // A set holds a key at most once, so this shows that the frame takes the key, not that
            // a single action claims it.
            EXPECT_EQ(frameKeys.count(sequence), 1u) << key;
        }
        // A command without accelerators gets an empty list here, which fails unless no keys are
        // recorded for it either.
        EXPECT_EQ(keys[command.nID], original) << command.nID;
    }
}

TEST_F(AppCommandTableTest, TheFrameworkCommandsKeepTheirPrompts) {
    ASSERT_TRUE(Start());
    for (const OriginalPrompt& prompt : ORIGINAL_FRAMEWORK_PROMPTS) {
        // The whole string is compared, not just the part that PromptAndTip would return as the
        // prompt.
        EXPECT_EQ(AfxLoadString(prompt.nID), prompt.text) << prompt.nID;
    }
}

TEST_F(AppCommandTableTest, TheProgramsCommandsKeepTheirIdentifiersAndNoTwoRowsShareOne) {
    for (const OriginalCommandId& id : ORIGINAL_COMMAND_IDS) {
        EXPECT_EQ(id.nID, id.nValue) << id.name;
    }
    std::set<UINT> seen;
    for (const CommandRow& row : COMMANDS) {
        if (row.kind == RowKind::Command) {
            // The insertion reports false when the identifier is already there, which marks the
            // second of two rows sharing it. Rows of other kinds are left out and may repeat one.
            EXPECT_TRUE(seen.insert(row.nID).second) << row.nID;
        }
    }
}

}  // namespace
