#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr MenuItemTemplate FILE_MENU[] = {
    {AFX_TEXT("Menu", "&New\tCtrl+N"), ID_FILE_NEW},
    {AFX_TEXT("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {AFX_TEXT("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE},
    {AFX_TEXT("Menu", "Save &As...\tCtrl+Shift+S"), ID_FILE_SAVE_AS},
    {nullptr, 0},
    {AFX_TEXT("Menu", "&Export Picture...\tCtrl+E"), ID_FILE_EXPORT_PICTURE},
    {AFX_TEXT("Menu", "Export A&nimation...\tCtrl+Shift+E"), ID_FILE_EXPORT_ANIMATION},
    {nullptr, 0},
    {AFX_TEXT("Menu", "&Print...\tCtrl+P"), ID_FILE_PRINT},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Recent File"), ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0},
    {AFX_TEXT("Menu", "E&xit\tCtrl+Q"), ID_APP_EXIT},
};

constexpr MenuItemTemplate EDIT_MENU[] = {
    {AFX_TEXT("Menu", "&Undo\tCtrl+Z"), ID_EDIT_UNDO},
    {AFX_TEXT("Menu", "&Redo\tCtrl+Y"), ID_EDIT_REDO},
    {nullptr, 0},
    {AFX_TEXT("Menu", "&Copy\tCtrl+C"), ID_EDIT_COPY},
};

constexpr MenuItemTemplate VIEW_MENU[] = {
    {AFX_TEXT("Menu", "&Toolbar"), ID_VIEW_TOOLBAR},
    {AFX_TEXT("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Zoom &In\tCtrl++"), ID_VIEW_ZOOM_IN},
    {AFX_TEXT("Menu", "Zoom &Out\tCtrl+-"), ID_VIEW_ZOOM_OUT},
    {AFX_TEXT("Menu", "&Actual Size\tCtrl+0"), ID_VIEW_ACTUAL_SIZE},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Wave &Numbers"), ID_VIEW_WAVE_NUMBERS},
    {AFX_TEXT("Menu", "&Readable Colours"), ID_VIEW_READABLE_COLORS},
    {AFX_TEXT("Menu", "&Waves"), ID_VIEW_WAVES},
};

constexpr MenuItemTemplate POINT_MENU[] = {
    {AFX_TEXT("Menu", "Начальная"), ID_POINT_START},
    {AFX_TEXT("Menu", "Конечная"), ID_POINT_END},
    {AFX_TEXT("Menu", "Проходимя"), ID_POINT_PASSABLE},
    {AFX_TEXT("Menu", "Непроходимая"), ID_POINT_WALL},
};

constexpr MenuItemTemplate PATH_MENU[] = {
    {AFX_TEXT("Menu", "Запуск\tF5"), ID_PATH_RUN},
    {AFX_TEXT("Menu", "Размеры"), ID_PATH_SIZES},
    {AFX_TEXT("Menu", "Показать/Скрыть путь"), ID_PATH_SHOWHIDE},
    {AFX_TEXT("Menu", "Стереть волны"), ID_PATH_ERASE_WAVES},
    {AFX_TEXT("Menu", "Очистить все"), ID_PATH_CLEAR_ALL},
    {AFX_TEXT("Menu", "Задержка"), ID_PATH_DELAY},
    {AFX_TEXT("Menu", "Точка"), 0, 0, POINT_MENU},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Волна назад\tCtrl+Left"), ID_PATH_WAVE_BACK},
    {AFX_TEXT("Menu", "Волна вперёд\tCtrl+Right"), ID_PATH_WAVE_FORWARD},
    {AFX_TEXT("Menu", "К началу\tCtrl+Home"), ID_PATH_STUDY_START},
    {AFX_TEXT("Menu", "К концу\tCtrl+End"), ID_PATH_STUDY_END},
    {AFX_TEXT("Menu", "Просмотр\tSpace"), ID_PATH_REPLAY},
    {nullptr, 0},
    {AFX_TEXT("Menu", "Лабиринт..."), ID_PATH_MAZE},
    {AFX_TEXT("Menu", "Случайные стены..."), ID_PATH_RANDOM_WALLS},
};

constexpr MenuItemTemplate HELP_MENU[] = {
    {AFX_TEXT("Menu", "Korvel &Help\tF1"), ID_HELP_FINDER},
    {AFX_TEXT("Menu", "&About Korvel"), ID_APP_ABOUT},
};

constexpr MenuItemTemplate MAIN_FRAME[] = {
    {AFX_TEXT("Menu", "&File"), 0, 0, FILE_MENU}, {AFX_TEXT("Menu", "&Edit"), 0, 0, EDIT_MENU},
    {AFX_TEXT("Menu", "&View"), 0, 0, VIEW_MENU}, {AFX_TEXT("Menu", "Путь"), 0, 0, PATH_MENU},
    {AFX_TEXT("Menu", "&Help"), 0, 0, HELP_MENU},
};

}  // namespace

const MenuTemplate g_menuMainFrame{IDR_MAINFRAME, MAIN_FRAME};
