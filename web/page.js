// The browser page: a face over the map core (korvel.wasm). It turns clicks, drags, keys and
// files into WebMap calls and draws on the canvas the pixels and marks the core gives back.
'use strict';

// The page's texts: the program's string table where it has one (its short form after the
// line break), translated as the program translates its string table; else the page's own,
// translated where the program has the same text anywhere (a menu's, without its mnemonic and
// key), and otherwise as they stand.
const TEXTS = {
  open: ['AFX_IDS_OPENFILE', 'Open'],
  save: ['ID_FILE_SAVE', 'Save'],
  undo: [null, 'Undo'],
  redo: [null, 'Redo'],
  clearAll: ['ID_PATH_CLEAR_ALL', 'Очистить все'],
  pointStart: ['ID_POINT_START', 'Начальная'],
  pointEnd: ['ID_POINT_END', 'Конечная'],
  pointFree: ['ID_POINT_PASSABLE', 'Проходимая'],
  pointWall: ['ID_POINT_WALL', 'Непроходимая'],
  run: ['ID_PATH_RUN', 'Запуск'],
  delay: ['ID_PATH_DELAY', 'Задержка'],
  stepBack: ['ID_PATH_WAVE_BACK', 'Волна назад'],
  stepForward: ['ID_PATH_WAVE_FORWARD', 'Волна вперёд'],
  replay: ['ID_PATH_REPLAY', 'Просмотр'],
  exportPng: [null, 'Export PNG'],
  exportGif: [null, 'Export GIF'],
  share: [null, 'Share'],
  link: [null, 'Link'],
  map: [null, 'Map'],
  zoomIn: [null, 'Zoom In'],
  zoomOut: [null, 'Zoom Out'],
  actualSize: [null, 'Actual Size'],
  found: ['IDS_RUN_FOUND', 'Путь найден, шагов: %1'],
  noRoute: ['IDS_RUN_NO_ROUTE', 'Путь не найден: к начальной точке нет прохода'],
  limit: ['IDS_RUN_LIMIT', 'Путь не найден: предел волн (%1) достигнут'],
  badFormat: [null, 'Unexpected file format.'],
  badLink: [null, 'The link does not hold a map; a new map is shown.'],
  tooLarge: [null, 'The map is too large for a link (%1 KB compressed, at most 64 KB): use Save.'],
  linkCopied: [null, 'The link to this map is in the Link field and on the clipboard.'],
  linkMade: [null, 'The link to this map is in the Link field.'],
  wave: ['IDS_WAVE_CAPTION', 'волна %1'],
  waveStep: ['IDS_STEP_WAVE', 'волна %1 из %2: %3 клеток, всего %4'],
  traceStep: ['IDS_STEP_TRACE', 'шаг %1 из %2'],
  maze: ['ID_PATH_MAZE', 'Лабиринт'],
  randomWalls: ['ID_PATH_RANDOM_WALLS', 'Случайные стены'],
  seed: [null, 'Зерно:'],
  density: [null, 'Плотность стен (%):'],
  mazeMade: ['IDS_MAZE_MADE', 'Лабиринт построен, зерно %1'],
  wallsMade: ['IDS_WALLS_MADE', 'Случайные стены расставлены, зерно %1'],
};

const LANGUAGE = (navigator.language || '').split('-')[0];
const MAX_WAVE = 252;
const MAX_LINK_BYTES = 64 * 1024;
const LINK_KEY = 'map=';
// The scales of the view: each canvas pixel a square block of screen pixels, never blurred.
const ZOOMS = [1, 2, 3, 4, 6, 8];

const TRANSLATED = KORVEL_TRANSLATIONS[LANGUAGE] || {};

// A menu's text without its mnemonic and its key.
const plain = (menuText) => menuText.replace(/&(.)/g, '$1').replace(/\t.*$/, '');

function translate(key) {
  const [id, fallback] = TEXTS[key];
  let source = fallback;
  if (id && KORVEL_STRINGS[id] !== undefined) {
    const full = KORVEL_STRINGS[id];
    const translated = (TRANSLATED.StringTable || {})[full];
    const parts = (translated || full).split('\n');
    if (translated) {
      return parts[parts.length - 1];
    }
    source = parts[parts.length - 1];
  }
  for (const table of Object.values(TRANSLATED)) {
    for (const [from, translation] of Object.entries(table)) {
      if (plain(from) === source) {
        return plain(translation);
      }
    }
  }
  return source;
}

