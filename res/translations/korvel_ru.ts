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
        <source>© 2026 Korvel developers, MIT License</source>
        <translation>© 2026 разработчики Korvel, лицензия MIT</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>&amp;Плотность стен (%):</source>
        <translation>&amp;Плотность стен (%):</translation>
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
        <source>&amp;Масштаб (1-8):</source>
        <translation>&amp;Масштаб (1-8):</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>%1, %2: волна %3</source>
        <translation>%1, %2: волна %3</translation>
    </message>
    <message>
        <source>%1, %2: конечная точка</source>
        <translation>%1, %2: конечная точка</translation>
    </message>
    <message>
        <source>%1, %2: начальная точка</source>
        <translation>%1, %2: начальная точка</translation>
    </message>
    <message>
        <source>%1, %2: непроходимая</source>
        <translation>%1, %2: непроходимая</translation>
    </message>
    <message>
        <source>%1, %2: проходимая</source>
        <translation>%1, %2: проходимая</translation>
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
        <source>Recent File</source>
        <translation>Последний файл</translation>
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
        <translation>П&amp;уть</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Новый	Ctrl+N</translation>
    </message>
    <message>
        <source>Save &amp;As...	Ctrl+Shift+S</source>
        <translation>Сохранить &amp;как...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>В&amp;ыход	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>Запуск	F5</source>
        <translation>&amp;Запуск	F5</translation>
    </message>
    <message>
        <source>Korvel &amp;Help	F1</source>
        <translation>&amp;Справка Korvel	F1</translation>
    </message>
    <message>
        <source>&amp;About Korvel</source>
        <translation>&amp;О программе Korvel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Лабиринт...</source>
        <translation>&amp;Лабиринт...</translation>
    </message>
    <message>
        <source>&amp;Waves</source>
        <translation>&amp;Волны</translation>
    </message>
    <message>
        <source>Волна назад	Ctrl+Left</source>
        <translation>Волна &amp;назад	Ctrl+Left</translation>
    </message>
    <message>
        <source>Волна вперёд	Ctrl+Right</source>
        <translation>Волна &amp;вперёд	Ctrl+Right</translation>
    </message>
    <message>
        <source>К началу	Ctrl+Home</source>
        <translation>К на&amp;чалу	Ctrl+Home</translation>
    </message>
    <message>
        <source>К концу	Ctrl+End</source>
        <translation>К &amp;концу	Ctrl+End</translation>
    </message>
    <message>
        <source>Просмотр	Space</source>
        <translation>Прос&amp;мотр	Space</translation>
    </message>
    <message>
        <source>Случайные стены...</source>
        <translation>Сл&amp;учайные стены...</translation>
    </message>
    <message>
        <source>&amp;Export Picture...	Ctrl+E</source>
        <translation>&amp;Экспорт рисунка...	Ctrl+E</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...	Ctrl+Shift+E</source>
        <translation>Экспорт &amp;анимации...	Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Крупнее	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Мельче	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Исходный размер	Ctrl+0</translation>
    </message>
    <message>
        <source>Wave &amp;Numbers</source>
        <translation>&amp;Номера волн</translation>
    </message>
    <message>
        <source>&amp;Readable Colours</source>
        <translation>&amp;Различимые цвета</translation>
    </message>
    <message>
        <source>К последней волне	Ctrl+PgUp</source>
        <translation>К посл&amp;едней волне	Ctrl+PgUp</translation>
    </message>
    <message>
        <source>К концу пути	Ctrl+PgDown</source>
        <translation>К концу пут&amp;и	Ctrl+PgDown</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Шаг назад</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Экспорт PNG</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Экспорт GIF</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>The link does not hold a map; a new map is shown.</source>
        <translation>В ссылке нет карты; показана новая карта.</translation>
    </message>
    <message>
        <source>The link does not hold a map; the map shown is kept.</source>
        <translation>В ссылке нет карты; показанная карта не изменилась.</translation>
    </message>
    <message>
        <source>The link is too long (%1 KB compressed, at most 64 KB): it is not opened.</source>
        <translation>Ссылка слишком длинная (%1 КБ в сжатом виде, можно не больше 64 КБ): она не открыта.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Open the map of the link and lose them?</source>
        <translation>В карте есть несохранённые изменения. Открыть карту из ссылки и потерять их?</translation>
    </message>
    <message>
        <source>The map is too large for a link (%1 KB compressed, at most 64 KB): use Save.</source>
        <translation>Карта слишком велика для ссылки (%1 КБ в сжатом виде, можно не больше 64 КБ): сохраните её кнопкой «Сохранить».</translation>
    </message>
    <message>
        <source>The link to this map is in the Link field and on the clipboard.</source>
        <translation>Ссылка на эту карту — в поле «Ссылка» и в буфере обмена.</translation>
    </message>
    <message>
        <source>The link to this map is in the Link field.</source>
        <translation>Ссылка на эту карту — в поле «Ссылка».</translation>
    </message>
