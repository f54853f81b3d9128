<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Dialog</name>
    <message>
        <source>Korvel Version 1.0</source>
        <translation>Korvel Version 1.0</translation>
    </message>
    <message>
        <source>Визуальное представление волнового алгоритма поиска кратчайшего пути.</source>
        <translation>Shows how the wave algorithm searches for a shortest path.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>&amp;Ширина</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>&amp;Высота</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>&amp;Бордюр</source>
        <translation>&amp;Gap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Задержка (ms):</source>
        <translation>&amp;Delay (ms):</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>About Korvel</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Sizes</translation>
    </message>
    <message>
        <source>Введите задержку:</source>
        <translation>Enter the delay:</translation>
    </message>
    <message>
        <source>© 2026 Korvel developers, MIT License</source>
        <translation>© 2026 Korvel developers, MIT License</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>&amp;Плотность стен (%):</source>
        <translation>Wall &amp;density (%):</translation>
    </message>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Случайные стены</source>
        <translation>Random Walls</translation>
    </message>
    <message>
        <source>&amp;Масштаб (1-8):</source>
        <translation>&amp;Scale (1-8):</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>&amp;Ширина:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Высота:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Конечная точка в случайной клетке</source>
        <translation>&amp;End point in a random cell</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>%1, %2: волна %3</source>
        <translation>%1, %2: wave %3</translation>
    </message>
    <message>
        <source>%1, %2: конечная точка</source>
        <translation>%1, %2: end point</translation>
    </message>
    <message>
        <source>%1, %2: начальная точка</source>
        <translation>%1, %2: start point</translation>
    </message>
    <message>
        <source>%1, %2: непроходимая</source>
        <translation>%1, %2: wall</translation>
    </message>
    <message>
        <source>%1, %2: проходимая</source>
        <translation>%1, %2: free</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Начальная</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Конечная</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Проходимя</source>
        <translation>&amp;Passable</translation>
    </message>
    <message>
        <source>Непроходимая</source>
        <translation>&amp;Wall</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>&amp;Sizes...</translation>
    </message>
    <message>
        <source>Показать/Скрыть путь</source>
        <translation>S&amp;how/Hide Path</translation>
    </message>
    <message>
        <source>Стереть волны</source>
        <translation>&amp;Erase Waves</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>&amp;Clear All</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>&amp;Delay...</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>P&amp;oint</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>&amp;Path</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>Save &amp;As...	Ctrl+Shift+S</source>
        <translation>Save &amp;As...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>E&amp;xit	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>Запуск	F5</source>
        <translation>&amp;Run	F5</translation>
    </message>
    <message>
        <source>Korvel &amp;Help	F1</source>
        <translation>Korvel &amp;Help	F1</translation>
    </message>
    <message>
        <source>&amp;About Korvel</source>
        <translation>&amp;About Korvel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Лабиринт...</source>
        <translation>&amp;Maze...</translation>
    </message>
    <message>
        <source>&amp;Waves</source>
        <translation>&amp;Waves</translation>
    </message>
    <message>
        <source>Волна назад	Ctrl+Left</source>
        <translation>Wave &amp;Back	Ctrl+Left</translation>
    </message>
    <message>
        <source>Волна вперёд	Ctrl+Right</source>
        <translation>Wave &amp;Forward	Ctrl+Right</translation>
    </message>
    <message>
        <source>К началу	Ctrl+Home</source>
        <translation>&amp;To the Start	Ctrl+Home</translation>
    </message>
    <message>
        <source>К концу	Ctrl+End</source>
        <translation>To the E&amp;nd	Ctrl+End</translation>
    </message>
    <message>
        <source>Просмотр	Space</source>
        <translation>Re&amp;play	Space</translation>
    </message>
    <message>
        <source>Случайные стены...</source>
        <translation>Random &amp;Walls...</translation>
    </message>
    <message>
        <source>&amp;Export Picture...	Ctrl+E</source>
        <translation>&amp;Export Picture...	Ctrl+E</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...	Ctrl+Shift+E</source>
        <translation>Export Ani&amp;mation...	Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Actual Size	Ctrl+0</translation>
    </message>
    <message>
        <source>Wave &amp;Numbers</source>
        <translation>Wave &amp;Numbers</translation>
    </message>
    <message>
        <source>&amp;Readable Colours</source>
        <translation>&amp;Readable Colours</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Export GIF</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>The link does not hold a map; a new map is shown.</source>
        <translation>The link does not hold a map; a new map is shown.</translation>
    </message>
    <message>
        <source>The map is too large for a link (%1 KB compressed, at most 64 KB): use Save.</source>
        <translation>The map is too large for a link (%1 KB compressed, at most 64 KB): use Save.</translation>
    </message>
    <message>
        <source>The link to this map is in the Link field and on the clipboard.</source>
        <translation>The link to this map is in the Link field and on the clipboard.</translation>
    </message>
    <message>
        <source>The link to this map is in the Link field.</source>
        <translation>The link to this map is in the Link field.</translation>
    </message>
