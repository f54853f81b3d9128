// The page's texts, each named by where its source string stands: {id} an entry of the
// program's string table (res/strings.cpp), shown in its short form after the line break, its
// first line the control's tooltip (a radio item of Ходы and Алгоритм by the identifier its row
// makes from its enumerator); {menu} the name of one of the program's menus, without its
// mnemonic; {dialog} a text of the program's dialogs (res/dialogs.cpp), without its mnemonic;
// {cell} a text of the window's cell pane (app/map_texts.cpp); {page} a text of the page's own,
// marked here as the program marks its tables' texts, so that `make translations` (lupdate)
// brings it into res/translations in the context "Page". A plain script, not a module: lupdate
// reads no module syntax.
'use strict';

const AFX_TEXT = (context, text) => text;

const PAGE_TEXTS = {
  open: {id: 'ID_FILE_OPEN'},
  save: {id: 'ID_FILE_SAVE'},
  undo: {id: 'ID_EDIT_UNDO'},
  redo: {id: 'ID_EDIT_REDO'},
  clearAll: {id: 'ID_PATH_CLEAR_ALL'},
  pointStart: {id: 'ID_POINT_START'},
  pointEnd: {id: 'ID_POINT_END'},
  pointFree: {id: 'ID_POINT_PASSABLE'},
  pointWall: {id: 'ID_POINT_WALL'},
  run: {id: 'ID_PATH_RUN'},
  // The rules of moves and the algorithms of Путь → Ходы and Алгоритм, keyed by their names in
  // the core and in links.
  moves: {menu: 'Ходы'},
  'moves:8': {id: 'MovesCommand(MoveRule::Eight)'},
  'moves:8-strict': {id: 'MovesCommand(MoveRule::EightStrict)'},
  'moves:4': {id: 'MovesCommand(MoveRule::Four)'},
  algorithm: {menu: 'Алгоритм'},
  'algorithm:lee': {id: 'AlgorithmCommand(Algorithm::Lee)'},
  'algorithm:bidirectional': {id: 'AlgorithmCommand(Algorithm::Bidirectional)'},
  'algorithm:hadlock': {id: 'AlgorithmCommand(Algorithm::Hadlock)'},
  'algorithm:astar': {id: 'AlgorithmCommand(Algorithm::AStar)'},
  'algorithm:soukup': {id: 'AlgorithmCommand(Algorithm::Soukup)'},
  'algorithm:mikami': {id: 'AlgorithmCommand(Algorithm::Mikami)'},
  'algorithm:akers': {id: 'AlgorithmCommand(Algorithm::Akers)'},
  // The comparison: the second algorithm, or none; a side's text after its algorithm's name,
  // and the two sides in one line, as the step pane and the status line give them.
  compare: {page: AFX_TEXT('Page', 'Сравнить с')},
  noComparison: {page: AFX_TEXT('Page', 'нет')},
  side: {page: AFX_TEXT('Page', '%1: %2')},
  compared: {page: AFX_TEXT('Page', '%1 | %2')},
  delay: {id: 'ID_PATH_DELAY'},
  // The window's "Волна назад" and "Волна вперёд" step through the waves and then the path; the
  // page names the buttons after the step they take.
  stepBack: {page: AFX_TEXT('Page', 'Шаг назад'), prompt: 'ID_PATH_WAVE_BACK'},
  stepForward: {page: AFX_TEXT('Page', 'Шаг вперёд'), prompt: 'ID_PATH_WAVE_FORWARD'},
  toStart: {id: 'ID_PATH_STUDY_START'},
  toEnd: {id: 'ID_PATH_STUDY_END'},
  replay: {id: 'ID_PATH_REPLAY'},
  toLastWave: {id: 'ID_PATH_LAST_WAVE'},
  toTraceEnd: {id: 'ID_PATH_TRACE_END'},
  maze: {id: 'ID_PATH_MAZE'},
  randomWalls: {id: 'ID_PATH_RANDOM_WALLS'},
  seed: {dialog: '&Зерно:'},
  density: {dialog: '&Плотность стен (%):'},
  zoomIn: {id: 'ID_VIEW_ZOOM_IN'},
  zoomOut: {id: 'ID_VIEW_ZOOM_OUT'},
  actualSize: {id: 'ID_VIEW_ACTUAL_SIZE'},
  waveNumbers: {id: 'ID_VIEW_WAVE_NUMBERS'},
  readableColours: {id: 'ID_VIEW_READABLE_COLORS'},
  front: {id: 'ID_VIEW_FRONT'},
  pseudoCode: {id: 'ID_VIEW_PSEUDO_CODE'},
  // Where the window's File menu has Export Picture and Export Animation, the page downloads
  // the files; like the framework's menus, their texts are English at the source.
  exportPng: {page: AFX_TEXT('Page', 'Export PNG'), prompt: 'ID_FILE_EXPORT_PICTURE'},
  exportGif: {page: AFX_TEXT('Page', 'Export GIF'), prompt: 'ID_FILE_EXPORT_ANIMATION'},
  share: {page: AFX_TEXT('Page', 'Share')},
  link: {page: AFX_TEXT('Page', 'Link')},
  map: {page: AFX_TEXT('Page', 'Карта')},
  // The switch of the page's language; each language is named in itself, in every language.
  language: {page: AFX_TEXT('Page', 'Language')},
  english: {page: AFX_TEXT('Page', 'English')},
  russian: {page: AFX_TEXT('Page', 'Русский')},

  // The exercises of Путь → Упражнение, keyed by the kinds' names in the core and in links, and
  // the form of a set, the window's dialog Набор упражнений.
  exercise: {menu: 'Упражнение'},
  'exercise:next-wave': {id: 'ExerciseCommand(ExerciseKind::NextWave)'},
  'exercise:number': {id: 'ExerciseCommand(ExerciseKind::NumberCell)'},
  'exercise:trace': {id: 'ExerciseCommand(ExerciseKind::TraceBack)'},
  'exercise:length': {id: 'ExerciseCommand(ExerciseKind::PathLength)'},
  exerciseSet: {menu: 'Набор...', prompt: 'ID_PATH_EXERCISE_SET'},
  setTitle: {dialog: 'Набор упражнений'},
  setWidth: {dialog: '&Ширина:'},
  setHeight: {dialog: '&Высота:'},
  setWalls: {dialog: '&Случайные стены вместо лабиринта'},
  setQuestions: {dialog: 'Вопросы'},
  'setKind:next-wave': {dialog: 'Следующая вол&на'},
  'setKind:number': {dialog: 'Номер &клетки'},
  'setKind:trace': {dialog: '&Обратный ход'},
  'setKind:length': {dialog: 'Сколько ша&гов'},
  setCount: {dialog: '&Число вопросов:'},
  ok: {dialog: 'OK'},
  cancel: {dialog: 'Cancel'},
  badLinkSet: {page: AFX_TEXT('Page',
                              'The set of exercises in the link is none the page offers; the map is opened without it.')},

  wave: {id: 'IDS_WAVE_CAPTION'},
  replayEnded: {id: 'IDS_REPLAY_ENDED'},
  // What the keyboard cursor's cell shows, said as the window's cell pane says it.
  cellWave: {cell: AFX_TEXT('MapTexts', '%1, %2: волна %3')},
  cellStart: {cell: AFX_TEXT('MapTexts', '%1, %2: начальная точка')},
  cellEnd: {cell: AFX_TEXT('MapTexts', '%1, %2: конечная точка')},
  cellWall: {cell: AFX_TEXT('MapTexts', '%1, %2: непроходимая')},
  cellFree: {cell: AFX_TEXT('MapTexts', '%1, %2: проходимая')},
  cellMarked: {cell: AFX_TEXT('MapTexts', '%1, %2: отмечена')},
  mazeMade: {id: 'IDS_MAZE_MADE'},
  wallsMade: {id: 'IDS_WALLS_MADE'},
  noMemory: {id: 'AFX_IDP_FAILED_MEMORY_ALLOC'},
  badLink: {page: AFX_TEXT('Page', 'The link does not hold a map; a new map is shown.')},
  badLinkKept: {page: AFX_TEXT('Page', 'The link does not hold a map; the map shown is kept.')},
  linkTooLong: {page: AFX_TEXT('Page',
                               'The link is too long (%1 KB compressed, at most 64 KB): it is not opened.')},
  linkLosesEdits: {page: AFX_TEXT('Page',
                                  'The map has changes that are not saved. Open the map of the link and lose them?')},
  tooLarge: {page: AFX_TEXT('Page',
                            'The map is too large for a link (%1 KB compressed, at most 64 KB): use Save.')},
  linkCopied: {page: AFX_TEXT('Page', 'The link to this map is in the Link field and on the clipboard.')},
  linkMade: {page: AFX_TEXT('Page', 'The link to this map is in the Link field.')},
};
