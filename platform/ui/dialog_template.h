// Dialog templates as data: the caption, the client size, the font and the controls of a
// dialog, with positions and sizes in dialog units, as CDialog builds the dialog from them.
#pragma once

#include <span>

#include "platform/core/types.h"
#include "platform/ui/window_styles.h"

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1;  // a control that the program never addresses

constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;  // the default button: Enter presses it
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;  // a combo box that only lists: no typing
constexpr DWORD SS_NOPREFIX = 0x0080;       // a label that shows '&' as it is

struct DialogControl {
    enum Kind { GroupBox, Label, Icon, Edit, ComboBox, PushButton, CheckBox };

    Kind kind;
    int nID;
    LPCTSTR lpszText;  // UTF-8; a label's or check box's '&' marks its mnemonic, "&&" '&'
    int x, y, cx, cy;  // for a combo box cy is the height of the opened list
    DWORD dwStyle = 0;
    std::span<const LPCTSTR> list = {};  // a combo box's entries, in order
    UINT nIconID = 0;                    // an icon's resource identifier
};

struct DialogTemplate {
    UINT nID;
    LPCTSTR lpszCaption;
    int cx, cy;  // the client area
    LPCTSTR lpszFontName;
    int nPointSize;
    std::span<const DialogControl> controls;  // in tab and mnemonic order
};