</context>
<context>
    <name>StatusPanes</name>
    <message>
        <source>волна 252 из 252: 999999 клеток, всего 9999999</source>
        <translation>wave 252 of 252: 999999 cells, 9999999 in all</translation>
    </message>
    <message>
        <source>4095, 4095: начальная точка</source>
        <translation>4095, 4095: start point</translation>
    </message>
    <message>
        <source>Шаг поиска</source>
        <translation>Search Step</translation>
    </message>
    <message>
        <source>Клетка под указателем</source>
        <translation>Cell Under the Pointer</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open this document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Korvel Programm

Korv
Map Files(*.map)
.map
Korvel.Document
Korv Document</source>
        <translation>Korvel

Korv
Map Files (*.map)
.map
Korvel.Document
Korvel Document</translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Запуск
Запуск</source>
        <translation>Run the search
Run</translation>
    </message>
    <message>
        <source>Установить размеры карты и ячейки
Размеры</source>
        <translation>Set the sizes of the map and of its cells
Sizes</translation>
    </message>
    <message>
        <source>Показать или скрыть путь на карте
Показать/Скрыть путь</source>
        <translation>Show or hide the path on the map
Show/Hide Path</translation>
    </message>
    <message>
        <source>Убрать волны с карты
Стереть волны</source>
        <translation>Take the waves off the map
Erase Waves</translation>
    </message>
    <message>
        <source>Стереть все с карты
Очистить все</source>
        <translation>Erase everything on the map
Clear All</translation>
    </message>
    <message>
        <source>Задержка между волнами (в милисекундах)
Задержка</source>
        <translation>Delay between waves (in milliseconds)
Delay</translation>
    </message>
    <message>
        <source>Начальная точка
Начальная</source>
        <translation>The mouse places the start point
Start</translation>
    </message>
    <message>
        <source>Конечная точка
Конечная</source>
        <translation>The mouse places the end point
End</translation>
    </message>
    <message>
        <source>Проходимая точка
Проходимая</source>
        <translation>The mouse draws passable cells
Passable</translation>
    </message>
    <message>
        <source>Непроходимая точка
Непроходимая</source>
        <translation>The mouse draws walls
Wall</translation>
    </message>
    <message>
        <source>Путь найден, шагов: %1</source>
        <translation>Path found, steps: %1</translation>
    </message>
    <message>
        <source>Путь не найден: к начальной точке нет прохода</source>
        <translation>No path found: there is no way through to the start point</translation>
    </message>
    <message>
        <source>Путь не найден: предел волн (%1) достигнут</source>
        <translation>No path found: the limit of %1 waves was reached</translation>
    </message>
    <message>
        <source>Поиск остановлен клавишей Esc</source>
        <translation>Search stopped with the Esc key</translation>
    </message>
    <message>
        <source>волна %d</source>
        <translation>wave %d</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Show or hide the toolbar
Toggle ToolBar</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Show or hide the status bar
Toggle StatusBar</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Failed to open document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Failed to save document.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Failed to create empty document.</translation>
    </message>
    <message>
        <source>Could not start print job.</source>
        <translation>Could not start print job.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <translation>Insufficient memory to perform operation.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <translation>%1
