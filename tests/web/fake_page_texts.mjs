// A stand-in for what the page's classic scripts give its modules (texts.js: the string table
// and the translations; page_texts.js: where each of the page's texts stands), with a few texts
// of each kind, and for the core's plural rule. language.js reads the tables as it loads, so a
// test sets them first and then loads the module (a fresh one for each language).

// The string table's entries as the program holds them: a command's tooltip and short form on
// two lines, a message or a caption on one.
import assert from 'node:assert/strict';

export const STRINGS = {
  ID_PATH_RUN: 'Запустить волну от старта к финишу\nЗапуск',
  ID_PATH_WAVE_BACK: 'Показать предыдущую волну\nВолна назад',
  IDS_RUN_FOUND: 'Путь найден: %d шагов',
  IDS_RUN_NO_ROUTE: 'Пути нет',
  IDS_RUN_LIMIT: 'Волна дошла до %d: путь не найден',
  IDS_WAVE_CAPTION: 'волна %d',
  IDS_STEP_WAVE: 'Волна %1 из %2: %n клеток, всего %3',
  IDS_STEP_WAVE_MET: 'Волна %1 из %2: %n клеток, дошла до старта',
  IDS_STEP_TRACE: 'Обратный ход: %1 из %2',
  IDS_STEP_SEARCH: 'Шаг поиска %1 из %2: %n клеток, всего %3',
  IDS_STEP_SEARCH_MET: 'Шаг поиска %1 из %2: %n клеток, дошёл до старта',
  IDS_RUN_COSTS: '%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6',
  'AlgorithmCommand(Algorithm::Hadlock)': 'Клетки по уклонению от прямой\nХэдлок',
  'AlgorithmCommand(Algorithm::Lee)': 'Волна за волной\nЛи',
  IDS_REPLAY_ENDED: 'Повтор окончен',
  AFX_IDP_FAILED_MEMORY_ALLOC: 'Insufficient memory\nto perform operation.',
  IDS_PSEUDO_CODE_LEE: 'фронт ← {конец}\nпока фронт не пуст:\n    пометить соседей',
  IDS_PSEUDO_CODE_AKERS: 'коды 1, 1, 2, 2\nобратный ход',
};

export const TRANSLATIONS = {
  en: {
    StringTable: {
      'Запустить волну от старта к финишу\nЗапуск': 'Run the wave from start to end\nRun',
      'Путь найден: %d шагов': 'Path found: %d steps',
      'волна %d': 'wave %d',
      'Клетки по уклонению от прямой\nХэдлок': 'Cells by their detour\nHadlock',
      'Волна за волной\nЛи': 'Wave after wave\nLee',
      '%1: путь %2, помечено %3 клеток, шагов %4, поворотов %5, бит на клетку %6':
        '%1: path %2, %3 cells labelled, %4 steps, %5 bends, %6 bits a cell',
      'Волна %1 из %2: %n клеток, всего %3':
        ['Wave %1 of %2: %n cell, %3 in all', 'Wave %1 of %2: %n cells, %3 in all'],
      'Волна %1 из %2: %n клеток, дошла до старта':
        ['Wave %1 of %2: %n cell, reached the start', 'Wave %1 of %2: %n cells, reached the start'],
      'Шаг поиска %1 из %2: %n клеток, всего %3':
        ['Search step %1 of %2: %n cell, %3 in all', 'Search step %1 of %2: %n cells, %3 in all'],
      'Шаг поиска %1 из %2: %n клеток, дошёл до старта':
        ['Search step %1 of %2: %n cell, reached the start',
         'Search step %1 of %2: %n cells, reached the start'],
      'фронт ← {конец}\nпока фронт не пуст:\n    пометить соседей':
          'front ← {end}\nwhile the front is not empty:\n    label the neighbours',
    },
    Dialog: {'&Зерно:': '&Seed:'},
    MapTexts: {'%1, %2: волна %3': '%1, %2: wave %3'},
    Page: {'Карта': 'Map'},
  },
  ru: {
    StringTable: {
      'Insufficient memory\nto perform operation.': 'Недостаточно памяти\nдля операции.',
      'Волна %1 из %2: %n клеток, всего %3': ['Волна %1 из %2: %n клетка, всего %3',
                                            'Волна %1 из %2: %n клетки, всего %3',
                                            'Волна %1 из %2: %n клеток, всего %3'],
    },
    Page: {'Share': 'Поделиться'},
  },
};

export const PAGE_TEXTS = {
  run: {id: 'ID_PATH_RUN'},
  stepBack: {page: 'Шаг назад', prompt: 'ID_PATH_WAVE_BACK'},
  seed: {dialog: '&Зерно:'},
  share: {page: 'Share'},
  map: {page: 'Карта'},
  sized: {page: 'Too large (%1 KB, at most %2 KB)'},
  wave: {id: 'IDS_WAVE_CAPTION'},
  'algorithm:hadlock': {id: 'AlgorithmCommand(Algorithm::Hadlock)'},
  'algorithm:lee': {id: 'AlgorithmCommand(Algorithm::Lee)'},
  side: {page: '%1: %2'},
  compared: {page: '%1 | %2'},
  replayEnded: {id: 'IDS_REPLAY_ENDED'},
  cellWave: {cell: '%1, %2: волна %3'},
  noMemory: {id: 'AFX_IDP_FAILED_MEMORY_ALLOC'},
};

// The globals as the page's scripts leave them.
export function installPageTexts() {
  Object.assign(globalThis, {
    KORVEL_STRINGS: STRINGS,
    KORVEL_TRANSLATIONS: TRANSLATIONS,
    PAGE_TEXTS,
  });
}

// The core's plural rule as it answers for the counts the tests give, in each language.
const PLURAL_FORMS = {en: {0: 1, 1: 0, 3: 1, 4: 1, 5: 1, 8: 1}, ru: {1: 0, 3: 1, 4: 1, 5: 2}};
export function pluralForm(language, count) {
  const form = PLURAL_FORMS[language][count];
  assert.notEqual(form, undefined, `no form of ${count} in ${language} here`);
  return form;
}

let loads = 0;

// web/language.js, loaded afresh and showing the language given ('' for none chosen yet).
export async function loadLanguage(language) {
  installPageTexts();
  loads += 1;
  const module = await import(new URL(`../../web/language.js?load=${loads}`, import.meta.url));
  if (language) {
    module.useLanguage(language, pluralForm);
  }
  return module;
}
