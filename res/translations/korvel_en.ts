<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--lang takes one of %1, not &apos;%2&apos;</source>
        <translation>--lang takes one of %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>only one map file can be given</source>
        <translation>only one map file can be given</translation>
    </message>
    <message>
        <source>-p needs the map file to print</source>
        <translation>-p needs the map file to print</translation>
    </message>
    <message>
        <source>there is no default printer to print %1 on</source>
        <translation>there is no default printer to print %1 on</translation>
    </message>
    <message>
        <source>no display to show a window on (DISPLAY is not set)</source>
        <translation>no display to show a window on (DISPLAY is not set)</translation>
    </message>
</context>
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
        <source>&amp;Масштаб:</source>
        <translation>&amp;Scale:</translation>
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
    <message>
        <source>&amp;Рядом с алгоритмом карты:</source>
        <translation>&amp;Beside the map&apos;s algorithm:</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>&amp;Случайные стены вместо лабиринта</source>
        <translation>&amp;Random walls instead of a maze</translation>
    </message>
    <message>
        <source>Вопросы</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Следующая вол&amp;на</source>
        <translation>&amp;Next wave</translation>
    </message>
    <message>
        <source>Номер &amp;клетки</source>
        <translation>Number the &amp;cell</translation>
    </message>
    <message>
        <source>&amp;Обратный ход</source>
        <translation>&amp;Trace back</translation>
    </message>
    <message>
        <source>Сколько ша&amp;гов</source>
        <translation>How many ste&amp;ps</translation>
    </message>
    <message>
        <source>&amp;Число вопросов:</source>
        <translation>Number of &amp;questions:</translation>
    </message>
    <message>
        <source>Набор упражнений</source>
        <translation>Set of Exercises</translation>
    </message>
    <message>
        <source>&amp;Обратный ход по клеткам</source>
        <translation>&amp;Trace back cell by cell</translation>
    </message>
    <message>
        <source>&amp;Последний кадр (ms):</source>
        <translation>&amp;Hold the last frame (ms):</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>KorvelSolve</name>
    <message>
        <source>--scale %1 makes a picture of %2 x %3 pixels, more than a picture may have (%4 a side, %5 in all); the largest scale that fits this map is %6</source>
        <translation>--scale %1 makes a picture of %2 x %3 pixels, more than a picture may have (%4 a side, %5 in all); the largest scale that fits this map is %6</translation>
    </message>
    <message>
        <source>is a dangling link</source>
        <translation>is a dangling link</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>cannot make the folder: %1</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>not a directory</translation>
    </message>
    <message>
        <source>holds %1, which is no frame</source>
        <translation>holds %1, which is no frame</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>cannot write into it: %1</source>
        <translation>cannot write into it: %1</translation>
    </message>
    <message>
        <source>cannot bring the frames to the disk: %1</source>
        <translation>cannot bring the frames to the disk: %1</translation>
    </message>
    <message>
        <source>cannot remove the old frame</source>
        <translation>cannot remove the old frame</translation>
    </message>
    <message>
        <source>cannot move the frames in: %1</source>
        <translation>cannot move the frames in: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the map&apos;s interior (1..%3, 1..%4)</source>
        <translation>%1 %2 lies outside the map&apos;s interior (1..%3, 1..%4)</translation>
    </message>
    <message>
        <source>the start and the end point would both lie on cell %1</source>
        <translation>the start and the end point would both lie on cell %1</translation>
    </message>
    <message>
        <source>%1 takes a cell as X,Y, not &apos;%2&apos;</source>
        <translation>%1 takes a cell as X,Y, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--delay takes milliseconds from 0 to 655350, not &apos;%1&apos;</source>
        <translation>--delay takes milliseconds from 0 to 655350, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size takes COLSxROWS, each from %1 to %2, not &apos;%3&apos;</source>
        <translation>--size takes COLSxROWS, each from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 8, not &apos;%1&apos;</source>
        <translation>--scale takes a whole number from 1 to 8, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>put the start point on cell X,Y first</source>
        <translation>put the start point on cell X,Y first</translation>
    </message>
    <message>
        <source>put the end point on cell X,Y first</source>
        <translation>put the end point on cell X,Y first</translation>
    </message>
    <message>
        <source>print one JSON object a map instead of the two lines</source>
        <translation>print one JSON object a map instead of the two lines</translation>
    </message>
    <message>
        <source>show each frame of the GIF for MS milliseconds (default 33)</source>
        <translation>show each frame of the GIF for MS milliseconds (default 33)</translation>
    </message>
    <message>
        <source>--new takes maze or random, not &apos;%1&apos;</source>
        <translation>--new takes maze or random, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>make the map instead of reading one: a maze, or random walls</source>
        <translation>make the map instead of reading one: a maze, or random walls</translation>
    </message>
    <message>
        <source>the new map&apos;s size, each side 5 to 4096 cells</source>
        <translation>the new map&apos;s size, each side 5 to 4096 cells</translation>
    </message>
    <message>
        <source>make the new map from seed N (default: a new one)</source>
        <translation>make the new map from seed N (default: a new one)</translation>
    </message>
    <message>
        <source>walls on P percent of the random map&apos;s interior (default 30)</source>
        <translation>walls on P percent of the random map&apos;s interior (default 30)</translation>
    </message>
    <message>
        <source>the new map&apos;s cell pitch in pixels (default: as for a text map)</source>
        <translation>the new map&apos;s cell pitch in pixels (default: as for a text map)</translation>
    </message>
    <message>
        <source>draw the pictures N times as large, 1 to 8 (default 1)</source>
        <translation>draw the pictures N times as large, 1 to 8 (default 1)</translation>
    </message>
    <message>
        <source>draw the pictures in the readable colours</source>
        <translation>draw the pictures in the readable colours</translation>
    </message>
    <message>
        <source>draw wave numbers, S and E in cells of 16 pixels or more</source>
        <translation>draw wave numbers, S and E in cells of 16 pixels or more</translation>
    </message>
    <message>
        <source>--lang takes one of %1, not &apos;%2&apos;</source>
        <translation>--lang takes one of %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>show the texts in English (en), Russian (ru), or as they stand (none)</source>
        <translation>show the texts in English (en), Russian (ru), or as they stand (none)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>an option needs a value</source>
        <translation>an option needs a value</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 cannot write to standard output</source>
        <translation>%1 cannot write to standard output</translation>
    </message>
    <message>
        <source>--size, --seed, --density and --pitch need --new</source>
        <translation>--size, --seed, --density and --pitch need --new</translation>
    </message>
    <message>
        <source>--new makes the map: no map file goes with it</source>
        <translation>--new makes the map: no map file goes with it</translation>
    </message>
    <message>
        <source>--new needs --size COLSxROWS</source>
        <translation>--new needs --size COLSxROWS</translation>
    </message>
    <message>
        <source>--density needs --new random</source>
        <translation>--density needs --new random</translation>
    </message>
    <message>
        <source>--pitch %1 makes the picture of the new map larger than a map may have</source>
        <translation>--pitch %1 makes the picture of the new map larger than a map may have</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>only one output can go to standard output</source>
        <translation>only one output can go to standard output</translation>
    </message>
    <message>
        <source>--delay needs %1: only the GIF&apos;s frames have a timing</source>
        <translation>--delay needs %1: only the GIF&apos;s frames have a timing</translation>
    </message>
    <message>
        <source>--scale, --readable and --numbers need %1</source>
        <translation>--scale, --readable and --numbers need %1</translation>
    </message>
    <message>
        <source>%1 takes one map only</source>
        <translation>%1 takes one map only</translation>
    </message>
    <message>
        <source>no map file given</source>
        <translation>no map file given</translation>
    </message>
    <message>
        <source>standard input can be read only once</source>
        <translation>standard input can be read only once</translation>
    </message>
    <message>
        <source>several maps need --json</source>
        <translation>several maps need --json</translation>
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
        <translation>usage: korvel-solve [OPTION]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [OPTION]...
