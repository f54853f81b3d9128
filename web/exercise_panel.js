// The exercises on the page, as the window's Путь → Упражнение and its exercise panel have them:
// a kind asked on the map shown, or a set drawn from a seed (which a link may hold). The panel's
// section shows the question, the verdict on the last answer, the answers given to the question
// and the score, and at the end the summary with what to look at again, in the words of the
// string table; the map's canvas shows the question's picture with its marks, as the core
// composes it. The marks and clicks on the canvas, the number typed and "no path" go to the
// core's session (WebExercise, web/web_exercise.h), which grades them: the panel grades nothing.
// The section keeps the question shown (0 first) in data-question and its state ("asking",
// "shown", "finished") in data-state, for whoever waits for one. While a question is shown the
// map's keys move the keyboard's cursor over its cells (the core's cursor of the session), Enter
// doing at its cell what a click does; a screen reader is told the cursor's cell, each verdict,
// the next question and the summary.
import {countedEntry, entry, text} from './language.js';
import {MOVES, cellText} from './map_keys.js';
import {linkSet, setFields} from './share_link.js';

// The largest number the field takes: the core's answers are ints.
const MAX_ANSWER = 0x7fffffff;

// A whole number of the field, or null.
function typedNumber(value) {
  const typed = value.trim();
  return /^\d+$/.test(typed) && Number(typed) <= MAX_ANSWER ? Number(typed) : null;
}

export class ExercisePanel {
  // exercise: the core's WebExercise; mapCanvas: the map's canvas (map_canvas.js); elements:
  // the section, its lines, the answer's row, field and "no path" box (with its label), the
  // Check, Save and End buttons, and the buttons that start each kind (starts: by the kind's
  // name); page: what the panel asks of the page: say(words), speak(words) (to a screen
  // reader), download(bytes, name, type), now() (seconds since 1970), showMap() (the map as it
  // is, the run player's), defaultMoves (the rule of moves a link names by no field), and the
  // core's defaultSet, setBounds and kindNames (a set of ExerciseSet's defaults, the bounds the faces offer, the kinds' names).
  constructor(exercise, mapCanvas, elements, page) {
    this.exercise = exercise;
    this.mapCanvas = mapCanvas;
    this.elements = elements;
    this.page = page;
    this.set = null;        // the set in force, as share_link.js's fields hold one
    this.setMoves = '';     // its rule of moves
    this.question = -1;     // the question whose field the panel cleared last
    this.state = '';
    this.ending = false;
    this.updateStarts();
  }

  get active() {
    return this.exercise.active();
  }

  // The buttons that start an exercise, as the window's items: offered under Lee's search and
  // Akers' coding, and the kind asked on the map shown pressed.
  updateStarts() {
    const offered = this.exercise.offered();
    const kind = this.active && !this.set ? this.exercise.kind() : '';
    for (const [name, button] of Object.entries(this.elements.starts)) {
      button.disabled = !offered;
      button.setAttribute('aria-pressed', String(name === kind));
    }
    this.elements.setButton.disabled = !offered;
    this.elements.setButton.setAttribute('aria-pressed', String(this.active && this.set !== null));
  }

  // Exercises of the kind on the map shown (its drawing, under the rule of moves in force).
  startKind(kind) {
    this.begin(() => this.exercise.startOnMap(kind, this.page.now()), null, '');
  }

  // The set ({seed, maze, density, cols, rows, kinds, count}) under the rule of moves; FALSE
  // when the core does not offer it.
  startSet(set, moves) {
    return this.begin(() => this.exercise.startSet(set, moves, this.page.now()), set, moves);
  }

  // The set a link's fields hold, under the link's rule of moves; a link without one starts
  // nothing, one whose set is none the page offers says so, the map opened as it is.
  startLinked(fields, moves) {
    const {defaultSet, setBounds, kindNames} = this.page;
    const set = linkSet(fields, defaultSet, setBounds, kindNames);
    if (set && (set.bad || !this.startSet(set, moves))) {
      this.page.say(text('badLinkSet'));
    }
  }

  // The study or the exercise before ends, as the window's does; then the question is shown.
  begin(start, set, moves) {
    this.page.showMap();
    if (!start()) {
      this.updateStarts();
      return false;
    }
    this.set = set;
    this.setMoves = moves;
    this.question = -1;
    this.page.say('');
    this.elements.section.hidden = false;
    this.show();
    return true;
  }

  // The map or a step of a run is shown again (an edit, a run, a file, a link): the exercise
  // ends, as the window ends it with the study.
  mapShown() {
    if (this.active && !this.ending) {
      this.finish();
    }
    this.updateStarts();
  }

  // The panel's End: the map is shown as it is.
  end() {
    this.ending = true;
    try {
      this.finish();
      this.page.showMap();
    } finally {
      this.ending = false;
    }
    this.updateStarts();
  }

