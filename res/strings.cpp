// The program's string table: the texts it shows by identifier, but for the prompts and
// tooltips of its commands, which stand in their rows (app/commands.h).
#include "res/strings.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "res/resource.h"

namespace {

constexpr LPCTSTR OPEN_THIS_DOCUMENT = AFX_TEXT("StringTable", "Open this document");

constexpr StringResource STRINGS[] = {
    {IDR_MAINFRAME,
     AFX_TEXT("StringTable",
              "Korvel Programm\n\nKorv\nMap Files(*.map)\n.map\nKorvel.Document\nKorv Document")},
    {AFX_IDS_APP_TITLE, AFX_TEXT("StringTable", "Korvel")},
    {AFX_IDS_IDLEMESSAGE, AFX_TEXT("StringTable", "Ready")},
    {ID_INDICATOR_CAPS, AFX_TEXT("StringTable", "CAP")},
    {ID_INDICATOR_NUM, AFX_TEXT("StringTable", "NUM")},
    {ID_INDICATOR_SCRL, AFX_TEXT("StringTable", "SCRL")},

    {IDS_RUN_FOUND, AFX_TEXT("StringTable", "Путь найден, шагов: %1")},
    {IDS_RUN_NO_ROUTE, AFX_TEXT("StringTable", "Путь не найден: к начальной точке нет прохода")},
    {IDS_RUN_LIMIT, AFX_TEXT("StringTable", "Путь не найден: предел волн (%1) достигнут")},
    {IDS_RUN_STOPPED, AFX_TEXT("StringTable", "Поиск остановлен клавишей Esc")},
    {IDS_WAVE_CAPTION, AFX_TEXT("StringTable", "волна %d")},
    {IDS_MAZE_MADE, AFX_TEXT("StringTable", "Лабиринт построен, зерно %1")},
    {IDS_WALLS_MADE, AFX_TEXT("StringTable", "Случайные стены расставлены, зерно %1")},
    {IDS_PITCH_FITTED,
     AFX_TEXT("StringTable", "%1; ячейка уменьшена до %2 × %3, чтобы карта поместилась")},
    {IDS_STEP_WAVE, AFX_TEXT_N("StringTable", "волна %1 из %2: %n клеток, всего %3")},
    {IDS_STEP_WAVE_MET,
     AFX_TEXT_N("StringTable", "волна %1 из %2: %n клеток, дошла до начальной точки")},
    {IDS_STEP_TRACE, AFX_TEXT("StringTable", "шаг %1 из %2")},
    {IDS_TRACE_WHY,
     AFX_TEXT("StringTable",
              "Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)")},

    {IDS_USAGE,
     AFX_TEXT(
         "StringTable",
         "usage: korvel [MAP.map]\n"
         "       korvel -p MAP.map\n"
         "\n"
         "Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.\n"
         "MAP.map      open this map instead of the default map\n"
         "-p MAP.map   print the map on one page to the default printer and end\n"
         "--lang LANG  show the texts in English (en), Russian (ru), or as they stand (none)\n"
         "-h, --help   show this text and end\n"
         "--version    show the version and end\n"
         "Qt's own options (-platform NAME, -display DISPLAY ...) are taken as well.\n")},

    {IDS_USAGE_HINT, AFX_TEXT("StringTable", "Try 'korvel --help' for more information.")},

    {IDS_EXPORT_PICTURE, AFX_TEXT("StringTable", "Export Picture")},
    {IDS_EXPORT_ANIMATION, AFX_TEXT("StringTable", "Export Animation")},
    {IDS_PNG_FILTER, AFX_TEXT("StringTable", "PNG Images (*.png)|*.png|All Files (*)|*||")},
    {IDS_GIF_FILTER, AFX_TEXT("StringTable", "GIF Animations (*.gif)|*.gif|All Files (*)|*||")},

    {IDS_HELP_COMMANDS, AFX_TEXT("StringTable", "Commands")},
    {IDS_HELP_MAP_WINDOW_TITLE, AFX_TEXT("StringTable", "Карта и мышь")},
    {IDS_HELP_MAP_WINDOW,
     AFX_TEXT(
         "StringTable",
         "Левая кнопка мыши рисует точкой, выбранной в меню «Точка» или на панели инструментов: "
         "нажмите, проведите и отпустите, и все клетки линии получат эту точку. Начальная и "
         "конечная точки не рисуются, а переносятся на клетку, где отпущена кнопка.\n"
         "Колесо мыши прокручивает карту на три клетки, с Shift (или горизонтальное колесо) — в "
         "сторону. Полосы прокрутки появляются, когда карта не помещается в окне.\n"
         "Esc, удерживаемая во время поиска, останавливает его после волны на экране; волны, "
         "разошедшиеся до того, остаются на карте.\n"
         "Файл карты, брошенный на окно из файлового менеджера, открывается, как при «Open».")},
    {IDS_HELP_WAVE_TITLE, AFX_TEXT("StringTable", "Как работает волновой поиск")},
    {IDS_HELP_WAVE,
     AFX_TEXT(
         "StringTable",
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
         "остановка клавишей Esc.")},
    {IDS_HELP_COLOURS_TITLE, AFX_TEXT("StringTable", "Цвета карты")},
    {IDS_HELP_COLOURS,
     AFX_TEXT("StringTable",
              "По умолчанию волны идут от почти чёрного к белому, на уровень серого за волну, и "
              "соседние волны едва различимы.\n"
              "Различимые цвета дают волнам десять оттенков серого, от светлого к тёмному и снова, "
              "а стены, проходимые клетки, точки и путь отделяют друг от друга по светлоте, с "
              "контрастом не меньше 3:1, который остаётся и при нарушениях цветового зрения. Путь "
              "в них жёлтый в чёрной рамке: одно из двух заметно на любой волне.")},
    {IDS_HELP_COLOURS_DEFAULT, AFX_TEXT("StringTable", "По умолчанию")},
    {IDS_HELP_COLOUR_END, AFX_TEXT("StringTable", "Конечная точка")},
    {IDS_HELP_COLOUR_WAVES, AFX_TEXT("StringTable", "Волны 1–10")},
    {IDS_HELP_COLOUR_START, AFX_TEXT("StringTable", "Начальная точка")},
    {IDS_HELP_COLOUR_FREE, AFX_TEXT("StringTable", "Проходимая клетка")},
    {IDS_HELP_COLOUR_WALL, AFX_TEXT("StringTable", "Стена")},
    {IDS_HELP_COLOUR_PATH, AFX_TEXT("StringTable", "Путь")},
    {IDS_HELP_COLOUR_GAP, AFX_TEXT("StringTable", "Промежутки между клетками")},

    // The prompt of each recent file of the File menu.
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

    {AFX_IDS_OPENFILE, AFX_TEXT("StringTable", "Open")},
    {AFX_IDS_SAVEFILE, AFX_TEXT("StringTable", "Save As")},
    {AFX_IDS_ALLFILTER, AFX_TEXT("StringTable", "All Files (*)")},
    {AFX_IDS_UNTITLED, AFX_TEXT("StringTable", "Untitled")},
    {AFX_IDS_HELP_FIND, AFX_TEXT("StringTable", "&Find:")},
    {AFX_IDS_HELP_FIND_NEXT, AFX_TEXT("StringTable", "&Next")},
    {AFX_IDS_HELP_FIND_PREVIOUS, AFX_TEXT("StringTable", "&Previous")},
    {AFX_IDS_HELP_NOT_FOUND, AFX_TEXT("StringTable", "Not found")},
    {AFX_IDS_MESSAGE_PANE, AFX_TEXT("StringTable", "Message")},
    {AFX_IDS_CAPS_PANE, AFX_TEXT("StringTable", "Caps Lock")},
    {AFX_IDS_NUM_PANE, AFX_TEXT("StringTable", "Num Lock")},
    {AFX_IDS_SCRL_PANE, AFX_TEXT("StringTable", "Scroll Lock")},
    {AFX_IDS_TOOLBAR_MORE, AFX_TEXT("StringTable", "More Buttons")},
    {AFX_IDP_FAILED_TO_OPEN_DOC, AFX_TEXT("StringTable", "Failed to open document.")},
    {AFX_IDP_FAILED_TO_SAVE_DOC, AFX_TEXT("StringTable", "Failed to save document.")},
    {AFX_IDP_ASK_TO_SAVE, AFX_TEXT("StringTable", "Save changes to %1?")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, AFX_TEXT("StringTable", "Failed to create empty document.")},
    {AFX_IDP_FAILED_TO_START_PRINT, AFX_TEXT("StringTable", "Could not start print job.")},
    {AFX_IDP_FAILED_MEMORY_ALLOC,
     AFX_TEXT("StringTable", "Insufficient memory to perform operation.")},
    {AFX_IDP_FAILED_INVALID_FORMAT, AFX_TEXT("StringTable", "Unexpected file format.")},
    {AFX_IDP_FAILED_INVALID_PATH,
     AFX_TEXT("StringTable",
              "%1\nCannot find this file.\nVerify that the correct path and file name are given.")},
    {AFX_IDP_FAILED_DISK_FULL, AFX_TEXT("StringTable", "Destination disk drive is full.")},
    {AFX_IDP_FAILED_ACCESS_READ,
     AFX_TEXT("StringTable", "Unable to read from %1, access is denied.")},
    {AFX_IDP_FAILED_ACCESS_WRITE,
     AFX_TEXT("StringTable", "Unable to write to %1, it is read-only or access is denied.")},
    {AFX_IDP_FAILED_IO_ERROR_READ,
     AFX_TEXT("StringTable", "An unexpected error occurred while reading %1.")},
    {AFX_IDP_FAILED_IO_ERROR_WRITE,
     AFX_TEXT("StringTable", "An unexpected error occurred while writing %1.")},
    {AFX_IDP_FAILED_NOT_REGULAR_FILE,
     AFX_TEXT("StringTable", "Cannot save to %1: it is not a regular file.")},
    {AFX_IDP_ASK_TO_OVERWRITE_CHANGED,
     AFX_TEXT("StringTable", "%1 has been changed by another program. Overwrite it?")},
    {AFX_IDP_PARSE_INT, AFX_TEXT("StringTable", "Please enter an integer.")},
    {AFX_IDP_PARSE_INT_RANGE,
     AFX_TEXT("StringTable", "Please enter an integer between %1 and %2.")},
};

}  // namespace

const std::span<const StringResource> g_stringTable{STRINGS};