Cannot find this file.
Verify that the correct path and file name are given.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Destination disk drive is full.</translation>
    </message>
    <message>
        <source>Unable to read from %1, access is denied.</source>
        <translation>Unable to read from %1, access is denied.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or access is denied.</source>
        <translation>Unable to write to %1, it is read-only or access is denied.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reading %1.</source>
        <translation>An unexpected error occurred while reading %1.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while writing %1.</source>
        <translation>An unexpected error occurred while writing %1.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Карта и мышь</source>
        <translation>The map and the mouse</translation>
    </message>
    <message>
        <source>Левая кнопка мыши рисует точкой, выбранной в меню «Точка» или на панели инструментов: нажмите, проведите и отпустите, и все клетки линии получат эту точку. Начальная и конечная точки не рисуются, а переносятся на клетку, где отпущена кнопка.
Колесо мыши прокручивает карту на три клетки, с Shift (или горизонтальное колесо) — в сторону. Полосы прокрутки появляются, когда карта не помещается в окне.
Esc, удерживаемая во время поиска, останавливает его после волны на экране; волны, разошедшиеся до того, остаются на карте.
Файл карты, брошенный на окно из файлового менеджера, открывается, как при «Open».</source>
        <translation>The left mouse button draws with the point chosen in the Point menu or on the toolbar: press, drag and release, and every cell of the line gets that point. The start and end points are not drawn but moved to the cell where the button is released.
The mouse wheel scrolls the map three cells at a time, with Shift (or a horizontal wheel) sideways. Scroll bars appear when the map does not fit the window.
Esc held down during a search stops it after the wave on the screen; the waves spread until then stay on the map.
A map file dropped on the window from a file manager opens as with Open.</translation>
    </message>
    <message>
        <source>Как работает волновой поиск</source>
        <translation>How the wave search works</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали; стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</source>
        <translation>Lee&apos;s wave algorithm searches for a path of fewest steps between two cells of the map. A step goes to one of the eight neighbouring cells, straight or diagonally; a wall cannot be passed.
The search starts at the end point. Wave 1 is every passable cell next to it; wave N+1 is every passable cell not yet labelled next to wave N. Each cell gets the number of the wave that reached it first, and that number is its count of steps to the end point. The map shows the waves in shades of grey, wave after wave, with the pause set in Delay.
As soon as a wave touches the start point the path is found: from the start point it goes at each step to a neighbouring cell whose number is one less, until it reaches the end point. The path is shown in magenta. When a wave finds no new cells there is no path; after 252 waves the search ends.
The outcome of the search appears in the status bar: the number of steps, no way through, the limit of waves, or stopped with Esc.</translation>
    </message>
    <message>
        <source>Start a new document; the map stays as it is
New</source>
        <translation>Start a new document; the map stays as it is
New</translation>
    </message>
    <message>
        <source>Print the map on one page
Print</source>
        <translation>Print the map on one page
Print</translation>
    </message>
    <message>
        <source>Take back the last edit of the drawing
Undo</source>
        <translation>Take back the last edit of the drawing
Undo</translation>
    </message>
    <message>
        <source>Bring back the edit taken back last
Redo</source>
        <translation>Bring back the edit taken back last
Redo</translation>
    </message>
    <message>
        <source>Put the map&apos;s picture on the clipboard
Copy</source>
        <translation>Put the map&apos;s picture on the clipboard
Copy</translation>
    </message>
    <message>
        <source>Show the keys, the commands and how the wave search works
Korvel Help</source>
        <translation>Show the keys, the commands and how the wave search works
Korvel Help</translation>
    </message>
    <message>
        <source>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
-h, --help   show this text and end
--version    show the version and end
Qt&apos;s own options (-platform NAME, -display DISPLAY ...) are taken as well.
</source>
        <translation>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
