// The browser page: a face over the map core (korvel.wasm). It turns clicks, drags, keys, files
// and links into WebMap calls (web/web_map.h); the canvas (map_canvas.js) shows what the core
// composes, the run player (run_player.js) the steps of a run, the map's keys (map_keys.js) the
// keyboard's cell cursor, the exercises' panel (exercise_panel.js) a question asked on the map. A
// visually hidden live region tells a screen reader what the page says, the cursor's cell and
// each step.
import {bindExercises} from './exercise_panel.js';
import {LANGUAGE, LANGUAGES, message, prompt, text, useLanguage} from './language.js';
import {MapCanvas} from './map_canvas.js';
import {MapKeys} from './map_keys.js';
import {PseudoCodePanel} from './pseudo_code_panel.js';
import {RunPlayer} from './run_player.js';
import {linkChoice, linkTo, readLink} from './share_link.js';

const $ = (id) => document.getElementById(id);
const statusLine = $('status');
const spoken = $('spoken');

let core = null;
let map = null;
let mapCanvas = null;
let secondCanvas = null;  // a comparison's second map, right of the first or below it
let player = null;
let pseudoCode = null;
let exercises = null;  // the exercises' panel (exercise_panel.js)
let mapKeys = null;
let fileName = 'map.map';

// What is told at once (in one task) goes to the live region together, a line each, in place of
// what it told before; a text told again is a new line, told again.
let told = null;
function speak(words) {
  if (!words) {
    return;
  }
  if (told === null) {
    told = [];
    queueMicrotask(() => {
      spoken.replaceChildren(...told.map((line) => {
        const element = document.createElement('div');
        element.textContent = line;
        return element;
      }));
      told = null;
    });
  }
  told.push(words);
}

function say(words) {
  statusLine.textContent = words;
  speak(words);
}

const DEFAULT_DELAY = 33;

function delay() {
  const value = Math.round(Number($('delay').value));
  return Number.isFinite(value) ? Math.min(1000, Math.max(0, value)) : DEFAULT_DELAY;
}

function updateControls() {
  $('undo').disabled = !map.canUndo();
  $('redo').disabled = !map.canRedo();
  for (const id of ['step-back', 'to-start']) {
    $(id).disabled = !player.studied || player.shown === 0;
  }
  for (const id of ['step-forward', 'to-end']) {
    $(id).disabled = !player.studied || player.shown === player.last;
  }
  $('replay').disabled = !player.studied;
  $('to-last-wave').disabled = player.jumpTarget('lastWave') < 0;
  $('to-trace-end').disabled = player.jumpTarget('traceEnd') < 0;
  const scale = mapCanvas.view.scale;
  $('zoom-in').disabled = core.zoomedScale(scale, 1) === scale;
  $('zoom-out').disabled = core.zoomedScale(scale, -1) === scale;
}

// What the page shows of the step changed: the controls and the pseudo-code's line follow it.
function stepChanged() {
  exercises.mapShown();
  updateControls();
  pseudoCode.show(map.pseudoCodeText(), player.shown >= 0 ? map.pseudoCodeLine(player.shown) : -1);
}

// The view at the scale, with the check boxes' colours, numbers and front.
function changeView(scale) {
  const view = {
    scale,
    readable: $('readable-colours').checked,
    numbers: $('wave-numbers').checked,
    front: $('front').checked,
  };
  mapCanvas.setView(view);
  secondCanvas.setView(view);
  updateControls();
}

const zoom = (steps) => changeView(core.zoomedScale(mapCanvas.view.scale, steps));

function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], {type}));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// Downloads the export, or says that memory ran out for it.
function exportFile(bytes, extension, type) {
  if (bytes.length === 0) {
    say(text('noMemory'));
    return;
  }
  download(bytes, baseName() + extension, type);
}

function baseName() {
  return fileName.replace(/\.[^.]*$/, '') || 'map';
}