Runs the wave search on the map and prints its result and path. A map named - is
read from standard input; an output named - goes to standard output, which then
carries no result.
</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>print the version</translation>
    </message>
    <message>
        <source>Rules: 8 is the eight neighbours, a diagonal open unless both side cells of its
corner are walls; 8-strict opens it only when neither is; 4 is the four sides.
Algorithms: lee, bidirectional, hadlock, astar, soukup, mikami and akers.
Options take their value as --opt VALUE or --opt=VALUE.
Exit status: 0 after a run, 1 on a usage error, 2 when a map is refused or a file
cannot be read or written.
</source>
        <translation>Rules: 8 is the eight neighbours, a diagonal open unless both side cells of its
corner are walls; 8-strict opens it only when neither is; 4 is the four sides.
Algorithms: lee, bidirectional, hadlock, astar, soukup, mikami and akers.
Options take their value as --opt VALUE or --opt=VALUE.
Exit status: 0 after a run, 1 on a usage error, 2 when a map is refused or a file
cannot be read or written.
</translation>
    </message>
    <message>
        <source>write the map after the run</source>
        <translation>write the map after the run</translation>
    </message>
    <message>
        <source>write the picture of the map after the run</source>
        <translation>write the picture of the map after the run</translation>
    </message>
    <message>
        <source>write the run as an animated GIF</source>
        <translation>write the run as an animated GIF</translation>
    </message>
    <message>
        <source>write the frames of the run as DIR/0000.png, DIR/0001.png, ...</source>
        <translation>write the frames of the run as DIR/0000.png, DIR/0001.png, ...</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>is a directory</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>nothing reads the pipe</source>
        <translation>nothing reads the pipe</translation>
    </message>
    <message>
        <source>not a regular file, a pipe or a device</source>
        <translation>not a regular file, a pipe or a device</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>not a map file, or a damaged one</source>
        <translation>not a map file, or a damaged one</translation>
    </message>
    <message>
        <source>%1 gave up: a level of its lines has more than %2 cells</source>
        <translation>%1 gave up: a level of its lines has more than %2 cells</translation>
    </message>
    <message>
        <source>--moves takes 8, 8-strict or 4, not &apos;%1&apos;</source>
        <translation>--moves takes 8, 8-strict or 4, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>move by RULE: 8 (default), 8-strict or 4 (see below)</source>
        <translation>move by RULE: 8 (default), 8-strict or 4 (see below)</translation>
    </message>
    <message>
        <source>--algorithm takes %1, not &apos;%2&apos;</source>
        <translation>--algorithm takes %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>search with the algorithm NAME (default lee, see below)</source>
        <translation>search with the algorithm NAME (default lee, see below)</translation>
    </message>
    <message>
        <source>run each algorithm of LIST (a,b,...), print what each cost</source>
        <translation>run each algorithm of LIST (a,b,...), print what each cost</translation>
    </message>
    <message>
        <source>--compare takes %1, not &apos;%2&apos;</source>
        <translation>--compare takes %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--compare needs at least one algorithm</source>
        <translation>--compare needs at least one algorithm</translation>
    </message>
    <message>
        <source>--compare names its algorithms: --algorithm does not go with it</source>
        <translation>--compare names its algorithms: --algorithm does not go with it</translation>
    </message>
    <message>
        <source>--compare prints what each run cost: %1 does not go with it</source>
        <translation>--compare prints what each run cost: %1 does not go with it</translation>
    </message>
    <message>
        <source>draw each wave&apos;s front and the arrows of the trace back</source>
        <translation>draw each wave&apos;s front and the arrows of the trace back</translation>
    </message>
    <message>
        <source>--front needs %1</source>
        <translation>--front needs %1</translation>
    </message>
    <message>
        <source>larger than the file size limit allows</source>
        <translation>larger than the file size limit allows</translation>
    </message>
    <message>
        <source>a comparison draws the map twice side by side, a picture of %1 x %2 pixels, more than a picture may have (%3 a side, %4 in all)</source>
        <translation>a comparison draws the map twice side by side, a picture of %1 x %2 pixels, more than a picture may have (%3 a side, %4 in all)</translation>
    </message>
    <message>
        <source>; the largest scale that fits it is %1</source>
        <translation>; the largest scale that fits it is %1</translation>
    </message>
    <message>
        <source>%1 of a comparison draws two runs side by side: --compare takes one algorithm with it, not %2</source>
        <translation>%1 of a comparison draws two runs side by side: --compare takes one algorithm with it, not %2</translation>
    </message>
    <message>
        <source>With --png, --gif or --frames, --compare takes one algorithm and draws its run
right of the map&apos;s own (--algorithm, default lee), the two stepping together.
</source>
        <translation>With --png, --gif or --frames, --compare takes one algorithm and draws its run
