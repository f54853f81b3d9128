// The resources that a frame window loads by identifier: its menu, its accelerator table and
// its toolbar. They are plain data, registered once at start-up, and must outlive every
// window made from them.
#pragma once

#include <span>
#include <string>

#include "platform/core/types.h"

// A menu item that starts disabled.
constexpr UINT MF_GRAYED = 0x0001;

struct MenuItemTemplate {
    LPCTSTR lpszText;  // UTF-8; '&' marks the mnemonic, "\t" leads the key text; null: separator
    UINT nID;          // the command; 0 for a separator or a submenu
    UINT nFlags = 0;   // MF_GRAYED
    std::span<const MenuItemTemplate> popup = {};  // a submenu's items
};

struct MenuTemplate {
    UINT nID;
    std::span<const MenuItemTemplate> items;  // the menu bar's submenus
};

// Accelerator flags: the key is a virtual-key code, and the modifiers that must be held.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Virtual-key codes; letters and digits are their upper-case characters.
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12;  // Alt
constexpr WORD VK_CAPITAL = 0x14;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_PRIOR = 0x21;  // Page Up
constexpr WORD VK_NEXT = 0x22;   // Page Down
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_ADD = 0x6B;       // the keypad's +, and the + of the main keys
constexpr WORD VK_SUBTRACT = 0x6D;  // the keypad's -
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F5 = 0x74;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_OEM_PLUS = 0xBB;   // the key of = and +, as =
constexpr WORD VK_OEM_MINUS = 0xBD;  // the key of - and _, as -
constexpr WORD VK_NUMLOCK = 0x90;
constexpr WORD VK_SCROLL = 0x91;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// The entry's key as the desktop writes it, "Ctrl+Shift+S".
std::string AfxAcceleratorText(const ACCEL& accel);

struct AcceleratorTemplate {
    UINT nID;
    std::span<const ACCEL> entries;
};

// One button of a toolbar: its command and its picture, a file among the program's Qt
// resources (":/toolbar/open.png"); ID_SEPARATOR, with no picture, for a separator.
struct ToolBarButton {
    UINT nID;
    LPCTSTR lpszPicture = nullptr;
};

struct ToolBarTemplate {
    UINT nID;
    int cx, cy;                            // the size of every picture
    std::span<const ToolBarButton> items;  // the buttons and separators, in order
};

void AfxRegisterMenu(const MenuTemplate& menu);
void AfxRegisterAccelerators(const AcceleratorTemplate& accelerators);
void AfxRegisterToolBar(const ToolBarTemplate& toolBar);
// Null when no resource of the kind has the identifier.
const MenuTemplate* AfxFindMenu(UINT nID);
const AcceleratorTemplate* AfxFindAccelerators(UINT nID);
const ToolBarTemplate* AfxFindToolBar(UINT nID);
