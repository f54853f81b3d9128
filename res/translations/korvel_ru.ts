<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>--lang takes one of %1, not &apos;%2&apos;</source>
        <translation>--lang принимает одно из: %1, а не «%2»</translation>
    </message>
    <message>
        <source>only one map file can be given</source>
        <translation>можно указать только один файл карты</translation>
    </message>
    <message>
        <source>-p needs the map file to print</source>
        <translation>-p требует файл карты для печати</translation>
    </message>
    <message>
        <source>there is no default printer to print %1 on</source>
        <translation>нет принтера по умолчанию, чтобы напечатать %1</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY is not set)</source>
        <translation>нет дисплея, чтобы показать окно (DISPLAY не задан)</translation>
    </message>
</context>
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
        <source>&amp;Масштаб:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>&amp;Ширина:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Высота:</source>
        <translation>&amp;Высота:</translation>
    </message>
    <message>
        <source>&amp;Конечная точка в случайной клетке</source>
        <translation>&amp;Конечная точка в случайной клетке</translation>
    </message>
    <message>
        <source>&amp;Рядом с алгоритмом карты:</source>
        <translation>&amp;Рядом с алгоритмом карты:</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>&amp;Случайные стены вместо лабиринта</source>
        <translation>&amp;Случайные стены вместо лабиринта</translation>
    </message>
    <message>
        <source>Вопросы</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Следующая вол&amp;на</source>
        <translation>Следующая вол&amp;на</translation>
    </message>
    <message>
        <source>Номер &amp;клетки</source>
        <translation>Номер &amp;клетки</translation>
    </message>
    <message>
        <source>&amp;Обратный ход</source>
        <translation>&amp;Обратный ход</translation>
    </message>
    <message>
        <source>Сколько ша&amp;гов</source>
        <translation>Сколько ша&amp;гов</translation>
    </message>
    <message>
        <source>&amp;Число вопросов:</source>
        <translation>&amp;Число вопросов:</translation>
    </message>
    <message>
        <source>Набор упражнений</source>
        <translation>Набор упражнений</translation>
    </message>
    <message>
        <source>&amp;Обратный ход по клеткам</source>
        <translation>&amp;Обратный ход по клеткам</translation>
    </message>
    <message>
        <source>&amp;Последний кадр (ms):</source>
        <translation>&amp;Последний кадр (мс):</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Анимация</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
</context>
<context>
    <name>KorvelSolve</name>
    <message>
        <source>--scale %1 makes a picture of %2 x %3 pixels, more than a picture may have (%4 a side, %5 in all); the largest scale that fits this map is %6</source>
        <translation>--scale %1 даёт рисунок %2 x %3 пикселей, больше, чем может быть у рисунка (%4 по стороне, %5 всего); наибольший масштаб, при котором эта карта помещается, — %6</translation>
    </message>
    <message>
        <source>is a dangling link</source>
        <translation>это висячая ссылка</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>не удаётся создать папку: %1</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>не папка</translation>
    </message>
    <message>
        <source>holds %1, which is no frame</source>
        <translation>содержит %1, а это не кадр</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>cannot write into it: %1</source>
        <translation>в неё нельзя записать: %1</translation>
    </message>
    <message>
        <source>cannot bring the frames to the disk: %1</source>
        <translation>не удаётся записать кадры на диск: %1</translation>
    </message>
    <message>
        <source>cannot remove the old frame</source>
        <translation>не удаётся удалить старый кадр</translation>
    </message>
    <message>
        <source>cannot move the frames in: %1</source>
        <translation>не удаётся перенести кадры в папку: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the map&apos;s interior (1..%3, 1..%4)</source>
        <translation>%1 %2 лежит вне внутренней части карты (1..%3, 1..%4)</translation>
    </message>
    <message>
        <source>the start and the end point would both lie on cell %1</source>
        <translation>начальная и конечная точки обе оказались бы на клетке %1</translation>
    </message>
    <message>
        <source>%1 takes a cell as X,Y, not &apos;%2&apos;</source>
        <translation>%1 принимает клетку в виде X,Y, а не «%2»</translation>
    </message>
    <message>
        <source>--delay takes milliseconds from 0 to 655350, not &apos;%1&apos;</source>
        <translation>--delay принимает миллисекунды от 0 до 655350, а не «%1»</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 принимает целое число от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>--size takes COLSxROWS, each from %1 to %2, not &apos;%3&apos;</source>
        <translation>--size принимает COLSxROWS, каждое от %1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 8, not &apos;%1&apos;</source>
        <translation>--scale принимает целое число от 1 до 8, а не «%1»</translation>
    </message>
    <message>
        <source>put the start point on cell X,Y first</source>
        <translation>сначала поставить начальную точку на клетку X,Y</translation>
    </message>
    <message>
        <source>put the end point on cell X,Y first</source>
        <translation>сначала поставить конечную точку на клетку X,Y</translation>
    </message>
    <message>
        <source>print one JSON object a map instead of the two lines</source>
        <translation>печатать по объекту JSON на карту вместо двух строк</translation>
    </message>
    <message>
        <source>show each frame of the GIF for MS milliseconds (default 33)</source>
        <translation>показывать каждый кадр GIF MS миллисекунд (по умолчанию 33)</translation>
    </message>
    <message>
        <source>--new takes maze or random, not &apos;%1&apos;</source>
        <translation>--new принимает maze или random, а не «%1»</translation>
    </message>
    <message>
        <source>make the map instead of reading one: a maze, or random walls</source>
        <translation>построить карту, а не читать её: лабиринт или случайные стены</translation>
    </message>
    <message>
        <source>the new map&apos;s size, each side 5 to 4096 cells</source>
        <translation>размер новой карты, каждая сторона от 5 до 4096 клеток</translation>
    </message>
    <message>
        <source>make the new map from seed N (default: a new one)</source>
        <translation>построить новую карту из зерна N (по умолчанию новое)</translation>
    </message>
    <message>
        <source>walls on P percent of the random map&apos;s interior (default 30)</source>
        <translation>стены на P процентах внутренней части случайной карты (по умолчанию 30)</translation>
    </message>
    <message>
        <source>the new map&apos;s cell pitch in pixels (default: as for a text map)</source>
        <translation>шаг клеток новой карты в пикселях (по умолчанию как у текстовой карты)</translation>
    </message>
    <message>
        <source>draw the pictures N times as large, 1 to 8 (default 1)</source>
        <translation>рисовать картинки в N раз крупнее, от 1 до 8 (по умолчанию 1)</translation>
    </message>
    <message>
        <source>draw the pictures in the readable colours</source>
        <translation>рисовать картинки различимыми цветами</translation>
    </message>
    <message>
        <source>draw wave numbers, S and E in cells of 16 pixels or more</source>
        <translation>писать номера волн, S и E в клетках от 16 пикселей</translation>
    </message>
    <message>
        <source>--lang takes one of %1, not &apos;%2&apos;</source>
        <translation>--lang принимает одно из: %1, а не «%2»</translation>
    </message>
    <message>
        <source>show the texts in English (en), Russian (ru), or as they stand (none)</source>
        <translation>показывать тексты по-английски (en), по-русски (ru) или как в исходнике (none)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значение</translation>
    </message>
    <message>
        <source>an option needs a value</source>
        <translation>параметр требует значение</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 cannot write to standard output</source>
        <translation>%1 не может писать в стандартный вывод</translation>
    </message>
    <message>
        <source>--size, --seed, --density and --pitch need --new</source>
        <translation>--size, --seed, --density и --pitch требуют --new</translation>
    </message>
    <message>
        <source>--new makes the map: no map file goes with it</source>
        <translation>--new строит карту сам: файл карты с ним не указывается</translation>
    </message>
    <message>
        <source>--new needs --size COLSxROWS</source>
        <translation>--new требует --size COLSxROWS</translation>
    </message>
    <message>
        <source>--density needs --new random</source>
        <translation>--density требует --new random</translation>
    </message>
    <message>
        <source>--pitch %1 makes the picture of the new map larger than a map may have</source>
        <translation>--pitch %1 делает картинку новой карты больше допустимого для карты</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>only one output can go to standard output</source>
        <translation>в стандартный вывод может идти только один вывод</translation>
    </message>
    <message>
        <source>--delay needs %1: only the GIF&apos;s frames have a timing</source>
        <translation>--delay требует %1: время показа есть только у кадров GIF</translation>
    </message>
    <message>
        <source>--scale, --readable and --numbers need %1</source>
        <translation>--scale, --readable и --numbers требуют %1</translation>
    </message>
    <message>
        <source>%1 takes one map only</source>
        <translation>%1 принимает только одну карту</translation>
    </message>
    <message>
        <source>no map file given</source>
        <translation>не указан файл карты</translation>
    </message>
    <message>
        <source>standard input can be read only once</source>
        <translation>стандартный ввод можно прочитать только один раз</translation>
    </message>
    <message>
        <source>several maps need --json</source>
        <translation>несколько карт требуют --json</translation>
    </message>
    <message>
        <source>usage: korvel-solve [OPTION]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [OPTION]...