</context>
<context>
    <name>StatusPanes</name>
    <message>
        <source>4095, 4095: начальная точка</source>
        <translation>4095, 4095: начальная точка</translation>
    </message>
    <message>
        <source>волна 252 из 252: 999999 клеток, дошла до начальной точки</source>
        <translation>волна 252 из 252: 999999 клеток, дошла до начальной точки</translation>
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
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Карта и мышь</source>
        <translation>Карта и мышь</translation>
    </message>
    <message>
        <source>Левая кнопка мыши рисует точкой, выбранной в меню «Точка» или на панели инструментов: нажмите, проведите и отпустите, и все клетки линии получат эту точку. Начальная и конечная точки не рисуются, а переносятся на клетку, где отпущена кнопка.
Колесо мыши прокручивает карту на три клетки, с Shift (или горизонтальное колесо) — в сторону. Полосы прокрутки появляются, когда карта не помещается в окне.
Esc, удерживаемая во время поиска, останавливает его после волны на экране; волны, разошедшиеся до того, остаются на карте.
Файл карты, брошенный на окно из файлового менеджера, открывается, как при «Open».</source>
        <translation>Левая кнопка мыши рисует точкой, выбранной в меню «Точка» или на панели инструментов: нажмите, проведите и отпустите, и все клетки линии получат эту точку. Начальная и конечная точки не рисуются, а переносятся на клетку, где отпущена кнопка.
Колесо мыши прокручивает карту на три клетки, с Shift (или горизонтальное колесо) — в сторону. Полосы прокрутки появляются, когда карта не помещается в окне.
Esc, удерживаемая во время поиска, останавливает его после волны на экране; волны, разошедшиеся до того, остаются на карте.
Файл карты, брошенный на окно из файлового менеджера, открывается, как при «Открыть».</translation>
    </message>
    <message>
        <source>Как работает волновой поиск</source>
        <translation>Как работает волновой поиск</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали; стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</source>
        <translation>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали; стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</translation>
    </message>
    <message>
        <source>Правила ходов</source>
        <translation>Правила ходов</translation>
    </message>
    <message>
        <source>«Путь › Ходы» выбирает, куда шаг может вести из клетки. Правило действует на всё: на номера волн, на путь, на предел в 252 волны и на обратный ход.
«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены, так что путь может срезать угол стены.
«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.
«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а путь обычно длиннее, чем с диагоналями.</source>
        <translation>«Путь › Ходы» выбирает, куда шаг может вести из клетки. Правило действует на всё: на номера волн, на путь, на предел в 252 волны и на обратный ход.
«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены, так что путь может срезать угол стены.
«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.
«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а путь обычно длиннее, чем с диагоналями.</translation>
    </message>
    <message>
        <source>Алгоритмы семейства Ли</source>
        <translation>Алгоритмы семейства Ли</translation>
    </message>
    <message>
        <source>«Путь › Алгоритм» выбирает, чем искать путь; все ищут от конечной точки к начальной по одному правилу ходов. После поиска строка сообщений говорит, чего он стоил: длину пути, сколько клеток помечено, сколько шагов, сколько поворотов у пути и сколько бит нужно клетке.
