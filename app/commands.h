// The program's commands: their identifiers and one row each, in the order of the menus (a
// submenu between its MenuPopup and MenuPopupEnd rows), then the commands that only a key sends;
// and the toolbar's buttons, in their own order. The framework's commands are rows too; where the
// framework handles one, its row says so and has no handler of the view.
#pragma once

#include "app/command_row.h"
#include "exercise/exercise_set.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "search/route_search.h"
#include "wave/move_rule.h"

// Ties a command's number to what the program does with it. A constant gives the number, a row of
// COMMANDS gives that number its texts, keys, picture and handlers, and TOOLBAR repeats it where
// the command has a button. MakeResources walks the rows once to nest the menus and again to
// collect accelerators and prompts, then asks FindCommand for the buttons' pictures, while
// ViewHandlers turns the same rows into the view's routing entries. All of it is constexpr, so no
// initialisation order matters, but the numbers must differ, since lookup knows a command by its
// number alone.
constexpr UINT ID_PATH_SHOWHIDE = 32771;
// AccelOf casts a command's number to WORD for the accelerator table, so a command with a key
// needs a number of at most 65535. 32772 passes through unchanged; a larger one would be cut to
// its low 16 bits and the key would send another command.
constexpr UINT ID_PATH_RUN = 32772;
constexpr UINT ID_PATH_ERASE_WAVES = 32773;
// The row has neither a picture nor an update handler. ViewHandlers therefore makes one entry for
// it, where a row with both handlers makes two. Putting this number in TOOLBAR would first need an
// lpszPicture in the row, because MakeResources copies the picture pointer to the button as it
// finds it, null included.
constexpr UINT ID_PATH_CLEAR_ALL = 32774;
// Menu order and button order are independent: the row stands second in its menu, after the run
// command, while TOOLBAR puts the button before the run button, between two separators. Moving the
// row does not move the button.
constexpr UINT ID_PATH_SIZES = 32775;
// The four point commands run from 32776 to 32779, but nothing here computes one from another as
// MovesCommand does; each row names its own pair of handlers. Their rows form a submenu inside
// another menu, so the PopupEnd after the wall row closes the inner one and the items after it
// belong to the outer menu again.
constexpr UINT ID_POINT_START = 32776;
constexpr UINT ID_POINT_END = 32777;
constexpr UINT ID_POINT_PASSABLE = 32778;
constexpr UINT ID_POINT_WALL = 32779;
constexpr UINT ID_PATH_DELAY = 32789;
// A row that leaves out keys gets two default CommandKey entries with key 0. MakeResources skips
// those, so this command and the random walls below have no accelerator and are reached through
// their menu items.
constexpr UINT ID_PATH_MAZE = 32810;
constexpr UINT ID_PATH_RANDOM_WALLS = 32811;
// The back, forward, start and end commands share OnUpdateStudyCommand. ViewHandlers still writes
// a separate update entry under each of the four numbers, so a change in that one handler shows in
// all four menu items and buttons.
constexpr UINT ID_PATH_WAVE_BACK = 32790;
constexpr UINT ID_PATH_WAVE_FORWARD = 32791;
constexpr UINT ID_PATH_STUDY_START = 32792;
constexpr UINT ID_PATH_STUDY_END = 32793;
// Its key is Space with no modifier, so AccelOf leaves FVIRTKEY as the lone flag. A key such as
// Ctrl+Shift+S instead gets FVIRTKEY, FCONTROL and FSHIFT joined in one byte. Replay has an update
// handler of its own, apart from the one the four stepping commands share.
constexpr UINT ID_PATH_REPLAY = 32794;
// The row has no lpszMenu, so MenuFrom steps over it and no menu item is made, yet MakeResources
// still takes its Esc key and its prompt. The prompt has no line break and so no tooltip part,
// which is enough for a command without a toolbar button.
constexpr UINT ID_PATH_REPLAY_STOP = 32795;
// This jump and the next one have update handlers of their own, so their enabling can differ from
// that of the stepping commands. Their keys are written VK_PRIOR and VK_NEXT, the virtual key
// names of Page Up and Page Down.
constexpr UINT ID_PATH_LAST_WAVE = 32797;
constexpr UINT ID_PATH_TRACE_END = 32798;
// The number lies among those of the path commands, but the row stands in the View menu. A menu
// item's place comes from the position of its row, so numbers need not follow the menus and a row
// can move without being renumbered.
constexpr UINT ID_VIEW_WAVES = 32796;
// Both key slots are used, for the plus of the number pad and the plus of the main keys, so
// MakeResources pushes two accelerators with this one number. A third key would not compile, since
// keys holds two. The text after the tab in the menu label is written separately from the keys:
// changing one leaves the other as it was.
constexpr UINT ID_VIEW_ZOOM_IN = 32830;
constexpr UINT ID_VIEW_ZOOM_OUT = 32831;
// The row names its key as '0', because the virtual key codes of digits and capital letters equal
// their character codes. It has no update handler, unlike the two zoom commands beside it.
constexpr UINT ID_VIEW_ACTUAL_SIZE = 32832;
constexpr UINT ID_VIEW_WAVE_NUMBERS = 32833;
// The row's prompt is built from adjacent string literals, which the compiler joins with nothing
// between them, so a space at the break has to be written inside one of them. The part after the
// line break in the text is the tooltip.
constexpr UINT ID_VIEW_READABLE_COLORS = 32834;
// Letters in the keys must be capitals to stand for their keys: 'E' is the virtual key code of E,
// while 'e' has the code of a number pad key. The animation export uses the same letter with
// FSHIFT added, and the differing modifiers keep the two accelerators apart.
constexpr UINT ID_FILE_EXPORT_PICTURE = 32835;
constexpr UINT ID_FILE_EXPORT_ANIMATION = 32836;
// The radio items of the rules of moves and of the algorithms, one a rule and one an algorithm,
// in their enumerations' order.
constexpr UINT ID_PATH_MOVES_FIRST = 32850;
// Ten numbers are free from here, 32860 to 32869, before ID_VIEW_FRONT at 32870. The rows use
// seven algorithms, so the enumeration can grow, but an enumerator with the value 10 would share
// its number with the front command.
constexpr UINT ID_PATH_ALGORITHM_FIRST = 32860;
// The row follows the PopupEnd of the algorithms, so the item belongs to the menu around that
// submenu and is not one of its choices. The number also lies well outside the algorithms' range.
constexpr UINT ID_PATH_COMPARE = 32890;
// Must stay constexpr, because the rows of the constexpr table COMMANDS call it for their nID. The
// number depends on the enumerator's value and not on the row's place in the submenu, so inserting
// a rule in the middle of the enumeration renumbers the commands after it.
constexpr UINT MovesCommand(MoveRule rule) {
    // An enumerator with the value 2 gives 32850 + 2 = 32852. Values 0 to 9 stay inside the range;
    // 10 would give 32860, the first algorithm's number.
    return ID_PATH_MOVES_FIRST + UINT(rule);
}
// The algorithm's row uses this number and also names handlers instantiated for one algorithm.
// Both must name the same enumerator, or the item would carry one algorithm's number and run
// another's handler; the compiler does not compare them.
constexpr UINT AlgorithmCommand(Algorithm algorithm) {
    // An enumerator with the value 3 gives 32860 + 3 = 32863.
    return ID_PATH_ALGORITHM_FIRST + UINT(algorithm);
}
// Marks the end of the numbers that AlgorithmCommand may give out, so it cannot be lowered without
// taking room from the algorithms.
constexpr UINT ID_VIEW_FRONT = 32870;
constexpr UINT ID_VIEW_PSEUDO_CODE = 32871;
// The exercises on the map shown, one a kind in ExerciseKind's order, the set, and the check of
// an answer.
constexpr UINT ID_PATH_EXERCISE_FIRST = 32880;
// Five numbers are free for the kinds, 32880 to 32884, and the rows use four kinds. A kind with
// the value 5 would collide with ID_PATH_EXERCISE_SET, so that constant has to move before the
// enumeration grows so far.
constexpr UINT ExerciseCommand(ExerciseKind kind) {
    // A kind with the value 1 gives 32880 + 1 = 32881. There is no range check; the value is
    // simply added.
    return ID_PATH_EXERCISE_FIRST + UINT(kind);
}
// The row stands in the same submenu as the single exercises, but its handlers are ordinary
// members, not instances for a kind, and its number is fixed instead of computed.
constexpr UINT ID_PATH_EXERCISE_SET = 32885;
// Like the Esc command, this has a key and a prompt but no menu item. Its row comes after the last
// PopupEnd, at the outermost level, where a row with an lpszMenu would become an item of the menu
// bar itself.
constexpr UINT ID_PATH_EXERCISE_CHECK = 32886;

