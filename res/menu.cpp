#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr MenuItemTemplate kFile[] = {
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {"&Save\tCtrl+S", ID_FILE_SAVE},
    {"Save &As...", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {"E&xit", ID_APP_EXIT},
};

constexpr MenuItemTemplate kView[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};

constexpr MenuItemTemplate kPoint[] = {
    {"Начальная", ID_POINT_START},
    {"Конечная", ID_POINT_END},
    {"Проходимя", ID_POINT_PASSABLE},
    {"Непроходимая", ID_POINT_WALL},
};

constexpr MenuItemTemplate kPath[] = {
    {"Запуск", ID_PATH_RUN},
    {"Размеры", ID_PATH_SIZES},
    {"Показать/Скрыть путь", ID_PATH_SHOWHIDE},
    {"Стереть волны", ID_PATH_ERASE_WAVES},
    {"Очистить все", ID_PATH_CLEAR_ALL},
    {"Задержка", ID_PATH_DELAY},
    {"Точка", 0, 0, kPoint},
};

constexpr MenuItemTemplate kMainFrame[] = {
    {"&File", 0, 0, kFile},
    {"&View", 0, 0, kView},
    {"Путь", 0, 0, kPath},
};

}  // namespace

const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, kMainFrame};