// Opens the file's bytes; a refused file leaves the map as it was and says why, as the window's
// message box does.
function openBytes(bytes, name) {
  const refusal = map.open(bytes);
  if (refusal) {
    const reason = map.reason();
    say(reason ? message(refusal) + ' ' + reason : message(refusal));
    return;
  }
  if (bytes.length > 0) {
    fileName = name;
    player.showMap();
    say('');
  }
  statusLine.dataset.opened = name;
}

async function openFile(file) {
  if (file) {
    openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  }
}

// The fields of a link to what the page shows (share_link.js): the view where it is not the
// actual size's, and after a run its delay and that the page is to run it again.
function linkFields() {
  const fields = {};
  const {scale, numbers, readable, front} = mapCanvas.view;
  if (scale !== 1) {
    fields.zoom = scale;
  }
  if (numbers) {
    fields.numbers = 1;
  }
  if (readable) {
    fields.readable = 1;
  }
  if (front) {
    fields.front = 1;
  }
  for (const choice of RUN_CHOICES) {
    if (choice.get() !== choice.names()[0]) {
      fields[choice.id] = choice.get();
    }
  }
  if (player.studied) {
    fields.run = 1;
    if (delay() !== DEFAULT_DELAY) {
      fields.delay = delay();
    }
  }
  exercises.addLinkFields(fields);
  return fields;
}

async function share() {
  const {link, tooLarge} = await linkTo(location.href, map.save(), linkFields());
  if (tooLarge) {
    $('link').value = '';
    say(text('tooLarge', tooLarge));
    $('save').focus();
    return;
  }
  // The map is kept in the link, which the page's address now holds.
  map.markKept();
  $('link').value = link;
  history.replaceState(null, '', link);
  try {
    await navigator.clipboard.writeText(link);
    say(text('linkCopied'));
  } catch (e) {
    say(text('linkMade'));
  }
}

// The view a link's fields ask for; a zoom that is none of the page's takes the one below it.
function showLinkView(fields) {
  $('wave-numbers').checked = fields.numbers === '1';
  $('readable-colours').checked = fields.readable === '1';
  $('front').checked = fields.front === '1';
  const zoom = Math.round(Number(fields.zoom));
  changeView(Number.isFinite(zoom) ? core.zoomedScale(zoom, 0) : 1);
}

// The map just opened from a link, in the link's view and with its moves and algorithm (the
// defaults where it names none the page knows), which the page shows but does not remember as
// its own; after a run the link's delay is taken and the run made again, its end shown.
function showLinkedMap(fields) {
  showLinkView(fields);
  for (const choice of RUN_CHOICES) {
    showChoice(choice, linkChoice(fields, choice.id, choice.names()));
  }
  const linkDelay = Math.round(Number(fields.delay));
  if (Number.isFinite(linkDelay) && linkDelay >= 0 && linkDelay <= 1000) {
    $('delay').value = String(linkDelay);
  }
  if (fields.run === '1') {
    player.run(0);
  } else {
    player.showMap();
    say('');
  }
  exercises.startLinked(fields, map.moves());
}

// Opens the map the link's fragment holds (share_link.js): on opening the page, and when the
// fragment changes (a link pasted, Back), the hashchange event. A link that holds no map changes
// nothing but the message (none for the page opened without one). One that holds a map while
// the shown map has edits not kept asks first, as the window's Open does; on No the fragment the
// page had before is put back. The body's data-links counts the fragments read, for whoever
// waits for one.
async function openLink(event) {
  try {
    const link = await readLink(location.hash.slice(1), {
      head: core.MAP_FILE_BOUND_HEAD,
      of: (head) => core.mapFileBound(head),
    });
    const noMap = text(event ? 'badLinkKept' : 'badLink');
    if (link === null) {
      if (event) {
        say(noMap);
      }
    } else if (link.tooLong) {
      say(text('linkTooLong', link.tooLong));
    } else if (link.damaged) {
      say(noMap);
    } else if (map.modified() && !window.confirm(text('linkLosesEdits'))) {
      history.replaceState(null, '', event.oldURL);
    } else if (map.open(link.mapFile)) {
      say(noMap);
    } else {
      showLinkedMap(link.fields);
    }
  } finally {
    document.body.dataset.links = String(Number(document.body.dataset.links || 0) + 1);
  }
}