Runs the wave search on the map and prints its result and path. A map named - is
read from standard input; an output named - goes to standard output, which then
carries no result.
</source>
        <translation>использование: korvel-solve [ПАРАМЕТР]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [ПАРАМЕТР]...
Запускает волновой поиск на карте и печатает его итог и путь. Карта с именем -
читается со стандартного ввода; вывод с именем - идёт в стандартный вывод, и
итог тогда не печатается.
</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>напечатать эту справку</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>напечатать версию</translation>
    </message>
    <message>
        <source>Rules: 8 is the eight neighbours, a diagonal open unless both side cells of its
corner are walls; 8-strict opens it only when neither is; 4 is the four sides.
Algorithms: lee, bidirectional, hadlock, astar, soukup, mikami and akers.
Options take their value as --opt VALUE or --opt=VALUE.
Exit status: 0 after a run, 1 on a usage error, 2 when a map is refused or a file
cannot be read or written.
</source>
        <translation>Правила: 8 — восемь соседей, диагональ открыта, если не обе клетки у её угла
стены; 8-strict открывает её, только когда ни одна не стена; 4 — четыре стороны.
Алгоритмы: lee, bidirectional, hadlock, astar, soukup, mikami и akers.
Параметры принимают значение как --opt ЗНАЧЕНИЕ или --opt=ЗНАЧЕНИЕ.
Код выхода: 0 после поиска, 1 при ошибке в параметрах, 2, когда карта отвергнута
или файл не читается или не пишется.
</translation>
    </message>
    <message>
        <source>write the map after the run</source>
        <translation>записать карту после поиска</translation>
    </message>
    <message>
        <source>write the picture of the map after the run</source>
        <translation>записать картинку карты после поиска</translation>
    </message>
    <message>
        <source>write the run as an animated GIF</source>
        <translation>записать поиск анимированным GIF</translation>
    </message>
    <message>
        <source>write the frames of the run as DIR/0000.png, DIR/0001.png, ...</source>
        <translation>записать кадры поиска как DIR/0000.png, DIR/0001.png, ...</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не папка</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 нет</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>nothing reads the pipe</source>
        <translation>канал никто не читает</translation>
    </message>
    <message>
        <source>not a regular file, a pipe or a device</source>
        <translation>не обычный файл, не канал и не устройство</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>not a map file, or a damaged one</source>
        <translation>не файл карты или повреждённый файл</translation>
    </message>
    <message>
        <source>%1 gave up: a level of its lines has more than %2 cells</source>
        <translation>%1: поиск оставлен, на уровне его линий больше %2 клеток</translation>
    </message>
    <message>
        <source>--moves takes 8, 8-strict or 4, not &apos;%1&apos;</source>
        <translation>--moves принимает 8, 8-strict или 4, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>move by RULE: 8 (default), 8-strict or 4 (see below)</source>
        <translation>ходить по ПРАВИЛУ: 8 (по умолчанию), 8-strict или 4 (см. ниже)</translation>
    </message>
    <message>
        <source>--algorithm takes %1, not &apos;%2&apos;</source>
        <translation>--algorithm принимает %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>search with the algorithm NAME (default lee, see below)</source>
        <translation>искать алгоритмом ИМЯ (по умолчанию lee, см. ниже)</translation>
    </message>
    <message>
        <source>run each algorithm of LIST (a,b,...), print what each cost</source>
        <translation>запустить каждый алгоритм СПИСКА (a,b,...), напечатать, чего стоил каждый</translation>
    </message>
    <message>
        <source>--compare takes %1, not &apos;%2&apos;</source>
        <translation>--compare принимает %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--compare needs at least one algorithm</source>
        <translation>--compare нужен хотя бы один алгоритм</translation>
    </message>
    <message>
        <source>--compare names its algorithms: --algorithm does not go with it</source>
        <translation>--compare называет свои алгоритмы: --algorithm с ним не сочетается</translation>
    </message>
    <message>
        <source>--compare prints what each run cost: %1 does not go with it</source>
        <translation>--compare печатает, чего стоил каждый поиск: %1 с ним не сочетается</translation>
    </message>
    <message>
        <source>draw each wave&apos;s front and the arrows of the trace back</source>
        <translation>рисовать фронт каждой волны и стрелки обратного хода</translation>
    </message>
    <message>
        <source>--front needs %1</source>
        <translation>--front требует %1</translation>
    </message>
    <message>
        <source>larger than the file size limit allows</source>
        <translation>больше, чем позволяет предел размера файла</translation>
    </message>
    <message>
        <source>a comparison draws the map twice side by side, a picture of %1 x %2 pixels, more than a picture may have (%3 a side, %4 in all)</source>
        <translation>сравнение рисует карту дважды рядом, рисунок %1 x %2 пикселей, больше, чем может быть у рисунка (%3 по стороне, %4 всего)</translation>
    </message>
    <message>
        <source>; the largest scale that fits it is %1</source>
        <translation>; наибольший масштаб, при котором он помещается, — %1</translation>
    </message>
    <message>
        <source>%1 of a comparison draws two runs side by side: --compare takes one algorithm with it, not %2</source>
        <translation>%1 сравнения рисует два поиска рядом: --compare принимает с ним один алгоритм, а не %2</translation>
    </message>
    <message>
        <source>With --png, --gif or --frames, --compare takes one algorithm and draws its run
