// The identifiers that the application framework defines: its standard commands, the
// strings it loads from the program's string table, and the child windows of a frame.
#pragma once

#include "platform/core/types.h"

// Commands.
constexpr UINT ID_SEPARATOR = 0;  // a separator in a toolbar, the message pane of a status bar
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;
constexpr UINT ID_FILE_MRU_FILE16 = 0xE11F;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_EDIT_REDO = 0xE12C;
constexpr UINT ID_APP_ABOUT = 0xE140;
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP_FINDER = 0xE143;  // the program's help
constexpr UINT ID_NEXT_PANE = 0xE150;
constexpr UINT ID_PREV_PANE = 0xE151;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;

// Child windows of a frame; a bar's identifier is also the command that shows or hides it.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Strings.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;    // the application's name
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;  // the status bar's message while idle
constexpr UINT AFX_IDS_OPENFILE = 0xF000;     // the Open dialog's title
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;     // the Save As dialog's title
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;    // the file dialogs' filter for every file
constexpr UINT AFX_IDS_UNTITLED = 0xF003;     // the title of a new document
// The help window's find bar: its label, its buttons and what it says when the text is nowhere.
constexpr UINT AFX_IDS_HELP_FIND = 0xF004;
constexpr UINT AFX_IDS_HELP_FIND_NEXT = 0xF005;
constexpr UINT AFX_IDS_HELP_FIND_PREVIOUS = 0xF006;
constexpr UINT AFX_IDS_HELP_NOT_FOUND = 0xF007;
// What a screen reader calls the status bar's message pane and lock-key indicators, and the
// toolbar's button that shows the buttons it has no room for.
constexpr UINT AFX_IDS_MESSAGE_PANE = 0xF008;
constexpr UINT AFX_IDS_CAPS_PANE = 0xF009;
constexpr UINT AFX_IDS_NUM_PANE = 0xF00A;
constexpr UINT AFX_IDS_SCRL_PANE = 0xF00B;
constexpr UINT AFX_IDS_TOOLBAR_MORE = 0xF00C;

// Messages; %1 stands for a file name.
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103;
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF106;
constexpr UINT AFX_IDP_FAILED_MEMORY_ALLOC = 0xF10A;
constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 0xF120;
constexpr UINT AFX_IDP_FAILED_INVALID_PATH = 0xF121;
constexpr UINT AFX_IDP_FAILED_DISK_FULL = 0xF122;
constexpr UINT AFX_IDP_FAILED_ACCESS_READ = 0xF123;
constexpr UINT AFX_IDP_FAILED_ACCESS_WRITE = 0xF124;
constexpr UINT AFX_IDP_FAILED_IO_ERROR_READ = 0xF125;
constexpr UINT AFX_IDP_FAILED_IO_ERROR_WRITE = 0xF126;
constexpr UINT AFX_IDP_FAILED_NOT_REGULAR_FILE = 0xF127;
constexpr UINT AFX_IDP_ASK_TO_OVERWRITE_CHANGED = 0xF128;
// The validation messages of data exchange; %1 and %2 stand for the bounds of a range.
constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF111;
