// web/exercise_panel.js with node alone: the panel hands every answer to the core's session (a
// fake WebExercise that records the calls and moves from question to question as the core's
// session does) and grades nothing; it words the session's lines in the page's language, shows
// the controls each question asks for, ends with the map shown again, writes and reads a set in
// a link, saves the results the core writes; the set's form keeps its fields within the core's
// bounds. The elements are plain records of what the panel does to them.
import {beforeEach, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {installPageTexts, pluralForm} from './fake_page_texts.mjs';

installPageTexts();
// The exercise's texts, a few of the string table's and the page's, and their translations.
Object.assign(KORVEL_STRINGS, {
  IDS_EXERCISE_QUESTION_OF: 'Вопрос %1 из %2',
  IDS_EXERCISE_QUESTION_NUMBER: 'Какой номер волны у клетки %1, %2 в рамке?',
  IDS_EXERCISE_WAVE_WRONG: 'Волна %1: верно %2, пропущено %3 (обведены), лишних %4 (зачёркнуты)',
  IDS_EXERCISE_SCORE: 'Счёт: верно %1 из %2',
  IDS_EXERCISE_SUMMARY_KIND: '%1: верно %2 из %3',
  IDS_EXERCISE_MISS_DIAGONAL: 'диагональные соседи пропущены в %1 из %n ответов',
  IDS_EXERCISE_PANEL: 'Упражнение',
  IDS_EXERCISE_CHECK: 'Проверить (Ctrl+Enter)',
  IDS_EXERCISE_NEXT: 'Дальше (Ctrl+Enter)',
  IDS_EXERCISE_SAVE: 'Сохранить результаты...',
  IDS_EXERCISE_CLOSE: 'Закончить',
  IDS_EXERCISE_ANSWER: 'Ответ:',
  IDS_EXERCISE_NO_PATH: 'нет пути',
  IDS_EXERCISE_NOT_A_NUMBER: 'Введите номер числом от 0 до %1',
  IDS_EXERCISE_NO_KIND: 'Отметьте хотя бы один вид вопросов.',
  IDS_EXERCISE_SET_RULE: 'Ходы: %1, как выбрано в «Путь › Ходы»',
  AFX_IDP_PARSE_INT_RANGE: 'Please enter an integer between %1 and %2.',
  'ExerciseCommand(ExerciseKind::NextWave)': 'Отметить клетки следующей волны\nСледующая волна',
});
Object.assign(KORVEL_TRANSLATIONS.en.StringTable, {
  'Вопрос %1 из %2': 'Question %1 of %2',
  'Какой номер волны у клетки %1, %2 в рамке?': 'What is the wave number of the framed cell %1, %2?',
  'Счёт: верно %1 из %2': 'Score: %1 of %2 right',
  '%1: верно %2 из %3': '%1: %2 of %3 right',
  'диагональные соседи пропущены в %1 из %n ответов':
    ['diagonal neighbours missed in %1 of %n answer', 'diagonal neighbours missed in %1 of %n answers'],
  'Проверить (Ctrl+Enter)': 'Check (Ctrl+Enter)',
  'Дальше (Ctrl+Enter)': 'Next (Ctrl+Enter)',
  'Введите номер числом от 0 до %1': 'Type the number as a number from 0 to %1',
  'Отметить клетки следующей волны\nСледующая волна': 'Mark the next wave\'s cells\nNext wave',
});
Object.assign(PAGE_TEXTS, {
  'exercise:next-wave': {id: 'ExerciseCommand(ExerciseKind::NextWave)'},
  badLinkSet: {page: 'The set of exercises in the link is none the page offers.'},
});
const {useLanguage} = await import('../../web/language.js');
const {ExercisePanel, SetForm} = await import('../../web/exercise_panel.js');

const KINDS = ['next-wave', 'number', 'trace', 'length'];
const DEFAULT_SET = {seed: 0, maze: true, density: 30, cols: 15, rows: 11, kinds: KINDS, count: 8};
const BOUNDS = {minSide: 5, maxSide: 99, maxCount: 99, maxDensity: 90, maxSeed: 999999999};

// The core's session as far as the panel sees it: questions of the kinds given, one after the
// other; an answer of the question's kind shows it, Next goes on, after the last it is finished.
// Every call is recorded.
class FakeExercise {
  constructor(kinds = ['next-wave', 'number']) {
    this.kinds = kinds;
    this.calls = [];
    this.isOffered = true;
    this.started = false;
    this.index = 0;
    this.shown = false;
    this.answers = 0;
    this.pressChanges = true;
  }

  record(...call) {
    this.calls.push(call);
  }

  offered() {
    return this.isOffered;
  }

  startOnMap(kind, now) {
    this.record('startOnMap', kind, now);
    this.kinds = [kind];
    return this.begin();
  }

  startSet(set, moves, now) {
    this.record('startSet', set, moves, now);
    return set.seed !== 13 && this.begin();
  }

  begin() {
    Object.assign(this, {started: true, index: 0, shown: false, answers: 0});
    return true;
  }

  end() {
    this.record('end');
    this.started = false;
  }

  active() {
    return this.started;
  }

  state() {
    if (!this.started) {
      return '';
    }
    return this.index >= this.kinds.length ? 'finished' : this.shown ? 'shown' : 'asking';
  }

  kind() {
    return this.kinds[Math.min(this.index, this.kinds.length - 1)];
  }

  questionIndex() {
    return this.index;
  }

  answered() {
    return this.answers;
  }

  questionLines() {
    return [{id: 'IDS_EXERCISE_QUESTION_OF', count: -1, numbers: [this.index + 1, this.kinds.length]},
            {id: 'IDS_EXERCISE_QUESTION_NUMBER', count: -1, numbers: [4, 7]}];
  }

  verdictLines() {
    return this.shown ? [{id: 'IDS_EXERCISE_WAVE_WRONG', count: -1, numbers: [3, 2, 1, 0]}] : [];
  }

  scoreLines() {
    return [{id: 'IDS_EXERCISE_SCORE', count: -1, numbers: [0, this.answers]}];
  }

  summaryLines() {
    return [{id: 'IDS_EXERCISE_SUMMARY_KIND', count: -1, numbers: [1, 2], kind: 'next-wave'},
            {id: 'IDS_EXERCISE_MISS_DIAGONAL', count: 1, numbers: [1]},
            {id: 'IDS_EXERCISE_MISS_DIAGONAL', count: 4, numbers: [3]}];
  }

  viewWidth() {
    return this.started ? 120 : 0;
  }

  viewHeight() {
    return this.started ? 88 : 0;
  }

  picture(...area) {
    return ['question', ...area];
  }

  press(x, y) {
    this.record('press', x, y);
    return this.pressChanges;
  }

  move(x, y) {
    this.record('move', x, y);
    return true;
  }

  release() {
    this.record('release');
  }

  answer(...call) {
    this.record(...call);
    this.shown = true;
    this.answers += 1;
  }

  checkMarks() {
    this.answer('checkMarks');
  }

  answerNumber(n) {
    this.answer('answerNumber', n);
  }

  answerLength(n) {
    this.answer('answerLength', n);
  }

  next() {
    this.record('next');
    this.shown = false;
    this.index += 1;
  }

  resultsJson(now) {
    return `{"answers": ${this.answers}, "ended": ${now}}`;
  }

  // As the core tells it: a new answer's verdict, then a new question or the summary.
  newsLines() {
    const news = [];
    if (this.answers > (this.toldAnswers ?? 0)) {
      news.push(...this.verdictLines());
    }
    if (this.index !== this.toldQuestion) {
      news.push(...(this.state() === 'finished' ? this.summaryLines() : this.questionLines()));
    }
    [this.toldAnswers, this.toldQuestion] = [this.answers, this.index];
    return news;
  }
}

// An element as the panel handles it.
class FakeElement {
  constructor() {
    Object.assign(this, {hidden: false, disabled: false, value: '', checked: false,
                         textContent: '', children: [], attributes: {}, dataset: {}, focused: 0,
                         selected: 0});
    this.ownerDocument = {createElement: () => new FakeElement()};
  }

  setAttribute(name, value) {
    this.attributes[name] = value;
  }

  replaceChildren(...children) {
    this.children = children;
  }

  focus() {
    this.focused += 1;
  }

  select() {
    this.selected += 1;
  }
}

const NOW = 1700000000;

// A panel over a fake session, its elements, the canvas and the page recording what they are
// asked to do.
function newPanel(exercise = new FakeExercise()) {
  const names = ['section', 'lines', 'answerRow', 'answer', 'answerLabel', 'noPath',
                 'noPathLabel', 'noPathText', 'check', 'save', 'end', 'setButton'];
  const elements = Object.fromEntries(names.map((name) => [name, new FakeElement()]));
  elements.section.hidden = true;
  elements.starts = Object.fromEntries(KINDS.map((kind) => [kind, new FakeElement()]));
  const canvas = {show(source, size) {
    Object.assign(this, {source, size});
  }};
  const page = {
    said: [], spoken: [], shownMap: 0, downloads: [],
    say(words) {
      this.said.push(words);
    },
    speak(words) {
      this.spoken.push(words);
    },
    showMap() {
      this.shownMap += 1;
      panel.mapShown();
    },
    download(bytes, name, type) {
      this.downloads.push({text: new TextDecoder().decode(bytes), name, type});
    },
    now: () => NOW,
    defaultMoves: '8', defaultSet: DEFAULT_SET, setBounds: BOUNDS, kindNames: KINDS,
  };
  const panel = new ExercisePanel(exercise, canvas, elements, page);
  return {exercise, elements, canvas, page, panel};
}

// The panel's text: its paragraphs, each a list of its rows.
const panelText = (elements) =>
  elements.lines.children.map((part) => part.children.map((row) => row.textContent));

beforeEach(() => useLanguage('en', pluralForm));

describe('starting an exercise', () => {
  it('shows the map as it is first, then the question on the canvas and the panel', () => {
    const {exercise, elements, canvas, page, panel} = newPanel();
    panel.startKind('trace');
    assert.equal(page.shownMap, 1);
    assert.deepEqual(exercise.calls, [['startOnMap', 'trace', NOW]]);
    assert.equal(elements.section.hidden, false);
    assert.deepEqual(canvas.size(), [120, 88]);
    assert.deepEqual(canvas.source(1, 2, 3, 4), ['question', 1, 2, 3, 4]);
    assert.deepEqual(elements.section.dataset, {question: '0', state: 'asking'});
    assert.equal(elements.starts.trace.attributes['aria-pressed'], 'true');
    assert.equal(elements.starts.number.attributes['aria-pressed'], 'false');
  });

  it('ends the exercise before when the map is shown again, and offers the kinds as the core says', () => {
    const {exercise, elements, panel} = newPanel();
    panel.startSet(DEFAULT_SET, '4');
    assert.equal(elements.setButton.attributes['aria-pressed'], 'true');
    exercise.isOffered = false;
    panel.mapShown();
    assert.deepEqual(exercise.calls.at(-1), ['end']);
    assert.equal(elements.section.hidden, true);
    assert.deepEqual(elements.section.dataset, {});
    assert.ok(Object.values(elements.starts).every((button) => button.disabled));
    assert.equal(elements.setButton.disabled, true);
  });

  it('ends with End, the map shown again once and the exercise ended once', () => {
    const {exercise, elements, page, panel} = newPanel();
    panel.startKind('next-wave');
    panel.end();
    assert.equal(page.shownMap, 2);
    assert.deepEqual(exercise.calls.filter(([name]) => name === 'end'), [['end']]);
    assert.equal(elements.section.hidden, true);
  });
});

describe('what the panel says', () => {
  it('words the session\'s lines in the page\'s language, a part a paragraph', () => {
    const {exercise, elements, panel} = newPanel();
    panel.startKind('next-wave');
    assert.deepEqual(panelText(elements), [
      ['Question 1 of 1', 'What is the wave number of the framed cell 4, 7?'],
      ['Score: 0 of 0 right'],
    ]);
    assert.equal(elements.check.textContent, 'Check (Ctrl+Enter)');
    panel.check();
    assert.equal(panelText(elements)[1][0],
                 'Волна 3: верно 2, пропущено 1 (обведены), лишних 0 (зачёркнуты)');
    assert.equal(elements.check.textContent, 'Next (Ctrl+Enter)');
    useLanguage('ru', pluralForm);
    panel.retell();
    assert.deepEqual(panelText(elements)[0], ['Вопрос 1 из 1', 'Какой номер волны у клетки 4, 7 в рамке?']);
    assert.equal(elements.check.textContent, 'Дальше (Ctrl+Enter)');
    assert.equal(exercise.calls.length, 2);
  });

  it('ends with the summary, its kind named as its button is and each miss in its plural form', () => {
    const {elements, panel} = newPanel();
    panel.startKind('next-wave');
    panel.check();
    panel.check();
    assert.deepEqual(elements.section.dataset, {question: '1', state: 'finished'});
    assert.deepEqual(panelText(elements)[1], ['Next wave: 1 of 2 right',
                                              'diagonal neighbours missed in 1 of 1 answer',
                                              'diagonal neighbours missed in 3 of 4 answers']);
    assert.equal(elements.check.hidden, true);
    assert.equal(elements.answerRow.hidden, true);
  });
});

describe('what a screen reader is told', () => {
  it('the question, each verdict, the next question and the summary, once each; no mark', () => {
    const {elements, page, panel} = newPanel();
    const question = (i) => [`Question ${i} of 2`, 'What is the wave number of the framed cell 4, 7?'];
    panel.startSet(DEFAULT_SET, '8');
    assert.deepEqual(page.spoken, question(1));
    page.spoken.length = 0;
    panel.press(3, 4);
    panel.retell();
    assert.deepEqual(page.spoken, []);
    panel.check();
    assert.deepEqual(page.spoken, ['Волна 3: верно 2, пропущено 1 (обведены), лишних 0 (зачёркнуты)']);
    page.spoken.length = 0;
    panel.check();
    assert.deepEqual(page.spoken, question(2));
    elements.answer.value = '5';
    panel.check();
    page.spoken.length = 0;
    panel.check();
    assert.deepEqual(page.spoken, ['Next wave: 1 of 2 right',
                                   'diagonal neighbours missed in 1 of 1 answer',
                                   'diagonal neighbours missed in 3 of 4 answers']);
  });
});

describe('answers', () => {
  // What Check hands the session for each kind and what was typed, or that the field holds no
  // number (the message, the field focused and selected, nothing answered).
  const cases = [
    {kind: 'next-wave', typed: '', call: ['checkMarks']},
    {kind: 'number', typed: '12', call: ['answerNumber', 12]},
    {kind: 'number', typed: ' 0 ', call: ['answerNumber', 0]},
    {kind: 'number', typed: '2147483647', call: ['answerNumber', 2147483647]},
    {kind: 'number', typed: '2147483648', call: null},
    {kind: 'number', typed: '', call: null},
    {kind: 'number', typed: '-3', call: null},
    {kind: 'number', typed: '1.5', call: null},
    {kind: 'length', typed: '7', call: ['answerLength', 7]},
    {kind: 'length', typed: 'семь', call: null},
    {kind: 'length', typed: '', noPath: true, call: ['answerLength', -1]},
    {kind: 'length', typed: '7', noPath: true, call: ['answerLength', -1]},
    {kind: 'trace', typed: '', call: undefined},
  ];
  for (const c of cases) {
    it(`of ${c.kind} with "${c.typed}"${c.noPath ? ' and no path' : ''}`, () => {
      const {exercise, elements, page, panel} = newPanel(new FakeExercise([c.kind]));
      panel.startKind(c.kind);
      exercise.calls = [];
      elements.answer.value = c.typed;
      elements.noPath.checked = Boolean(c.noPath);
      const focused = elements.answer.focused;
      panel.check();
      if (c.call === null) {
        assert.deepEqual(exercise.calls, []);
        assert.equal(page.said.at(-1), 'Type the number as a number from 0 to 2147483647');
        assert.equal(elements.answer.value, c.typed);
        assert.equal(elements.answer.focused, focused + 1);
        assert.equal(elements.answer.selected, 1);
      } else {
        assert.deepEqual(exercise.calls, c.call ? [c.call] : []);
      }
    });
  }

  it('goes on from a question shown with Check, and does nothing once finished', () => {
    const {exercise, panel} = newPanel(new FakeExercise(['next-wave']));
    panel.startKind('next-wave');
    panel.check();
    panel.check();
    panel.check();
    assert.deepEqual(exercise.calls.slice(1), [['checkMarks'], ['next']]);
  });

  it('hands the pointer to the session and shows the question again only when it changed', () => {
    const {exercise, canvas, panel} = newPanel();
    panel.startKind('next-wave');
    canvas.source = null;
    exercise.pressChanges = false;
    panel.press(10, 20);
    assert.equal(canvas.source, null);
    exercise.pressChanges = true;
    panel.press(10, 20);
    panel.move(30, 20);
    panel.release();
    assert.notEqual(canvas.source, null);
    assert.deepEqual(exercise.calls.slice(1),
                     [['press', 10, 20], ['press', 10, 20], ['move', 30, 20], ['release']]);
  });
});

describe('the controls follow the question', () => {
  it('show the field for a number or a length, "no path" for a length alone', () => {
    const {elements, panel} = newPanel(new FakeExercise(['next-wave', 'number', 'length', 'trace']));
    panel.startSet(DEFAULT_SET, '8');
    const seen = [];
    for (let i = 0; i < 4; ++i) {
      seen.push([elements.answerRow.hidden, elements.noPathLabel.hidden, elements.check.disabled]);
      elements.answer.value = '3';
      panel.check();
      panel.exercise.shown = true;
      panel.check();
    }
    assert.deepEqual(seen, [[true, true, false], [false, true, false], [false, false, false],
                            [true, true, true]]);
  });

  it('clear the field for a new question only, and save once an answer was given', () => {
    const {elements, panel} = newPanel(new FakeExercise(['number', 'number']));
    panel.startSet(DEFAULT_SET, '8');
    assert.equal(elements.save.disabled, true);
    assert.equal(elements.answer.focused, 1);
    elements.answer.value = '5';
    panel.press(1, 1);
    assert.equal(elements.answer.value, '5');
    panel.check();
    assert.equal(elements.answer.disabled, true);
    assert.equal(elements.save.disabled, false);
    panel.check();
    assert.equal(elements.answer.value, '');
    assert.equal(elements.answer.disabled, false);
    assert.equal(elements.answer.focused, 2);
  });
});

describe('sets in links and the results', () => {
  it('write the set in force and its rule into the link\'s fields, the default rule by none', () => {
    const {panel} = newPanel();
    const set = {...DEFAULT_SET, seed: 5, kinds: ['trace']};
    const fields = {zoom: 2, moves: '4'};
    panel.addLinkFields(fields);
    assert.deepEqual(fields, {zoom: 2, moves: '4'});
    panel.startSet(set, '8');
    panel.addLinkFields(fields);
    assert.deepEqual(fields, {zoom: 2, set: 5, 'set-kinds': 'trace'});
    panel.startSet(set, '8-strict');
    panel.addLinkFields(fields);
    assert.equal(fields.moves, '8-strict');
    panel.startKind('number');
    const onMap = {};
    panel.addLinkFields(onMap);
    assert.deepEqual(onMap, {});
  });

  it('start the set a link holds, say so of a set the page does not offer, and start none without', () => {
    const cases = [
      {fields: {set: '9', 'set-count': '3'}, started: {...DEFAULT_SET, seed: 9, count: 3}},
      {fields: {set: '9', 'set-count': '300'}, said: true},
      {fields: {set: '13'}, said: true, started: {...DEFAULT_SET, seed: 13}},
      {fields: {zoom: '2'}},
    ];
    for (const c of cases) {
      const {exercise, page, panel} = newPanel();
      panel.startLinked(c.fields, '4');
      const started = exercise.calls.filter(([name]) => name === 'startSet');
      assert.deepEqual(started, c.started ? [['startSet', c.started, '4', NOW]] : [],
                       JSON.stringify(c.fields));
      assert.equal(page.said.includes('The set of exercises in the link is none the page offers.'),
                   Boolean(c.said), JSON.stringify(c.fields));
      assert.equal(panel.active, Boolean(c.started && !c.said));
    }
  });

  it('are saved as the core writes them, taken at the time of the saving', () => {
    const {page, panel} = newPanel();
    panel.startKind('next-wave');
    panel.check();
    panel.save();
    assert.deepEqual(page.downloads, [{text: `{"answers": 1, "ended": ${NOW}}`,
                                       name: 'results.json', type: 'application/json'}]);
  });
});

describe('the set\'s form', () => {
  function newForm() {
    const names = ['cols', 'rows', 'seed', 'walls', 'density', 'count', 'rule', 'message'];
    const fields = Object.fromEntries(names.map((name) => [name, new FakeElement()]));
    fields.kinds = Object.fromEntries(KINDS.map((kind) => [kind, new FakeElement()]));
    fields.dialog = {open: false, showModal() {
      this.open = true;
    }, close() {
      this.open = false;
    }};
    const started = [];
    return {fields, started, form: new SetForm(fields, BOUNDS, (set) => started.push(set))};
  }

  it('offers the set, names the rule and starts what it holds', () => {
    const {fields, started, form} = newForm();
    form.open({...DEFAULT_SET, seed: 77, kinds: ['number', 'length']}, '4, только стороны');
    assert.equal(fields.dialog.open, true);
    assert.deepEqual([fields.cols.value, fields.rows.value, fields.seed.value, fields.count.value],
                     ['15', '11', '77', '8']);
    assert.deepEqual(KINDS.map((kind) => fields.kinds[kind].checked), [false, true, false, true]);
    assert.equal(fields.rule.textContent, 'Ходы: 4, только стороны, как выбрано в «Путь › Ходы»');
    fields.walls.checked = true;
    fields.density.value = '45';
    fields.kinds.trace.checked = true;
    assert.equal(form.accept(), true);
    assert.equal(fields.dialog.open, false);
    assert.deepEqual(started, [{cols: 15, rows: 11, seed: 77, density: 45, count: 8, maze: false,
                                kinds: ['number', 'trace', 'length']}]);
  });

  it('keeps each number within its bounds and asks for a kind, telling which and staying open', () => {
    const cases = [
      {field: 'cols', value: '4', said: 'Please enter an integer between 5 and 99.'},
      {field: 'rows', value: '100', said: 'Please enter an integer between 5 and 99.'},
      {field: 'seed', value: '1000000000', said: 'Please enter an integer between 0 and 999999999.'},
      {field: 'density', value: '91', said: 'Please enter an integer between 0 and 90.'},
      {field: 'count', value: '0', said: 'Please enter an integer between 1 and 99.'},
      {field: 'count', value: 'many', said: 'Please enter an integer between 1 and 99.'},
      {field: 'kinds', said: 'Отметьте хотя бы один вид вопросов.'},
    ];
    for (const c of cases) {
      const {fields, started, form} = newForm();
      form.open(DEFAULT_SET, '8');
      if (c.field === 'kinds') {
        Object.values(fields.kinds).forEach((box) => (box.checked = false));
      } else {
        fields[c.field].value = c.value;
      }
      assert.equal(form.accept(), false, c.field);
      assert.equal(fields.message.textContent, c.said, c.field);
      const focused = c.field === 'kinds' ? fields.kinds['next-wave'] : fields[c.field];
      assert.equal(focused.focused, 1, c.field);
      assert.equal(fields.dialog.open, true);
      assert.deepEqual(started, []);
    }
  });
});