right of the map&apos;s own (--algorithm, default lee), the two stepping together.
</source>
        <translation>С --png, --gif или --frames --compare принимает один алгоритм и рисует его поиск
справа от поиска самой карты (--algorithm, по умолчанию lee), оба идут шаг в шаг.
</translation>
    </message>
    <message>
        <source>make the new map or the set from seed N (default: a new one)</source>
        <translation>построить новую карту или набор из зерна N (по умолчанию новое)</translation>
    </message>
    <message>
        <source>make -o write the map before the run, without its waves</source>
        <translation>чтобы -o записал карту до поиска, без её волн</translation>
    </message>
    <message>
        <source>write K worksheets of a set drawn from --seed, no map solved</source>
        <translation>записать K рабочих листов набора из зерна --seed, без поиска по карте</translation>
    </message>
    <message>
        <source>--count needs --worksheet OUT.pdf</source>
        <translation>--count требует --worksheet OUT.pdf</translation>
    </message>
    <message>
        <source>--count needs --seed N: the set is drawn from it</source>
        <translation>--count требует --seed N: набор строится из него</translation>
    </message>
    <message>
        <source>--count makes the set&apos;s maps and writes their worksheets only: no map file, --start, --end, --pitch or --json goes with it</source>
        <translation>--count строит карты набора и пишет только их рабочие листы: файл карты, --start, --end, --pitch и --json с ним не сочетаются</translation>
    </message>
    <message>
        <source>--worksheet numbers the cells by Lee&apos;s waves: --algorithm %1 does not go with it</source>
        <translation>--worksheet нумерует клетки волнами Ли: --algorithm %1 с ним не сочетается</translation>
    </message>
    <message>
        <source>--unsolved needs -o: it writes the map before the run</source>
        <translation>--unsolved требует -o: он записывает карту до поиска</translation>
    </message>
    <message>
        <source>usage: korvel-solve [OPTION]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [OPTION]...
       korvel-solve --worksheet OUT.pdf --seed N --count K [--new maze|random]
                    [--size COLSxROWS] [--density P] [--moves RULE]
Runs the wave search on the map and prints its result and path. A map named - is
read from standard input; an output named - goes to standard output, which then
carries no result.
</source>
        <translation>использование: korvel-solve [ПАРАМЕТР]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [ПАРАМЕТР]...
       korvel-solve --worksheet OUT.pdf --seed N --count K [--new maze|random]
                    [--size COLSxROWS] [--density P] [--moves RULE]
Запускает волновой поиск на карте и печатает его итог и путь. Карта с именем -
читается со стандартного ввода; вывод с именем - идёт в стандартный вывод, и
итог тогда не печатается.
</translation>
    </message>
    <message>
        <source>write the picture of the map before the run</source>
        <translation>записать картинку карты до поиска</translation>
    </message>
    <message>
        <source>write a printable worksheet of the map, with its answers</source>
        <translation>записать рабочий лист карты для печати, с ответами</translation>
    </message>
    <message>
        <source>%1 takes milliseconds from 0 to 655350, not &apos;%2&apos;</source>
        <translation>%1 принимает миллисекунды от 0 до 655350, а не «%2»</translation>
    </message>
    <message>
        <source>show the GIF&apos;s last frame for MS milliseconds (default 2000)</source>
        <translation>показывать последний кадр GIF MS миллисекунд (по умолчанию 2000)</translation>
    </message>
    <message>
        <source>animate the trace back cell by cell after the waves</source>
        <translation>показывать после волн обратный ход по клеткам</translation>
    </message>
    <message>
        <source>--hold needs %1: only the GIF&apos;s frames have a timing</source>
        <translation>--hold требует %1: время показа есть только у кадров GIF</translation>
    </message>
    <message>
        <source>--trace needs %1</source>
        <translation>--trace требует %1</translation>
    </message>
    <message>
        <source>--trace animates the trace back of one run: it does not go with --compare</source>
        <translation>--trace показывает обратный ход одного поиска: с --compare он не сочетается</translation>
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
    <message>
        <source>%1, %2: отмечена</source>
        <translation>%1, %2: отмечена</translation>
    </message>
    <message>
        <source>%1, %2: метка %3</source>
        <translation>%1, %2: метка %3</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message numerus="yes">
        <source>%1 × %n клеток</source>
        <translation>
            <numerusform>%1 × %n клетка</numerusform>
            <numerusform>%1 × %n клетки</numerusform>
            <numerusform>%1 × %n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ячейка %1 × %n пикселей</source>
        <translation>
            <numerusform>ячейка %1 × %n пиксель</numerusform>
            <numerusform>ячейка %1 × %n пикселя</numerusform>
            <numerusform>ячейка %1 × %n пикселей</numerusform>
        </translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Карта</translation>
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
        <translation>Волна впер&amp;ёд	Ctrl+Right</translation>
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
    <message>
        <source>Повтор	Space</source>
        <translation>По&amp;втор	Space</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>&amp;Ходы</translation>
    </message>
    <message>
        <source>8, угол можно срезать</source>
        <translation>&amp;8, угол можно срезать</translation>
    </message>
    <message>
        <source>8, не срезая углов</source>
        <translation>8, &amp;не срезая углов</translation>
    </message>
    <message>
        <source>4, только стороны</source>
        <translation>&amp;4, только стороны</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>&amp;Алгоритм</translation>
    </message>
    <message>
        <source>Ли</source>
        <translation>&amp;Ли</translation>
    </message>
    <message>
        <source>Ли с двух сторон</source>
        <translation>Ли с &amp;двух сторон</translation>
    </message>
    <message>
        <source>Хэдлок</source>
        <translation>&amp;Хэдлок</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>&amp;A*</translation>
    </message>
    <message>
        <source>Соукуп</source>
        <translation>&amp;Соукуп</translation>
    </message>
    <message>
        <source>Миками–Табучи</source>
        <translation>&amp;Миками–Табучи</translation>
    </message>
    <message>
        <source>Акерс</source>
        <translation>А&amp;керс</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Фронт</translation>
    </message>
    <message>
        <source>&amp;Pseudo-code</source>
        <translation>Псев&amp;докод</translation>
    </message>
    <message>
        <source>Сравнить...</source>
        <translation>Сравнит&amp;ь...</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Упра&amp;жнение</translation>
    </message>
    <message>
        <source>Следующая волна</source>
        <translation>&amp;Следующая волна</translation>
    </message>
    <message>
        <source>Номер клетки</source>
        <translation>&amp;Номер клетки</translation>
    </message>
    <message>
        <source>Обратный ход</source>
        <translation>&amp;Обратный ход</translation>
    </message>
    <message>
        <source>Сколько шагов</source>
        <translation>Сколько &amp;шагов</translation>
    </message>
    <message>
        <source>Набор...</source>
        <translation>Н&amp;абор...</translation>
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
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Сравнить с</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>The set of exercises in the link is none the page offers; the map is opened without it.</source>
        <translation>Набор упражнений в ссылке не из тех, что предлагает страница; карта открыта без него.</translation>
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
    <message>
        <source>Шаг поиска</source>
        <translation>Шаг поиска</translation>
    </message>
    <message>
        <source>Клетка под указателем</source>
        <translation>Клетка под указателем</translation>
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
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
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
        <source>Правила ходов</source>
        <translation>Правила ходов</translation>
    </message>
    <message>
        <source>Алгоритмы семейства Ли</source>
        <translation>Алгоритмы семейства Ли</translation>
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
    для стороны A, затем стороны B:
        волна k её фронта: свободных соседей пометить числом k и её стороной
        если волна встретила клетку другой стороны: к обратному ходу
    k ← k + 1
