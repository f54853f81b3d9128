// The menu bar built from a menu resource, and the changes that update handlers make to its
// items.
#include <memory>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "platform/ui/frame_resources.h"
#include "platform/ui/internal/menu_items.h"
#include "platform/ui/string_table.h"

namespace {

constexpr UINT MENU_ID = 901;
constexpr UINT ID_ONE = 41001;
constexpr UINT ID_TWO = 41002;
constexpr UINT ID_DEEP = 41003;

constexpr MenuItemTemplate INNER[] = {{"&Deep", ID_DEEP}};
// A null text with command 0 is a separator, and an entry with a list of its own is a popup, which
// has no command. MF_GRAYED makes "T&wo" start disabled.
constexpr MenuItemTemplate FIRST[] = {
    {"&One\tCtrl+1", ID_ONE}, {nullptr, 0}, {"T&wo", ID_TWO, MF_GRAYED}, {"Inner", 0, 0, INNER}};
// INNER serves twice, as a popup within the first menu and as the whole second menu, so ID_DEEP
// occurs at two places.
constexpr MenuItemTemplate BAR[] = {{"&First", 0, 0, FIRST}, {"&Second", 0, 0, INNER}};
const MenuTemplate MENU{MENU_ID, BAR};
// Only the part before the line break becomes the status tip. ID_TWO has no string, so its tip is
// empty.
constexpr StringResource STRINGS[] = {{ID_ONE, "The first command\nOne"}};

class MenuItemsTest : public testing::Test {
protected:
    void SetUp() override {
        AfxRegisterMenu(MENU);
        AfxRegisterStrings(STRINGS);
        // LoadMenuBar hands over a bar that the fixture must delete, hence the unique_ptr.
        m_bar.reset(LoadMenuBar(MENU_ID));
        ASSERT_NE(m_bar, nullptr);
        ASSERT_EQ(m_bar->actions().size(), 2);
        m_pFirst = m_bar->actions()[0]->menu();
        ASSERT_NE(m_pFirst, nullptr);
    }

    // Separators count as positions: 0 is One, 1 the separator, 2 Two and 3 the popup.
    QAction* Item(int nIndex) const { return m_pFirst->actions()[nIndex]; }

    std::unique_ptr<QMenuBar> m_bar;
    QMenu* m_pFirst = nullptr;
};

TEST_F(MenuItemsTest, TheBarHoldsTheResourcesPopupsItemsAndSeparators) {
    EXPECT_EQ(m_bar->actions()[1]->text(), "&Second");
    ASSERT_EQ(m_pFirst->actions().size(), 4);
    EXPECT_EQ(Item(0)->text(), "&One\tCtrl+1");
    EXPECT_EQ(MenuCommandOf(Item(0)), ID_ONE);
    EXPECT_TRUE(Item(0)->isEnabled());
    EXPECT_TRUE(Item(1)->isSeparator());
    EXPECT_EQ(MenuCommandOf(Item(1)), 0u);
    EXPECT_EQ(MenuCommandOf(Item(2)), ID_TWO);
    EXPECT_FALSE(Item(2)->isEnabled());
    ASSERT_NE(Item(3)->menu(), nullptr);
    EXPECT_EQ(MenuCommandOf(Item(3)), 0u);
    EXPECT_EQ(Item(3)->menu()->actions()[0]->text(), "&Deep");
    EXPECT_EQ(MenuCommandOf(Item(3)->menu()->actions()[0]), ID_DEEP);
}

TEST_F(MenuItemsTest, AnItemCarriesItsCommandsPromptAsStatusTip) {
    EXPECT_EQ(Item(0)->statusTip(), "The first command");
    EXPECT_EQ(Item(2)->statusTip(), "");
}

TEST_F(MenuItemsTest, EnableCheckAndRadioMarksChangeTheItemsState) {
    MenuCmdUI state(m_pFirst);
    // The calls on state act on the item at m_nIndex, so the index is set before each change of
    // item.
    state.m_nIndex = 2;
    state.Enable(TRUE);
    EXPECT_TRUE(Item(2)->isEnabled());
    EXPECT_TRUE(state.m_bEnableChanged);

    state.m_nIndex = 0;
    state.SetCheck(1);
    EXPECT_TRUE(Item(0)->isChecked());
    EXPECT_EQ(Item(0)->actionGroup(), nullptr);
    // Both marks set the item checked; what tells a radio mark from a check mark is the action
    // group.
    state.SetRadio(TRUE);
    EXPECT_TRUE(Item(0)->isChecked());
    EXPECT_NE(Item(0)->actionGroup(), nullptr);
    // Clearing the radio mark also undoes the group and the checkable flag, which leaves a plain
    // item.
    state.SetRadio(FALSE);
    EXPECT_FALSE(Item(0)->isChecked());
    EXPECT_FALSE(Item(0)->isCheckable());
    EXPECT_EQ(Item(0)->actionGroup(), nullptr);

    // A position past the end changes nothing.
    state.m_nIndex = 9;
    state.Enable(FALSE);
    state.SetCheck(1);
    EXPECT_TRUE(Item(0)->isEnabled());
}

TEST(MenuLoadTest, AnUnknownResourceLoadsNothing) {
    EXPECT_EQ(LoadMenuBar(9999), nullptr);
}

}  // namespace