function text(key, ...args) {
  const shown = translate(key);
  return shown.replace(/%(\d)/g, (all, n) => (n <= args.length ? String(args[n - 1]) : all))
    .replace('%d', String(args[0]));
}

const $ = (id) => document.getElementById(id);
const canvas = $('map');
const context = canvas.getContext('2d', {willReadFrequently: true});
const caption = $('caption');
const statusLine = $('status');

let core = null;
let map = null;
let fileName = 'map.map';
let frameShown = -1;  // the step of the last run's study on the canvas, -1 when the map is shown
let frameCount = 0;   // the steps of the study, 0 when there is none
let timer = null;
let zoom = 1;
let pendingOutcome = '';  // the run's outcome, said when its last frame is shown

function say(message) {
  statusLine.textContent = message;
}

function putPixels(rgba) {
  const width = map.width();
  const height = map.height();
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
  applyZoom();
}

function applyZoom() {
  canvas.style.width = canvas.width * zoom + 'px';
  canvas.style.height = canvas.height * zoom + 'px';
  $('zoom-in').disabled = zoom === ZOOMS[ZOOMS.length - 1];
  $('zoom-out').disabled = zoom === ZOOMS[0];
}

function setZoom(step) {
  const i = ZOOMS.indexOf(zoom);
  zoom = step === 0 ? 1 : ZOOMS[Math.min(ZOOMS.length - 1, Math.max(0, i + step))];
  applyZoom();
}

function showMap() {
  stopReplay();
  frameShown = -1;
  frameCount = 0;
  delete canvas.dataset.frame;
  caption.textContent = '';
  $('step').textContent = '';
  putPixels(map.picture());
  updateControls();
}

function showFrame(i) {
  frameShown = i;
  putPixels(map.step(i));
  canvas.dataset.frame = String(i);
  canvas.dataset.last = String(frameCount - 1);
  // The caption names the wave on the canvas, as the window writes it in its corner; the step
  // pane tells the wave's cells, or the step of the back-trace.
  const waves = map.waveCount();
  caption.textContent = i > 0 && i <= waves ? text('wave', i) : '';
  if (i <= waves) {
    $('step').textContent = text('waveStep', i, waves, map.cellsOfWave(i), map.cellsUpToWave(i));
  } else if (i < frameCount - 1) {
    $('step').textContent = text('traceStep', i - waves, map.traceLength());
  } else {
    $('step').textContent = '';
  }
  if (i === frameCount - 1 && pendingOutcome) {
    say(pendingOutcome);
    pendingOutcome = '';
  }
  updateControls();
}

function paintMarks(marks) {
  for (let i = 0; i < marks.length; i += 5) {
    context.fillStyle = '#' + marks[i + 4].toString(16).padStart(6, '0');
    context.fillRect(marks[i], marks[i + 1], marks[i + 2] - marks[i], marks[i + 3] - marks[i + 1]);
  }
}

function updateControls() {
  $('undo').disabled = !map.canUndo();
  $('redo').disabled = !map.canRedo();
  const studied = frameCount > 0;
  $('step-back').disabled = !studied || frameShown === 0;
  $('step-forward').disabled = !studied || frameShown === frameCount - 1;
  $('replay').disabled = !studied;
}

function outcome(result) {
  if (result > 0) {
    return text('found', result);
  }
  return result === 0 ? text('noRoute') : text('limit', MAX_WAVE);
}

function delay() {
  const value = Math.round(Number($('delay').value));
  return Number.isFinite(value) ? Math.min(1000, Math.max(0, value)) : 33;
}

// Stops the frames' timer; a run's outcome not said yet is said now.
function stopReplay() {
  if (timer !== null) {
    clearTimeout(timer);
    timer = null;
  }
  if (pendingOutcome) {
    say(pendingOutcome);
    pendingOutcome = '';
  }
}