пути нет
обратный ход: от встречи по убывающим числам к обеим точкам</source>
        <translation>фронт A ← {конечная точка}; фронт B ← {начальная точка}
k ← 1
пока оба фронта не пусты:
    для стороны A, затем стороны B:
        волна k её фронта: свободных соседей пометить числом k и её стороной
        если волна встретила клетку другой стороны: к обратному ходу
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
        <source>i ← 0; новые клетки ← {конечная точка, начальная точка}
пока есть новые клетки:
    из каждой новой клетки — линии уровня i до стены:
        на уровне 0 в четыре стороны, дальше поперёк линии клетки
    если линия одной точки пересекла линию другой: к обратному ходу
    новые клетки ← клетки, впервые покрытые линиями уровня i; i ← i + 1
пути нет
обратный ход: от пересечения по цепочкам линий к обеим точкам
путь из ходов по сторонам, не всегда кратчайший</source>
        <translation>i ← 0; новые клетки ← {конечная точка, начальная точка}
пока есть новые клетки:
    из каждой новой клетки — линии уровня i до стены:
        на уровне 0 в четыре стороны, дальше поперёк линии клетки
    если линия одной точки пересекла линию другой: к обратному ходу
    новые клетки ← клетки, впервые покрытые линиями уровня i; i ← i + 1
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
        <source>PNG Images (*.png)|*.png|All Files (*)|*||</source>
        <translation>Рисунки PNG (*.png)|*.png|Все файлы (*)|*||</translation>
    </message>
    <message>
        <source>GIF Animations (*.gif)|*.gif|All Files (*)|*||</source>
        <translation>Анимации GIF (*.gif)|*.gif|Все файлы (*)|*||</translation>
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
    <message numerus="yes">
        <source>волна %1 из %2: %n клеток, дошла до начальной точки</source>
        <translation>
            <numerusform>волна %1 из %2: %n клетка, дошла до начальной точки</numerusform>
            <numerusform>волна %1 из %2: %n клетки, дошла до начальной точки</numerusform>
            <numerusform>волна %1 из %2: %n клеток, дошла до начальной точки</numerusform>
        </translation>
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
        <source>Проиграть поиск с показанного шага или остановить повтор
Повтор</source>
        <translation>Проиграть поиск с показанного шага или остановить повтор
Повтор</translation>
    </message>
    <message numerus="yes">
        <source>волна %1 из %2: %n клеток, всего %3</source>
        <translation>
            <numerusform>волна %1 из %2: %n клетка, всего %3</numerusform>
            <numerusform>волна %1 из %2: %n клетки, всего %3</numerusform>
            <numerusform>волна %1 из %2: %n клеток, всего %3</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
--lang LANG  show the texts in English (en), Russian (ru), or as they stand (none)
-h, --help   show this text and end
--version    show the version and end
Qt&apos;s own options (-platform NAME, -display DISPLAY ...) are taken as well.
</source>
        <translation>использование: korvel [MAP.map]
               korvel -p MAP.map

Показывает волна за волной, как волновой алгоритм (Ли) находит кратчайший путь на карте из ячеек.
MAP.map      открыть эту карту вместо карты по умолчанию
-p MAP.map   напечатать карту на одной странице на принтере по умолчанию и завершить работу
--lang LANG  показывать тексты по-английски (en), по-русски (ru) или как в исходнике (none)
-h, --help   показать этот текст и завершить работу
--version    показать версию и завершить работу
Параметры самого Qt (-platform ИМЯ, -display ДИСПЛЕЙ ...) тоже принимаются.
</translation>
    </message>
    <message>
        <source>%1; ячейка уменьшена до %2 × %3, чтобы карта поместилась</source>
        <translation>%1; ячейка уменьшена до %2 × %3, чтобы карта поместилась</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Следующее</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Предыдущее</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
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
        <translation>Другие кнопки</translation>
    </message>
    <message>
        <source>Try &apos;korvel --help&apos; for more information.</source>
        <translation>Подробности: «korvel --help».</translation>
    </message>
    <message>
        <source>Шагать в восемь соседних клеток; по диагонали можно срезать угол стены
8, угол можно срезать</source>
        <translation>Шагать в восемь соседних клеток; по диагонали можно срезать угол стены
8, угол можно срезать</translation>
    </message>
    <message>
        <source>Шагать в восемь соседних клеток; по диагонали — только когда обе клетки у угла не стены
8, не срезая углов</source>
        <translation>Шагать в восемь соседних клеток; по диагонали — только когда обе клетки у угла не стены
8, не срезая углов</translation>
    </message>
    <message>
        <source>Шагать только вверх, вниз, влево и вправо
4, только стороны</source>
        <translation>Шагать только вверх, вниз, влево и вправо
4, только стороны</translation>
    </message>
    <message>
        <source>Волна за волной от конечной точки: кратчайший путь, не больше 252 волн
Ли</source>
        <translation>Волна за волной от конечной точки: кратчайший путь, не больше 252 волн
Ли</translation>
    </message>
    <message>
        <source>Волны от обеих точек по очереди, пока не встретятся: кратчайший путь
Ли с двух сторон</source>
        <translation>Волны от обеих точек по очереди, пока не встретятся: кратчайший путь
Ли с двух сторон</translation>
    </message>
    <message>
        <source>Клетки по порядку обхода, на сколько путь через клетку уклоняется от прямой: кратчайший путь
Хэдлок</source>
        <translation>Клетки по порядку обхода, на сколько путь через клетку уклоняется от прямой: кратчайший путь
