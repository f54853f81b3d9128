// A stand-in for what the page's classic scripts give its modules (texts.js: the string table
// and the translations; page_texts.js: where each of the page's texts stands) and for the
// browser's language, with a few texts of each kind. language.js reads them as it loads, so a
// test sets them first and then loads the module (a fresh one for each language).

// The string table's entries as the program holds them: a command's tooltip and short form on
// two lines, a message or a caption on one.
export const STRINGS = {
  ID_PATH_RUN: 'Запустить волну от старта к финишу\nЗапуск',
  ID_PATH_WAVE_BACK: 'Показать предыдущую волну\nВолна назад',
  IDS_RUN_FOUND: 'Путь найден: %d шагов',
  IDS_RUN_NO_ROUTE: 'Пути нет',
  IDS_RUN_LIMIT: 'Волна дошла до %d: путь не найден',
  IDS_WAVE_CAPTION: 'волна %d',
  IDS_STEP_WAVE: 'Волна %1 из %2: %3 клеток, всего %4',
  IDS_STEP_WAVE_MET: 'Волна %1 из %2: %3 клеток, дошла до старта',
  IDS_STEP_TRACE: 'Обратный ход: %1 из %2',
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
      'Волна %1 из %2: %3 клеток, всего %4': 'Wave %1 of %2: %3 cells, %4 in all',
      'Волна %1 из %2: %3 клеток, дошла до старта': 'Wave %1 of %2: %3 cells, reached the start',
      'фронт ← {конец}\nпока фронт не пуст:\n    пометить соседей':
          'front ← {end}\nwhile the front is not empty:\n    label the neighbours',
    },
    Dialog: {'&Зерно:': '&Seed:'},
    Page: {'Карта': 'Map'},
  },
  ru: {
    StringTable: {'Insufficient memory\nto perform operation.': 'Недостаточно памяти\nдля операции.'},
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
  waveStep: {id: 'IDS_STEP_WAVE'},
  waveMet: {id: 'IDS_STEP_WAVE_MET'},
  traceStep: {id: 'IDS_STEP_TRACE'},
  noMemory: {id: 'AFX_IDP_FAILED_MEMORY_ALLOC'},
};

// The globals as the page's scripts leave them, in a browser that asks for pages in the
// language tag given ('' when it names none).
export function installPageTexts(languageTag) {
  Object.assign(globalThis, {
    KORVEL_STRINGS: STRINGS,
    KORVEL_TRANSLATIONS: TRANSLATIONS,
    PAGE_TEXTS,
  });
  Object.defineProperty(globalThis, 'navigator', {
    value: {language: languageTag, languages: languageTag ? [languageTag] : []},
    configurable: true,
    writable: true,
  });
}

let loads = 0;

// web/language.js, loaded afresh in a browser that asks for pages in the language given.
export async function loadLanguage(languageTag) {
  installPageTexts(languageTag);
  loads += 1;
  return import(new URL(`../../web/language.js?load=${loads}`, import.meta.url));
}