// Shows the frames from the one after from to the last at the delay; at delay 0 the last at once.
function play(from) {
  stopReplay();
  const ms = delay();
  if (ms === 0) {
    showFrame(frameCount - 1);
    return;
  }
  let i = from;
  const tick = () => {
    timer = null;
    i += 1;
    showFrame(i);
    if (i < frameCount - 1) {
      timer = setTimeout(tick, ms);
    }
  };
  showFrame(from);
  timer = setTimeout(tick, ms);
}

function run() {
  stopReplay();
  const result = map.run();
  frameCount = map.lastStep() + 1;
  say('');
  play(0);
  pendingOutcome = outcome(result);
  if (frameShown === frameCount - 1) {
    stopReplay();
  }
}

// Shows the step of the study chosen from the one shown (the last when the map is shown).
function stepTo(choose) {
  if (frameCount === 0) {
    return;
  }
  stopReplay();
  const shown = frameShown < 0 ? frameCount - 1 : frameShown;
  showFrame(Math.min(frameCount - 1, Math.max(0, choose(shown))));
}

const step = (by) => stepTo((shown) => shown + by);

function replay() {
  if (frameCount === 0) {
    return;
  }
  if (timer !== null) {
    stopReplay();
    return;
  }
  play(frameShown < 0 || frameShown >= frameCount - 1 ? 0 : frameShown);
}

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

function baseName() {
  return fileName.replace(/\.[^.]*$/, '') || 'map';
}

function openBytes(bytes, name) {
  const message = map.open(bytes);
  if (message) {
    say(text('badFormat'));
    return false;
  }
  if (bytes.length > 0) {
    fileName = name;
    showMap();
    say('');
  }
  statusLine.dataset.opened = name;
  return true;
}

async function openFile(file) {
  if (file) {
    openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  }
}

// The bytes through a compression stream of the format, in one array.
async function transform(bytes, stream) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await out.arrayBuffer());
}

function toBase64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(textValue) {
  const binary = atob(textValue.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

async function share() {
  const packed = await transform(map.save(), new CompressionStream('deflate-raw'));
  if (packed.length > MAX_LINK_BYTES) {
    $('link').value = '';
    say(text('tooLarge', Math.ceil(packed.length / 1024)));
    $('save').focus();
    return;
  }
  const link = location.href.replace(/#.*$/, '') + '#' + LINK_KEY + toBase64Url(packed);
  $('link').value = link;
  history.replaceState(null, '', link);
  try {
    await navigator.clipboard.writeText(link);
    say(text('linkCopied'));
  } catch (e) {
    say(text('linkMade'));
  }
}

// The map the link's fragment holds, if any; a damaged one leaves the new map and says so.
async function openLink() {
  const fragment = location.hash.slice(1);
  if (!fragment.startsWith(LINK_KEY)) {
    return;
  }
  try {
    const bytes = await transform(fromBase64Url(fragment.slice(LINK_KEY.length)),
                                  new DecompressionStream('deflate-raw'));
    if (bytes.length > 0 && !map.open(bytes)) {
      showMap();
      return;
    }
  } catch (e) {
    // A fragment that is no base64 or no deflate stream is as damaged as a bad map.
  }
  map.newMap();
  showMap();
  say(text('badLink'));
}

// Pointer editing: the pointer is captured for the drag (a page cannot confine the cursor), and
// its position is taken in the canvas's own pixels, whatever its displayed size.
function pixelOf(event) {
  const rect = canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - rect.left) * canvas.width / rect.width),
          Math.floor((event.clientY - rect.top) * canvas.height / rect.height)];
}

function beginEdit() {
  if (frameShown >= 0) {
    showMap();
  }
}

canvas.addEventListener('pointerdown', (event) => {
  if (event.button !== 0) {
    return;
  }
  canvas.focus();
  beginEdit();
  const brush = document.querySelector('input[name=brush]:checked');
  map.setBrush(Number(brush.value));
  const [x, y] = pixelOf(event);
  const marks = map.press(x, y);
  if (map.dragging()) {
    canvas.setPointerCapture(event.pointerId);
    paintMarks(marks);
  }
  event.preventDefault();
});
canvas.addEventListener('pointermove', (event) => {
  if (map.dragging()) {
    const [x, y] = pixelOf(event);
    paintMarks(map.move(x, y));
  }
});
const endDrag = () => {
  if (map.dragging()) {
    map.release();
    showMap();
  }
};
canvas.addEventListener('pointerup', endDrag);
canvas.addEventListener('pointercancel', endDrag);