Хэдлок</translation>
    </message>
    <message>
        <source>Клетки по порядку f = g + h, шаги от конечной точки и расстояние до начальной: кратчайший путь
A*</source>
        <translation>Клетки по порядку f = g + h, шаги от конечной точки и расстояние до начальной: кратчайший путь
A*</translation>
    </message>
    <message>
        <source>Сначала прямые линии к цели, волна там, где линия упёрлась: путь не всегда кратчайший
Соукуп</source>
        <translation>Сначала прямые линии к цели, волна там, где линия упёрлась: путь не всегда кратчайший
Соукуп</translation>
    </message>
    <message>
        <source>Линии из обеих точек и линии поперёк них, пока две не пересекутся: путь не всегда кратчайший
Миками–Табучи</source>
        <translation>Линии из обеих точек и линии поперёк них, пока две не пересекутся: путь не всегда кратчайший
Миками–Табучи</translation>
    </message>
    <message>
        <source>Волна Ли с метками в два бита и без предела волн: кратчайший путь
Акерс</source>
        <translation>Волна Ли с метками в два бита и без предела волн: кратчайший путь
Акерс</translation>
    </message>
    <message>
        <source>%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6</source>
        <translation>%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6</translation>
    </message>
    <message>
        <source>%1: пути нет, помечено %2 клеток, шагов %3, бит на клетку %4</source>
        <translation>%1: пути нет, помечено %2 клеток, шагов %3, бит на клетку %4</translation>
    </message>
    <message>
        <source>%1: поиск оставлен, на уровне больше %2 клеток линий; помечено %3 клеток, шагов %4</source>
        <translation>%1: поиск оставлен, на уровне больше %2 клеток линий; помечено %3 клеток, шагов %4</translation>
    </message>
    <message>
        <source>Между любыми двумя клетками лабиринта будет один путь.</source>
        <translation>Между любыми двумя клетками лабиринта будет один путь.</translation>
    </message>
    <message>
        <source>Ходами по сторонам между любыми двумя клетками будет один путь, но при ходах «8, угол можно срезать» диагональ срезает каждый поворот.</source>
        <translation>Ходами по сторонам между любыми двумя клетками будет один путь, но при ходах «8, угол можно срезать» диагональ срезает каждый поворот.</translation>
    </message>
    <message numerus="yes">
        <source>шаг поиска %1 из %2: %n клеток, всего %3</source>
        <translation>
            <numerusform>шаг поиска %1 из %2: %n клетка, всего %3</numerusform>
            <numerusform>шаг поиска %1 из %2: %n клетки, всего %3</numerusform>
            <numerusform>шаг поиска %1 из %2: %n клеток, всего %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>шаг поиска %1 из %2: %n клеток, дошёл до начальной точки</source>
        <translation>
            <numerusform>шаг поиска %1 из %2: %n клетка, дошёл до начальной точки</numerusform>
            <numerusform>шаг поиска %1 из %2: %n клетки, дошёл до начальной точки</numerusform>
            <numerusform>шаг поиска %1 из %2: %n клеток, дошёл до начальной точки</numerusform>
        </translation>
    </message>
    <message>
        <source>«Путь › Ходы» выбирает, куда шаг может вести из клетки; выбор запоминается до следующего запуска. Правило действует на всё у любого алгоритма: на номера волн, на путь, на предел в 252 волны и на обратный ход; «Лабиринт...» и «Случайные стены...» ставят начальную точку туда, куда волны этого правила доходят последними.
«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены, так что путь может срезать угол стены. В лабиринте диагональ срезает каждый поворот, и путь между двумя клетками уже не один.
«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.
«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а путь обычно длиннее, чем с диагоналями.</source>
        <translation>«Путь › Ходы» выбирает, куда шаг может вести из клетки; выбор запоминается до следующего запуска. Правило действует на всё у любого алгоритма: на номера волн, на путь, на предел в 252 волны и на обратный ход; «Лабиринт...» и «Случайные стены...» ставят начальную точку туда, куда волны этого правила доходят последними.
«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены, так что путь может срезать угол стены. В лабиринте диагональ срезает каждый поворот, и путь между двумя клетками уже не один.
«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.
«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а путь обычно длиннее, чем с диагоналями.</translation>
    </message>
    <message>
        <source>«Путь › Алгоритм» выбирает, чем искать путь; выбор запоминается. Все ищут от конечной точки к начальной по одному правилу ходов.
Только Ли пишет номера волн в клетки карты и рисует волны, пока ищет. Любой другой алгоритм оставляет клетки без меток (старые волны стёрты, и «Сохранить» записывает карту без меток), а окно показывает его поиск после, шаг за шагом с задержкой, как просмотр: Esc останавливает показ, шаги можно пройти назад и вперёд. Метки видны в оттенках волн, а строка состояния называет метку клетки под мышью; у Хэдлока, Соукупа и Миками–Табучи, которые считают от 0, оттенок на единицу больше обхода или уровня, а метки больше 252 — в оттенке 252. «Вид › Номера волн» пишет в клетке саму метку, как бы велика она ни была, если её цифры умещаются; у A* — g, а под ним мельче h, где клетка от 24 пикселей. После поиска любым алгоритмом, кроме Ли, строка сообщений говорит, чего он стоил: длину пути, сколько клеток помечено, сколько шагов, сколько поворотов у пути и сколько бит нужно клетке; korvel-solve --compare говорит то же о любых алгоритмах.
Ли: волна за волной, каждая клетка получает номер своей волны (8 бит). Путь всегда кратчайший, но волн не больше 252.
Ли с двух сторон: волны идут от обеих точек по очереди, пока не встретятся (8 бит и 1 бит стороны). Путь кратчайший, а помеченных клеток обычно меньше: два маленьких круга вместо одного большого.
Хэдлок: клетки берутся по порядку обхода — на сколько шагов путь через клетку уклоняется от прямой к цели. Путь кратчайший; клетке нужно столько бит, сколько занимает наибольший обход.
A*: клетки берутся по порядку f = g + h, где g — шаги от конечной точки, h — расстояние до начальной. Путь кратчайший, помечает мало клеток, но хранит g и родителя (32 + 32 бита).
Соукуп: сначала прямые линии к цели, волна — только там, где линия упёрлась. Очень быстр на открытой карте (8 + 1 бит), но путь не всегда кратчайший.
Миками–Табучи: линии из обеих точек до стен, затем линии поперёк них, пока линии двух точек не пересекутся (2 + 2 бита). Путь только из ходов по сторонам, с немногими поворотами, но не всегда кратчайший. Если на одном уровне больше 4096 × 4096 клеток линий, поиск оставлен и путь не найден.
Акерс: та же волна Ли, но клетка помечена лишь двумя битами: 1, 1, 2, 2, … при четырёх ходах и 1, 2, 3, … при восьми. Обратный ход идёт по этой последовательности; путь кратчайший, и предела волн нет.</source>
        <translation>«Путь › Алгоритм» выбирает, чем искать путь; выбор запоминается. Все ищут от конечной точки к начальной по одному правилу ходов.
