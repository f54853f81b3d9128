// CommandRow: how the program writes a command down, once: its menu item, its prompt and tooltip,
// its keys, its toolbar picture and its handlers in the view. The rows of app/commands.h, in the
// menus' order, with rows that open and close a submenu and separators between them, are what
// the menu, the accelerators, the toolbar, the command prompts of the string table, the view's
// command routing and the help window are made of.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "app/korvel_view.h"
#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/frame_resources.h"

// What a row is: a command, or a mark of the menus' shape.
enum class RowKind : BYTE {
    Command,
    Separator,  // a separator in the menu that is open
    Popup,      // the submenu lpszMenu opens here; its items follow, up to its PopupEnd
    PopupEnd,
};

// Who takes the command when it is sent.
enum class HandledBy : BYTE {
    View,       // the row's handler, a member of CKorvelView
    Framework,  // the frame or the application object, whose own tables routing reaches
    Nobody,     // a key of the framework's table that the program leaves without a command
};

// A key of a command: the modifiers that are held (FCONTROL, FSHIFT, FALT) and the virtual key;
// key 0 for none.
struct CommandKey {
    BYTE fModifiers = 0;
    WORD key = 0;
};

struct CommandRow {
    RowKind kind = RowKind::Command;
    UINT nID = 0;
    LPCTSTR lpszMenu = nullptr;     // the item's text in the context "Menu"; null: no menu item
    UINT nMenuFlags = 0;            // MF_GRAYED
    LPCTSTR lpszPrompt = nullptr;   // "prompt\ntooltip" in the context "StringTable"; null: none
    CommandKey keys[2] = {};        // in the order the accelerator table lists them
    LPCTSTR lpszPicture = nullptr;  // the toolbar button's picture, a Qt resource
    HandledBy handledBy = HandledBy::View;
    void (CKorvelView::*pfnCommand)() = nullptr;
    void (CKorvelView::*pfnUpdate)(CCmdUI*) = nullptr;  // enables, checks or marks the command
};

constexpr CommandRow MenuPopup(LPCTSTR lpszText) {
    return {.kind = RowKind::Popup, .lpszMenu = lpszText};
}

constexpr CommandRow MenuPopupEnd() {
    return {.kind = RowKind::PopupEnd};
}

constexpr CommandRow MenuSeparator() {
    return {.kind = RowKind::Separator};
}

// The accelerator of a key of a row.
constexpr ACCEL AccelOf(const CommandRow& row, const CommandKey& key) {
    return {BYTE(FVIRTKEY | key.fModifiers), key.key, WORD(row.nID)};
}

// The view's handler table of the rows: a command entry for each row's handler and an update
// entry for each update handler, for DispatchCmdMsg.
constexpr std::size_t CountViewHandlers(std::span<const CommandRow> rows) {
    std::size_t n = 0;
    for (const CommandRow& row : rows) {
        n += (row.pfnCommand != nullptr ? 1 : 0) + (row.pfnUpdate != nullptr ? 1 : 0);
    }
    return n;
}

constexpr CmdEntry<CKorvelView> ViewHandlerAt(std::span<const CommandRow> rows, std::size_t i) {
    for (const CommandRow& row : rows) {
        if (row.pfnCommand != nullptr && i-- == 0) {
            return {row.nID, row.pfnCommand};
        }
        if (row.pfnUpdate != nullptr && i-- == 0) {
            return {row.nID, row.pfnUpdate};
        }
    }
    return {0, static_cast<void (CKorvelView::*)()>(nullptr)};
}

template <std::size_t N>
constexpr std::array<CmdEntry<CKorvelView>, N> ViewHandlers(std::span<const CommandRow> rows) {
    return [rows]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<CmdEntry<CKorvelView>, N>{ViewHandlerAt(rows, I)...};
    }
    (std::make_index_sequence<N>{});
}