right of the map&apos;s own (--algorithm, default lee), the two stepping together.
</translation>
    </message>
    <message>
        <source>make the new map or the set from seed N (default: a new one)</source>
        <translation>make the new map or the set from seed N (default: a new one)</translation>
    </message>
    <message>
        <source>make -o write the map before the run, without its waves</source>
        <translation>make -o write the map before the run, without its waves</translation>
    </message>
    <message>
        <source>write K worksheets of a set drawn from --seed, no map solved</source>
        <translation>write K worksheets of a set drawn from --seed, no map solved</translation>
    </message>
    <message>
        <source>--count needs --worksheet OUT.pdf</source>
        <translation>--count needs --worksheet OUT.pdf</translation>
    </message>
    <message>
        <source>--count needs --seed N: the set is drawn from it</source>
        <translation>--count needs --seed N: the set is drawn from it</translation>
    </message>
    <message>
        <source>--count makes the set&apos;s maps and writes their worksheets only: no map file, --start, --end, --pitch or --json goes with it</source>
        <translation>--count makes the set&apos;s maps and writes their worksheets only: no map file, --start, --end, --pitch or --json goes with it</translation>
    </message>
    <message>
        <source>--worksheet numbers the cells by Lee&apos;s waves: --algorithm %1 does not go with it</source>
        <translation>--worksheet numbers the cells by Lee&apos;s waves: --algorithm %1 does not go with it</translation>
    </message>
    <message>
        <source>--unsolved needs -o: it writes the map before the run</source>
        <translation>--unsolved needs -o: it writes the map before the run</translation>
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
        <translation>usage: korvel-solve [OPTION]... MAP.map
       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...
       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]
                    [--pitch P] [OPTION]...
       korvel-solve --worksheet OUT.pdf --seed N --count K [--new maze|random]
                    [--size COLSxROWS] [--density P] [--moves RULE]
Runs the wave search on the map and prints its result and path. A map named - is
read from standard input; an output named - goes to standard output, which then
carries no result.
</translation>
    </message>
    <message>
        <source>write the picture of the map before the run</source>
        <translation>write the picture of the map before the run</translation>
    </message>
    <message>
        <source>write a printable worksheet of the map, with its answers</source>
        <translation>write a printable worksheet of the map, with its answers</translation>
    </message>
    <message>
        <source>%1 takes milliseconds from 0 to 655350, not &apos;%2&apos;</source>
        <translation>%1 takes milliseconds from 0 to 655350, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>show the GIF&apos;s last frame for MS milliseconds (default 2000)</source>
        <translation>show the GIF&apos;s last frame for MS milliseconds (default 2000)</translation>
    </message>
    <message>
        <source>animate the trace back cell by cell after the waves</source>
        <translation>animate the trace back cell by cell after the waves</translation>
    </message>
    <message>
        <source>--hold needs %1: only the GIF&apos;s frames have a timing</source>
        <translation>--hold needs %1: only the GIF&apos;s frames have a timing</translation>
    </message>
    <message>
        <source>--trace needs %1</source>
        <translation>--trace needs %1</translation>
    </message>
    <message>
        <source>--trace animates the trace back of one run: it does not go with --compare</source>
        <translation>--trace animates the trace back of one run: it does not go with --compare</translation>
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
    <message>
        <source>%1, %2: отмечена</source>
        <translation>%1, %2: marked</translation>
    </message>
    <message>
        <source>%1, %2: метка %3</source>
        <translation>%1, %2: label %3</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message numerus="yes">
        <source>%1 × %n клеток</source>
        <translation>
            <numerusform>%1 × %n cell</numerusform>
            <numerusform>%1 × %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ячейка %1 × %n пикселей</source>
        <translation>
            <numerusform>cell %1 × %n pixel</numerusform>
            <numerusform>cell %1 × %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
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
    <message>
        <source>К последней волне	Ctrl+PgUp</source>
        <translation>To the &amp;Last Wave	Ctrl+PgUp</translation>
    </message>
    <message>
        <source>К концу пути	Ctrl+PgDown</source>
        <translation>To the P&amp;ath&apos;s End	Ctrl+PgDown</translation>
    </message>
    <message>
        <source>Повтор	Space</source>
        <translation>Re&amp;play	Space</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Mo&amp;ves</translation>
    </message>
    <message>
        <source>8, угол можно срезать</source>
        <translation>&amp;8, corners may be cut</translation>
    </message>
    <message>
        <source>8, не срезая углов</source>
        <translation>8, &amp;no corner cutting</translation>
    </message>
    <message>
        <source>4, только стороны</source>
        <translation>&amp;4, sides only</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Al&amp;gorithm</translation>
    </message>
    <message>
        <source>Ли</source>
        <translation>&amp;Lee</translation>
    </message>
    <message>
        <source>Ли с двух сторон</source>
        <translation>&amp;Bidirectional Lee</translation>
    </message>
    <message>
        <source>Хэдлок</source>
        <translation>&amp;Hadlock</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>&amp;A*</translation>
    </message>
    <message>
        <source>Соукуп</source>
        <translation>&amp;Soukup</translation>
    </message>
    <message>
        <source>Миками–Табучи</source>
        <translation>&amp;Mikami–Tabuchi</translation>
    </message>
    <message>
        <source>Акерс</source>
        <translation>A&amp;kers</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Front</translation>
    </message>
    <message>
        <source>&amp;Pseudo-code</source>
        <translation>&amp;Pseudo-code</translation>
    </message>
    <message>
        <source>Сравнить...</source>
        <translation>Compare S&amp;ide by Side...</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>E&amp;xercise</translation>
    </message>
    <message>
        <source>Следующая волна</source>
        <translation>&amp;Next Wave</translation>
    </message>
    <message>
        <source>Номер клетки</source>
        <translation>N&amp;umber the Cell</translation>
    </message>
    <message>
        <source>Обратный ход</source>
        <translation>&amp;Trace Back</translation>
    </message>
    <message>
        <source>Сколько шагов</source>
        <translation>How Many &amp;Steps</translation>
    </message>
    <message>
        <source>Набор...</source>
        <translation>S&amp;et...</translation>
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
        <source>The link does not hold a map; the map shown is kept.</source>
        <translation>The link does not hold a map; the map shown is kept.</translation>
    </message>
    <message>
        <source>The link is too long (%1 KB compressed, at most 64 KB): it is not opened.</source>
        <translation>The link is too long (%1 KB compressed, at most 64 KB): it is not opened.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Open the map of the link and lose them?</source>
        <translation>The map has changes that are not saved. Open the map of the link and lose them?</translation>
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
    <message>
        <source>Language</source>
        <translation>Language</translation>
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
        <translation>Compare with</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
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
        <translation>The set of exercises in the link is none the page offers; the map is opened without it.</translation>
    </message>
</context>
<context>
    <name>StatusPanes</name>
    <message>
        <source>4095, 4095: начальная точка</source>
        <translation>4095, 4095: start point</translation>
    </message>
    <message>
        <source>волна 252 из 252: 999999 клеток, дошла до начальной точки</source>
        <translation>wave 252 of 252: 999999 cells, reached the start point</translation>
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
        <source>Правила ходов</source>
        <translation>Move rules</translation>
    </message>
    <message>
        <source>Алгоритмы семейства Ли</source>
        <translation>The Lee family of algorithms</translation>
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
        <source>шаг %1 из %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>Шаг %1: клетка %2, %3 — соседка предыдущей, её волна на 1 меньше (%4)</source>
        <translation>Step %1: cell %2, %3, the neighbour of the one before whose wave is 1 lower (%4)</translation>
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
        <translation>mark the end point: wave 0