Ли: волна за волной, каждая клетка получает номер своей волны (8 бит). Путь всегда кратчайший, но волн не больше 252.
Ли с двух сторон: волны идут от обеих точек по очереди, пока не встретятся (8 бит и 1 бит стороны). Путь кратчайший, а помеченных клеток обычно меньше: два маленьких круга вместо одного большого.
Хэдлок: клетки берутся по порядку обхода — на сколько шагов путь через клетку уклоняется от прямой к цели. Путь кратчайший; клетке нужно столько бит, сколько занимает наибольший обход.
A*: клетки берутся по порядку f = g + h, где g — шаги от конечной точки, h — расстояние до начальной. Путь кратчайший, помечает мало клеток, но хранит g и родителя (32 + 32 бита).
Соукуп: сначала прямые линии к цели, волна — только там, где линия упёрлась. Очень быстр на открытой карте (8 + 1 бит), но путь не всегда кратчайший.
Миками–Табучи: линии из обеих точек до стен, затем линии поперёк них, пока линии двух точек не пересекутся (2 + 2 бита). Путь только из ходов по сторонам, с немногими поворотами, но не всегда кратчайший.
Акерс: та же волна Ли, но клетка помечена лишь двумя битами: 1, 1, 2, 2, … при четырёх ходах и 1, 2, 3, … при восьми. Обратный ход идёт по этой последовательности; путь кратчайший, и предела волн нет.</source>
        <translation>«Путь › Алгоритм» выбирает, чем искать путь; все ищут от конечной точки к начальной по одному правилу ходов. После поиска строка сообщений говорит, чего он стоил: длину пути, сколько клеток помечено, сколько шагов, сколько поворотов у пути и сколько бит нужно клетке.
Ли: волна за волной, каждая клетка получает номер своей волны (8 бит). Путь всегда кратчайший, но волн не больше 252.
Ли с двух сторон: волны идут от обеих точек по очереди, пока не встретятся (8 бит и 1 бит стороны). Путь кратчайший, а помеченных клеток обычно меньше: два маленьких круга вместо одного большого.
Хэдлок: клетки берутся по порядку обхода — на сколько шагов путь через клетку уклоняется от прямой к цели. Путь кратчайший; клетке нужно столько бит, сколько занимает наибольший обход.
A*: клетки берутся по порядку f = g + h, где g — шаги от конечной точки, h — расстояние до начальной. Путь кратчайший, помечает мало клеток, но хранит g и родителя (32 + 32 бита).
Соукуп: сначала прямые линии к цели, волна — только там, где линия упёрлась. Очень быстр на открытой карте (8 + 1 бит), но путь не всегда кратчайший.
Миками–Табучи: линии из обеих точек до стен, затем линии поперёк них, пока линии двух точек не пересекутся (2 + 2 бита). Путь только из ходов по сторонам, с немногими поворотами, но не всегда кратчайший.
Акерс: та же волна Ли, но клетка помечена лишь двумя битами: 1, 1, 2, 2, … при четырёх ходах и 1, 2, 3, … при восьми. Обратный ход идёт по этой последовательности; путь кратчайший, и предела волн нет.</translation>
    </message>
    <message>
        <source>Start a new document; the map stays as it is
New</source>
        <translation>Начать новый документ; карта остаётся как есть
Новый</translation>
    </message>
    <message>
        <source>Print the map on one page
Print</source>
        <translation>Напечатать карту на одной странице
Печать</translation>
    </message>
    <message>
        <source>Take back the last edit of the drawing
Undo</source>
        <translation>Отменить последнюю правку рисунка
Отменить</translation>
    </message>
    <message>
        <source>Bring back the edit taken back last
Redo</source>
        <translation>Вернуть последнюю отменённую правку
