#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr MenuItemTemplate FILE_MENU[] = {
    {"&New\tCtrl+N", ID_FILE_NEW},
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {"&Save\tCtrl+S", ID_FILE_SAVE},
    {"Save &As...\tCtrl+Shift+S", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"&Export Picture...\tCtrl+E", ID_FILE_EXPORT_PICTURE},
    {"Export A&nimation...\tCtrl+Shift+E", ID_FILE_EXPORT_ANIMATION},
    {nullptr, 0},
    {"&Print...\tCtrl+P", ID_FILE_PRINT},
    {nullptr, 0},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {"E&xit\tCtrl+Q", ID_APP_EXIT},
};

constexpr MenuItemTemplate EDIT_MENU[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},
    {"&Redo\tCtrl+Y", ID_EDIT_REDO},
    {nullptr, 0},
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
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
    {"Запуск\tF5", ID_PATH_RUN},
    {"Размеры", ID_PATH_SIZES},
    {"Показать/Скрыть путь", ID_PATH_SHOWHIDE},
    {"Стереть волны", ID_PATH_ERASE_WAVES},
    {"Очистить все", ID_PATH_CLEAR_ALL},
    {"Задержка", ID_PATH_DELAY},
    {"Точка", 0, 0, POINT_MENU},
};

constexpr MenuItemTemplate HELP_MENU[] = {
    {"Korvel &Help\tF1", ID_HELP_FINDER},
    {"&About Korvel", ID_APP_ABOUT},
};

constexpr MenuItemTemplate MAIN_FRAME[] = {
    {"&File", 0, 0, FILE_MENU}, {"&Edit", 0, 0, EDIT_MENU}, {"&View", 0, 0, VIEW_MENU},
    {"Путь", 0, 0, PATH_MENU},  {"&Help", 0, 0, HELP_MENU},
};

}  // namespace

const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, MAIN_FRAME};