front ← {end point}; k ← 1
while k ≤ 252:
    for each cell of the front and each neighbour by the move rule:
        mark a free neighbour with k and add it to the new front
    if the new front reached the start point: trace back
    if the new front is empty: no path
    front ← new front; k ← k + 1
trace back: from the start point to a neighbour numbered one less
until the end point: the path is found</translation>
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
        <translation>front A ← {end point}; front B ← {start point}
k ← 1
while neither front is empty:
    for side A, then side B:
        wave k of its front: mark free neighbours with k and its side
        if the wave met a cell of the other side: trace back
    k ← k + 1
no path
trace back: from the meeting down the numbers to both points</translation>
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
        <translation>h(c) — distance from c to the start point by the move rule
detour(c) = g(c) + h(c) − h(end point)
queue ← {end point: g = 0, detour 0}
while the queue is not empty:
    take the cell c of the least detour (of equal ones, the first come)
    if c is the start point: trace back
    to a neighbour n without a mark: g(n) ← g(c) + 1, parent(n) ← c, enqueue
no path
trace back: from the start point along the parents
to the end point: the path is found, none has fewer steps</translation>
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
        <translation>h(c) — distance from c to the start point by the move rule
f(c) = g(c) + h(c)
open ← {end point: g = 0}
while there are open cells:
    take the cell c of the least f (of equal ones, the smaller h)
    if c is the start point: trace back
    to a neighbour n, if g(c) + 1 &lt; g(n): g(n) ← g(c) + 1, parent(n) ← c, open it
no path
trace back: from the start point along the parents
to the end point: the path is found, none has fewer steps</translation>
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
        <translation>level ← 0; front ← {end point}
while the front is not empty:
    from each cell of the front, a line toward the start point:
        repeat the first move that brings it nearer while the cell is free
        if the line reached the start point: trace back
    the cells of blocked lines are blocked
    their free neighbours are the front of level + 1
no path
trace back: from the start point along the parents
the path is found, but not always the shortest</translation>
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
        <translation>i ← 0; new cells ← {end point, start point}
while there are new cells:
    from each new cell, lines of level i up to a wall:
        at level 0 in the four directions, then across the cell's line
    if a line of one point crossed a line of the other: trace back
    new cells ← the cells the lines of level i covered first; i ← i + 1
no path
trace back: from the crossing along the chains of lines to both points
a path of side moves, not always the shortest</translation>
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
        <translation>wave codes: 1, 1, 2, 2, … (4 moves) or 1, 2, 3, 1, 2, 3, … (8 moves)
front ← {end point}; k ← 1
while the front is not empty:
    mark the free neighbours of the front with the code of wave k
    if the wave reached the start point: trace back
    front ← new wave; k ← k + 1
no path
trace back: to a neighbour with the code of wave k − 1, k ← k − 1
until the end point: the path is found, with no wave limit</translation>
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
        <source>Show the map in colours that stay apart, also for colour-blind eyes
Readable Colours</source>
        <translation>Show the map in colours that stay apart, also for colour-blind eyes
Readable Colours</translation>
    </message>
    <message>
        <source>Из обратного хода вернуться к последней волне
К последней волне</source>
        <translation>Go back from the back-trace to the last wave
To the Last Wave</translation>
    </message>
    <message>
        <source>Пройти обратный ход до конечной точки
К концу пути</source>
        <translation>Walk the back-trace on to the end point
To the Path&apos;s End</translation>
    </message>
    <message numerus="yes">
        <source>волна %1 из %2: %n клеток, дошла до начальной точки</source>
        <translation>
            <numerusform>wave %1 of %2: %n cell, reached the start point</numerusform>
            <numerusform>wave %1 of %2: %n cells, reached the start point</numerusform>
        </translation>
    </message>
    <message>
        <source>Цвета карты</source>
        <translation>Map Colours</translation>
    </message>
    <message>
        <source>По умолчанию волны идут от почти чёрного к белому, на уровень серого за волну, и соседние волны едва различимы.
Различимые цвета дают волнам десять оттенков серого, от светлого к тёмному и снова, а стены, проходимые клетки, точки и путь отделяют друг от друга по светлоте, с контрастом не меньше 3:1, который остаётся и при нарушениях цветового зрения. Путь в них жёлтый в чёрной рамке: одно из двух заметно на любой волне.</source>
        <translation>By default the waves go from almost black to white, one grey level a wave, and neighbouring waves can hardly be told apart.
Readable Colours give the waves ten greys, from light to dark and again, and set walls, passable cells, the points and the path apart by lightness, with a contrast of at least 3:1 that stays under colour-vision deficiencies too. The path there is yellow in a black frame: one of the two stands out on any wave.</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Конечная точка</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>Волны 1–10</source>
        <translation>Waves 1–10</translation>
    </message>
    <message>
        <source>Начальная точка</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Проходимая клетка</source>
        <translation>Passable cell</translation>
    </message>
    <message>
        <source>Стена</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Промежутки между клетками</source>
        <translation>Gaps between cells</translation>
    </message>
    <message>
        <source>Проиграть поиск с показанного шага или остановить повтор
Повтор</source>
        <translation>Replay the search from the step shown, or pause the replay
Replay</translation>
    </message>
    <message numerus="yes">
        <source>волна %1 из %2: %n клеток, всего %3</source>
        <translation>
            <numerusform>wave %1 of %2: %n cell, %3 in all</numerusform>
            <numerusform>wave %1 of %2: %n cells, %3 in all</numerusform>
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
        <translation>usage: korvel [MAP.map]
       korvel -p MAP.map

Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.
MAP.map      open this map instead of the default map
-p MAP.map   print the map on one page to the default printer and end
--lang LANG  show the texts in English (en), Russian (ru), or as they stand (none)
-h, --help   show this text and end
--version    show the version and end
Qt&apos;s own options (-platform NAME, -display DISPLAY ...) are taken as well.
</translation>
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
    <message>
        <source>Шагать в восемь соседних клеток; по диагонали можно срезать угол стены
8, угол можно срезать</source>
        <translation>Step to the eight neighbouring cells; a diagonal step may cut a wall&apos;s corner
8, corners may be cut</translation>
    </message>
    <message>
        <source>Шагать в восемь соседних клеток; по диагонали — только когда обе клетки у угла не стены
8, не срезая углов</source>
        <translation>Step to the eight neighbouring cells; a diagonal step only when neither cell at its corner is a wall
8, no corner cutting</translation>
    </message>
    <message>
        <source>Шагать только вверх, вниз, влево и вправо
4, только стороны</source>
        <translation>Step only up, down, left and right
4, sides only</translation>
    </message>
    <message>
        <source>Волна за волной от конечной точки: кратчайший путь, не больше 252 волн
