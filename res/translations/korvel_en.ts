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
        <source>Волновой алгоритм Ли: поиск пути</source>
        <translation>Lee&apos;s wave algorithm: path search</translation>
    </message>
    <message>
        <source>Korvel, 2026</source>
        <translation>Korvel, 2026</translation>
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
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Случайные стены</source>
        <translation>Random Walls</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>&amp;Плотность стен (%):</source>
        <translation>&amp;Wall density (%):</translation>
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
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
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
        <source>Запуск</source>
        <translation>&amp;Run</translation>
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
        <source>Лабиринт...</source>
        <translation>&amp;Maze...</translation>
    </message>
    <message>
        <source>Случайные стены...</source>
        <translation>Random &amp;Walls...</translation>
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
        <source>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
-h, --help   show this text and end
--version    show the version and end
</source>
        <translation>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
-h, --help   show this text and end
--version    show the version and end
</translation>
    </message>
    <message>
        <source>korvel: only one map file can be given
</source>
        <translation>korvel: only one map file can be given
</translation>
    </message>
    <message>
        <source>korvel: -p needs the map file to print
</source>
        <translation>korvel: -p needs the map file to print
</translation>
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
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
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
        <source>Случайные стены расставлены, зерно %1</source>
        <translation>Random walls placed, seed %1</translation>
    </message>
</context>
</TS>