// An edit begins: the map is shown as it is.
function beginEdit() {
  if (player.shown >= 0) {
    player.showMap();
  }
}

// The code of the brush chosen.
const brush = () => Number(document.querySelector('input[name=brush]:checked').value);

// Pointer editing by the core's drag rules: the pointer is captured for the drag (a page cannot
// confine the cursor) and taken in the view's pixels.
function bindPointer(canvas) {
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) {
      return;
    }
    canvas.focus();
    beginEdit();
    map.setBrush(brush());
    const marks = map.press(...mapCanvas.pixelOf(event, false));
    if (map.dragging()) {
      canvas.setPointerCapture(event.pointerId);
      mapCanvas.paintMarks(marks);
    }
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (map.dragging()) {
      mapCanvas.paintMarks(map.move(...mapCanvas.pixelOf(event, true)));
    }
  });
  const endDrag = () => {
    if (map.dragging()) {
      map.release();
      player.showMap();
    }
  };
  canvas.addEventListener('pointerup', endDrag);
  canvas.addEventListener('pointercancel', endDrag);
}

function undo() {
  map.undo();
  player.showMap();
}

function redo() {
  map.redo();
  player.showMap();
}

function generate(maze) {
  beginEdit();
  const typed = $('seed').value.trim();
  const seed = /^\d+$/.test(typed) ? Number(typed) : -1;
  const density = Math.min(90, Math.max(0, Math.round(Number($('density').value)) || 0));
  const used = map.generate(maze, density, seed);
  if (used >= 0) {
    $('seed').value = String(used);
    player.showMap();
    say(text(maze ? 'mazeMade' : 'wallsMade', used));
  }
}

function exportGif() {
  if (!player.studied) {
    player.run(delay());
  }
  // A run that spread no wave has no study, but korvel-solve still animates it.
  exportFile(map.gif(delay()), '.gif', 'image/gif');
}

// Where the language chosen with the page's switch is remembered.
const LANGUAGE_KEY = 'korvel.language';

// The choices a run follows, as the window's Путь → Ходы and Алгоритм: each a select whose
// options are the core's names, worded by page_texts.js's 'moves:NAME' and 'algorithm:NAME',
// the choice kept in the map (WebMap) and remembered in local storage as the language is.
const RUN_CHOICES = [
  {id: 'moves', names: () => core.moveRuleNames(), get: () => map.moves(),
   set: (name) => map.setMoves(name)},
  {id: 'algorithm', names: () => core.algorithmNames(), get: () => map.algorithm(),
   set: (name) => map.setAlgorithm(name)},
];

const choiceKey = (choice) => 'korvel.' + choice.id;

// The select's options, and the choice remembered (the map's default without one, or with one
// this page does not know).
function makeChoices() {
  for (const choice of RUN_CHOICES) {
    $(choice.id).replaceChildren(...choice.names().map((name) => {
      const option = document.createElement('option');
      option.value = name;
      option.dataset.text = choice.id + ':' + name;
      return option;
    }));
    let remembered = null;
    try {
      remembered = localStorage.getItem(choiceKey(choice));
    } catch (e) {
      // Not remembered: the default.
    }
    showChoice(choice, linkChoice({[choice.id]: remembered}, choice.id, choice.names()));
  }
}

function showChoice(choice, name) {
  choice.set(name);
  $(choice.id).value = choice.get();
}

// The comparison's choice: none, or the second algorithm, whose map then stands beside the
// first (the right one follows every edit of the left); a run then runs both.
function makeComparison() {
  $('compare').replaceChildren(...['', ...core.algorithmNames()].map((name) => {
    const option = document.createElement('option');
    option.value = name;
    option.dataset.text = name ? 'algorithm:' + name : 'noComparison';
    return option;
  }));
  $('compare').addEventListener('change', (event) => {
    map.setSecond(event.target.value);
    $('view-second').hidden = map.second() === '';
  });
}