  finish() {
    this.exercise.end();
    this.set = null;
    this.elements.section.hidden = true;
    delete this.elements.section.dataset.question;
    delete this.elements.section.dataset.state;
  }

  // What the session holds now: the canvas shows the question's picture (the map's own while it
  // has none), the panel its texts and the controls it asks for.
  show() {
    const exercise = this.exercise;
    if (exercise.viewWidth() > 0) {
      const canvas = this.mapCanvas.canvas;
      this.mapCanvas.show((left, top, right, bottom) => exercise.picture(left, top, right, bottom),
                          () => [exercise.viewWidth(), exercise.viewHeight()],
                          () => (document.activeElement === canvas ? exercise.cursorOutline() : []));
    }
    const {section, answerRow, answer, noPath, noPathLabel, check, save} = this.elements;
    const state = exercise.state();
    const kind = exercise.kind();
    const index = exercise.questionIndex();
    const asking = state === 'asking';
    const fresh = asking && (index !== this.question || state !== this.state);
    const typed = (kind === 'number' || kind === 'length') && state !== 'finished';
    answerRow.hidden = !typed;
    noPathLabel.hidden = kind !== 'length';
    if (fresh) {
      answer.value = '';
      noPath.checked = false;
    }
    answer.disabled = !asking || noPath.checked;
    noPath.disabled = !asking;
    check.hidden = state === 'finished';
    // A step of the trace back is checked as it is clicked.
    check.disabled = asking && kind === 'trace';
    save.disabled = exercise.answered() === 0;
    this.question = index;
    this.state = state;
    section.dataset.question = String(index);
    section.dataset.state = state;
    this.retell();
    this.updateStarts();
    for (const line of exercise.newsLines()) {
      this.page.speak(this.lineText(line));
    }
    if (fresh && typed) {
      answer.focus();
    }
  }

  // The texts in the language shown now.
  retell() {
    if (!this.active) {
      return;
    }
    const {section, lines, check, save, end, answerLabel, noPathText} = this.elements;
    const exercise = this.exercise;
    const parts = [exercise.questionLines()];
    if (exercise.state() === 'finished') {
      parts.push(exercise.summaryLines());
    } else {
      parts.push(exercise.verdictLines(), exercise.scoreLines());
    }
    const document = lines.ownerDocument;
    lines.replaceChildren(...parts.filter((part) => part.length > 0).map((part) => {
      const paragraph = document.createElement('p');
      paragraph.replaceChildren(...part.map((line) => {
        const row = document.createElement('span');
        row.textContent = this.lineText(line);
        return row;
      }));
      return paragraph;
    }));
    section.setAttribute('aria-label', entry('IDS_EXERCISE_PANEL'));
    check.textContent = entry(exercise.state() === 'shown' ? 'IDS_EXERCISE_NEXT' : 'IDS_EXERCISE_CHECK');
    save.textContent = entry('IDS_EXERCISE_SAVE');
    end.textContent = entry('IDS_EXERCISE_CLOSE');
    answerLabel.textContent = entry('IDS_EXERCISE_ANSWER');
    noPathText.textContent = entry('IDS_EXERCISE_NO_PATH');
  }

  // A line with its numbers, its plural form by its count; a summary line of a kind names the
  // kind as its button's tooltip does.
  lineText(line) {
    const args = [...(line.id === 'IDS_EXERCISE_SUMMARY_KIND' ? [text('exercise:' + line.kind)] : []),
                  ...line.numbers];
    return line.count >= 0 ? countedEntry(line.id, line.count, ...args) : entry(line.id, ...args);
  }

  // Check (Ctrl+Enter, Enter in the field): the answer of the question's kind goes to the
  // session; a question shown goes on to the next. A field that holds no number says so and
  // keeps what was typed.
  check() {
    const exercise = this.exercise;
    const state = exercise.state();
    if (state === 'shown') {
      exercise.next();
      this.show();
      return;
    }
    if (state !== 'asking') {
      return;
    }
    const {answer, noPath} = this.elements;
    const kind = exercise.kind();
    const number = typedNumber(answer.value);
    if (kind === 'next-wave') {
      exercise.checkMarks();
    } else if (kind === 'length' && noPath.checked) {
      exercise.answerLength(-1);
    } else if ((kind === 'number' || kind === 'length') && number === null) {
      this.page.say(entry('IDS_EXERCISE_NOT_A_NUMBER', MAX_ANSWER));
      answer.focus();
      answer.select();
      return;
    } else if (kind === 'number') {
      exercise.answerNumber(number);
    } else if (kind === 'length') {
      exercise.answerLength(number);
    } else {
      return;
    }
    this.page.say('');
    this.show();
  }

  noPathChanged() {
    this.elements.answer.disabled = this.elements.noPath.checked;
  }

