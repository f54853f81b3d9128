// The program's resources as it has always had them, kept as the one list that the tests check
// the menus, the toolbar, the keys, the framework commands' prompts and the command identifiers
// against: whatever writes them down now must give these.
#pragma once

#include <span>
#include <vector>

#include "platform/core/types.h"

// A menu item: its text (null for a separator), its command (0 for a separator or a submenu),
// whether it starts grayed, and a submenu's items.
struct OriginalMenuItem {
    const char* text;
    UINT nID = 0;
    bool bGrayed = false;
    std::vector<OriginalMenuItem> popup = {};
};

// The menu bar's menus.
extern const std::vector<OriginalMenuItem> ORIGINAL_MENU;

// The toolbar's commands in order, ID_SEPARATOR for a separator; and its pictures side by side
// in the order of its buttons, 16 × 15 pixels each, as an XPM image.
extern const std::vector<UINT> ORIGINAL_TOOLBAR;
extern const char* const* const ORIGINAL_TOOLBAR_STRIP;

// A command's keys, as Qt writes them ("Ctrl+Shift+S"), in the accelerator table's order.
struct OriginalKeys {
    UINT nID;
    std::vector<const char*> keys;
};
extern const std::vector<OriginalKeys> ORIGINAL_KEYS;

// The string of a framework command: its prompt and, after a line feed, its tooltip.
struct OriginalPrompt {
    UINT nID;
    const char* text;
};
extern const std::vector<OriginalPrompt> ORIGINAL_FRAMEWORK_PROMPTS;

// The program's own command identifiers: the constant, and the value it has always had.
struct OriginalCommandId {
    const char* name;
    UINT nID;
    UINT nValue;
};
extern const std::vector<OriginalCommandId> ORIGINAL_COMMAND_IDS;
