<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Dialog</name>
    <message>
        <source>Korvel Version 1.0</source>
        <translation>Korvel, версия 1.0</translation>
    </message>
    <message>
        <source>Визуальное представление волнового алгоритма поиска кратчайшего пути.</source>
        <translation>Визуальное представление волнового алгоритма поиска кратчайшего пути.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли: поиск пути</source>
        <translation>Волновой алгоритм Ли: поиск пути</translation>
    </message>
    <message>
        <source>Korvel, 2026</source>
        <translation>Korvel, 2026</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>&amp;Ширина</source>
        <translation>&amp;Ширина</translation>
    </message>
    <message>
        <source>&amp;Высота</source>
        <translation>&amp;Высота</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>&amp;Бордюр</source>
        <translation>&amp;Бордюр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Задержка (ms):</source>
        <translation>&amp;Задержка (мс):</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>О программе Korvel</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Введите задержку:</source>
        <translation>Введите задержку:</translation>
    </message>
    <message>
        <source>Лабиринт</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Случайные стены</source>
        <translation>Случайные стены</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>&amp;Плотность стен (%):</source>
        <translation>&amp;Плотность стен (%):</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Начальная</source>
        <translation>&amp;Начальная</translation>
    </message>
    <message>
        <source>Конечная</source>
        <translation>&amp;Конечная</translation>
    </message>
    <message>
        <source>Проходимя</source>
        <translation>&amp;Проходимая</translation>
    </message>
    <message>
        <source>Непроходимая</source>
        <translation>Н&amp;епроходимая</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>&amp;Размеры</translation>
    </message>
    <message>
        <source>Показать/Скрыть путь</source>
        <translation>&amp;Показать/Скрыть путь</translation>
    </message>
    <message>
        <source>Стереть волны</source>
        <translation>&amp;Стереть волны</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>&amp;Очистить все</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>За&amp;держка</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>&amp;Точка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>&amp;Путь</translation>
    </message>
    <message>
        <source>Лабиринт...</source>
        <translation>&amp;Лабиринт...</translation>
    </message>
    <message>
        <source>Случайные стены...</source>
        <translation>Слу&amp;чайные стены...</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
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
Файлы карт (*.map)
.map
Korvel.Document
Документ Korvel</translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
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
        <translation>Запуск
Запуск</translation>
    </message>
    <message>
        <source>Установить размеры карты и ячейки
Размеры</source>
        <translation>Установить размеры карты и ячейки
Размеры</translation>
    </message>
    <message>
        <source>Показать или скрыть путь на карте
Показать/Скрыть путь</source>
        <translation>Показать или скрыть путь на карте
Показать/Скрыть путь</translation>
    </message>
    <message>
        <source>Убрать волны с карты
Стереть волны</source>
        <translation>Убрать волны с карты
Стереть волны</translation>
    </message>
    <message>
        <source>Стереть все с карты
Очистить все</source>
        <translation>Стереть все с карты
Очистить все</translation>
    </message>
    <message>
        <source>Задержка между волнами (в милисекундах)
Задержка</source>
        <translation>Задержка между волнами (в миллисекундах)
Задержка</translation>
    </message>
    <message>
        <source>Начальная точка
Начальная</source>
        <translation>Начальная точка
Начальная</translation>
    </message>
    <message>
        <source>Конечная точка
Конечная</source>
        <translation>Конечная точка
Конечная</translation>
    </message>
    <message>
        <source>Проходимая точка
Проходимая</source>
        <translation>Проходимая точка
Проходимая</translation>
    </message>
    <message>
        <source>Непроходимая точка
Непроходимая</source>
        <translation>Непроходимая точка
Непроходимая</translation>
    </message>
    <message>
        <source>Путь найден, шагов: %1</source>
        <translation>Путь найден, шагов: %1</translation>
    </message>
    <message>
        <source>Путь не найден: к начальной точке нет прохода</source>
        <translation>Путь не найден: к начальной точке нет прохода</translation>
    </message>
    <message>
        <source>Путь не найден: предел волн (%1) достигнут</source>
        <translation>Путь не найден: предел волн (%1) достигнут</translation>
    </message>
    <message>
        <source>Поиск остановлен клавишей Esc</source>
        <translation>Поиск остановлен клавишей Esc</translation>
    </message>
    <message>
        <source>волна %d</source>
        <translation>волна %d</translation>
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
        <translation>использование: korvel [MAP.map]
               korvel -p MAP.map

Показывает волна за волной, как волновой алгоритм (Ли) находит кратчайший путь на карте из ячеек.
MAP.map      открыть эту карту вместо карты по умолчанию
-p MAP.map   напечатать карту на одной странице на принтере по умолчанию и завершить работу
-h, --help   показать этот текст и завершить работу
--version    показать версию и завершить работу
</translation>
    </message>
    <message>
        <source>korvel: only one map file can be given
</source>
        <translation>korvel: можно указать только один файл карты
</translation>
    </message>
    <message>
        <source>korvel: -p needs the map file to print
</source>
        <translation>korvel: для -p нужен файл карты, который печатать
</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий документ
Открыть</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранить активный документ
Сохранить</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранить активный документ под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершить работу программы с предложением сохранить документы
Выход</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показать или скрыть панель инструментов
Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показать сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Не удалось открыть документ.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Не удалось сохранить документ.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Не удалось создать пустой документ.</translation>
    </message>
    <message>
        <source>Could not start print job.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
    <message>
        <source>Insufficient memory to perform operation.</source>
        <translation>Недостаточно памяти для выполнения операции.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Неизвестный формат файла.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Verify that the correct path and file name are given.</source>
        <translation>%1
Не удаётся найти этот файл.
Проверьте, правильно ли указаны путь и имя файла.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Диск назначения заполнен.</translation>
    </message>
    <message>
        <source>Unable to read from %1, access is denied.</source>
        <translation>Не удаётся прочитать %1: доступ запрещён.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or access is denied.</source>
        <translation>Не удаётся записать %1: файл только для чтения или доступ запрещён.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while reading %1.</source>
        <translation>При чтении %1 произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while writing %1.</source>
        <translation>При записи %1 произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Построить лабиринт с одним путём между любыми двумя клетками
Лабиринт</source>
        <translation>Построить лабиринт с одним путём между любыми двумя клетками
Лабиринт</translation>
    </message>
    <message>
        <source>Расставить стены в случайных клетках
Случайные стены</source>
        <translation>Расставить стены в случайных клетках
Случайные стены</translation>
    </message>
    <message>
        <source>Лабиринт построен, зерно %1</source>
        <translation>Лабиринт построен, зерно %1</translation>
    </message>
    <message>
        <source>Случайные стены расставлены, зерно %1</source>
        <translation>Случайные стены расставлены, зерно %1</translation>
    </message>
</context>
</TS>