Ли</source>
        <translation>Wave after wave from the end point: the shortest path, at most 252 waves
Lee</translation>
    </message>
    <message>
        <source>Волны от обеих точек по очереди, пока не встретятся: кратчайший путь
Ли с двух сторон</source>
        <translation>Waves from both points in turn until they meet: the shortest path
Bidirectional Lee</translation>
    </message>
    <message>
        <source>Клетки по порядку обхода, на сколько путь через клетку уклоняется от прямой: кратчайший путь
Хэдлок</source>
        <translation>Cells in order of their detour, how far a path through the cell strays from the straight way: the shortest path
Hadlock</translation>
    </message>
    <message>
        <source>Клетки по порядку f = g + h, шаги от конечной точки и расстояние до начальной: кратчайший путь
A*</source>
        <translation>Cells in order of f = g + h, the steps from the end point and the distance to the start point: the shortest path
A*</translation>
    </message>
    <message>
        <source>Сначала прямые линии к цели, волна там, где линия упёрлась: путь не всегда кратчайший
Соукуп</source>
        <translation>Straight lines toward the target first, a wave where a line is blocked: the path is not always the shortest
Soukup</translation>
    </message>
    <message>
        <source>Линии из обеих точек и линии поперёк них, пока две не пересекутся: путь не всегда кратчайший
Миками–Табучи</source>
        <translation>Lines from both points and lines across them until two cross: the path is not always the shortest
Mikami–Tabuchi</translation>
    </message>
    <message>
        <source>Волна Ли с метками в два бита и без предела волн: кратчайший путь
Акерс</source>
        <translation>Lee&apos;s wave with labels of two bits and no wave limit: the shortest path
Akers</translation>
    </message>
    <message>
        <source>%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6</source>
        <translation>%1: path %2, %3 cells labelled, %4 steps, %5 bends, %6 bits a cell</translation>
    </message>
    <message>
        <source>%1: пути нет, помечено %2 клеток, шагов %3, бит на клетку %4</source>
        <translation>%1: no route, %2 cells labelled, %3 steps, %4 bits a cell</translation>
    </message>
    <message>
        <source>%1: поиск оставлен, на уровне больше %2 клеток линий; помечено %3 клеток, шагов %4</source>
        <translation>%1: the search gave up, a level has more than %2 cells of lines; %3 cells labelled, %4 steps</translation>
    </message>
    <message>
        <source>Между любыми двумя клетками лабиринта будет один путь.</source>
        <translation>Any two cells of the maze will be joined by one route.</translation>
    </message>
    <message>
        <source>Ходами по сторонам между любыми двумя клетками будет один путь, но при ходах «8, угол можно срезать» диагональ срезает каждый поворот.</source>
        <translation>By side moves any two cells will be joined by one route, but under “8, corners may be cut” a diagonal cuts every turn.</translation>
    </message>
    <message numerus="yes">
        <source>шаг поиска %1 из %2: %n клеток, всего %3</source>
        <translation>
            <numerusform>search step %1 of %2: %n cell, %3 in all</numerusform>
            <numerusform>search step %1 of %2: %n cells, %3 in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>шаг поиска %1 из %2: %n клеток, дошёл до начальной точки</source>
        <translation>
            <numerusform>search step %1 of %2: %n cell, reached the start point</numerusform>
            <numerusform>search step %1 of %2: %n cells, reached the start point</numerusform>
        </translation>
    </message>
    <message>
        <source>«Путь › Ходы» выбирает, куда шаг может вести из клетки; выбор запоминается до следующего запуска. Правило действует на всё у любого алгоритма: на номера волн, на путь, на предел в 252 волны и на обратный ход; «Лабиринт...» и «Случайные стены...» ставят начальную точку туда, куда волны этого правила доходят последними.
«8, угол можно срезать» — правило программы по умолчанию: шаг в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда обе клетки у его угла — стены, так что путь может срезать угол стены. В лабиринте диагональ срезает каждый поворот, и путь между двумя клетками уже не один.
«8, не срезая углов» — восемь соседей, но шаг по диагонали открыт, только когда ни одна из двух клеток у его угла не стена; так ходят по текстовым картам octile.
«4, только стороны» — шаг только вверх, вниз, влево или вправо, как у Ли в 1961 году и в школьном учебнике. Две соседние клетки коридора получают разные номера, а путь обычно длиннее, чем с диагоналями.</source>
        <translation>Path › Moves chooses where a step may lead from a cell; the choice is kept for the next start. The rule holds for everything, whatever the algorithm: the wave numbers, the path, the limit of 252 waves and the trace back; Maze... and Random Walls... put the start point where the waves of the rule reach last.
“8, corners may be cut” is the program&apos;s default: a step to any of the eight neighbouring cells; a diagonal step is closed only when both cells at its corner are walls, so a path may cut a wall&apos;s corner. In a maze a diagonal cuts every turn, and two cells are no longer joined by one route only.
“8, no corner cutting”: eight neighbours, but a diagonal step is open only when neither of the two cells at its corner is a wall; this is how octile text maps are walked.
“4, sides only”: a step only up, down, left or right, as in Lee&apos;s grid of 1961 and in the school textbook. Two neighbouring cells of a corridor get different numbers, and the path is usually longer than with diagonals.</translation>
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
        <translation>Path › Algorithm chooses how to search; the choice is kept. Every algorithm searches from the end point to the start point under one move rule.
