// The program's string table: the texts it shows by identifier, but for the prompts and
// tooltips of its commands, which stand in their rows (app/commands.h).
#include "res/strings.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "res/resource.h"

namespace {

// One constant for the sixteen recent-file rows of the table below (ID_FILE_MRU_FILE1 + 0 to + 14,
// then ID_FILE_MRU_FILE16), so that a change of the prompt reaches them all. It has to stay
// constexpr, because the constexpr table reads its value.
constexpr LPCTSTR OPEN_THIS_DOCUMENT = AFX_TEXT("StringTable", "Open this document");

// Rows stand by subject, not by number: IDS_WAVE_CAPTION (204) follows IDS_RUN_GAVE_UP (207). Keep
// each text's placeholders in step with the code that fills them: %1, %2 by number, %n for the
// count in AFX_TEXT_N rows, %d in the wave caption. IDR_MAINFRAME's text is seven fields parted by
// \n; the second is empty, and without its \n the later ones would move up by one. File filters
// are name|pattern pairs ended by ||. In pseudo-code each \n starts a line that steps can point
// at, so an inserted line shifts those after it. Adjacent literals join without a space, so a
// piece carries its own.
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
    {IDS_RUN_COSTS,
     AFX_TEXT("StringTable",
              "%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6")},
    {IDS_RUN_COSTS_NO_ROUTE,
     AFX_TEXT("StringTable", "%1: пути нет, помечено %2 клеток, шагов %3, бит на клетку %4")},
    {IDS_RUN_GAVE_UP,
     AFX_TEXT("StringTable",
              "%1: поиск оставлен, на уровне больше %2 клеток линий; помечено %3 клеток, шагов "
              "%4")},
    {IDS_WAVE_CAPTION, AFX_TEXT("StringTable", "волна %d")},
    {IDS_MAZE_MADE, AFX_TEXT("StringTable", "Лабиринт построен, зерно %1")},
    {IDS_WALLS_MADE, AFX_TEXT("StringTable", "Случайные стены расставлены, зерно %1")},
    {IDS_PITCH_FITTED,
     AFX_TEXT("StringTable", "%1; ячейка уменьшена до %2 × %3, чтобы карта поместилась")},
    {IDS_MAZE_ONE_ROUTE,
     AFX_TEXT("StringTable", "Между любыми двумя клетками лабиринта будет один путь.")},
    {IDS_MAZE_CUTS_TURNS,
     AFX_TEXT("StringTable",
              "Ходами по сторонам между любыми двумя клетками будет один путь, но при ходах "
              "«8, угол можно срезать» диагональ срезает каждый поворот.")},
    {IDS_STEP_WAVE, AFX_TEXT_N("StringTable", "волна %1 из %2: %n клеток, всего %3")},
    {IDS_STEP_WAVE_MET,
     AFX_TEXT_N("StringTable", "волна %1 из %2: %n клеток, дошла до начальной точки")},
    {IDS_STEP_TRACE, AFX_TEXT("StringTable", "шаг %1 из %2")},
    {IDS_STEP_SEARCH, AFX_TEXT_N("StringTable", "шаг поиска %1 из %2: %n клеток, всего %3")},
    {IDS_STEP_SEARCH_MET,
     AFX_TEXT_N("StringTable", "шаг поиска %1 из %2: %n клеток, дошёл до начальной точки")},
    {IDS_COMPARE_NONE, AFX_TEXT("StringTable", "нет (без сравнения)")},
    {IDS_STEP_PAIR, AFX_TEXT("StringTable", "%1: %2 | %3: %4")},
    {IDS_STEP_SHORT_WAVE, AFX_TEXT("StringTable", "волна %1 из %2")},
    {IDS_STEP_SHORT_SEARCH, AFX_TEXT("StringTable", "шаг %1 из %2")},
    {IDS_STEP_SHORT_TRACE, AFX_TEXT("StringTable", "путь %1 из %2")},
    {IDS_REPLAY_ENDED, AFX_TEXT("StringTable", "Повтор окончен")},
    {IDS_WAVE_CHART, AFX_TEXT("StringTable", "Волны")},
    {IDS_TRACE_WHY,
     AFX_TEXT("StringTable",
              "Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)")},
    {IDS_PSEUDO_CODE_LEE,
     AFX_TEXT("StringTable",
              "пометить конечную точку: волна 0\n"
              "фронт ← {конечная точка}; k ← 1\n"
              "пока k ≤ 252:\n"
              "    для каждой клетки фронта и каждого её соседа по правилу ходов:\n"
              "        свободного соседа пометить числом k и внести в новый фронт\n"
              "    если новый фронт дошёл до начальной точки: к обратному ходу\n"
              "    если новый фронт пуст: пути нет\n"
              "    фронт ← новый фронт; k ← k + 1\n"
              "обратный ход: от начальной точки к соседу с числом на 1 меньше\n"
              "так до конечной точки: путь найден")},
    {IDS_PSEUDO_CODE_BIDIRECTIONAL,
     AFX_TEXT("StringTable",
              "фронт A ← {конечная точка}; фронт B ← {начальная точка}\n"
              "k ← 1\n"
              "пока оба фронта не пусты:\n"
              "    для стороны A, затем стороны B:\n"
              "        волна k её фронта: свободных соседей пометить числом k и её стороной\n"
              "        если волна встретила клетку другой стороны: к обратному ходу\n"
              "    k ← k + 1\n"
              "пути нет\n"
              "обратный ход: от встречи по убывающим числам к обеим точкам")},
    {IDS_PSEUDO_CODE_HADLOCK,
     AFX_TEXT("StringTable",
              "h(c) — расстояние от c до начальной точки по правилу ходов\n"
              "обход(c) = g(c) + h(c) − h(конечной точки)\n"
              "очередь ← {конечная точка: g = 0, обход 0}\n"
              "пока очередь не пуста:\n"
              "    взять клетку c с наименьшим обходом (из равных — пришедшую первой)\n"
              "    если c — начальная точка: к обратному ходу\n"
              "    соседу n без метки: g(n) ← g(c) + 1, родитель(n) ← c, в очередь\n"
              "пути нет\n"
              "обратный ход: от начальной точки по родителям\n"
              "до конечной точки: путь найден, шагов меньше нельзя")},
    {IDS_PSEUDO_CODE_ASTAR,
     AFX_TEXT("StringTable",
              "h(c) — расстояние от c до начальной точки по правилу ходов\n"
              "f(c) = g(c) + h(c)\n"
              "открытые ← {конечная точка: g = 0}\n"
              "пока есть открытые клетки:\n"
              "    взять клетку c с наименьшим f (из равных — с меньшим h)\n"
              "    если c — начальная точка: к обратному ходу\n"
              "    соседу n, если g(c) + 1 < g(n): g(n) ← g(c) + 1, родитель(n) ← c, в открытые\n"
              "пути нет\n"
              "обратный ход: от начальной точки по родителям\n"
              "до конечной точки: путь найден, шагов меньше нельзя")},
    {IDS_PSEUDO_CODE_SOUKUP,
     AFX_TEXT("StringTable",
              "уровень ← 0; фронт ← {конечная точка}\n"
              "пока фронт не пуст:\n"
              "    из каждой клетки фронта — линия к начальной точке:\n"
              "        повторять первый ход, что приближает к ней, пока клетка свободна\n"
              "        если линия дошла до начальной точки: к обратному ходу\n"
              "    клетки упёршихся линий заблокированы\n"
              "    их свободные соседи — фронт уровня + 1\n"
              "пути нет\n"
              "обратный ход: от начальной точки по родителям\n"
              "путь найден, но не всегда кратчайший")},
    {IDS_PSEUDO_CODE_MIKAMI,
     AFX_TEXT("StringTable",
              "i ← 0; новые клетки ← {конечная точка, начальная точка}\n"
              "пока есть новые клетки:\n"
              "    из каждой новой клетки — линии уровня i до стены:\n"
              "        на уровне 0 в четыре стороны, дальше поперёк линии клетки\n"
              "    если линия одной точки пересекла линию другой: к обратному ходу\n"
              "    новые клетки ← клетки, впервые покрытые линиями уровня i; i ← i + 1\n"
              "пути нет\n"
              "обратный ход: от пересечения по цепочкам линий к обеим точкам\n"
              "путь из ходов по сторонам, не всегда кратчайший")},
    {IDS_PSEUDO_CODE_AKERS,
     AFX_TEXT("StringTable",
              "коды волн: 1, 1, 2, 2, … (4 хода) или 1, 2, 3, 1, 2, 3, … (8 ходов)\n"
              "фронт ← {конечная точка}; k ← 1\n"
              "пока фронт не пуст:\n"
              "    свободных соседей фронта пометить кодом волны k\n"
              "    если волна дошла до начальной точки: к обратному ходу\n"
              "    фронт ← новая волна; k ← k + 1\n"
              "пути нет\n"
              "обратный ход: к соседу с кодом волны k − 1, k ← k − 1\n"
              "так до конечной точки: путь найден, без предела волн")},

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