Повторить</translation>
    </message>
    <message>
        <source>Put the map&apos;s picture on the clipboard
Copy</source>
        <translation>Поместить изображение карты в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>Show the keys, the commands and how the wave search works
Korvel Help</source>
        <translation>Показать клавиши, команды и как работает волновой поиск
Справка Korvel</translation>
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
        <translation>использование: korvel [MAP.map]
               korvel -p MAP.map

Показывает волна за волной, как волновой алгоритм (Ли) находит кратчайший путь на карте из ячеек.
MAP.map      открыть эту карту вместо карты по умолчанию
-p MAP.map   напечатать карту на одной странице на принтере по умолчанию и завершить работу
-h, --help   показать этот текст и завершить работу
--version    показать версию и завершить работу
Параметры самого Qt (-platform ИМЯ, -display ДИСПЛЕЙ ...) тоже принимаются.
</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Нельзя сохранить в %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 изменён другой программой. Перезаписать его?</translation>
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
        <source>Показать карту на волну или шаг пути раньше
Волна назад</source>
        <translation>Показать карту на волну или шаг пути раньше
Волна назад</translation>
    </message>
    <message>
        <source>Показать карту на волну или шаг пути позже
Волна вперёд</source>
        <translation>Показать карту на волну или шаг пути позже
Волна вперёд</translation>
    </message>
    <message>
        <source>Показать карту до первой волны
К началу</source>
        <translation>Показать карту до первой волны
К началу</translation>
    </message>
    <message>
        <source>Показать карту, какой её оставил поиск
К концу</source>
        <translation>Показать карту, какой её оставил поиск
К концу</translation>
    </message>
    <message>
        <source>Проиграть поиск с показанного шага или остановить просмотр
Просмотр</source>
        <translation>Проиграть поиск с показанного шага или остановить просмотр
Просмотр</translation>
    </message>
    <message>
        <source>Остановить просмотр</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Show or hide the chart of the waves
Toggle Waves</source>
        <translation>Показать или скрыть диаграмму волн
Волны</translation>
    </message>
    <message>
        <source>волна %1 из %2: %3 клеток, всего %4</source>
        <translation>волна %1 из %2: %3 клеток, всего %4</translation>
    </message>
    <message>
        <source>шаг %1 из %2</source>
        <translation>шаг %1 из %2</translation>
    </message>
    <message>
        <source>Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)</source>
        <translation>Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)</translation>
    </message>
    <message>
        <source>пометить конечную точку: волна 0
фронт ← {конечная точка}; k ← 1
пока k ≤ 252:
    для каждой клетки фронта и каждого её соседа по правилу ходов:
        свободного соседа пометить числом k и внести в новый фронт
    если новый фронт дошёл до начальной точки: к обратному ходу
    если новый фронт пуст: пути нет
    фронт ← новый фронт; k ← k + 1
обратный ход: от начальной точки к соседу с числом на 1 меньше
так до конечной точки: путь найден</source>
        <translation>пометить конечную точку: волна 0
фронт ← {конечная точка}; k ← 1
пока k ≤ 252:
    для каждой клетки фронта и каждого её соседа по правилу ходов:
        свободного соседа пометить числом k и внести в новый фронт
    если новый фронт дошёл до начальной точки: к обратному ходу
    если новый фронт пуст: пути нет
    фронт ← новый фронт; k ← k + 1
обратный ход: от начальной точки к соседу с числом на 1 меньше
так до конечной точки: путь найден</translation>
    </message>
    <message>
        <source>фронт A ← {конечная точка}; фронт B ← {начальная точка}
k ← 1
пока оба фронта не пусты:
    волна k фронта A: свободных соседей пометить числом k (сторона A)
    если волна встретила клетку стороны B: к обратному ходу
    волна k фронта B: свободных соседей пометить числом k (сторона B)
    если волна встретила клетку стороны A: к обратному ходу
    k ← k + 1
пути нет
обратный ход: от встречи по убывающим числам к обеим точкам</source>
        <translation>фронт A ← {конечная точка}; фронт B ← {начальная точка}
