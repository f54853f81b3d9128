// CMenu built from a menu resource: items by position and by command, their states, and the
// changes that update handlers make.
#include <string>

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include "frame_resources.h"
#include "internal/menu_handle.h"
#include "menu.h"
#include "string_table.h"

namespace {

constexpr UINT kMenuID = 901;
constexpr UINT ID_ONE = 41001;
constexpr UINT ID_TWO = 41002;
constexpr UINT ID_DEEP = 41003;
constexpr UINT ID_NEW = 41004;

constexpr MenuItemTemplate kInner[] = {{"&Deep", ID_DEEP}};
// Positions in this menu are 0 for One, 1 for the separator, 2 for Two and 3 for the popup; the
// tests below address items by these numbers as well as by command.
constexpr MenuItemTemplate kFirst[] = {
    {"&One\tCtrl+1", ID_ONE}, {nullptr, 0}, {"T&wo", ID_TWO, MF_GRAYED}, {"Inner", 0, 0, kInner}};
constexpr MenuItemTemplate kBar[] = {{"&First", 0, 0, kFirst}, {"&Second", 0, 0, kInner}};
const MenuTemplate kMenu{kMenuID, kBar};
constexpr StringResource kStrings[] = {{ID_ONE, "The first command\nOne"}};

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        AfxRegisterMenu(kMenu);
        AfxRegisterStrings(kStrings);
        ASSERT_TRUE(m_menu.LoadMenu(kMenuID));
        m_pFirst = m_menu.GetSubMenu(0);
        ASSERT_NE(m_pFirst, nullptr);
    }

    CMenu m_menu;
    CMenu* m_pFirst = nullptr;
};

TEST_F(MenuTest, ItemsAreFoundByPositionAndByCommandInSubmenusToo) {
    EXPECT_EQ(m_menu.GetMenuItemCount(), 2u);
    // A popup has no command and reports -1, as does a position past the end, while a separator
    // reports 0.
    EXPECT_EQ(m_menu.GetMenuItemID(0), UINT(-1));
    std::string text;
    m_menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Second");

    EXPECT_EQ(m_pFirst->GetMenuItemCount(), 4u);
    EXPECT_EQ(m_pFirst->GetMenuItemID(0), ID_ONE);
    EXPECT_EQ(m_pFirst->GetMenuItemID(1), 0u);
    EXPECT_EQ(m_pFirst->GetMenuItemID(3), UINT(-1));
    EXPECT_EQ(m_pFirst->GetMenuItemID(4), UINT(-1));
    m_pFirst->GetMenuString(ID_ONE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&One\tCtrl+1");
    // A search by command goes down into submenus: the bar itself holds only popups, and ID_DEEP
    // lies below them.
    m_menu.GetMenuString(ID_DEEP, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Deep");
    // The same handle gives the same CMenu object each time, so the pointers can be compared.
    EXPECT_EQ(m_pFirst->GetSubMenu(3), CMenu::FromHandle(m_pFirst->GetSubMenu(3)->m_hMenu));
    EXPECT_EQ(m_pFirst->GetMenuState(ID_TWO, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(m_pFirst->GetMenuState(3, MF_BYPOSITION), MF_POPUP);
    EXPECT_EQ(m_pFirst->GetMenuState(ID_NEW, MF_BYCOMMAND), UINT(-1));
}

TEST_F(MenuTest, AnItemCarriesItsCommandsPromptAsStatusTip) {
    QWidget* widget = m_pFirst->m_hMenu->widget;
    EXPECT_EQ(widget->actions()[0]->statusTip(), "The first command");
    EXPECT_EQ(widget->actions()[2]->statusTip(), "");
}

TEST_F(MenuTest, EnableCheckAndRadioMarksChangeTheStateAndReportTheOldOne) {
    // The result is the state before the change. MF_ENABLED is zero, so the state read afterwards
    // is 0.
    EXPECT_EQ(m_pFirst->EnableMenuItem(ID_TWO, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(m_pFirst->GetMenuState(ID_TWO, MF_BYCOMMAND), 0u);
    EXPECT_EQ(m_pFirst->CheckMenuItem(0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(m_pFirst->GetMenuState(ID_ONE, MF_BYCOMMAND), MF_CHECKED);

    // The mark goes to ID_TWO and is taken from the rest of the range, so the check set on ID_ONE
    // above is gone.
    EXPECT_TRUE(m_pFirst->CheckMenuRadioItem(ID_ONE, ID_TWO, ID_TWO, MF_BYCOMMAND));
    EXPECT_EQ(m_pFirst->GetMenuState(ID_TWO, MF_BYCOMMAND), MF_CHECKED | MFT_RADIOCHECK);
    EXPECT_EQ(m_pFirst->GetMenuState(ID_ONE, MF_BYCOMMAND), 0u);
    // Unchecking removes the radio flag together with the check, so the state falls back to 0.
    EXPECT_EQ(m_pFirst->CheckMenuItem(ID_TWO, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(m_pFirst->GetMenuState(ID_TWO, MF_BYCOMMAND), 0u);
    EXPECT_EQ(m_pFirst->EnableMenuItem(ID_NEW, MF_BYCOMMAND), UINT(-1));
}

TEST_F(MenuTest, ItemsAreInsertedAndDeletedInPlace) {
    // The new item goes in before position 1 and pushes the separator there to 2.
    EXPECT_TRUE(m_pFirst->InsertMenu(1, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_NEW, "New"));
    EXPECT_EQ(m_pFirst->GetMenuItemID(1), ID_NEW);
    EXPECT_EQ(m_pFirst->GetMenuState(1, MF_BYPOSITION), MF_GRAYED);
    // A position past the end appends: the menu had five items, so the separator lands at 5.
    EXPECT_TRUE(m_pFirst->InsertMenu(99, MF_BYPOSITION | MF_SEPARATOR));
    EXPECT_EQ(m_pFirst->GetMenuItemCount(), 6u);
    EXPECT_EQ(m_pFirst->GetMenuItemID(5), 0u);
    // With MF_BYCOMMAND the first argument names the item to insert before. No item has that
    // command, so nothing is added.
    EXPECT_FALSE(m_pFirst->InsertMenu(ID_NEW + 50, MF_BYCOMMAND, ID_NEW, "Nowhere"));

    EXPECT_TRUE(m_pFirst->DeleteMenu(ID_NEW, MF_BYCOMMAND));
    // Deleting ID_NEW moved the appended separator from 5 to 4. With it gone the menu is back to
    // its four first items.
    EXPECT_TRUE(m_pFirst->DeleteMenu(4, MF_BYPOSITION));
    EXPECT_FALSE(m_pFirst->DeleteMenu(ID_NEW, MF_BYCOMMAND));
    EXPECT_EQ(m_pFirst->GetMenuItemCount(), 4u);
    EXPECT_EQ(m_pFirst->GetMenuItemID(0), ID_ONE);
    EXPECT_EQ(m_pFirst->GetMenuItemID(2), ID_TWO);
}

TEST(MenuLoadTest, AnUnknownResourceLoadsNothing) {
    // A failed load leaves the CMenu without a handle, and counting its items then gives 0.
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(12345));
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
}

}  // namespace