-h, --help   show this text and end
--version    show the version and end
Qt&apos;s own options (-platform NAME, -display DISPLAY ...) are taken as well.
</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Cannot save to %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 has been changed by another program. Overwrite it?</translation>
    </message>
    <message>
        <source>Построить лабиринт с одним путём между любыми двумя клетками
Лабиринт</source>
        <translation>Make a maze with one route between any two cells
Maze</translation>
    </message>
    <message>
        <source>Расставить стены в случайных клетках
Случайные стены</source>
        <translation>Put walls on random cells
Random Walls</translation>
    </message>
    <message>
        <source>Лабиринт построен, зерно %1</source>
        <translation>Maze made, seed %1</translation>
    </message>
    <message>
        <source>Показать карту на волну или шаг пути раньше
Волна назад</source>
        <translation>Show the map one wave or path step earlier
Wave Back</translation>
    </message>
    <message>
        <source>Показать карту на волну или шаг пути позже
Волна вперёд</source>
        <translation>Show the map one wave or path step later
Wave Forward</translation>
    </message>
    <message>
        <source>Показать карту до первой волны
К началу</source>
        <translation>Show the map before the first wave
To the Start</translation>
    </message>
    <message>
        <source>Показать карту, какой её оставил поиск
К концу</source>
        <translation>Show the map as the search left it
To the End</translation>
    </message>
    <message>
        <source>Проиграть поиск с показанного шага или остановить просмотр
Просмотр</source>
        <translation>Replay the search from the step shown, or pause the replay
Replay</translation>
    </message>
    <message>
        <source>Остановить просмотр</source>
        <translation>Stop the replay</translation>
    </message>
    <message>
        <source>Show or hide the chart of the waves
Toggle Waves</source>
        <translation>Show or hide the chart of the waves
Toggle Waves</translation>
    </message>
    <message>
        <source>волна %1 из %2: %3 клеток, всего %4</source>
        <translation>wave %1 of %2: %3 cells, %4 in all</translation>
    </message>
    <message>
        <source>шаг %1 из %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)</source>
        <translation>Step %1: cell %2, %3, the neighbour of the one before whose wave is 1 lower (%4)</translation>
    </message>
    <message>
        <source>Случайные стены расставлены, зерно %1</source>
        <translation>Random walls placed, seed %1</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*)|*||</source>
        <translation>PNG Images (*.png)|*.png|All Files (*)|*||</translation>
    </message>
    <message>
        <source>GIF Animations (*.gif)|*.gif|All Files (*)|*||</source>
        <translation>GIF Animations (*.gif)|*.gif|All Files (*)|*||</translation>
    </message>
    <message>
        <source>Write the map&apos;s picture to a PNG file
Export Picture</source>
        <translation>Write the map&apos;s picture to a PNG file
Export Picture</translation>
    </message>
    <message>
        <source>Write a run of the map to an animated GIF file
Export Animation</source>
        <translation>Write a run of the map to an animated GIF file
Export Animation</translation>
    </message>
    <message>
        <source>Show the map larger
Zoom In</source>
        <translation>Show the map larger
Zoom In</translation>
    </message>
    <message>
        <source>Show the map smaller
Zoom Out</source>
        <translation>Show the map smaller
Zoom Out</translation>
    </message>
    <message>
        <source>Show the map at its own size
Actual Size</source>
        <translation>Show the map at its own size
Actual Size</translation>
    </message>
    <message>
        <source>Show the wave numbers in cells large enough for them
Wave Numbers</source>
        <translation>Show the wave numbers in cells large enough for them
Wave Numbers</translation>
    </message>
    <message>
        <source>Show the waves in greys that tell them apart
Readable Colours</source>
        <translation>Show the waves in greys that tell them apart
Readable Colours</translation>
    </message>
    <message>
        <source>%1; ячейка уменьшена до %2 × %3, чтобы карта поместилась</source>
        <translation>%1; cell size reduced to %2 × %3 so that the map fits</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation>More Buttons</translation>
    </message>
    <message>
        <source>Try &apos;korvel --help&apos; for more information.</source>
        <translation>Try &apos;korvel --help&apos; for more information.</translation>
    </message>
</context>
</TS>
