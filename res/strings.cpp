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

    {IDS_RUN_FOUND, "Путь найден, шагов: %1"},
    {IDS_RUN_NO_ROUTE, "Путь не найден: к начальной точке нет прохода"},
    {IDS_RUN_LIMIT, "Путь не найден: предел волн (%1) достигнут"},
    {IDS_RUN_STOPPED, "Поиск остановлен клавишей Esc"},

    {IDS_EXPORT_PICTURE, "Export Picture"},
    {IDS_EXPORT_ANIMATION, "Export Animation"},
    {IDS_PNG_FILTER, "PNG Images (*.png)|*.png|All Files (*.*)|*.*||"},
    {IDS_GIF_FILTER, "GIF Animations (*.gif)|*.gif|All Files (*.*)|*.*||"},

    {IDS_HELP_COMMANDS, "Commands"},
    {IDS_HELP_MAP_WINDOW_TITLE, "Карта и мышь"},
    {IDS_HELP_MAP_WINDOW,
     "Левая кнопка мыши рисует точкой, выбранной в меню «Точка» или на панели инструментов: "
     "нажмите, проведите и отпустите, и все клетки линии получат эту точку. Начальная и "
     "конечная точки не рисуются, а переносятся на клетку, где отпущена кнопка.\n"
     "Колесо мыши прокручивает карту на три клетки, с Shift (или горизонтальное колесо) — в "
     "сторону. Полосы прокрутки появляются, когда карта не помещается в окне.\n"
     "Esc, удерживаемая во время поиска, останавливает его после волны на экране; волны, "
     "разошедшиеся до того, остаются на карте.\n"
     "Файл карты, брошенный на окно из файлового менеджера, открывается, как при «Open»."},
    {IDS_HELP_WAVE_TITLE, "Как работает волновой поиск"},
    {IDS_HELP_WAVE,
     "Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. "
     "Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали; стена "
     "непроходима.\n"
     "Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна "
     "N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает "
     "номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до "
     "конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой "
     "из «Задержка».\n"
     "Как только волна касается начальной точки, путь найден: от начальной точки он идёт на "
     "каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. "
     "Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 "
     "волн поиск прекращается.\n"
     "Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или "
     "остановка клавишей Esc."},

    {ID_FILE_NEW, "Start a new document; the map stays as it is\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_EXPORT_PICTURE, "Write the map's picture to a PNG file\nExport Picture"},
    {ID_FILE_EXPORT_ANIMATION, "Write a run of the map to an animated GIF file\nExport Animation"},
    {ID_FILE_PRINT, "Print the map on one page\nPrint"},
    {ID_EDIT_UNDO, "Take back the last edit of the drawing\nUndo"},
    {ID_EDIT_REDO, "Bring back the edit taken back last\nRedo"},
    {ID_EDIT_COPY, "Put the map's picture on the clipboard\nCopy"},
    {ID_HELP_FINDER, "Show the keys, the commands and how the wave search works\nKorvel Help"},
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
    {ID_VIEW_ZOOM_IN, "Show the map larger\nZoom In"},
    {ID_VIEW_ZOOM_OUT, "Show the map smaller\nZoom Out"},
    {ID_VIEW_ACTUAL_SIZE, "Show the map at its own size\nActual Size"},
    {ID_VIEW_WAVE_NUMBERS, "Show the wave numbers in cells large enough for them\nWave Numbers"},
    {ID_VIEW_READABLE_COLORS, "Show the waves in greys that tell them apart\nReadable Colours"},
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
    {AFX_IDP_FAILED_NOT_REGULAR_FILE, "Cannot save to %1: it is not a regular file."},
    {AFX_IDP_ASK_TO_OVERWRITE_CHANGED, "%1 has been changed by another program. Overwrite it?"},
};

}  // namespace

const std::span<const StringResource> g_stringTable{STRINGS};
