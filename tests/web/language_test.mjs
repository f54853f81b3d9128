// web/language.js with node alone: the language the page chooses (from the core, in the page)
// chooses the translation, and each kind of text (a string table entry, a dialog's label, a
// text of the page's own, a text with a count) is looked up in it, falling back to its source
// string.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {loadLanguage, pluralForm} from './fake_page_texts.mjs';

describe('the language the page shows', () => {
  const cases = [
    {language: 'en', run: 'Run', map: 'Map'},
    {language: 'ru', run: 'Запуск', map: 'Карта'},
    // No translation, or none chosen yet: the source strings.
    {language: 'de', run: 'Запуск', map: 'Карта'},
    {language: '', run: 'Запуск', map: 'Карта'},
  ];
  for (const c of cases) {
    it(`"${c.language}" shows ${c.language || 'no language'}'s texts`, async () => {
      const language = await loadLanguage(c.language);
      assert.equal(language.LANGUAGE, c.language);
      assert.equal(language.text('run'), c.run);
      assert.equal(language.text('map'), c.map);
    });
  }

  it('offers the languages of the translations', async () => {
    assert.deepEqual((await loadLanguage('')).LANGUAGES, ['en', 'ru']);
  });

  it('switches from one language to another', async () => {
    const language = await loadLanguage('en');
    language.useLanguage('ru', pluralForm);
    assert.equal(language.LANGUAGE, 'ru');
    assert.equal(language.text('run'), 'Запуск');
    assert.equal(language.message('AFX_IDP_FAILED_MEMORY_ALLOC'),
                 'Недостаточно памяти для операции.');
  });
});

describe('a text with a count', () => {
  const cases = [
    {language: 'en', count: 1, shown: 'Wave 2 of 9: 1 cell, 40 in all'},
    {language: 'en', count: 3, shown: 'Wave 2 of 9: 3 cells, 40 in all'},
    {language: 'ru', count: 1, shown: 'Волна 2 из 9: 1 клетка, всего 40'},
    {language: 'ru', count: 3, shown: 'Волна 2 из 9: 3 клетки, всего 40'},
    {language: 'ru', count: 5, shown: 'Волна 2 из 9: 5 клеток, всего 40'},
    // The source string has one form for every count.
    {language: 'de', count: 1, shown: 'Волна 2 из 9: 1 клеток, всего 40'},
  ];
  for (const c of cases) {
    it(`takes the form of ${c.count} in "${c.language}"`, async () => {
      const {countedEntry} = await loadLanguage(c.language);
      assert.equal(countedEntry('IDS_STEP_WAVE', c.count, 2, 9, 40), c.shown);
    });
  }
});

describe('looking a text up', () => {
  it('shows a command\'s short form, its first line being the prompt', async () => {
    const {text, prompt} = await loadLanguage('en');
    assert.equal(text('run'), 'Run');
    assert.equal(prompt('run'), 'Run the wave from start to end');
  });

  it('takes the prompt of the command a text of the page names', async () => {
    const {text, prompt} = await loadLanguage('en');
    assert.equal(text('stepBack'), 'Шаг назад');
    assert.equal(prompt('stepBack'), 'Показать предыдущую волну');
  });

  it('has no prompt for a one-line entry or a text of the page\'s own', async () => {
    const {prompt} = await loadLanguage('en');
    assert.equal(prompt('wave'), '');
    assert.equal(prompt('share'), '');
  });

  it('says a cell as the window\'s cell pane does', async () => {
    assert.equal((await loadLanguage('en')).text('cellWave', 5, 7, 12), '5, 7: wave 12');
    assert.equal((await loadLanguage('ru')).text('cellWave', 5, 7, 12), '5, 7: волна 12');
  });

  it('shows a dialog\'s label without its mnemonic', async () => {
    assert.equal((await loadLanguage('en')).text('seed'), 'Seed:');
    assert.equal((await loadLanguage('ru')).text('seed'), 'Зерно:');
  });

  it('falls back to the source string that the translation lacks', async () => {
    const english = await loadLanguage('en');
    assert.equal(english.entry('IDS_RUN_NO_ROUTE'), 'Пути нет');   // the context lacks the text
    assert.equal(english.text('share'), 'Share');
    const russian = await loadLanguage('ru');
    assert.equal(russian.text('share'), 'Поделиться');
    assert.equal(russian.text('seed'), 'Зерно:');        // no Dialog context at all
  });

  it('writes a framework message on one line, translated', async () => {
    assert.equal((await loadLanguage('en')).message('AFX_IDP_FAILED_MEMORY_ALLOC'),
                 'Insufficient memory to perform operation.');
    assert.equal((await loadLanguage('ru')).message('AFX_IDP_FAILED_MEMORY_ALLOC'),
                 'Недостаточно памяти для операции.');
  });

  it('fills in the placeholders', async () => {
    const {text, entry} = await loadLanguage('en');
    assert.equal(entry('IDS_RUN_FOUND', 17), 'Path found: 17 steps');
    assert.equal(text('sized', 70, 64), 'Too large (70 KB, at most 64 KB)');
    // A placeholder with no value stays as it is.
    assert.equal(text('sized', 70), 'Too large (70 KB, at most %2 KB)');
  });

  it('gives an entry of several lines line by line, translated as a whole', async () => {
    assert.deepEqual((await loadLanguage('en')).lines('IDS_PSEUDO_CODE_LEE'),
                     ['front ← {end}', 'while the front is not empty:', '    label the neighbours']);
    assert.deepEqual((await loadLanguage('de')).lines('IDS_PSEUDO_CODE_LEE'),
                     ['фронт ← {конец}', 'пока фронт не пуст:', '    пометить соседей']);
  });
});
