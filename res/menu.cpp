#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr MenuItemTemplate FILE_MENU[] = {
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {"&Save\tCtrl+S", ID_FILE_SAVE},
    {"Save &As...", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"&Export Picture...\tCtrl+E", ID_FILE_EXPORT_PICTURE},
    {"Export A&nimation...\tCtrl+Shift+E", ID_FILE_EXPORT_ANIMATION},
    {nullptr, 0},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {"E&xit", ID_APP_EXIT},
};

constexpr MenuItemTemplate VIEW_MENU[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
    {nullptr, 0},
    {"Zoom &In\tCtrl++", ID_VIEW_ZOOM_IN},
    {"Zoom &Out\tCtrl+-", ID_VIEW_ZOOM_OUT},
    {"&Actual Size\tCtrl+0", ID_VIEW_ACTUAL_SIZE},
    {nullptr, 0},
    {"&Wave Numbers", ID_VIEW_WAVE_NUMBERS},
    {"&Readable Colours", ID_VIEW_READABLE_COLORS},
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
};

constexpr MenuItemTemplate MAIN_FRAME[] = {
    {"&File", 0, 0, FILE_MENU},
    {"&View", 0, 0, VIEW_MENU},
    {"Путь", 0, 0, PATH_MENU},
};

}  // namespace

const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, MAIN_FRAME};