// Fields must be given in the order CommandRow declares them, and one left out takes its default:
// kind Command, no menu item, no prompt, no keys, handled by the view. A framework row must
// therefore set handledBy itself. Popup and PopupEnd rows must balance: a missing end would nest
// the following menus inside the open one, and a spare end at the outermost level would stop
// MenuFrom there and drop the menus after it. The table is inline, so all sources that include it
// share one array and FindCommand's pointers agree between them.
inline constexpr CommandRow COMMANDS[] = {
    MenuPopup(AFX_TEXT("Menu", "&File")),
    {.nID = ID_FILE_NEW,
     .lpszMenu = AFX_TEXT("Menu", "&New\tCtrl+N"),
     .lpszPrompt = AFX_TEXT("StringTable", "Start a new document; the map stays as it is\nNew"),
     .keys = {{FCONTROL, 'N'}},
     .handledBy = HandledBy::Framework},
    {.nID = ID_FILE_OPEN,
     .lpszMenu = AFX_TEXT("Menu", "&Open...\tCtrl+O"),
     .lpszPrompt = AFX_TEXT("StringTable", "Open an existing document\nOpen"),
     .keys = {{FCONTROL, 'O'}},
     .lpszPicture = ":/toolbar/file_open.png",
     .handledBy = HandledBy::Framework},
    {.nID = ID_FILE_SAVE,
     .lpszMenu = AFX_TEXT("Menu", "&Save\tCtrl+S"),
     .lpszPrompt = AFX_TEXT("StringTable", "Save the active document\nSave"),
     .keys = {{FCONTROL, 'S'}},
     .lpszPicture = ":/toolbar/file_save.png",
     .handledBy = HandledBy::Framework},
    {.nID = ID_FILE_SAVE_AS,
     .lpszMenu = AFX_TEXT("Menu", "Save &As...\tCtrl+Shift+S"),
     .lpszPrompt = AFX_TEXT("StringTable", "Save the active document with a new name\nSave As"),
     .keys = {{FCONTROL | FSHIFT, 'S'}},
     .handledBy = HandledBy::Framework},
    MenuSeparator(),
    {.nID = ID_FILE_EXPORT_PICTURE,
     .lpszMenu = AFX_TEXT("Menu", "&Export Picture...\tCtrl+E"),
     .lpszPrompt = AFX_TEXT("StringTable", "Write the map's picture to a PNG file\nExport Picture"),
     .keys = {{FCONTROL, 'E'}},
     .pfnCommand = &CKorvelView::OnFileExportPicture},
    {.nID = ID_FILE_EXPORT_ANIMATION,
     .lpszMenu = AFX_TEXT("Menu", "Export Ani&mation...\tCtrl+Shift+E"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Write a run of the map to an animated GIF file\nExport Animation"),
     .keys = {{FCONTROL | FSHIFT, 'E'}},
     .pfnCommand = &CKorvelView::OnFileExportAnimation},
    MenuSeparator(),
    {.nID = ID_FILE_PRINT,
     .lpszMenu = AFX_TEXT("Menu", "&Print...\tCtrl+P"),
     .lpszPrompt = AFX_TEXT("StringTable", "Print the map on one page\nPrint"),
     .keys = {{FCONTROL, 'P'}},
     .pfnCommand = &CView::OnFilePrint},
    MenuSeparator(),
    // The place of the recent files, which the framework's list replaces; their prompt is the
    // string table's (res/strings.cpp).
    {.nID = ID_FILE_MRU_FILE1,
     .lpszMenu = AFX_TEXT("Menu", "Recent File"),
     .nMenuFlags = MF_GRAYED,
     .handledBy = HandledBy::Framework},
    MenuSeparator(),
    {.nID = ID_APP_EXIT,
     .lpszMenu = AFX_TEXT("Menu", "E&xit\tCtrl+Q"),
     .lpszPrompt = AFX_TEXT("StringTable", "Quit the application; prompts to save documents\nExit"),
     .keys = {{FCONTROL, 'Q'}},
     .handledBy = HandledBy::Framework},
    MenuPopupEnd(),

    MenuPopup(AFX_TEXT("Menu", "&Edit")),
    {.nID = ID_EDIT_UNDO,
     .lpszMenu = AFX_TEXT("Menu", "&Undo\tCtrl+Z"),
     .lpszPrompt = AFX_TEXT("StringTable", "Take back the last edit of the drawing\nUndo"),
     .keys = {{FCONTROL, 'Z'}, {FALT, VK_BACK}},
     .pfnCommand = &CKorvelView::OnEditUndo,
     .pfnUpdate = &CKorvelView::OnUpdateEditUndo},
    {.nID = ID_EDIT_REDO,
     .lpszMenu = AFX_TEXT("Menu", "&Redo\tCtrl+Y"),
     .lpszPrompt = AFX_TEXT("StringTable", "Bring back the edit taken back last\nRedo"),
     .keys = {{FCONTROL, 'Y'}, {FCONTROL | FSHIFT, 'Z'}},
     .pfnCommand = &CKorvelView::OnEditRedo,
     .pfnUpdate = &CKorvelView::OnUpdateEditRedo},
    MenuSeparator(),
    {.nID = ID_EDIT_COPY,
     .lpszMenu = AFX_TEXT("Menu", "&Copy\tCtrl+C"),
     .lpszPrompt = AFX_TEXT("StringTable", "Put the map's picture on the clipboard\nCopy"),
     .keys = {{FCONTROL, 'C'}, {FCONTROL, VK_INSERT}},
     .pfnCommand = &CKorvelView::OnEditCopy},
    MenuPopupEnd(),

    MenuPopup(AFX_TEXT("Menu", "&View")),
    {.nID = ID_VIEW_TOOLBAR,
     .lpszMenu = AFX_TEXT("Menu", "&Toolbar"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show or hide the toolbar\nToggle ToolBar"),
     .handledBy = HandledBy::Framework},
    {.nID = ID_VIEW_STATUS_BAR,
     .lpszMenu = AFX_TEXT("Menu", "&Status Bar"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show or hide the status bar\nToggle StatusBar"),
     .handledBy = HandledBy::Framework},
    MenuSeparator(),
    {.nID = ID_VIEW_ZOOM_IN,
     .lpszMenu = AFX_TEXT("Menu", "Zoom &In\tCtrl++"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show the map larger\nZoom In"),
     .keys = {{FCONTROL, VK_ADD}, {FCONTROL, VK_OEM_PLUS}},
     .pfnCommand = &CKorvelView::OnViewZoomIn,
     .pfnUpdate = &CKorvelView::OnUpdateViewZoomIn},
    {.nID = ID_VIEW_ZOOM_OUT,
     .lpszMenu = AFX_TEXT("Menu", "Zoom &Out\tCtrl+-"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show the map smaller\nZoom Out"),
     .keys = {{FCONTROL, VK_OEM_MINUS}},
     .pfnCommand = &CKorvelView::OnViewZoomOut,
     .pfnUpdate = &CKorvelView::OnUpdateViewZoomOut},
    {.nID = ID_VIEW_ACTUAL_SIZE,
     .lpszMenu = AFX_TEXT("Menu", "&Actual Size\tCtrl+0"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show the map at its own size\nActual Size"),
     .keys = {{FCONTROL, '0'}},
     .pfnCommand = &CKorvelView::OnViewActualSize},
    MenuSeparator(),
    {.nID = ID_VIEW_WAVE_NUMBERS,
     .lpszMenu = AFX_TEXT("Menu", "Wave &Numbers"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Show the wave numbers in cells large enough for them\nWave Numbers"),
     .pfnCommand = &CKorvelView::OnViewWaveNumbers,
     .pfnUpdate = &CKorvelView::OnUpdateViewWaveNumbers},
    {.nID = ID_VIEW_READABLE_COLORS,
     .lpszMenu = AFX_TEXT("Menu", "&Readable Colours"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Show the map in colours that stay apart, also for colour-blind "
                            "eyes\nReadable Colours"),
     .pfnCommand = &CKorvelView::OnViewReadableColors,
     .pfnUpdate = &CKorvelView::OnUpdateViewReadableColors},
    {.nID = ID_VIEW_WAVES,
     .lpszMenu = AFX_TEXT("Menu", "&Waves"),
     .lpszPrompt = AFX_TEXT("StringTable", "Show or hide the chart of the waves\nToggle Waves"),
     .pfnCommand = &CKorvelView::OnViewWaves,
     .pfnUpdate = &CKorvelView::OnUpdateViewWaves},
    MenuSeparator(),
    {.nID = ID_VIEW_FRONT,
     .lpszMenu = AFX_TEXT("Menu", "&Front"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Outline the front of the step shown and mark each reached cell with "
                            "an arrow along the trace back\nFront"),
     .pfnCommand = &CKorvelView::OnViewFront,
     .pfnUpdate = &CKorvelView::OnUpdateViewFront},
    {.nID = ID_VIEW_PSEUDO_CODE,
     .lpszMenu = AFX_TEXT("Menu", "&Pseudo-code"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Show or hide the pseudo-code of the algorithm, the line of the step "
                            "shown picked out\nPseudo-code"),
     .pfnCommand = &CKorvelView::OnViewPseudoCode,
     .pfnUpdate = &CKorvelView::OnUpdateViewPseudoCode},
    MenuPopupEnd(),

    MenuPopup(AFX_TEXT("Menu", "Путь")),
    {.nID = ID_PATH_RUN,
     .lpszMenu = AFX_TEXT("Menu", "Запуск\tF5"),
     .lpszPrompt = AFX_TEXT("StringTable", "Запуск\nЗапуск"),
     .keys = {{0, VK_F5}},
     .lpszPicture = ":/toolbar/path_run.png",
     .pfnCommand = &CKorvelView::OnPathRun},
    {.nID = ID_PATH_SIZES,
     .lpszMenu = AFX_TEXT("Menu", "Размеры"),
     .lpszPrompt = AFX_TEXT("StringTable", "Установить размеры карты и ячейки\nРазмеры"),
     .lpszPicture = ":/toolbar/path_sizes.png",
     .pfnCommand = &CKorvelView::OnPathSizes},
    {.nID = ID_PATH_SHOWHIDE,
     .lpszMenu = AFX_TEXT("Menu", "Показать/Скрыть путь"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Показать или скрыть путь на карте\nПоказать/Скрыть путь"),
     .lpszPicture = ":/toolbar/path_showhide.png",
     .pfnCommand = &CKorvelView::OnPathShowHide},
    {.nID = ID_PATH_ERASE_WAVES,
     .lpszMenu = AFX_TEXT("Menu", "Стереть волны"),
     .lpszPrompt = AFX_TEXT("StringTable", "Убрать волны с карты\nСтереть волны"),
     .lpszPicture = ":/toolbar/path_erase_waves.png",
     .pfnCommand = &CKorvelView::OnPathEraseWaves},
    {.nID = ID_PATH_CLEAR_ALL,
     .lpszMenu = AFX_TEXT("Menu", "Очистить все"),
     .lpszPrompt = AFX_TEXT("StringTable", "Стереть все с карты\nОчистить все"),
     .pfnCommand = &CKorvelView::OnPathClearAll},
    {.nID = ID_PATH_DELAY,
     .lpszMenu = AFX_TEXT("Menu", "Задержка"),
     .lpszPrompt = AFX_TEXT("StringTable", "Задержка между волнами (в милисекундах)\nЗадержка"),
     .lpszPicture = ":/toolbar/path_delay.png",
     .pfnCommand = &CKorvelView::OnPathDelay},
    MenuPopup(AFX_TEXT("Menu", "Точка")),
    {.nID = ID_POINT_START,
     .lpszMenu = AFX_TEXT("Menu", "Начальная"),
     .lpszPrompt = AFX_TEXT("StringTable", "Начальная точка\nНачальная"),
     .lpszPicture = ":/toolbar/point_start.png",
     .pfnCommand = &CKorvelView::OnPointStart,
     .pfnUpdate = &CKorvelView::OnUpdatePointStart},
    {.nID = ID_POINT_END,
     .lpszMenu = AFX_TEXT("Menu", "Конечная"),
     .lpszPrompt = AFX_TEXT("StringTable", "Конечная точка\nКонечная"),
     .lpszPicture = ":/toolbar/point_end.png",
     .pfnCommand = &CKorvelView::OnPointEnd,
     .pfnUpdate = &CKorvelView::OnUpdatePointEnd},
    {.nID = ID_POINT_PASSABLE,
     .lpszMenu = AFX_TEXT("Menu", "Проходимя"),
     .lpszPrompt = AFX_TEXT("StringTable", "Проходимая точка\nПроходимая"),
     .lpszPicture = ":/toolbar/point_passable.png",
     .pfnCommand = &CKorvelView::OnPointPassable,
     .pfnUpdate = &CKorvelView::OnUpdatePointPassable},
    {.nID = ID_POINT_WALL,
     .lpszMenu = AFX_TEXT("Menu", "Непроходимая"),
     .lpszPrompt = AFX_TEXT("StringTable", "Непроходимая точка\nНепроходимая"),
     .lpszPicture = ":/toolbar/point_wall.png",
     .pfnCommand = &CKorvelView::OnPointWall,
     .pfnUpdate = &CKorvelView::OnUpdatePointWall},
    MenuPopupEnd(),
    MenuSeparator(),
    {.nID = ID_PATH_WAVE_BACK,
     .lpszMenu = AFX_TEXT("Menu", "Волна назад\tCtrl+Left"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Показать карту на волну или шаг пути раньше\nВолна назад"),
     .keys = {{FCONTROL, VK_LEFT}},
     .lpszPicture = ":/toolbar/path_wave_back.png",
     .pfnCommand = &CKorvelView::OnPathWaveBack,
     .pfnUpdate = &CKorvelView::OnUpdateStudyCommand},
    {.nID = ID_PATH_WAVE_FORWARD,
     .lpszMenu = AFX_TEXT("Menu", "Волна вперёд\tCtrl+Right"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Показать карту на волну или шаг пути позже\nВолна вперёд"),
     .keys = {{FCONTROL, VK_RIGHT}},
     .lpszPicture = ":/toolbar/path_wave_forward.png",
     .pfnCommand = &CKorvelView::OnPathWaveForward,
     .pfnUpdate = &CKorvelView::OnUpdateStudyCommand},
    {.nID = ID_PATH_STUDY_START,
     .lpszMenu = AFX_TEXT("Menu", "К началу\tCtrl+Home"),
     .lpszPrompt = AFX_TEXT("StringTable", "Показать карту до первой волны\nК началу"),
     .keys = {{FCONTROL, VK_HOME}},
     .lpszPicture = ":/toolbar/path_study_start.png",
     .pfnCommand = &CKorvelView::OnPathStudyStart,
     .pfnUpdate = &CKorvelView::OnUpdateStudyCommand},
    {.nID = ID_PATH_STUDY_END,
     .lpszMenu = AFX_TEXT("Menu", "К концу\tCtrl+End"),
     .lpszPrompt = AFX_TEXT("StringTable", "Показать карту, какой её оставил поиск\nК концу"),
     .keys = {{FCONTROL, VK_END}},
     .lpszPicture = ":/toolbar/path_study_end.png",
     .pfnCommand = &CKorvelView::OnPathStudyEnd,
     .pfnUpdate = &CKorvelView::OnUpdateStudyCommand},
    {.nID = ID_PATH_REPLAY,
     .lpszMenu = AFX_TEXT("Menu", "Повтор\tSpace"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Проиграть поиск с показанного шага или остановить повтор\nПовтор"),
     .keys = {{0, VK_SPACE}},
     .lpszPicture = ":/toolbar/path_replay.png",
     .pfnCommand = &CKorvelView::OnPathReplay,
     .pfnUpdate = &CKorvelView::OnUpdatePathReplay},
    // The jumps over the back-trace, enabled where they apply.
    {.nID = ID_PATH_LAST_WAVE,
     .lpszMenu = AFX_TEXT("Menu", "К последней волне\tCtrl+PgUp"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Из обратного хода вернуться к последней волне\nК последней волне"),
     .keys = {{FCONTROL, VK_PRIOR}},
     .pfnCommand = &CKorvelView::OnPathLastWave,
     .pfnUpdate = &CKorvelView::OnUpdatePathLastWave},
    {.nID = ID_PATH_TRACE_END,
     .lpszMenu = AFX_TEXT("Menu", "К концу пути\tCtrl+PgDown"),
     .lpszPrompt = AFX_TEXT("StringTable", "Пройти обратный ход до конечной точки\nК концу пути"),
     .keys = {{FCONTROL, VK_NEXT}},
     .pfnCommand = &CKorvelView::OnPathTraceEnd,
     .pfnUpdate = &CKorvelView::OnUpdatePathTraceEnd},
    MenuSeparator(),
    {.nID = ID_PATH_MAZE,
     .lpszMenu = AFX_TEXT("Menu", "Лабиринт..."),
     .lpszPrompt = AFX_TEXT(
         "StringTable", "Построить лабиринт с одним путём между любыми двумя клетками\nЛабиринт"),
     .pfnCommand = &CKorvelView::OnPathMaze},
    {.nID = ID_PATH_RANDOM_WALLS,
     .lpszMenu = AFX_TEXT("Menu", "Случайные стены..."),
     .lpszPrompt = AFX_TEXT("StringTable", "Расставить стены в случайных клетках\nСлучайные стены"),
     .pfnCommand = &CKorvelView::OnPathRandomWalls},
    MenuSeparator(),
    MenuPopup(AFX_TEXT("Menu", "Ходы")),
    {.nID = MovesCommand(MoveRule::Eight),
     .lpszMenu = AFX_TEXT("Menu", "8, угол можно срезать"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Шагать в восемь соседних клеток; по диагонали можно срезать угол "
                            "стены\n8, угол можно срезать"),
     .pfnCommand = &CKorvelView::OnPathMoves<MoveRule::Eight>,
     .pfnUpdate = &CKorvelView::OnUpdatePathMoves<MoveRule::Eight>},
    {.nID = MovesCommand(MoveRule::EightStrict),
     .lpszMenu = AFX_TEXT("Menu", "8, не срезая углов"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Шагать в восемь соседних клеток; по диагонали — только когда обе "
                            "клетки у угла не стены\n8, не срезая углов"),
     .pfnCommand = &CKorvelView::OnPathMoves<MoveRule::EightStrict>,
     .pfnUpdate = &CKorvelView::OnUpdatePathMoves<MoveRule::EightStrict>},
    {.nID = MovesCommand(MoveRule::Four),
     .lpszMenu = AFX_TEXT("Menu", "4, только стороны"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Шагать только вверх, вниз, влево и вправо\n4, только стороны"),
     .pfnCommand = &CKorvelView::OnPathMoves<MoveRule::Four>,
     .pfnUpdate = &CKorvelView::OnUpdatePathMoves<MoveRule::Four>},
    MenuPopupEnd(),
    MenuPopup(AFX_TEXT("Menu", "Алгоритм")),
    {.nID = AlgorithmCommand(Algorithm::Lee),
     .lpszMenu = AFX_TEXT("Menu", "Ли"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Волна за волной от конечной точки: кратчайший путь, не больше 252 "
                            "волн\nЛи"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Lee>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Lee>},
    {.nID = AlgorithmCommand(Algorithm::Bidirectional),
     .lpszMenu = AFX_TEXT("Menu", "Ли с двух сторон"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Волны от обеих точек по очереди, пока не встретятся: кратчайший "
                            "путь\nЛи с двух сторон"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Bidirectional>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Bidirectional>},
    {.nID = AlgorithmCommand(Algorithm::Hadlock),
     .lpszMenu = AFX_TEXT("Menu", "Хэдлок"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Клетки по порядку обхода, на сколько путь через клетку уклоняется "
                            "от прямой: кратчайший путь\nХэдлок"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Hadlock>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Hadlock>},
    {.nID = AlgorithmCommand(Algorithm::AStar),
     .lpszMenu = AFX_TEXT("Menu", "A*"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Клетки по порядку f = g + h, шаги от конечной точки и расстояние до "
                            "начальной: кратчайший путь\nA*"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::AStar>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::AStar>},
    {.nID = AlgorithmCommand(Algorithm::Soukup),
     .lpszMenu = AFX_TEXT("Menu", "Соукуп"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Сначала прямые линии к цели, волна там, где линия упёрлась: путь не "
                            "всегда кратчайший\nСоукуп"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Soukup>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Soukup>},
    {.nID = AlgorithmCommand(Algorithm::Mikami),
     .lpszMenu = AFX_TEXT("Menu", "Миками–Табучи"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Линии из обеих точек и линии поперёк них, пока две не пересекутся: "
                            "путь не всегда кратчайший\nМиками–Табучи"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Mikami>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Mikami>},
    {.nID = AlgorithmCommand(Algorithm::Akers),
     .lpszMenu = AFX_TEXT("Menu", "Акерс"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Волна Ли с метками в два бита и без предела волн: кратчайший "
                            "путь\nАкерс"),
     .pfnCommand = &CKorvelView::OnPathAlgorithm<Algorithm::Akers>,
     .pfnUpdate = &CKorvelView::OnUpdatePathAlgorithm<Algorithm::Akers>},
    MenuPopupEnd(),
    {.nID = ID_PATH_COMPARE,
     .lpszMenu = AFX_TEXT("Menu", "Сравнить..."),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Показать рядом поиск второго алгоритма на копии карты, шаг в "
                            "шаг\nСравнить"),
     .pfnCommand = &CKorvelView::OnPathCompare,
     .pfnUpdate = &CKorvelView::OnUpdatePathCompare},
    MenuSeparator(),
    // The exercises: the learner answers, the exercise panel grades; the map is not changed.
    MenuPopup(AFX_TEXT("Menu", "Упражнение")),
    {.nID = ExerciseCommand(ExerciseKind::NextWave),
     .lpszMenu = AFX_TEXT("Menu", "Следующая волна"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Отметить на карте клетки, до которых дойдёт следующая волна, волна "
                            "за волной\nСледующая волна"),
     .pfnCommand = &CKorvelView::OnPathExercise<ExerciseKind::NextWave>,
     .pfnUpdate = &CKorvelView::OnUpdatePathExercise<ExerciseKind::NextWave>},
    {.nID = ExerciseCommand(ExerciseKind::NumberCell),
     .lpszMenu = AFX_TEXT("Menu", "Номер клетки"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Назвать номер волны клеток карты, взятых наугад\nНомер клетки"),
     .pfnCommand = &CKorvelView::OnPathExercise<ExerciseKind::NumberCell>,
     .pfnUpdate = &CKorvelView::OnUpdatePathExercise<ExerciseKind::NumberCell>},
    {.nID = ExerciseCommand(ExerciseKind::TraceBack),
     .lpszMenu = AFX_TEXT("Menu", "Обратный ход"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Пройти путь щелчками от начальной точки к конечной, клетка за "
                            "клеткой\nОбратный ход"),
     .pfnCommand = &CKorvelView::OnPathExercise<ExerciseKind::TraceBack>,
     .pfnUpdate = &CKorvelView::OnUpdatePathExercise<ExerciseKind::TraceBack>},
    {.nID = ExerciseCommand(ExerciseKind::PathLength),
     .lpszMenu = AFX_TEXT("Menu", "Сколько шагов"),
     .lpszPrompt =
         AFX_TEXT("StringTable", "Назвать длину кратчайшего пути до поиска\nСколько шагов"),
     .pfnCommand = &CKorvelView::OnPathExercise<ExerciseKind::PathLength>,
     .pfnUpdate = &CKorvelView::OnUpdatePathExercise<ExerciseKind::PathLength>},
    {.nID = ID_PATH_EXERCISE_SET,
     .lpszMenu = AFX_TEXT("Menu", "Набор..."),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Набор упражнений на картах из зерна: одно зерно даёт один набор "
                            "везде\nНабор"),
     .pfnCommand = &CKorvelView::OnPathExerciseSet,
     .pfnUpdate = &CKorvelView::OnUpdatePathExerciseSet},
    MenuPopupEnd(),
    MenuPopupEnd(),

    MenuPopup(AFX_TEXT("Menu", "&Help")),
    {.nID = ID_HELP_FINDER,
     .lpszMenu = AFX_TEXT("Menu", "Korvel &Help\tF1"),
     .lpszPrompt = AFX_TEXT(
         "StringTable", "Show the keys, the commands and how the wave search works\nKorvel Help"),
     .keys = {{0, VK_F1}},
     .handledBy = HandledBy::Framework},
    {.nID = ID_APP_ABOUT,
     .lpszMenu = AFX_TEXT("Menu", "&About Korvel"),
     .lpszPrompt = AFX_TEXT("StringTable",
                            "Display program information, version number and copyright\nAbout"),
     .lpszPicture = ":/toolbar/app_about.png",
     .handledBy = HandledBy::Framework},
    MenuPopupEnd(),

    // Esc puts back a point the map window's cursor carries, else stops a replay.
    {.nID = ID_PATH_REPLAY_STOP,
     .lpszPrompt = AFX_TEXT("StringTable", "Остановить просмотр"),
     .keys = {{0, VK_ESCAPE}},
     .pfnCommand = &CKorvelView::OnPathReplayStop,
     .pfnUpdate = &CKorvelView::OnUpdatePathReplayStop},
    // Ctrl+Enter checks the exercise's answer, or goes on to the next question.
    {.nID = ID_PATH_EXERCISE_CHECK,
     .lpszPrompt = AFX_TEXT("StringTable", "Проверить ответ упражнения"),
     .keys = {{FCONTROL, VK_RETURN}},
     .pfnCommand = &CKorvelView::OnPathExerciseCheck,
     .pfnUpdate = &CKorvelView::OnUpdatePathExerciseCheck},
    // Printing with no dialog, from the command line's -p.
    {.nID = ID_FILE_PRINT_DIRECT, .pfnCommand = &CView::OnFilePrint},
    // The framework's keys for the clipboard and the panes, which the program leaves alone.
    {.nID = ID_EDIT_CUT,
     .keys = {{FCONTROL, 'X'}, {FSHIFT, VK_DELETE}},
     .handledBy = HandledBy::Nobody},
    {.nID = ID_EDIT_PASTE,
     .keys = {{FCONTROL, 'V'}, {FSHIFT, VK_INSERT}},
     .handledBy = HandledBy::Nobody},
    {.nID = ID_NEXT_PANE, .keys = {{0, VK_F6}}, .handledBy = HandledBy::Nobody},
    {.nID = ID_PREV_PANE, .keys = {{FSHIFT, VK_F6}}, .handledBy = HandledBy::Nobody},
};

// The toolbar's buttons, in order; ID_SEPARATOR for a separator. Each names a row with a picture.
inline constexpr UINT TOOLBAR[] = {
    ID_FILE_OPEN,         ID_FILE_SAVE,        ID_SEPARATOR,      ID_PATH_SIZES,
    ID_SEPARATOR,         ID_PATH_RUN,         ID_PATH_DELAY,     ID_PATH_SHOWHIDE,
    ID_PATH_ERASE_WAVES,  ID_SEPARATOR,        ID_POINT_WALL,     ID_POINT_PASSABLE,
    ID_POINT_END,         ID_POINT_START,      ID_SEPARATOR,      ID_PATH_WAVE_BACK,
    ID_PATH_WAVE_FORWARD, ID_PATH_STUDY_START, ID_PATH_STUDY_END, ID_PATH_REPLAY,
    ID_SEPARATOR,         ID_APP_ABOUT,
};

// The row of the command with the identifier, nullptr when the table has none.
constexpr const CommandRow* FindCommand(UINT nID) {
    // The rows are searched in table order and the first match wins, so a second row with the same
    // number would never be found here. Looping by reference matters: the address returned below
    // has to be that of the table's element, not of a local copy.
    for (const CommandRow& row : COMMANDS) {
        // Popup, PopupEnd and separator rows keep the default nID of 0. Without the test of kind,
        // a lookup of 0 would return the first row of the table, which opens the File menu and is
        // no command.
        if (row.kind == RowKind::Command && row.nID == nID) {
            // Points into the constant table, so the caller owns nothing and the pointer stays
            // valid as long as the program runs.
            return &row;
        }
    }
    // Callers have to expect this. MakeResources looks up each entry of TOOLBAR, and ID_SEPARATOR
    // has no command row, so it gets null here and the button is made with a null picture.
    return nullptr;
}