    {IDS_EXERCISE_QUESTION_NEXT_WAVE,
     AFX_TEXT("StringTable", "Отметьте клетки, до которых дойдёт волна %1, и нажмите «Проверить»")},
    {IDS_EXERCISE_QUESTION_NUMBER,
     AFX_TEXT("StringTable", "Какой номер волны у клетки %1, %2 в рамке?")},
    {IDS_EXERCISE_QUESTION_TRACE,
     AFX_TEXT("StringTable", "Щёлкните следующую клетку пути к конечной точке: шаг %1 из %2")},
    {IDS_EXERCISE_QUESTION_LENGTH,
     AFX_TEXT("StringTable",
              "Сколько шагов в кратчайшем пути от начальной точки? Введите число или отметьте "
              "«нет пути»")},
    {IDS_EXERCISE_WAVE_RIGHT, AFX_TEXT("StringTable", "Верно: волна %1 отмечена вся")},
    {IDS_EXERCISE_WAVE_WRONG,
     AFX_TEXT("StringTable",
              "Волна %1: верно %2, пропущено %3 (обведены), лишних %4 (зачёркнуты)")},
    {IDS_EXERCISE_NUMBER_RIGHT, AFX_TEXT("StringTable", "Верно: волна %1")},
    {IDS_EXERCISE_NUMBER_WRONG, AFX_TEXT("StringTable", "Неверно: у клетки волна %1")},
    {IDS_EXERCISE_TRACE_WRONG_WAVE, AFX_TEXT("StringTable", "волна %1, нужна %2")},
    {IDS_EXERCISE_TRACE_NOT_NEIGHBOUR, AFX_TEXT("StringTable", "не соседняя клетка")},
    {IDS_EXERCISE_TRACE_CORNER_CLOSED, AFX_TEXT("StringTable", "угол закрыт")},
    {IDS_EXERCISE_TRACE_WALL, AFX_TEXT("StringTable", "стена")},
    {IDS_EXERCISE_TRACE_DONE,
     AFX_TEXT("StringTable", "Верно: путь пройден до конечной точки, шагов %1")},
    {IDS_EXERCISE_LENGTH_RIGHT, AFX_TEXT("StringTable", "Верно: шагов %1")},
    {IDS_EXERCISE_LENGTH_RIGHT_NO_PATH, AFX_TEXT("StringTable", "Верно: пути нет")},
    {IDS_EXERCISE_LENGTH_WRONG, AFX_TEXT("StringTable", "Неверно: шагов %1")},
    {IDS_EXERCISE_LENGTH_WRONG_NO_PATH, AFX_TEXT("StringTable", "Неверно: пути нет")},
    {IDS_EXERCISE_QUESTION_OF, AFX_TEXT("StringTable", "Вопрос %1 из %2")},
    {IDS_EXERCISE_ATTEMPTS, AFX_TEXT("StringTable", "Ответов на вопрос: %1")},
    {IDS_EXERCISE_SCORE, AFX_TEXT("StringTable", "Счёт: верно %1 из %2")},
    {IDS_EXERCISE_SUMMARY_KIND, AFX_TEXT("StringTable", "%1: верно %2 из %3")},
    {IDS_EXERCISE_MISS_DIAGONAL,
     AFX_TEXT_N("StringTable", "диагональные соседи пропущены в %1 из %n ответов")},
    {IDS_EXERCISE_MISS_BEHIND_CORNER,
     AFX_TEXT_N("StringTable", "клетки за углом стены спутаны в %1 из %n ответов")},
    {IDS_EXERCISE_MISS_LAST_WAVE,
     AFX_TEXT_N("StringTable", "последняя волна пропущена в %1 из %n ответов")},
    {IDS_EXERCISE_MISS_OFF_BY_ONE,
     AFX_TEXT_N("StringTable", "номер на 1 больше или меньше в %1 из %n ответов")},
    {IDS_EXERCISE_SUMMARY_TOTAL, AFX_TEXT("StringTable", "Упражнение пройдено: верно %1 из %2")},
    {IDS_EXERCISE_NO_QUESTION,
     AFX_TEXT("StringTable",
              "На этой карте такого вопроса нет: волны не доходят ни до одной клетки")},
    {IDS_EXERCISE_PANEL, AFX_TEXT("StringTable", "Упражнение")},
    {IDS_EXERCISE_CHECK, AFX_TEXT("StringTable", "Проверить (Ctrl+Enter)")},
    {IDS_EXERCISE_NEXT, AFX_TEXT("StringTable", "Дальше (Ctrl+Enter)")},
    {IDS_EXERCISE_NO_PATH, AFX_TEXT("StringTable", "нет пути")},
    {IDS_EXERCISE_ANSWER, AFX_TEXT("StringTable", "Ответ:")},
    {IDS_EXERCISE_SAVE, AFX_TEXT("StringTable", "Сохранить результаты...")},
    {IDS_EXERCISE_SAVE_TITLE, AFX_TEXT("StringTable", "Сохранить результаты упражнения")},
    {IDS_JSON_FILTER, AFX_TEXT("StringTable", "Результаты JSON (*.json)|*.json|Все файлы (*)|*||")},
    {IDS_EXERCISE_CLOSE, AFX_TEXT("StringTable", "Закончить")},
    {IDS_EXERCISE_NOT_A_NUMBER, AFX_TEXT("StringTable", "Введите номер числом от 0 до %1")},
    {IDS_EXERCISE_NO_KIND, AFX_TEXT("StringTable", "Отметьте хотя бы один вид вопросов.")},
    {IDS_EXERCISE_SET_RULE, AFX_TEXT("StringTable", "Ходы: %1, как выбрано в «Путь › Ходы»")},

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
    {IDS_HELP_KEYS_TITLE, AFX_TEXT("StringTable", "Карта с клавиатуры")},
    {IDS_HELP_KEYS,
     AFX_TEXT("StringTable",
              "Щелчок по карте или Tab отдаёт ей клавиатуру. Первая стрелка показывает курсор "
              "клетки — рамку, чёрную внутри белой; в копии, в картинке и на печати её нет.\n"
              "Стрелки переводят курсор на соседнюю клетку, Home и End — на первую и последнюю "
              "клетку строки, PageUp и PageDown — на экран строк вверх и вниз. Курсор не заходит "
              "на стену по краю карты, а карта прокручивается за ним.\n"
              "Enter делает в клетке курсора то же, что щелчок точкой, выбранной в меню «Точка». "
              "С начальной или конечной точкой Enter на самой начальной или конечной точке "
              "поднимает её, следующий Enter ставит её в клетку курсора, Esc возвращает на место.\n"
              "Стрелки с Shift рисуют выбранной точкой линию от клетки, где нажата первая из них, "
              "как протягивание мышью; линия ложится на карту, когда Shift отпущен, и отменяется "
              "одной отменой. С начальной или конечной точкой стрелки с Shift переносят её.\n"
              "Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают "
              "шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния "
              "называет клетку курсора; программа чтения с экрана читает карту как таблицу и "
              "слышит клетку курсора, итог поиска и каждый его шаг.\n"
              "В упражнении курсор ходит по клеткам вопроса: Enter ставит и снимает отметку "
              "следующей волны, а в обратном ходе выбирает клетку пути, как щелчок; Ctrl+Enter "
              "проверяет ответ и переходит к следующему вопросу. Программа чтения с экрана слышит "
              "каждый ответ, следующий вопрос и итог.")},
    {IDS_HELP_WAVE_TITLE, AFX_TEXT("StringTable", "Как работает волновой поиск")},
    {IDS_HELP_WAVE,
     AFX_TEXT(
         "StringTable",
         "Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. "
         "Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали (так по "
         "умолчанию; другие правила — в «Правилах ходов»); стена непроходима.\n"
         "Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна "
         "N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает "
         "номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до "
         "конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой "
         "из «Задержка».\n"
         "Как только волна касается начальной точки, путь найден: от начальной точки он идёт на "
         "каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. "
         "«Вид › Фронт» обводит красным фронт показанного шага, а на каждой достигнутой клетке "
         "рисует стрелку к соседке, в которую из неё идёт обратный ход: вместе стрелки — дерево "
         "кратчайших путей к конечной точке, которое вырастил поиск. "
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
    {IDS_HELP_RULES_TITLE, AFX_TEXT("StringTable", "Правила ходов")},
    {IDS_HELP_RULES,
     AFX_TEXT("StringTable",
              "«Путь › Ходы» выбирает, куда шаг может вести из клетки; выбор запоминается до "
              "следующего запуска. Правило действует на всё у любого алгоритма: на номера волн, "
              "на путь, на предел в 252 волны и на обратный ход; «Лабиринт...» и «Случайные "
              "стены...» ставят начальную точку туда, куда волны этого правила доходят "
              "последними.\n"
              "«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми "
              "соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — "
              "стены, так что путь может срезать угол стены. В лабиринте диагональ срезает "
              "каждый поворот, и путь между двумя клетками уже не один.\n"
              "«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни "
              "одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.\n"
              "«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 "
              "году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а "
              "путь обычно длиннее, чем с диагоналями.")},
    {IDS_HELP_EXERCISES_TITLE, AFX_TEXT("StringTable", "Упражнения")},
    {IDS_HELP_EXERCISES,
     AFX_TEXT("StringTable",
              "В упражнении волны считаете вы, а программа проверяет. «Путь › Упражнение» "
              "задаёт вопросы о карте на экране или о наборе карт; справа открывается панель "
              "упражнения с вопросом, числом ответов на него и счётом. Упражнение не меняет "
              "карту: правка, «Открыть» или «Создать» его заканчивают. Волны идут по правилу "
              "ходов, выбранному в «Путь › Ходы», как у алгоритма Ли.\n"
              "Следующая волна: карта показывает волны до k. Щелчками или протягиванием мыши "
              "отметьте клетки, до которых дойдёт волна k + 1, и нажмите «Проверить» (Ctrl+Enter). "
              "Верные отметки остаются, пропущенные клетки обведены, лишние зачёркнуты, и видна "
              "настоящая волна; «Дальше» делает её показанной и спрашивает о следующей, до волны, "
              "которая дошла до начальной точки.\n"
              "Номер клетки: клетка в рамке; введите номер её волны в поле «Ответ» и нажмите "
              "«Проверить». Панель говорит, верно ли, и какой номер настоящий.\n"
              "Обратный ход: от начальной точки щёлкайте следующую клетку пути. Верна любая "
              "клетка на один разрешённый ход дальше, чей номер на 1 меньше (первая — длина пути "
              "минус 1), так что годится любой из кратчайших путей. Неверный щелчок объяснён: "
              "«волна 7, нужна 5», «не соседняя клетка», «угол закрыт»; попробуйте снова.\n"
              "Сколько шагов: волн ещё нет; введите длину кратчайшего пути или отметьте «нет "
              "пути», и волны покажут ответ.\n"
              "Набор…: зерно, лабиринт или случайные стены, размеры, виды вопросов и их число. "
              "Карты и клетки вопросов берутся из зерна, так что одно зерно даёт один и тот же "
              "набор на любой машине: учитель раздаёт классу одно число. В конце панель подводит "
              "итог по видам и называет, на что посмотреть ещё раз: диагональных соседей, клетки "
              "за углом стены, последнюю волну, номер на 1 больше или меньше. «Сохранить "
              "результаты…» записывает ответы, счёт и время в небольшой файл JSON для учителя; "
              "его поля описаны в руководстве.")},
    {IDS_HELP_FAMILY_TITLE, AFX_TEXT("StringTable", "Алгоритмы семейства Ли")},
    {IDS_HELP_FAMILY,
     AFX_TEXT(
         "StringTable",
         "«Путь › Алгоритм» выбирает, чем искать путь; выбор запоминается. Все ищут от "
         "конечной точки к начальной по одному правилу ходов.\n"
         "Только Ли пишет номера волн в клетки карты и рисует волны, пока ищет. Любой другой "
         "алгоритм оставляет клетки без меток (старые волны стёрты, и «Сохранить» записывает "
         "карту без меток), а окно показывает его поиск после, шаг за шагом с задержкой, как "
         "просмотр: Esc останавливает показ, шаги можно пройти назад и вперёд. Метки видны в "
         "оттенках волн, а строка состояния называет метку клетки под мышью; у Хэдлока, "
         "Соукупа и Миками–Табучи, которые считают от 0, оттенок на единицу больше обхода "
         "или уровня, а метки больше 252 — в оттенке 252. «Вид › Номера волн» пишет в клетке "
         "саму метку, как бы велика она ни была, если её цифры умещаются; у A* — g, а под ним "
         "мельче h, где клетка от 24 пикселей. После поиска любым алгоритмом, кроме Ли, строка "
         "сообщений говорит, чего он стоил: длину пути, сколько клеток помечено, сколько "
         "шагов, сколько поворотов у пути и сколько бит нужно клетке; korvel-solve --compare "
         "говорит то же о любых алгоритмах.\n"
         "Ли: волна за волной, каждая клетка получает номер своей волны (8 бит). Путь всегда "
         "кратчайший, но волн не больше 252.\n"
         "Ли с двух сторон: волны идут от обеих точек по очереди, пока не встретятся (8 бит и "
         "1 бит стороны). Путь кратчайший, а помеченных клеток обычно меньше: два маленьких "
         "круга вместо одного большого.\n"
         "Хэдлок: клетки берутся по порядку обхода — на сколько шагов путь через клетку "
         "уклоняется от прямой к цели. Путь кратчайший; клетке нужно столько бит, сколько "
         "занимает наибольший обход.\n"
         "A*: клетки берутся по порядку f = g + h, где g — шаги от конечной точки, h — "
         "расстояние до начальной. Путь кратчайший, помечает мало клеток, но хранит g и "
         "родителя (32 + 32 бита).\n"
         "Соукуп: сначала прямые линии к цели, волна — только там, где линия упёрлась. Очень "
         "быстр на открытой карте (8 + 1 бит), но путь не всегда кратчайший.\n"
         "Миками–Табучи: линии из обеих точек до стен, затем линии поперёк них, пока линии "
         "двух точек не пересекутся (2 + 2 бита). Путь только из ходов по сторонам, с "
         "немногими поворотами, но не всегда кратчайший. Если на одном уровне больше "
         "4096 × 4096 клеток линий, поиск оставлен и путь не найден.\n"
         "Акерс: та же волна Ли, но клетка помечена лишь двумя битами: 1, 1, 2, 2, … при "
         "четырёх ходах и 1, 2, 3, … при восьми. Обратный ход идёт по этой "
         "последовательности; путь кратчайший, и предела волн нет.")},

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

// The array is private to this file, and this span is the way to it from elsewhere. A const object
// at namespace scope is local to its file unless an extern declaration comes first, so without the
// header's declaration other files could not link to it. The span takes its length from the array,
// so a new row needs no count changed here. It copies nothing: it points at the array, which lasts
// as long as the program.
const std::span<const StringResource> g_stringTable{STRINGS};