Только Ли пишет номера волн в клетки карты и рисует волны, пока ищет. Любой другой алгоритм оставляет клетки без меток (старые волны стёрты, и «Сохранить» записывает карту без меток), а окно показывает его поиск после, шаг за шагом с задержкой, как просмотр: Esc останавливает показ, шаги можно пройти назад и вперёд. Метки видны в оттенках волн, а строка состояния называет метку клетки под мышью; у Хэдлока, Соукупа и Миками–Табучи, которые считают от 0, оттенок на единицу больше обхода или уровня, а метки больше 252 — в оттенке 252. «Вид › Номера волн» пишет в клетке саму метку, как бы велика она ни была, если её цифры умещаются; у A* — g, а под ним мельче h, где клетка от 24 пикселей. После поиска любым алгоритмом, кроме Ли, строка сообщений говорит, чего он стоил: длину пути, сколько клеток помечено, сколько шагов, сколько поворотов у пути и сколько бит нужно клетке; korvel-solve --compare говорит то же о любых алгоритмах.
Ли: волна за волной, каждая клетка получает номер своей волны (8 бит). Путь всегда кратчайший, но волн не больше 252.
Ли с двух сторон: волны идут от обеих точек по очереди, пока не встретятся (8 бит и 1 бит стороны). Путь кратчайший, а помеченных клеток обычно меньше: два маленьких круга вместо одного большого.
Хэдлок: клетки берутся по порядку обхода — на сколько шагов путь через клетку уклоняется от прямой к цели. Путь кратчайший; клетке нужно столько бит, сколько занимает наибольший обход.
A*: клетки берутся по порядку f = g + h, где g — шаги от конечной точки, h — расстояние до начальной. Путь кратчайший, помечает мало клеток, но хранит g и родителя (32 + 32 бита).
Соукуп: сначала прямые линии к цели, волна — только там, где линия упёрлась. Очень быстр на открытой карте (8 + 1 бит), но путь не всегда кратчайший.
Миками–Табучи: линии из обеих точек до стен, затем линии поперёк них, пока линии двух точек не пересекутся (2 + 2 бита). Путь только из ходов по сторонам, с немногими поворотами, но не всегда кратчайший. Если на одном уровне больше 4096 × 4096 клеток линий, поиск оставлен и путь не найден.
Акерс: та же волна Ли, но клетка помечена лишь двумя битами: 1, 1, 2, 2, … при четырёх ходах и 1, 2, 3, … при восьми. Обратный ход идёт по этой последовательности; путь кратчайший, и предела волн нет.</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали (так по умолчанию; другие правила — в «Правилах ходов»); стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. «Вид › Фронт» обводит красным фронт показанного шага, а на каждой достигнутой клетке рисует стрелку к соседке, в которую из неё идёт обратный ход: вместе стрелки — дерево кратчайших путей к конечной точке, которое вырастил поиск. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</source>
        <translation>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали (так по умолчанию; другие правила — в «Правилах ходов»); стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. «Вид › Фронт» обводит красным фронт показанного шага, а на каждой достигнутой клетке рисует стрелку к соседке, в которую из неё идёт обратный ход: вместе стрелки — дерево кратчайших путей к конечной точке, которое вырастил поиск. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</translation>
    </message>
    <message>
        <source>Outline the front of the step shown and mark each reached cell with an arrow along the trace back
Front</source>
        <translation>Обвести фронт показанного шага и отметить каждую достигнутую клетку стрелкой по обратному ходу
Фронт</translation>
    </message>
    <message>
        <source>Show or hide the pseudo-code of the algorithm, the line of the step shown picked out
Pseudo-code</source>
        <translation>Показать или скрыть псевдокод алгоритма с выделенной строкой показанного шага
Псевдокод</translation>
    </message>
    <message>
        <source>Показать рядом поиск второго алгоритма на копии карты, шаг в шаг
Сравнить</source>
        <translation>Показать рядом поиск второго алгоритма на копии карты, шаг в шаг