Only Lee writes wave numbers into the map&apos;s cells and draws its waves as it searches. Any other algorithm leaves the cells without labels (the old waves erased, and Save writes the map without labels), and the window shows its search afterwards, step by step at the delay, as a replay: Esc stops the show, and the steps can be walked back and forth. The labels show in the greys of the waves, and the status bar names the label of the cell under the mouse; Hadlock, Soukup and Mikami–Tabuchi count from 0, so their grey is one more than the detour or the level, and labels above 252 show in the grey of 252. View › Wave Numbers writes the label itself in a cell, however large, where its digits fit; A*&apos;s cells write g, and under it h, smaller, in cells of 24 pixels or more. After a run of any algorithm but Lee the message pane tells what it cost: the length of the path, how many cells were labelled, how many steps, how many bends the path has and how many bits a cell needs; korvel-solve --compare tells the same of any algorithms.
Lee: wave after wave, each cell gets the number of its wave (8 bits). The path is always the shortest, but there are at most 252 waves.
Bidirectional Lee: waves spread from both points in turn until they meet (8 bits and 1 bit for the side). The path is the shortest, and fewer cells are usually labelled: two small circles instead of one large one.
Hadlock: cells are taken in order of their detour, how many steps a path through the cell strays from the straight way to the target. The path is the shortest; a cell needs as many bits as the largest detour takes.
A*: cells are taken in order of f = g + h, where g is the steps from the end point and h the distance to the start point. The path is the shortest and few cells are labelled, but it keeps g and the parent (32 + 32 bits).
Soukup: straight lines toward the target first, a wave only where a line is blocked. Very fast on an open map (8 + 1 bits), but the path is not always the shortest.
Mikami–Tabuchi: lines from both points up to the walls, then lines across them, until lines of the two points cross (2 + 2 bits). The path is made of side moves only, with few bends, but it is not always the shortest. When one level holds more than 4096 × 4096 cells of lines, the search gives up and no path is found.
Akers: Lee&apos;s wave again, but a cell is labelled with two bits only: 1, 1, 2, 2, … under four moves and 1, 2, 3, … under eight. The trace back follows that sequence; the path is the shortest, and there is no wave limit.</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли ищет путь с наименьшим числом шагов между двумя клетками карты. Шаг ведёт в одну из восьми соседних клеток, по прямой или по диагонали (так по умолчанию; другие правила — в «Правилах ходов»); стена непроходима.
Поиск идёт от конечной точки. Волна 1 — это все проходимые клетки рядом с ней; волна N+1 — все ещё не помеченные проходимые клетки рядом с волной N. Каждая клетка получает номер волны, которая первой до неё дошла, и этот номер равен числу шагов от неё до конечной точки. На карте волны показаны оттенками серого, волна за волной, с задержкой из «Задержка».
Как только волна касается начальной точки, путь найден: от начальной точки он идёт на каждом шаге в соседнюю клетку с номером на единицу меньше, пока не дойдёт до конечной. «Вид › Фронт» обводит красным фронт показанного шага, а на каждой достигнутой клетке рисует стрелку к соседке, в которую из неё идёт обратный ход: вместе стрелки — дерево кратчайших путей к конечной точке, которое вырастил поиск. Путь показан пурпурным цветом. Если волна не находит новых клеток, пути нет; после 252 волн поиск прекращается.
Итог поиска появляется в строке состояния: число шагов, «нет прохода», предел волн или остановка клавишей Esc.</source>
        <translation>Lee&apos;s wave algorithm searches for a path of fewest steps between two cells of the map. A step goes to one of the eight neighbouring cells, straight or diagonally (so by default; the other rules are under Move rules); a wall cannot be passed.
The search starts at the end point. Wave 1 is every passable cell next to it; wave N+1 is every passable cell not yet labelled next to wave N. Each cell gets the number of the wave that reached it first, and that number is its count of steps to the end point. The map shows the waves in shades of grey, wave after wave, with the pause set in Delay.
As soon as a wave touches the start point the path is found: from the start point it goes at each step to a neighbouring cell whose number is one less, until it reaches the end point. View › Front outlines in red the front of the step shown and draws on each cell reached an arrow toward the neighbour the trace back takes from it: together the arrows are the tree of shortest paths to the end point that the search grew. The path is shown in magenta. When a wave finds no new cells there is no path; after 252 waves the search ends.
The outcome of the search appears in the status bar: the number of steps, no way through, the limit of waves, or stopped with Esc.</translation>
    </message>
    <message>
        <source>Outline the front of the step shown and mark each reached cell with an arrow along the trace back
Front</source>
        <translation>Outline the front of the step shown and mark each reached cell with an arrow along the trace back
Front</translation>
    </message>
    <message>
        <source>Show or hide the pseudo-code of the algorithm, the line of the step shown picked out
Pseudo-code</source>
        <translation>Show or hide the pseudo-code of the algorithm, the line of the step shown picked out
Pseudo-code</translation>
    </message>
    <message>
        <source>Показать рядом поиск второго алгоритма на копии карты, шаг в шаг
Сравнить</source>
        <translation>Show a second algorithm&apos;s search on a copy of the map beside it, step by step
