#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

namespace {

constexpr LPCTSTR OPEN_THIS_DOCUMENT = "Open this document";

constexpr StringResource STRINGS[] = {
    {IDR_MAINFRAME,
     "Korvel Programm\n\nKorv\nMap Files(*.map)\n.map\nKorvel.Document\nKorv Document"},
    {AFX_IDS_APP_TITLE, "Korvel"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},

    {ID_PATH_RUN, "Запуск\nЗапуск"},
    {ID_PATH_SIZES, "Установить размеры карты и ячейки\nРазмеры"},
    {ID_PATH_SHOWHIDE, "Показать или скрыть путь на карте\nПоказать/Скрыть путь"},
    {ID_PATH_ERASE_WAVES, "Убрать волны с карты\nСтереть волны"},
    {ID_PATH_CLEAR_ALL, "Стереть все с карты\nОчистить все"},
    {ID_PATH_DELAY, "Задержка между волнами (в милисекундах)\nЗадержка"},
    {ID_POINT_START, "Начальная точка\nНачальная"},
    {ID_POINT_END, "Конечная точка\nКонечная"},
    {ID_POINT_PASSABLE, "Проходимая точка\nПроходимая"},
    {ID_POINT_WALL, "Непроходимая точка\nНепроходимая"},
    {ID_PATH_MAZE, "Построить лабиринт с одним путём между любыми двумя клетками\nЛабиринт"},
    {ID_PATH_RANDOM_WALLS, "Расставить стены в случайных клетках\nСлучайные стены"},

    {IDS_RUN_FOUND, "Путь найден, шагов: %1"},
    {IDS_RUN_NO_ROUTE, "Путь не найден: к начальной точке нет прохода"},
    {IDS_RUN_LIMIT, "Путь не найден: предел волн (%1) достигнут"},
    {IDS_RUN_STOPPED, "Поиск остановлен клавишей Esc"},
    {IDS_MAZE_MADE, "Лабиринт построен, зерно %1"},
    {IDS_WALLS_MADE, "Случайные стены расставлены, зерно %1"},

    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_MRU_FILE1 + 0, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 1, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 2, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 3, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 4, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 5, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 6, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 7, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 8, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 9, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 10, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 11, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 12, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 13, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE1 + 14, OPEN_THIS_DOCUMENT},
    {ID_FILE_MRU_FILE16, OPEN_THIS_DOCUMENT},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},

    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
    {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH,
     "%1\nCannot find this file.\nVerify that the correct path and file name are given."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, access is denied."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or access is denied."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

}  // namespace

const std::span<const StringResource> g_stringTable{STRINGS};