k ← 1
пока оба фронта не пусты:
    волна k фронта A: свободных соседей пометить числом k (сторона A)
    если волна встретила клетку стороны B: к обратному ходу
    волна k фронта B: свободных соседей пометить числом k (сторона B)
    если волна встретила клетку стороны A: к обратному ходу
    k ← k + 1
пути нет
обратный ход: от встречи по убывающим числам к обеим точкам</translation>
    </message>
    <message>
        <source>h(c) — расстояние от c до начальной точки по правилу ходов
обход(c) = g(c) + h(c) − h(конечной точки)
очередь ← {конечная точка: g = 0, обход 0}
пока очередь не пуста:
    взять клетку c с наименьшим обходом (из равных — пришедшую первой)
    если c — начальная точка: к обратному ходу
    соседу n без метки: g(n) ← g(c) + 1, родитель(n) ← c, в очередь
пути нет
обратный ход: от начальной точки по родителям
до конечной точки: путь найден, шагов меньше нельзя</source>
        <translation>h(c) — расстояние от c до начальной точки по правилу ходов
обход(c) = g(c) + h(c) − h(конечной точки)
очередь ← {конечная точка: g = 0, обход 0}
пока очередь не пуста:
    взять клетку c с наименьшим обходом (из равных — пришедшую первой)
    если c — начальная точка: к обратному ходу
    соседу n без метки: g(n) ← g(c) + 1, родитель(n) ← c, в очередь
пути нет
обратный ход: от начальной точки по родителям
до конечной точки: путь найден, шагов меньше нельзя</translation>
    </message>
    <message>
        <source>h(c) — расстояние от c до начальной точки по правилу ходов
f(c) = g(c) + h(c)
открытые ← {конечная точка: g = 0}
пока есть открытые клетки:
    взять клетку c с наименьшим f (из равных — с меньшим h)
    если c — начальная точка: к обратному ходу
    соседу n, если g(c) + 1 &lt; g(n): g(n) ← g(c) + 1, родитель(n) ← c, в открытые
пути нет
обратный ход: от начальной точки по родителям
до конечной точки: путь найден, шагов меньше нельзя</source>
        <translation>h(c) — расстояние от c до начальной точки по правилу ходов
f(c) = g(c) + h(c)
открытые ← {конечная точка: g = 0}
пока есть открытые клетки:
    взять клетку c с наименьшим f (из равных — с меньшим h)
    если c — начальная точка: к обратному ходу
    соседу n, если g(c) + 1 &lt; g(n): g(n) ← g(c) + 1, родитель(n) ← c, в открытые
пути нет
обратный ход: от начальной точки по родителям
до конечной точки: путь найден, шагов меньше нельзя</translation>
    </message>
    <message>
        <source>уровень ← 0; фронт ← {конечная точка}
пока фронт не пуст:
    из каждой клетки фронта — линия к начальной точке:
        повторять первый ход, что приближает к ней, пока клетка свободна
        если линия дошла до начальной точки: к обратному ходу
    клетки упёршихся линий заблокированы
    их свободные соседи — фронт уровня + 1
пути нет
обратный ход: от начальной точки по родителям
путь найден, но не всегда кратчайший</source>
        <translation>уровень ← 0; фронт ← {конечная точка}
пока фронт не пуст:
    из каждой клетки фронта — линия к начальной точке:
        повторять первый ход, что приближает к ней, пока клетка свободна
        если линия дошла до начальной точки: к обратному ходу
    клетки упёршихся линий заблокированы
    их свободные соседи — фронт уровня + 1
пути нет
обратный ход: от начальной точки по родителям
путь найден, но не всегда кратчайший</translation>
    </message>
    <message>
        <source>уровень 0: из обеих точек линии в четыре стороны до стены
пока есть новые линии:
    если линия одной точки пересекла линию другой: к обратному ходу
    уровень i + 1: из каждой новой клетки линий уровня i
        линии поперёк её линии, до стены