Compare</translation>
    </message>
    <message>
        <source>нет (без сравнения)</source>
        <translation>none (no comparison)</translation>
    </message>
    <message>
        <source>%1: %2 | %3: %4</source>
        <translation>%1: %2 | %3: %4</translation>
    </message>
    <message>
        <source>волна %1 из %2</source>
        <translation>wave %1 of %2</translation>
    </message>
    <message>
        <source>путь %1 из %2</source>
        <translation>path %1 of %2</translation>
    </message>
    <message>
        <source>Отметьте клетки, до которых дойдёт волна %1, и нажмите «Проверить»</source>
        <translation>Mark the cells that wave %1 reaches, then press Check</translation>
    </message>
    <message>
        <source>Какой номер волны у клетки %1, %2 в рамке?</source>
        <translation>What is the wave number of the framed cell %1, %2?</translation>
    </message>
    <message>
        <source>Щёлкните следующую клетку пути к конечной точке: шаг %1 из %2</source>
        <translation>Click the next cell of the path to the end point: step %1 of %2</translation>
    </message>
    <message>
        <source>Сколько шагов в кратчайшем пути от начальной точки? Введите число или отметьте «нет пути»</source>
        <translation>How many steps has the shortest path from the start point? Type a number or tick &quot;no path&quot;</translation>
    </message>
    <message>
        <source>Верно: волна %1 отмечена вся</source>
        <translation>Right: all of wave %1 is marked</translation>
    </message>
    <message>
        <source>Волна %1: верно %2, пропущено %3 (обведены), лишних %4 (зачёркнуты)</source>
        <translation>Wave %1: %2 right, %3 missed (outlined), %4 wrong (crossed)</translation>
    </message>
    <message>
        <source>Верно: волна %1</source>
        <translation>Right: wave %1</translation>
    </message>
    <message>
        <source>Неверно: у клетки волна %1</source>
        <translation>Wrong: the cell&apos;s wave is %1</translation>
    </message>
    <message>
        <source>волна %1, нужна %2</source>
        <translation>wave %1, %2 needed</translation>
    </message>
    <message>
        <source>не соседняя клетка</source>
        <translation>not a neighbouring cell</translation>
    </message>
    <message>
        <source>угол закрыт</source>
        <translation>the corner is closed</translation>
    </message>
    <message>
        <source>стена</source>
        <translation>a wall</translation>
    </message>
    <message>
        <source>Верно: путь пройден до конечной точки, шагов %1</source>
        <translation>Right: the path is traced to the end point, %1 steps</translation>
    </message>
    <message>
        <source>Верно: шагов %1</source>
        <translation>Right: %1 steps</translation>
    </message>
    <message>
        <source>Верно: пути нет</source>
        <translation>Right: there is no path</translation>
    </message>
    <message>
        <source>Неверно: шагов %1</source>
        <translation>Wrong: %1 steps</translation>
    </message>
    <message>
        <source>Неверно: пути нет</source>
        <translation>Wrong: there is no path</translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>Ответов на вопрос: %1</source>
        <translation>Answers to this question: %1</translation>
    </message>
    <message>
        <source>Счёт: верно %1 из %2</source>
        <translation>Score: %1 of %2 right</translation>
    </message>
    <message>
        <source>%1: верно %2 из %3</source>
        <translation>%1: %2 of %3 right</translation>
    </message>
    <message numerus="yes">
        <source>диагональные соседи пропущены в %1 из %n ответов</source>
        <translation>
            <numerusform>diagonal neighbours missed in %1 of %n answer</numerusform>
            <numerusform>diagonal neighbours missed in %1 of %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>клетки за углом стены спутаны в %1 из %n ответов</source>
        <translation>
            <numerusform>cells behind a wall corner mistaken in %1 of %n answer</numerusform>
            <numerusform>cells behind a wall corner mistaken in %1 of %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>последняя волна пропущена в %1 из %n ответов</source>
        <translation>
            <numerusform>the last wave missed in %1 of %n answer</numerusform>
            <numerusform>the last wave missed in %1 of %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>номер на 1 больше или меньше в %1 из %n ответов</source>
        <translation>
            <numerusform>a number off by one in %1 of %n answer</numerusform>
            <numerusform>a number off by one in %1 of %n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>Упражнение пройдено: верно %1 из %2</source>
        <translation>Exercise done: %1 of %2 right</translation>
    </message>
    <message>
        <source>На этой карте такого вопроса нет: волны не доходят ни до одной клетки</source>
        <translation>This map has no such question: the waves reach no cell</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Проверить (Ctrl+Enter)</source>
        <translation>Check (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Дальше (Ctrl+Enter)</source>
        <translation>Next (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>нет пути</source>
        <translation>no path</translation>
    </message>
    <message>
        <source>Ответ:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Сохранить результаты...</source>
        <translation>Save Results...</translation>
    </message>
    <message>
        <source>Сохранить результаты упражнения</source>
        <translation>Save the Exercise&apos;s Results</translation>
    </message>
    <message>
        <source>Результаты JSON (*.json)|*.json|Все файлы (*)|*||</source>
        <translation>JSON Results (*.json)|*.json|All Files (*)|*||</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Введите номер числом от 0 до %1</source>
        <translation>Type the number as a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>В упражнении волны считаете вы, а программа проверяет. «Путь › Упражнение» задаёт вопросы о карте на экране или о наборе карт; справа открывается панель упражнения с вопросом, числом ответов на него и счётом. Упражнение не меняет карту: правка, «Открыть» или «Создать» его заканчивают. Волны идут по правилу ходов, выбранному в «Путь › Ходы», как у алгоритма Ли.
Следующая волна: карта показывает волны до k. Щелчками или протягиванием мыши отметьте клетки, до которых дойдёт волна k + 1, и нажмите «Проверить» (Ctrl+Enter). Верные отметки остаются, пропущенные клетки обведены, лишние зачёркнуты, и видна настоящая волна; «Дальше» делает её показанной и спрашивает о следующей, до волны, которая дошла до начальной точки.
Номер клетки: клетка в рамке; введите номер её волны в поле «Ответ» и нажмите «Проверить». Панель говорит, верно ли, и какой номер настоящий.
Обратный ход: от начальной точки щёлкайте следующую клетку пути. Верна любая клетка на один разрешённый ход дальше, чей номер на 1 меньше (первая — длина пути минус 1), так что годится любой из кратчайших путей. Неверный щелчок объяснён: «волна 7, нужна 5», «не соседняя клетка», «угол закрыт»; попробуйте снова.
Сколько шагов: волн ещё нет; введите длину кратчайшего пути или отметьте «нет пути», и волны покажут ответ.
Набор…: зерно, лабиринт или случайные стены, размеры, виды вопросов и их число. Карты и клетки вопросов берутся из зерна, так что одно зерно даёт один и тот же набор на любой машине: учитель раздаёт классу одно число. В конце панель подводит итог по видам и называет, на что посмотреть ещё раз: диагональных соседей, клетки за углом стены, последнюю волну, номер на 1 больше или меньше. «Сохранить результаты…» записывает ответы, счёт и время в небольшой файл JSON для учителя; его поля описаны в руководстве.</source>
        <translation>In an exercise you count the waves and the program checks. Path › Exercise asks about the map on the screen or about a set of maps; the exercise panel opens at the right with the question, the answers given to it and the score. An exercise never changes the map: an edit, Open or New ends it. The waves move by the rule chosen in Path › Moves, as Lee&apos;s do.
Next wave: the map shows the waves up to k. Click or drag to mark the cells that wave k + 1 reaches, then press Check (Ctrl+Enter). The right marks stay, the cells missed are outlined, the wrong ones crossed, and the true wave is shown; Next makes it shown and asks about the next one, up to the wave that reached the start point.
Number the cell: a cell is framed; type its wave number in the Answer field and press Check. The panel says whether it is right, and what the true number is.
Trace back: from the start point, click the next cell of the path. Any cell one legal move on whose number is one lower is right (the first: the path&apos;s length less 1), so any of the shortest paths will do. A wrong click is explained: &quot;wave 7, 5 needed&quot;, &quot;not a neighbouring cell&quot;, &quot;the corner is closed&quot;; try again.
How many steps: there are no waves yet; type the shortest path&apos;s length or tick &quot;no path&quot;, and the waves show the answer.
Set…: a seed, a maze or random walls, the sizes, the kinds of question and how many. The maps and the cells asked are drawn from the seed, so one seed gives the same set on any machine: a teacher hands a class one number. At the end the panel sums up kind by kind and names what to look at again: diagonal neighbours, cells behind a wall corner, the last wave, a number off by one. Save Results… writes the answers, the score and the time to a small JSON file for the teacher; its fields are described in the manual.</translation>
    </message>
    <message>
        <source>Отметить на карте клетки, до которых дойдёт следующая волна, волна за волной
Следующая волна</source>
        <translation>Mark on the map the cells the next wave reaches, wave after wave
Next Wave</translation>
    </message>
    <message>
        <source>Назвать номер волны клеток карты, взятых наугад
Номер клетки</source>
        <translation>Name the wave number of cells of the map taken at random
Number the Cell</translation>
    </message>
    <message>
        <source>Пройти путь щелчками от начальной точки к конечной, клетка за клеткой
Обратный ход</source>
        <translation>Trace the path by clicks from the start point to the end point, cell by cell
Trace Back</translation>
    </message>
    <message>
        <source>Назвать длину кратчайшего пути до поиска
Сколько шагов</source>
        <translation>Name the shortest path&apos;s length before the search
How Many Steps</translation>
    </message>
    <message>
        <source>Набор упражнений на картах из зерна: одно зерно даёт один набор везде
Набор</source>
        <translation>A set of exercises on maps drawn from a seed: one seed gives one set everywhere
Set</translation>
    </message>
    <message>
        <source>Проверить ответ упражнения</source>
        <translation>Check the exercise&apos;s answer</translation>
    </message>
    <message>
        <source>Отметьте хотя бы один вид вопросов.</source>
        <translation>Tick at least one kind of question.</translation>
    </message>
    <message>
        <source>Ходы: %1, как выбрано в «Путь › Ходы»</source>
        <translation>Moves: %1, as chosen in Path › Moves</translation>
    </message>
    <message>
        <source>Повтор окончен</source>
        <translation>Replay finished</translation>
    </message>
    <message>
        <source>Волны</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Карта с клавиатуры</source>
        <translation>The map and the keyboard</translation>
    </message>
    <message>
        <source>Щелчок по карте или Tab отдаёт ей клавиатуру. Первая стрелка показывает курсор клетки — рамку, чёрную внутри белой; в копии, в картинке и на печати её нет.
Стрелки переводят курсор на соседнюю клетку, Home и End — на первую и последнюю клетку строки, PageUp и PageDown — на экран строк вверх и вниз. Курсор не заходит на стену по краю карты, а карта прокручивается за ним.
Enter делает в клетке курсора то же, что щелчок точкой, выбранной в меню «Точка». С начальной или конечной точкой Enter на самой начальной или конечной точке поднимает её, следующий Enter ставит её в клетку курсора, Esc возвращает на место.
Стрелки с Shift рисуют выбранной точкой линию от клетки, где нажата первая из них, как протягивание мышью; линия ложится на карту, когда Shift отпущен, и отменяется одной отменой. С начальной или конечной точкой стрелки с Shift переносят её.
Ctrl со стрелками, с Home, End, PageUp и PageDown и пробел по-прежнему показывают шаги поиска, Esc останавливает повтор. Пока мышь не над картой, строка состояния называет клетку курсора; программа чтения с экрана читает карту как таблицу и слышит клетку курсора, итог поиска и каждый его шаг.
В упражнении курсор ходит по клеткам вопроса: Enter ставит и снимает отметку следующей волны, а в обратном ходе выбирает клетку пути, как щелчок; Ctrl+Enter проверяет ответ и переходит к следующему вопросу. Программа чтения с экрана слышит каждый ответ, следующий вопрос и итог.</source>
        <translation>A click on the map or Tab gives it the keyboard. The first arrow key shows the cell cursor, a frame black inside white; a copy, a picture or a printed page never has it.
The arrows take the cursor to the next cell, Home and End to the first and last cell of the row, PageUp and PageDown a screen of rows up and down. The cursor never goes onto the wall round the map, and the map scrolls after it.
Enter does in the cursor&apos;s cell what a click does with the point chosen in the Point menu. With the start or the end point, Enter on the start or end point itself picks it up, the next Enter puts it down in the cursor&apos;s cell, and Esc puts it back.
The arrows with Shift draw a line with the chosen point from the cell where the first of them was pressed, as dragging the mouse does; the line goes onto the map when Shift is let go, and one undo takes it back. With the start or the end point the arrows with Shift move that point.
Ctrl with the arrows, with Home, End, PageUp and PageDown, and Space still show the steps of the search, and Esc stops a replay. While the mouse is not over the map, the status bar names the cursor&apos;s cell; a screen reader reads the map as a table and hears the cursor&apos;s cell, the outcome of a search and each of its steps.
In an exercise the cursor goes over the question&apos;s cells: Enter puts a mark of the next wave or takes it away, and in the trace back picks the path&apos;s cell, as a click does; Ctrl+Enter checks the answer and goes on to the next question. A screen reader hears each verdict, the next question and the summary.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>libharu cannot be opened (Debian&apos;s libhpdf-2.3.0 has it)</source>
        <translation>libharu cannot be opened (Debian&apos;s libhpdf-2.3.0 has it)</translation>
    </message>
    <message>
        <source>the PDF document could not be begun</source>
        <translation>the PDF document could not be begun</translation>
    </message>
    <message>
        <source>the font %1 cannot be read (Debian&apos;s fonts-dejavu-core has it)</source>
        <translation>the font %1 cannot be read (Debian&apos;s fonts-dejavu-core has it)</translation>
    </message>
    <message>
        <source>the PDF page could not be drawn</source>
        <translation>the PDF page could not be drawn</translation>
    </message>
    <message>
        <source>the PDF document could not be written</source>
        <translation>the PDF document could not be written</translation>
    </message>
    <message>
        <source>The wave search: number the cells</source>
        <translation>The wave search: number the cells</translation>
    </message>
    <message>
        <source>The wave search: answers</source>
        <translation>The wave search: answers</translation>
    </message>
    <message>
        <source>Set %1, sheet %2 of %3</source>
        <translation>Set %1, sheet %2 of %3</translation>
    </message>
    <message>
        <source>The waves start at the end point E: wave 1 takes the free cells next to E, wave 2 those next to them, and so on.</source>
        <translation>The waves start at the end point E: wave 1 takes the free cells next to E, wave 2 those next to them, and so on.</translation>
    </message>
    <message>
        <source>A step goes to any of the eight neighbouring cells; a diagonal step is closed only when both cells at its corner are walls.</source>
        <translation>A step goes to any of the eight neighbouring cells; a diagonal step is closed only when both cells at its corner are walls.</translation>
    </message>
    <message>
        <source>A step goes to any of the eight neighbouring cells; a diagonal step is open only when neither cell at its corner is a wall.</source>
        <translation>A step goes to any of the eight neighbouring cells; a diagonal step is open only when neither cell at its corner is a wall.</translation>
    </message>
    <message>
        <source>A step goes only up, down, left or right.</source>
        <translation>A step goes only up, down, left or right.</translation>
    </message>
    <message>
        <source>Write in each lettered cell the number of the wave that reaches it.</source>
        <translation>Write in each lettered cell the number of the wave that reaches it.</translation>
    </message>
    <message>
        <source>How many steps has the shortest path from S to E?</source>
        <translation>How many steps has the shortest path from S to E?</translation>
    </message>
    <message>
        <source>Shortest path from S to E, steps: %1</source>
        <translation>Shortest path from S to E, steps: %1</translation>
    </message>
    <message>
        <source>No path found: there is no way through to the start point S</source>
        <translation>No path found: there is no way through to the start point S</translation>
    </message>
    <message>
        <source>No path found: the limit of %1 waves was reached</source>
        <translation>No path found: the limit of %1 waves was reached</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Free cell</source>
        <translation>Free cell</translation>
    </message>
    <message>
        <source>Start point S</source>
        <translation>Start point S</translation>
    </message>
    <message>
        <source>End point E, where the waves start</source>
        <translation>End point E, where the waves start</translation>
    </message>
    <message>
        <source>Wave number</source>
        <translation>Wave number</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
</context>
</TS>