  // The pointer on the canvas, in the view's pixels: a press, a drag over further cells, the
  // end of the drag.
  press(x, y) {
    if (this.exercise.press(x, y)) {
      this.show();
    }
  }

  move(x, y) {
    if (this.exercise.move(x, y)) {
      this.show();
    }
  }

  release() {
    this.exercise.release();
  }

  // The map's keys on the question (move: an index of MOVES): the cursor moved, the stage
  // scrolling to keep it in sight, and its cell told; Enter at the cursor as a press there.
  moveCursor(move) {
    this.exercise.moveCursor(move, this.mapCanvas.stage.clientHeight);
    this.mapCanvas.follow((left, top, right, bottom) =>
      this.exercise.scrollForCursor(left, top, right, bottom));
    this.mapCanvas.paint();
    this.sayCell();
  }

  enter() {
    if (this.exercise.cursorEnter()) {
      this.show();
      this.sayCell();
    }
  }

  // "5, 7: отмечена": the cursor's cell as the question's picture shows it.
  sayCell() {
    if (this.exercise.cursorShown()) {
      const [x, y] = this.exercise.cursorCell();
      this.page.speak(cellText(this.exercise.cursorCellKind(), x, y, this.exercise.cursorCellWave()));
    }
  }

  // The results as the window saves them, downloaded.
  save() {
    const json = this.exercise.resultsJson(this.page.now());
    this.page.download(new TextEncoder().encode(json), 'results.json', 'application/json');
  }

  // The link's fields of the set in force, its rule the link's moves (share_link.js).
  addLinkFields(fields) {
    if (!this.set || !this.active) {
      return;
    }
    Object.assign(fields, setFields(this.set, this.page.defaultSet));
    if (this.setMoves === this.page.defaultMoves) {
      delete fields.moves;
    } else {
      fields.moves = this.setMoves;
    }
  }
}

// The set's form (the window's Набор упражнений): the sides, the seed, random walls instead of
// a maze and their density, the kinds, the count, and the rule of moves in force named. OK takes
// the numbers only within the bounds the core gives (bounds: {minSide, maxSide, maxCount,
// maxDensity, maxSeed}), saying which and focusing its field as the window's dialog does, and at
// least one kind; then start(set) starts it.
export class SetForm {
  constructor(fields, bounds, start) {
    this.fields = fields;  // {dialog, cols, rows, seed, walls, density, kinds: {name: box}, count, rule, message}
    this.bounds = bounds;
    this.start = start;
  }

  // Opens the form on the set (the last one asked for, a new seed), naming the rule.
  open(set, ruleName) {
    const {dialog, cols, rows, seed, walls, density, kinds, count, rule, message} = this.fields;
    cols.value = String(set.cols);
    rows.value = String(set.rows);
    seed.value = String(set.seed);
    walls.checked = !set.maze;
    density.value = String(set.density);
    for (const [name, box] of Object.entries(kinds)) {
      box.checked = set.kinds.includes(name);
    }
    count.value = String(set.count);
    rule.textContent = entry('IDS_EXERCISE_SET_RULE', ruleName);
    message.textContent = '';
    dialog.showModal();
  }

  // OK: the set, or the first field out of its bounds told and focused.
  accept() {
    const {dialog, cols, rows, seed, walls, density, kinds, count, message: said} = this.fields;
    const {minSide, maxSide, maxCount, maxDensity, maxSeed} = this.bounds;
    const numbers = {};
    for (const [name, field, low, high] of [['cols', cols, minSide, maxSide],
                                            ['rows', rows, minSide, maxSide],
                                            ['seed', seed, 0, maxSeed],
                                            ['density', density, 0, maxDensity],
                                            ['count', count, 1, maxCount]]) {
      const value = typedNumber(field.value);
      if (value === null || value < low || value > high) {
        said.textContent = entry('AFX_IDP_PARSE_INT_RANGE', low, high);
        field.focus();
        field.select();
        return false;
      }
      numbers[name] = value;
    }
    const asked = Object.entries(kinds).filter(([, box]) => box.checked).map(([name]) => name);
    if (asked.length === 0) {
      said.textContent = entry('IDS_EXERCISE_NO_KIND');
      Object.values(kinds)[0].focus();
      return false;
    }
    dialog.close();
    this.start({...numbers, maze: !walls.checked, kinds: asked});
    return true;
  }
}

