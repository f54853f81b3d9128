/*
 * Builds the main frame's menu bar as nested constant tables. A row either carries a command
 * identifier or, with 0 in that place, points to the table of its submenu; a row with a null text
 * is a separator. Inner tables have to come before the tables that refer to them.
 */
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

// The part after \t is only the shortcut's label. The key itself is bound in res/accelerators.cpp,
// so change both together.
constexpr MenuItemTemplate FILE_MENU[] = {
    {AFX_TEXT("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {AFX_TEXT("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE},
    {AFX_TEXT("Menu", "Save &As..."), ID_FILE_SAVE_AS},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Recent File"), ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {AFX_TEXT("Menu", "E&xit"), ID_APP_EXIT},
};

constexpr MenuItemTemplate VIEW_MENU[] = {
    {AFX_TEXT("Menu", "&Toolbar"), ID_VIEW_TOOLBAR},
    {AFX_TEXT("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR},
};

// Opened from the PATH_MENU row that has 0 as its command.
constexpr MenuItemTemplate POINT_MENU[] = {
    {AFX_TEXT("Menu", "Начальная"), ID_POINT_START},
    {AFX_TEXT("Menu", "Конечная"), ID_POINT_END},
    {AFX_TEXT("Menu", "Проходимя"), ID_POINT_PASSABLE},
    {AFX_TEXT("Menu", "Непроходимая"), ID_POINT_WALL},
};

constexpr MenuItemTemplate PATH_MENU[] = {
    {AFX_TEXT("Menu", "Запуск"), ID_PATH_RUN},
    {AFX_TEXT("Menu", "Размеры"), ID_PATH_SIZES},
    {AFX_TEXT("Menu", "Показать/Скрыть путь"), ID_PATH_SHOWHIDE},
    {AFX_TEXT("Menu", "Стереть волны"), ID_PATH_ERASE_WAVES},
    {AFX_TEXT("Menu", "Очистить все"), ID_PATH_CLEAR_ALL},
    {AFX_TEXT("Menu", "Задержка"), ID_PATH_DELAY},
    {AFX_TEXT("Menu", "Точка"), 0, 0, POINT_MENU},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Лабиринт..."), ID_PATH_MAZE},
    {AFX_TEXT("Menu", "Случайные стены..."), ID_PATH_RANDOM_WALLS},
};

constexpr MenuItemTemplate MAIN_FRAME[] = {
    {AFX_TEXT("Menu", "&File"), 0, 0, FILE_MENU},
    {AFX_TEXT("Menu", "&View"), 0, 0, VIEW_MENU},
    {AFX_TEXT("Menu", "Путь"), 0, 0, PATH_MENU},
};

}  // namespace

// IDR_MAINFRAME is also the identifier of the accelerators, the icon and the document string.
const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, MAIN_FRAME};
