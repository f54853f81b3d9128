// The page's texts in the language chosen: the source strings that page_texts.js names, looked
// up in the program's translations (texts.js, made from res/translations at build time) by
// context and source string, as the program looks up the texts of its tables. The page chooses
// the language and gives the plural rule through useLanguage, both from the core, so that they
// are the programs' own; until then, and for a language with no translation, the source strings
// show.

// The languages the page has translations into.
export const LANGUAGES = Object.keys(KORVEL_TRANSLATIONS);

export let LANGUAGE = '';
let translations = {};
let pluralForm = null;

// Shows the texts in the language from now on; rule gives the index of the plural form that a
// count takes in a language (the core's pluralForm).
export function useLanguage(language, rule) {
  LANGUAGE = language;
  translations = KORVEL_TRANSLATIONS[language] || {};
  pluralForm = rule;
}

// The source string's translation; for a text with a count, the form the count takes (the
// source string itself has one form for all).
function translated(context, source, count) {
  const found = (translations[context] || {})[source];
  if (Array.isArray(found)) {
    return found[Math.min(pluralForm(LANGUAGE, count), found.length - 1)];
  }
  return found || source;
}

// A string table entry as the page shows it, translated: a command's prompt and short form
// are its two lines, a message is one line.
function entryLines(id, count) {
  return translated('StringTable', KORVEL_STRINGS[id], count).split('\n');
}

function shown(key, count) {
  const where = PAGE_TEXTS[key];
  if (where.id) {
    return entryLines(where.id, count).at(-1);
  }
  if (where.menu) {
    return translated('Menu', where.menu, count).replace(/&(.)/g, '$1');
  }
  if (where.dialog) {
    return translated('Dialog', where.dialog, count).replace(/&(.)/g, '$1');
  }
  if (where.cell) {
    return translated('MapTexts', where.cell, count);
  }
  return translated('Page', where.page, count);
}

// The shown text with its placeholders filled in: %1, %2 ... and the string table's %d.
function filled(shownText, args) {
  return shownText.replace(/%(\d)/g, (all, n) => (n <= args.length ? String(args[n - 1]) : all))
    .replace('%d', String(args[0]));
}

// The page's text by its key in page_texts.js, its placeholders filled in.
export function text(key, ...args) {
  return filled(shown(key), args);
}

// A string table entry by the identifier the core names it by, shown as the page shows the
// entries of its own table, its placeholders filled in.
export function entry(id, ...args) {
  return filled(entryLines(id).at(-1), args);
}

// The same for an entry with a count (a step of a run: the cells of its wave): in the plural
// form of the count (the source string has one form for all), its "%n" the count.
export function countedEntry(id, count, ...args) {
  return filled(entryLines(id, count).at(-1).replaceAll('%n', String(count)), args);
}

// The lines of a string table entry by its identifier, as the core names one: a text of several
// lines, such as an algorithm's pseudo-code.
export function lines(id) {
  return entryLines(id);
}

// A framework message of the string table by its identifier, as the core names one.
export function message(id) {
  return entryLines(id).join(' ');
}

// What the control does, as the window's status bar prompts it; empty when there is no prompt.
export function prompt(key) {
  const id = PAGE_TEXTS[key].prompt || PAGE_TEXTS[key].id;
  const lines = id ? entryLines(id) : [];
  return lines.length > 1 ? lines[0] : '';
}