// The page's exercises from its elements: the buttons that start them, the panel's section, the
// set's form and the pointer and keys on the map while one is shown (the pointer taken before
// the map's editing sees it). page: as ExercisePanel's, but for the core's tables, which come
// from core; map: the page's WebMap. Returns the panel, which the page tells when the map is
// shown again, the language changes, a link is made or opened.
export function bindExercises(core, map, mapCanvas, page) {
  const $ = (id) => document.getElementById(id);
  const exercise = new core.WebExercise(map);
  const kindNames = core.exerciseKindNames();
  const setBounds = core.exerciseSetBounds();
  const defaultSet = core.defaultExerciseSet();
  const starts = Object.fromEntries(kindNames.map(
    (name) => [name, document.querySelector(`#exercise-starts [data-exercise="${name}"]`)]));
  const panel = new ExercisePanel(exercise, mapCanvas, {
    section: $('exercise'), lines: $('exercise-lines'), answerRow: $('exercise-answer-row'),
    answer: $('exercise-answer'), answerLabel: $('exercise-answer-label'),
    noPath: $('exercise-no-path'), noPathLabel: $('exercise-no-path-label'),
    noPathText: $('exercise-no-path-text'), check: $('exercise-check'), save: $('exercise-save'),
    end: $('exercise-end'), starts, setButton: $('exercise-set'),
  }, {...page, defaultMoves: core.moveRuleNames()[0], defaultSet, setBounds, kindNames});

  // The set in force offered again, else the one asked for last with a new seed.
  let asked = {...defaultSet};
  const form = new SetForm({
    dialog: $('exercise-set-form'), cols: $('set-cols'), rows: $('set-rows'), seed: $('set-seed'),
    walls: $('set-walls'), density: $('set-density'), count: $('set-count'), rule: $('set-rule'),
    message: $('set-message'),
    kinds: Object.fromEntries(kindNames.map(
      (name) => [name, document.querySelector(`#exercise-set-form [data-kind="${name}"]`)])),
  }, setBounds, (set) => {
    asked = set;
    panel.startSet(set, map.moves());
  });
  for (const [name, button] of Object.entries(starts)) {
    button.addEventListener('click', () => panel.startKind(name));
  }
  $('exercise-set').addEventListener('click', () => {
    const offered = panel.set ||
                    {...asked, seed: Math.floor(Math.random() * (setBounds.maxSeed + 1))};
    form.open(offered, text('moves:' + map.moves()));
  });
  $('exercise-set-form').addEventListener('submit', (event) => {
    event.preventDefault();
    form.accept();
  });
  $('set-cancel').addEventListener('click', () => $('exercise-set-form').close());
  $('exercise-check').addEventListener('click', () => panel.check());
  $('exercise-save').addEventListener('click', () => panel.save());
  $('exercise-end').addEventListener('click', () => panel.end());
  $('exercise-no-path').addEventListener('change', () => panel.noPathChanged());
  $('exercise-answer').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey) {
      panel.check();
      event.preventDefault();
    }
  });
  // The algorithm chosen decides whether exercises are offered; the page's own handler of the
  // select, on the select itself, has taken the choice first.
  document.addEventListener('change', (event) => {
    if (event.target.id === 'algorithm') {
      panel.updateStarts();
    }
  });
  // Ctrl+Enter checks the answer or goes on, as in the window.
  document.addEventListener('keydown', (event) => {
    if (panel.active && event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      panel.check();
      event.preventDefault();
    }
  });

  // While a question's picture is shown the pointer marks and clicks its cells: taken on the
  // way down to the canvas, so that no edit of the map begins.
  const stage = mapCanvas.stage;
  const canvas = mapCanvas.canvas;
  let dragging = false;
  const owns = () => panel.active && exercise.viewWidth() > 0;
  stage.addEventListener('pointerdown', (event) => {
    if (!owns() || event.button !== 0) {
      return;
    }
    event.stopPropagation();
    event.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    dragging = true;
    panel.press(...mapCanvas.pixelOf(event, false));
  }, {capture: true});
  stage.addEventListener('pointermove', (event) => {
    if (dragging && owns()) {
      event.stopPropagation();
      panel.move(...mapCanvas.pixelOf(event, true));
    }
  }, {capture: true});
  const endDrag = (event) => {
    if (dragging) {
      dragging = false;
      event.stopPropagation();
      panel.release();
    }
  };
  stage.addEventListener('pointerup', endDrag, {capture: true});
  stage.addEventListener('pointercancel', endDrag, {capture: true});
  // So are the cursor's keys (with no Ctrl, Alt or Command: Ctrl+Enter checks) and the focus,
  // which tells the cursor's cell.
  stage.addEventListener('keydown', (event) => {
    if (!owns() || event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const move = MOVES.indexOf(event.key);
    if (move >= 0) {
      panel.moveCursor(move);
    } else if (event.key === 'Enter') {
      panel.enter();
    } else {
      return;
    }
    event.stopPropagation();
    event.preventDefault();
  }, {capture: true});
  stage.addEventListener('focus', (event) => {
    if (owns() && event.target === canvas) {
      event.stopPropagation();
      mapCanvas.paint();
      panel.sayCell();
    }
  }, {capture: true});
  return panel;
}