// The two maps share their scrolling, as the window's two copies do.
function bindScrolling() {
  const stages = [$('stage'), $('stage-second')];
  for (const [stage, other] of [stages, [...stages].reverse()]) {
    stage.addEventListener('scroll', () => {
      other.scrollLeft = stage.scrollLeft;
      other.scrollTop = stage.scrollTop;
    }, {passive: true});
  }
}

function bindChoices() {
  for (const choice of RUN_CHOICES) {
    $(choice.id).addEventListener('change', (event) => {
      showChoice(choice, event.target.value);
      try {
        localStorage.setItem(choiceKey(choice), choice.get());
      } catch (e) {
        // Not remembered, but followed.
      }
    });
  }
}

// The language the page shows: the one chosen with its switch before, else the first of the
// browser's languages with a translation, else English, as the programs choose from the locale.
function startLanguage() {
  let remembered = null;
  try {
    remembered = localStorage.getItem(LANGUAGE_KEY);
  } catch (e) {
    // Storage may be refused (a private window, a file: page): the browser's languages then.
  }
  if (LANGUAGES.includes(remembered)) {
    return remembered;
  }
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language || ''];
  return core.chooseLanguage([...preferred], LANGUAGES);
}

// Shows the page in the language; the message of the language before goes.
function showLanguage(language) {
  useLanguage(language, core.pluralForm);
  $('language').value = language;
  nameControls();
  player.retell();
  exercises.retell();
  say('');
}

function switchLanguage(language) {
  try {
    localStorage.setItem(LANGUAGE_KEY, language);
  } catch (e) {
    // Not remembered, but shown.
  }
  showLanguage(language);
}

// The texts in the page's language: each element's data-text, the tooltips from the
// window's prompts, and the names of the controls that have no text of their own.
function nameControls() {
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = text(element.dataset.text);
    const tip = prompt(element.dataset.text);
    if (tip) {
      (element.closest('button, label') || element).title = tip;
    }
  }
  document.documentElement.lang = LANGUAGE === 'ru' ? 'ru' : 'en';
  for (const [id, key] of [['map', 'map'], ['map-second', 'map'], ['open-file', 'open'],
                           ['delay', 'delay'], ['seed', 'seed'], ['density', 'density'],
                           ['link', 'link'],
                           ['language', 'language'], ['pseudo-code', 'pseudoCode']]) {
    $(id).setAttribute('aria-label', text(key));
  }
}

// A studied run's first and last steps, by key and by button.
const toStart = () => player.stepTo(() => 0);
const toEnd = () => player.stepTo(() => player.last);

// Esc puts back the point the cursor carries, or else stops a replay, as in the window.
function escape() {
  if (!mapKeys.putBack()) {
    player.stop();
    updateControls();
  }
}

// The window's keys where the browser leaves them to the page: each with Ctrl (or the Mac's
// Command) or without, and whether it also works while a text field has the focus.
const KEYS = [
  {ctrl: true, key: (e) => !e.shiftKey && e.key.toLowerCase() === 'z', action: undo},
  {ctrl: true, key: (e) => e.key.toLowerCase() === 'y' || (e.shiftKey && e.key.toLowerCase() === 'z'),
   action: redo},
  {ctrl: true, key: 'ArrowRight', action: () => player.step(1), inFields: true},
  {ctrl: true, key: 'ArrowLeft', action: () => player.step(-1), inFields: true},
  {ctrl: true, key: 'Home', action: toStart, inFields: true},
  {ctrl: true, key: 'End', action: toEnd, inFields: true},
  {ctrl: true, key: (e) => e.key.toLowerCase() === 's', action: () => $('save').click(), inFields: true},
  {ctrl: true, key: (e) => e.key.toLowerCase() === 'o', action: () => $('open-file').click(),
   inFields: true},
  {ctrl: true, key: (e) => e.key === '+' || e.key === '=', action: () => zoom(1), inFields: true},
  {ctrl: true, key: '-', action: () => zoom(-1), inFields: true},
  {ctrl: true, key: '0', action: () => changeView(1), inFields: true},
  {ctrl: false, key: 'F5', action: () => player.run(delay()), inFields: true},
  {ctrl: false, key: 'Escape', action: escape},
];

