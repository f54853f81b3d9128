#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr MenuItemTemplate FILE_MENU[] = {
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {"&Save\tCtrl+S", ID_FILE_SAVE},
    {"Save &As...", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {"E&xit", ID_APP_EXIT},
};

constexpr MenuItemTemplate VIEW_MENU[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};

constexpr MenuItemTemplate POINT_MENU[] = {
    {"Начальная", ID_POINT_START},
    {"Конечная", ID_POINT_END},
    {"Проходимя", ID_POINT_PASSABLE},
    {"Непроходимая", ID_POINT_WALL},
};

constexpr MenuItemTemplate PATH_MENU[] = {
    {"Запуск", ID_PATH_RUN},
    {"Размеры", ID_PATH_SIZES},
    {"Показать/Скрыть путь", ID_PATH_SHOWHIDE},
    {"Стереть волны", ID_PATH_ERASE_WAVES},
    {"Очистить все", ID_PATH_CLEAR_ALL},
    {"Задержка", ID_PATH_DELAY},
    {"Точка", 0, 0, POINT_MENU},
    {nullptr, 0},
    {"Лабиринт...", ID_PATH_MAZE},
    {"Случайные стены...", ID_PATH_RANDOM_WALLS},
};

constexpr MenuItemTemplate MAIN_FRAME[] = {
    {"&File", 0, 0, FILE_MENU},
    {"&View", 0, 0, VIEW_MENU},
    {"Путь", 0, 0, PATH_MENU},
};

}  // namespace

const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, MAIN_FRAME};