пути нет
обратный ход: от пересечения по цепочкам линий к обеим точкам
путь из ходов по сторонам, не всегда кратчайший</source>
        <translation>уровень 0: из обеих точек линии в четыре стороны до стены
пока есть новые линии:
    если линия одной точки пересекла линию другой: к обратному ходу
    уровень i + 1: из каждой новой клетки линий уровня i
        линии поперёк её линии, до стены
пути нет
обратный ход: от пересечения по цепочкам линий к обеим точкам
путь из ходов по сторонам, не всегда кратчайший</translation>
    </message>
    <message>
        <source>коды волн: 1, 1, 2, 2, … (4 хода) или 1, 2, 3, 1, 2, 3, … (8 ходов)
фронт ← {конечная точка}; k ← 1
пока фронт не пуст:
    свободных соседей фронта пометить кодом волны k
    если волна дошла до начальной точки: к обратному ходу
    фронт ← новая волна; k ← k + 1
пути нет
обратный ход: к соседу с кодом волны k − 1, k ← k − 1
так до конечной точки: путь найден, без предела волн</source>
        <translation>коды волн: 1, 1, 2, 2, … (4 хода) или 1, 2, 3, 1, 2, 3, … (8 ходов)
фронт ← {конечная точка}; k ← 1
пока фронт не пуст:
    свободных соседей фронта пометить кодом волны k
    если волна дошла до начальной точки: к обратному ходу
    фронт ← новая волна; k ← k + 1
пути нет
обратный ход: к соседу с кодом волны k − 1, k ← k − 1
так до конечной точки: путь найден, без предела волн</translation>
    </message>
    <message>
        <source>Случайные стены расставлены, зерно %1</source>
        <translation>Случайные стены расставлены, зерно %1</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт рисунка</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Экспорт анимации</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*||</source>
        <translation>Рисунки PNG (*.png)|*.png|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>GIF Animations (*.gif)|*.gif|All Files (*.*)|*.*||</source>
        <translation>Анимации GIF (*.gif)|*.gif|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Write the map&apos;s picture to a PNG file
Export Picture</source>
        <translation>Записать рисунок карты в файл PNG
Экспорт рисунка</translation>
    </message>
    <message>
        <source>Write a run of the map to an animated GIF file
Export Animation</source>
        <translation>Записать поиск на карте в анимированный файл GIF
Экспорт анимации</translation>
    </message>
    <message>
        <source>Show the map larger
Zoom In</source>
        <translation>Показать карту крупнее
Крупнее</translation>
    </message>
    <message>
        <source>Show the map smaller
Zoom Out</source>
        <translation>Показать карту мельче
Мельче</translation>
    </message>
    <message>
        <source>Show the map at its own size
Actual Size</source>
        <translation>Показать карту в её собственном размере
Исходный размер</translation>
    </message>
    <message>
        <source>Show the wave numbers in cells large enough for them
Wave Numbers</source>
        <translation>Показать номера волн в достаточно крупных клетках
Номера волн</translation>
    </message>
    <message>
        <source>Show the map in colours that stay apart, also for colour-blind eyes
Readable Colours</source>
        <translation>Показать карту цветами, различимыми и при нарушениях цветового зрения
Различимые цвета</translation>
    </message>
    <message>
        <source>Из обратного хода вернуться к последней волне
К последней волне</source>
        <translation>Из обратного хода вернуться к последней волне
К последней волне</translation>
    </message>
    <message>
        <source>Пройти обратный ход до конечной точки
К концу пути</source>
        <translation>Пройти обратный ход до конечной точки
К концу пути</translation>
    </message>
    <message>
        <source>волна %1 из %2: %3 клеток, дошла до начальной точки</source>
        <translation>волна %1 из %2: %3 клеток, дошла до начальной точки</translation>
    </message>
    <message>
        <source>Цвета карты</source>
        <translation>Цвета карты</translation>
    </message>
    <message>
        <source>По умолчанию волны идут от почти чёрного к белому, на уровень серого за волну, и соседние волны едва различимы.