// Space replays while the map has the focus.
function bindKeys(canvas) {
  document.addEventListener('keydown', (event) => {
    const ctrl = event.ctrlKey || event.metaKey;
    const inField = event.target instanceof HTMLInputElement &&
                    !['radio', 'checkbox'].includes(event.target.type);
    const row = KEYS.find((k) => k.ctrl === ctrl && (k.inFields || !inField) &&
                                 (typeof k.key === 'string' ? event.key === k.key : k.key(event)));
    if (row) {
      row.action();
    } else if (event.key === ' ' && event.target === canvas) {
      player.replay(delay());
    } else {
      return;
    }
    event.preventDefault();
  });
}

function bindFiles() {
  $('open-file').addEventListener('change', (event) => {
    openFile(event.target.files[0]);
    event.target.value = '';
  });
  $('save').addEventListener('click', () => {
    download(map.save(), baseName() + '.map', 'application/octet-stream');
    map.markKept();
  });
  $('export-png').addEventListener('click', () => exportFile(map.png(), '.png', 'image/png'));
  $('export-gif').addEventListener('click', exportGif);
  const stage = $('stage');
  stage.addEventListener('dragover', (event) => {
    event.preventDefault();
    stage.classList.add('dropping');
  });
  stage.addEventListener('dragleave', () => stage.classList.remove('dropping'));
  stage.addEventListener('drop', (event) => {
    event.preventDefault();
    stage.classList.remove('dropping');
    openFile(event.dataTransfer.files[0]);
  });
}

function bind() {
  makeChoices();
  makeComparison();
  bindScrolling();
  showLanguage(startLanguage());
  bindChoices();
  $('language').addEventListener('change', (event) => switchLanguage(event.target.value));
  bindFiles();
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('clear-all').addEventListener('click', () => {
    beginEdit();
    map.clearAll();
    player.showMap();
  });
  $('run').addEventListener('click', () => player.run(delay()));
  $('step-back').addEventListener('click', () => player.step(-1));
  $('step-forward').addEventListener('click', () => player.step(1));
  $('to-start').addEventListener('click', toStart);
  $('to-end').addEventListener('click', toEnd);
  $('replay').addEventListener('click', () => player.replay(delay()));
  $('to-last-wave').addEventListener('click', () => player.jump('lastWave'));
  $('to-trace-end').addEventListener('click', () => player.jump('traceEnd'));
  $('maze').addEventListener('click', () => generate(true));
  $('random-walls').addEventListener('click', () => generate(false));
  $('zoom-in').addEventListener('click', () => zoom(1));
  $('zoom-out').addEventListener('click', () => zoom(-1));
  $('actual-size').addEventListener('click', () => changeView(1));
  for (const box of ['wave-numbers', 'readable-colours', 'front']) {
    $(box).addEventListener('change', () => changeView(mapCanvas.view.scale));
  }
  $('pseudo-code-shown').addEventListener('change', (event) => {
    pseudoCode.shown = event.target.checked;
  });
  $('share').addEventListener('click', share);
  bindPointer($('map'));
  bindKeys($('map'));
  window.addEventListener('hashchange', openLink);
}

KorvelModule().then(async (module) => {
  core = module;
  map = new core.WebMap();
  mapCanvas = new MapCanvas(map, core.MARK_CELLS, $('stage'), $('sheet'), $('map'));
  secondCanvas = new MapCanvas(map, core.MARK_CELLS, $('stage-second'), $('sheet-second'),
                               $('map-second'));
  pseudoCode = new PseudoCodePanel($('pseudo-code'), $('pseudo-code-lines'));
  player = new RunPlayer(map, mapCanvas, $('caption'), $('step'), say, stepChanged, speak,
                         {mapCanvas: secondCanvas, caption: $('caption-second')});
  mapKeys = new MapKeys(map, mapCanvas, player, brush, speak);
  exercises = bindExercises(core, map, mapCanvas, {say, speak, download,
                                                   showMap: () => player.showMap(),
                                                   now: () => Math.floor(Date.now() / 1000)});
  bind();
  player.showMap();
  await openLink();
  document.body.dataset.ready = 'true';
});