function undo() {
  map.undo();
  showMap();
}

function redo() {
  map.redo();
  showMap();
}

function generate(maze) {
  beginEdit();
  const typed = $('seed').value.trim();
  const seed = /^\d+$/.test(typed) ? Number(typed) : -1;
  const density = Math.min(90, Math.max(0, Math.round(Number($('density').value)) || 0));
  const used = map.generate(maze, density, seed);
  if (used >= 0) {
    $('seed').value = String(used);
    showMap();
    say(text(maze ? 'mazeMade' : 'wallsMade', used));
  }
}

function exportGif() {
  if (frameCount === 0) {
    run();
  }
  // A run that spread no wave has no study, but korvel-solve still animates it.
  download(map.gif(delay()), baseName() + '.gif', 'image/gif');
}

function bind() {
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = text(element.dataset.text);
  }
  document.documentElement.lang = LANGUAGE === 'ru' ? 'ru' : 'en';
  canvas.setAttribute('aria-label', text('map'));
  $('open-file').setAttribute('aria-label', text('open'));
  $('delay').setAttribute('aria-label', text('delay'));
  $('seed').setAttribute('aria-label', text('seed'));
  $('density').setAttribute('aria-label', text('density'));
  $('link').setAttribute('aria-label', text('link'));

  $('open-file').addEventListener('change', (event) => {
    openFile(event.target.files[0]);
    event.target.value = '';
  });
  $('save').addEventListener('click',
                             () => download(map.save(), baseName() + '.map', 'application/octet-stream'));
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('clear-all').addEventListener('click', () => {
    beginEdit();
    map.clearAll();
    showMap();
  });
  $('run').addEventListener('click', run);
  $('step-back').addEventListener('click', () => step(-1));
  $('step-forward').addEventListener('click', () => step(1));
  $('replay').addEventListener('click', replay);
  $('maze').addEventListener('click', () => generate(true));
  $('random-walls').addEventListener('click', () => generate(false));
  $('zoom-in').addEventListener('click', () => setZoom(1));
  $('zoom-out').addEventListener('click', () => setZoom(-1));
  $('actual-size').addEventListener('click', () => setZoom(0));
  $('export-png').addEventListener('click', () => download(map.png(), baseName() + '.png', 'image/png'));
  $('export-gif').addEventListener('click', exportGif);
  $('share').addEventListener('click', share);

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

  document.addEventListener('keydown', (event) => {
    const ctrl = event.ctrlKey || event.metaKey;
    const inField = event.target instanceof HTMLInputElement && event.target.type !== 'radio';
    let handled = true;
    if (ctrl && !event.shiftKey && event.key.toLowerCase() === 'z' && !inField) {
      undo();
    } else if (ctrl && (event.key.toLowerCase() === 'y' ||
                        (event.shiftKey && event.key.toLowerCase() === 'z')) && !inField) {
      redo();
    } else if (ctrl && event.key === 'ArrowRight') {
      step(1);
    } else if (ctrl && event.key === 'ArrowLeft') {
      step(-1);
    } else if (ctrl && event.key === 'Home') {
      stepTo(() => 0);
    } else if (ctrl && event.key === 'End') {
      stepTo(() => frameCount - 1);
    } else if (event.key === ' ' && event.target === canvas) {
      replay();
    } else if (ctrl && event.key.toLowerCase() === 's') {
      $('save').click();
    } else if (ctrl && event.key.toLowerCase() === 'o') {
      $('open-file').click();
    } else if (ctrl && (event.key === '+' || event.key === '=')) {
      setZoom(1);
    } else if (ctrl && event.key === '-') {
      setZoom(-1);
    } else if (ctrl && event.key === '0') {
      setZoom(0);
    } else if (event.key === 'F5') {
      run();
    } else {
      handled = false;
    }
    if (handled) {
      event.preventDefault();
    }
  });
  window.addEventListener('hashchange', openLink);
}

KorvelModule().then(async (module) => {
  core = module;
  map = new core.WebMap();
  bind();
  showMap();
  await openLink();
  document.body.dataset.ready = 'true';
});