Различимые цвета дают волнам десять оттенков серого, от светлого к тёмному и снова, а стены, проходимые клетки, точки и путь отделяют друг от друга по светлоте, с контрастом не меньше 3:1, который остаётся и при нарушениях цветового зрения. Путь в них жёлтый в чёрной рамке: одно из двух заметно на любой волне.</source>
        <translation>По умолчанию волны идут от почти чёрного к белому, на уровень серого за волну, и соседние волны едва различимы.
Различимые цвета дают волнам десять оттенков серого, от светлого к тёмному и снова, а стены, проходимые клетки, точки и путь отделяют друг от друга по светлоте, с контрастом не меньше 3:1, который остаётся и при нарушениях цветового зрения. Путь в них жёлтый в чёрной рамке: одно из двух заметно на любой волне.</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Конечная точка</source>
        <translation>Конечная точка</translation>
    </message>
    <message>
        <source>Волны 1–10</source>
        <translation>Волны 1–10</translation>
    </message>
    <message>
        <source>Начальная точка</source>
        <translation>Начальная точка</translation>
    </message>
    <message>
        <source>Проходимая клетка</source>
        <translation>Проходимая клетка</translation>
    </message>
    <message>
        <source>Стена</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Промежутки между клетками</source>
        <translation>Промежутки между клетками</translation>
    </message>
    <message>
        <source>Повтор окончен</source>
        <translation>Повтор окончен</translation>
    </message>
    <message>
        <source>Волны</source>
        <translation>Волны</translation>
    </message>
    <message>
        <source>Карта с клавиатуры</source>
        <translation>Карта с клавиатуры</translation>
    </message>
    <message>
        <source>Щелчок по карте или Tab отдаёт ей клавиатуру. Первая стрелка показывает курсор клетки — рамку, чёрную внутри белой; в копии, в картинке и на печати её нет.
Стрелки переводят курсор на соседнюю клетку, Home и End — на первую и последнюю клетку строки, PageUp и PageDown — на экран строк вверх и вниз. Курсор не заходит на стену по краю карты, а карта прокручивается за ним.
Enter делает в клетке курсора то же, что щелчок точкой, выбранной в меню «Точка». С начальной или конечной точкой Enter на самой начальной или конечной точке поднимает её, следующий Enter ставит её в клетку курсора, Esc возвращает на место.
Стрелки с Shift рисуют выбранной точкой линию от клетки, где нажата первая из них, как протягивание мышью; линия ложится на карту, когда Shift отпущен, и отменяется одной отменой. С начальной или конечной точкой стрелки с Shift переносят её.
Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния называет клетку курсора; программа чтения с экрана читает карту как таблицу и слышит клетку курсора, итог поиска и каждый его шаг.</source>
        <translation>Щелчок по карте или Tab отдаёт ей клавиатуру. Первая стрелка показывает курсор клетки — рамку, чёрную внутри белой; в копии, в картинке и на печати её нет.
Стрелки переводят курсор на соседнюю клетку, Home и End — на первую и последнюю клетку строки, PageUp и PageDown — на экран строк вверх и вниз. Курсор не заходит на стену по краю карты, а карта прокручивается за ним.
Enter делает в клетке курсора то же, что щелчок точкой, выбранной в меню «Точка». С начальной или конечной точкой Enter на самой начальной или конечной точке поднимает её, следующий Enter ставит её в клетку курсора, Esc возвращает на место.
Стрелки с Shift рисуют выбранной точкой линию от клетки, где нажата первая из них, как протягивание мышью; линия ложится на карту, когда Shift отпущен, и отменяется одной отменой. С начальной или конечной точкой стрелки с Shift переносят её.
Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния называет клетку курсора; программа чтения с экрана читает карту как таблицу и слышит клетку курсора, итог поиска и каждый его шаг.</translation>
    </message>
</context>
</TS>