Сравнить</translation>
    </message>
    <message>
        <source>нет (без сравнения)</source>
        <translation>нет (без сравнения)</translation>
    </message>
    <message>
        <source>%1: %2 | %3: %4</source>
        <translation>%1: %2 | %3: %4</translation>
    </message>
    <message>
        <source>волна %1 из %2</source>
        <translation>волна %1 из %2</translation>
    </message>
    <message>
        <source>путь %1 из %2</source>
        <translation>путь %1 из %2</translation>
    </message>
    <message>
        <source>Отметьте клетки, до которых дойдёт волна %1, и нажмите «Проверить»</source>
        <translation>Отметьте клетки, до которых дойдёт волна %1, и нажмите «Проверить»</translation>
    </message>
    <message>
        <source>Какой номер волны у клетки %1, %2 в рамке?</source>
        <translation>Какой номер волны у клетки %1, %2 в рамке?</translation>
    </message>
    <message>
        <source>Щёлкните следующую клетку пути к конечной точке: шаг %1 из %2</source>
        <translation>Щёлкните следующую клетку пути к конечной точке: шаг %1 из %2</translation>
    </message>
    <message>
        <source>Сколько шагов в кратчайшем пути от начальной точки? Введите число или отметьте «нет пути»</source>
        <translation>Сколько шагов в кратчайшем пути от начальной точки? Введите число или отметьте «нет пути»</translation>
    </message>
    <message>
        <source>Верно: волна %1 отмечена вся</source>
        <translation>Верно: волна %1 отмечена вся</translation>
    </message>
    <message>
        <source>Волна %1: верно %2, пропущено %3 (обведены), лишних %4 (зачёркнуты)</source>
        <translation>Волна %1: верно %2, пропущено %3 (обведены), лишних %4 (зачёркнуты)</translation>
    </message>
    <message>
        <source>Верно: волна %1</source>
        <translation>Верно: волна %1</translation>
    </message>
    <message>
        <source>Неверно: у клетки волна %1</source>
        <translation>Неверно: у клетки волна %1</translation>
    </message>
    <message>
        <source>волна %1, нужна %2</source>
        <translation>волна %1, нужна %2</translation>
    </message>
    <message>
        <source>не соседняя клетка</source>
        <translation>не соседняя клетка</translation>
    </message>
    <message>
        <source>угол закрыт</source>
        <translation>угол закрыт</translation>
    </message>
    <message>
        <source>стена</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>Верно: путь пройден до конечной точки, шагов %1</source>
        <translation>Верно: путь пройден до конечной точки, шагов %1</translation>
    </message>
    <message>
        <source>Верно: шагов %1</source>
        <translation>Верно: шагов %1</translation>
    </message>
    <message>
        <source>Верно: пути нет</source>
        <translation>Верно: пути нет</translation>
    </message>
    <message>
        <source>Неверно: шагов %1</source>
        <translation>Неверно: шагов %1</translation>
    </message>
    <message>
        <source>Неверно: пути нет</source>
        <translation>Неверно: пути нет</translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>Ответов на вопрос: %1</source>
        <translation>Ответов на вопрос: %1</translation>
    </message>
    <message>
        <source>Счёт: верно %1 из %2</source>
        <translation>Счёт: верно %1 из %2</translation>
    </message>
    <message>
        <source>%1: верно %2 из %3</source>
        <translation>%1: верно %2 из %3</translation>
    </message>
    <message numerus="yes">
        <source>диагональные соседи пропущены в %1 из %n ответов</source>
        <translation>
            <numerusform>диагональные соседи пропущены в %1 из %n ответа</numerusform>
            <numerusform>диагональные соседи пропущены в %1 из %n ответов</numerusform>
            <numerusform>диагональные соседи пропущены в %1 из %n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>клетки за углом стены спутаны в %1 из %n ответов</source>
        <translation>
            <numerusform>клетки за углом стены спутаны в %1 из %n ответа</numerusform>
            <numerusform>клетки за углом стены спутаны в %1 из %n ответов</numerusform>
            <numerusform>клетки за углом стены спутаны в %1 из %n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>последняя волна пропущена в %1 из %n ответов</source>
        <translation>
            <numerusform>последняя волна пропущена в %1 из %n ответа</numerusform>
            <numerusform>последняя волна пропущена в %1 из %n ответов</numerusform>
            <numerusform>последняя волна пропущена в %1 из %n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>номер на 1 больше или меньше в %1 из %n ответов</source>
        <translation>
            <numerusform>номер на 1 больше или меньше в %1 из %n ответа</numerusform>
            <numerusform>номер на 1 больше или меньше в %1 из %n ответов</numerusform>
            <numerusform>номер на 1 больше или меньше в %1 из %n ответов</numerusform>
        </translation>
    </message>
    <message>
        <source>Упражнение пройдено: верно %1 из %2</source>
        <translation>Упражнение пройдено: верно %1 из %2</translation>
    </message>
    <message>
        <source>На этой карте такого вопроса нет: волны не доходят ни до одной клетки</source>
        <translation>На этой карте такого вопроса нет: волны не доходят ни до одной клетки</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>Проверить (Ctrl+Enter)</source>
        <translation>Проверить (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Дальше (Ctrl+Enter)</source>
        <translation>Дальше (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>нет пути</source>
        <translation>нет пути</translation>
    </message>
    <message>
        <source>Ответ:</source>
        <translation>Ответ:</translation>
    </message>
    <message>
        <source>Сохранить результаты...</source>
        <translation>Сохранить результаты...</translation>
    </message>
    <message>
        <source>Сохранить результаты упражнения</source>
        <translation>Сохранить результаты упражнения</translation>
    </message>
    <message>
        <source>Результаты JSON (*.json)|*.json|Все файлы (*)|*||</source>
        <translation>Результаты JSON (*.json)|*.json|Все файлы (*)|*||</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Закончить</translation>
    </message>
    <message>
        <source>Введите номер числом от 0 до %1</source>
        <translation>Введите номер числом от 0 до %1</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>В упражнении волны считаете вы, а программа проверяет. «Путь › Упражнение» задаёт вопросы о карте на экране или о наборе карт; справа открывается панель упражнения с вопросом, числом ответов на него и счётом. Упражнение не меняет карту: правка, «Открыть» или «Создать» его заканчивают. Волны идут по правилу ходов, выбранному в «Путь › Ходы», как у алгоритма Ли.
Следующая волна: карта показывает волны до k. Щелчками или протягиванием мыши отметьте клетки, до которых дойдёт волна k + 1, и нажмите «Проверить» (Ctrl+Enter). Верные отметки остаются, пропущенные клетки обведены, лишние зачёркнуты, и видна настоящая волна; «Дальше» делает её показанной и спрашивает о следующей, до волны, которая дошла до начальной точки.
Номер клетки: клетка в рамке; введите номер её волны в поле «Ответ» и нажмите «Проверить». Панель говорит, верно ли, и какой номер настоящий.
Обратный ход: от начальной точки щёлкайте следующую клетку пути. Верна любая клетка на один разрешённый ход дальше, чей номер на 1 меньше (первая — длина пути минус 1), так что годится любой из кратчайших путей. Неверный щелчок объяснён: «волна 7, нужна 5», «не соседняя клетка», «угол закрыт»; попробуйте снова.
Сколько шагов: волн ещё нет; введите длину кратчайшего пути или отметьте «нет пути», и волны покажут ответ.
Набор…: зерно, лабиринт или случайные стены, размеры, виды вопросов и их число. Карты и клетки вопросов берутся из зерна, так что одно зерно даёт один и тот же набор на любой машине: учитель раздаёт классу одно число. В конце панель подводит итог по видам и называет, на что посмотреть ещё раз: диагональных соседей, клетки за углом стены, последнюю волну, номер на 1 больше или меньше. «Сохранить результаты…» записывает ответы, счёт и время в небольшой файл JSON для учителя; его поля описаны в руководстве.</source>
        <translation>В упражнении волны считаете вы, а программа проверяет. «Путь › Упражнение» задаёт вопросы о карте на экране или о наборе карт; справа открывается панель упражнения с вопросом, числом ответов на него и счётом. Упражнение не меняет карту: правка, «Открыть» или «Создать» его заканчивают. Волны идут по правилу ходов, выбранному в «Путь › Ходы», как у алгоритма Ли.
Следующая волна: карта показывает волны до k. Щелчками или протягиванием мыши отметьте клетки, до которых дойдёт волна k + 1, и нажмите «Проверить» (Ctrl+Enter). Верные отметки остаются, пропущенные клетки обведены, лишние зачёркнуты, и видна настоящая волна; «Дальше» делает её показанной и спрашивает о следующей, до волны, которая дошла до начальной точки.
Номер клетки: клетка в рамке; введите номер её волны в поле «Ответ» и нажмите «Проверить». Панель говорит, верно ли, и какой номер настоящий.
Обратный ход: от начальной точки щёлкайте следующую клетку пути. Верна любая клетка на один разрешённый ход дальше, чей номер на 1 меньше (первая — длина пути минус 1), так что годится любой из кратчайших путей. Неверный щелчок объяснён: «волна 7, нужна 5», «не соседняя клетка», «угол закрыт»; попробуйте снова.
Сколько шагов: волн ещё нет; введите длину кратчайшего пути или отметьте «нет пути», и волны покажут ответ.
Набор…: зерно, лабиринт или случайные стены, размеры, виды вопросов и их число. Карты и клетки вопросов берутся из зерна, так что одно зерно даёт один и тот же набор на любой машине: учитель раздаёт классу одно число. В конце панель подводит итог по видам и называет, на что посмотреть ещё раз: диагональных соседей, клетки за углом стены, последнюю волну, номер на 1 больше или меньше. «Сохранить результаты…» записывает ответы, счёт и время в небольшой файл JSON для учителя; его поля описаны в руководстве.</translation>
    </message>
    <message>
        <source>Отметить на карте клетки, до которых дойдёт следующая волна, волна за волной
Следующая волна</source>
        <translation>Отметить на карте клетки, до которых дойдёт следующая волна, волна за волной
Следующая волна</translation>
    </message>
    <message>
        <source>Назвать номер волны клеток карты, взятых наугад
Номер клетки</source>
        <translation>Назвать номер волны клеток карты, взятых наугад
Номер клетки</translation>
    </message>
    <message>
        <source>Пройти путь щелчками от начальной точки к конечной, клетка за клеткой
Обратный ход</source>
        <translation>Пройти путь щелчками от начальной точки к конечной, клетка за клеткой
Обратный ход</translation>
    </message>
    <message>
        <source>Назвать длину кратчайшего пути до поиска
Сколько шагов</source>
        <translation>Назвать длину кратчайшего пути до поиска
Сколько шагов</translation>
    </message>
    <message>
        <source>Набор упражнений на картах из зерна: одно зерно даёт один набор везде
Набор</source>
        <translation>Набор упражнений на картах из зерна: одно зерно даёт один набор везде
Набор</translation>
    </message>
    <message>
        <source>Проверить ответ упражнения</source>
        <translation>Проверить ответ упражнения</translation>
    </message>
    <message>
        <source>Отметьте хотя бы один вид вопросов.</source>
        <translation>Отметьте хотя бы один вид вопросов.</translation>
    </message>
    <message>
        <source>Ходы: %1, как выбрано в «Путь › Ходы»</source>
        <translation>Ходы: %1, как выбрано в «Путь › Ходы»</translation>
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
Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния называет клетку курсора; программа чтения с экрана читает карту как таблицу и слышит клетку курсора, итог поиска и каждый его шаг.
В упражнении курсор ходит по клеткам вопроса: Enter ставит и снимает отметку следующей волны, а в обратном ходе выбирает клетку пути, как щелчок; Ctrl+Enter проверяет ответ и переходит к следующему вопросу. Программа чтения с экрана слышит каждый ответ, следующий вопрос и итог.</source>
        <translation>Щелчок по карте или Tab отдаёт ей клавиатуру. Первая стрелка показывает курсор клетки — рамку, чёрную внутри белой; в копии, в картинке и на печати её нет.
Стрелки переводят курсор на соседнюю клетку, Home и End — на первую и последнюю клетку строки, PageUp и PageDown — на экран строк вверх и вниз. Курсор не заходит на стену по краю карты, а карта прокручивается за ним.
Enter делает в клетке курсора то же, что щелчок точкой, выбранной в меню «Точка». С начальной или конечной точкой Enter на самой начальной или конечной точке поднимает её, следующий Enter ставит её в клетку курсора, Esc возвращает на место.
Стрелки с Shift рисуют выбранной точкой линию от клетки, где нажата первая из них, как протягивание мышью; линия ложится на карту, когда Shift отпущен, и отменяется одной отменой. С начальной или конечной точкой стрелки с Shift переносят её.
Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния называет клетку курсора; программа чтения с экрана читает карту как таблицу и слышит клетку курсора, итог поиска и каждый его шаг.
В упражнении курсор ходит по клеткам вопроса: Enter ставит и снимает отметку следующей волны, а в обратном ходе выбирает клетку пути, как щелчок; Ctrl+Enter проверяет ответ и переходит к следующему вопросу. Программа чтения с экрана слышит каждый ответ, следующий вопрос и итог.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>libharu cannot be opened (Debian&apos;s libhpdf-2.3.0 has it)</source>
        <translation>не удаётся открыть libharu (она есть в пакете Debian libhpdf-2.3.0)</translation>
    </message>
    <message>
        <source>the PDF document could not be begun</source>
        <translation>не удалось начать документ PDF</translation>
    </message>
    <message>
        <source>the font %1 cannot be read (Debian&apos;s fonts-dejavu-core has it)</source>
        <translation>не удаётся прочитать шрифт %1 (он есть в пакете Debian fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>the PDF page could not be drawn</source>
        <translation>не удалось нарисовать страницу PDF</translation>
    </message>
    <message>
        <source>the PDF document could not be written</source>
        <translation>не удалось записать документ PDF</translation>
    </message>
    <message>
        <source>The wave search: number the cells</source>
        <translation>Волновой поиск: пронумеруйте клетки</translation>
    </message>
    <message>
        <source>The wave search: answers</source>
        <translation>Волновой поиск: ответы</translation>
    </message>
    <message>
        <source>Set %1, sheet %2 of %3</source>
        <translation>Набор %1, лист %2 из %3</translation>
    </message>
    <message>
        <source>The waves start at the end point E: wave 1 takes the free cells next to E, wave 2 those next to them, and so on.</source>
        <translation>Волны идут от конечной точки E: волна 1 занимает свободные клетки рядом с E, волна 2 — клетки рядом с ними, и так далее.</translation>
    </message>
    <message>
        <source>A step goes to any of the eight neighbouring cells; a diagonal step is closed only when both cells at its corner are walls.</source>
        <translation>Шаг ведёт в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены.</translation>
    </message>
    <message>
        <source>A step goes to any of the eight neighbouring cells; a diagonal step is open only when neither cell at its corner is a wall.</source>
        <translation>Шаг ведёт в любую из восьми соседних клеток; шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена.</translation>
    </message>
    <message>
        <source>A step goes only up, down, left or right.</source>
        <translation>Шаг ведёт только вверх, вниз, влево или вправо.</translation>
    </message>
    <message>
        <source>Write in each lettered cell the number of the wave that reaches it.</source>
        <translation>Впишите в каждую клетку с буквой номер волны, которая до неё дойдёт.</translation>
    </message>
    <message>
        <source>How many steps has the shortest path from S to E?</source>
        <translation>Сколько шагов в кратчайшем пути от S до E?</translation>
    </message>
    <message>
        <source>Shortest path from S to E, steps: %1</source>
        <translation>Кратчайший путь от S до E, шагов: %1</translation>
    </message>
    <message>
        <source>No path found: there is no way through to the start point S</source>
        <translation>Путь не найден: к начальной точке S нет прохода</translation>
    </message>
    <message>
        <source>No path found: the limit of %1 waves was reached</source>
        <translation>Путь не найден: предел волн (%1) достигнут</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Free cell</source>
        <translation>Свободная клетка</translation>
    </message>
    <message>
        <source>Start point S</source>
        <translation>Начальная точка S</translation>
    </message>
    <message>
        <source>End point E, where the waves start</source>
        <translation>Конечная точка E, начало волн</translation>
    </message>
    <message>
        <source>Wave number</source>
        <translation>Номер волны</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
</TS>
