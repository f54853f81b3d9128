#include "app/command_resources.h"

#include <list>
#include <span>
#include <vector>

#include "app/commands.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

namespace {

// The resources made from the rows; the platform keeps pointers into them for the program's life.
struct CommandResources {
    std::list<std::vector<MenuItemTemplate>> menus;  // the menu bar's items, then each submenu's
    std::vector<ACCEL> accelerators;
    std::vector<ToolBarButton> buttons;
    std::vector<StringResource> prompts;
    MenuTemplate menu{IDR_MAINFRAME, {}};
    AcceleratorTemplate accelTable{IDR_MAINFRAME, {}};
    ToolBarTemplate toolBar{IDR_MAINFRAME, 16, 15, {}};
};

// The items of the menu that opens before rows[i], up to its end or the end of the rows; i
// moves past them.
std::span<const MenuItemTemplate> MenuFrom(std::span<const CommandRow> rows, size_t& i,
                                           std::list<std::vector<MenuItemTemplate>>& menus) {
    std::vector<MenuItemTemplate> items;
    for (; i < rows.size() && rows[i].kind != RowKind::PopupEnd; ++i) {
        const CommandRow& row = rows[i];
        if (row.kind == RowKind::Separator) {
            items.push_back({nullptr, 0});
        } else if (row.kind == RowKind::Popup) {
            ++i;
            items.push_back({row.lpszMenu, 0, 0, MenuFrom(rows, i, menus)});
        } else if (row.lpszMenu != nullptr) {
            items.push_back({row.lpszMenu, row.nID, row.nMenuFlags});
        }
    }
    return menus.emplace_back(std::move(items));
}

CommandResources MakeResources() {
    CommandResources made;
    size_t i = 0;
    made.menu.items = MenuFrom(COMMANDS, i, made.menus);
    for (const CommandRow& row : COMMANDS) {
        for (const CommandKey& key : row.keys) {
            if (key.key != 0) {
                made.accelerators.push_back(AccelOf(row, key));
            }
        }
        if (row.lpszPrompt != nullptr) {
            made.prompts.push_back({row.nID, row.lpszPrompt});
        }
    }
    for (const UINT nID : TOOLBAR) {
        const CommandRow* pRow = FindCommand(nID);
        made.buttons.push_back({nID, pRow != nullptr ? pRow->lpszPicture : nullptr});
    }
    made.accelTable.entries = made.accelerators;
    made.toolBar.items = made.buttons;
    return made;
}

}  // namespace

void RegisterCommandResources() {
    // Made once: moving the lists and vectors in keeps their elements where the spans point.
    static const CommandResources resources = MakeResources();
    AfxRegisterMenu(resources.menu);
    AfxRegisterAccelerators(resources.accelTable);
    AfxRegisterToolBar(resources.toolBar);
    AfxRegisterStrings(resources.prompts);
}
