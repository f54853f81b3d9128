// The browser page in headless Chromium against korvel-solve: the same map core, so the same
// pixels and the same file bytes. The page is served from KORVEL_PAGE (page_server.mjs) on a
// port the system picks; nothing is fetched from anywhere else.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import zlib from 'node:zlib';
import {servePage} from './page_server.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const PAGE_DIR = process.env.KORVEL_PAGE;
const SOLVE = process.env.KORVEL_SOLVE;
const EXAMPLES = process.env.EXAMPLES_DIR;
const CHROMIUM = process.env.KORVEL_CHROMIUM || '/usr/bin/chromium';

let server;
let origin;
let browser;
let work;

// korvel-solve's outputs for the map with these options, in a folder of their own.
function solve(map, ...options) {
  const dir = fs.mkdtempSync(path.join(work, 'solve-'));
  const args = options.flatMap((o) => o.replace('DIR', dir).split(' '));
  // Like every program the tests start, it shows its source strings whatever the locale.
  execFileSync(SOLVE, ['--lang=none', ...args, ...(map ? [map] : [])]);
  return dir;
}

// A page in the browser's language (an Accept-Language list: navigator.languages), its console
// errors collected, its downloads going to a folder; puppeteer's window of 800 x 600 unless
// another size is given; in the browser's own context unless another is given.
async function openPage(fragment = '', language = 'en-US', viewport = null, context = browser) {
  const page = await context.newPage();
  if (viewport) {
    await page.setViewport(viewport);
  }
  page.errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn') {
      page.errors.push(m.text());
    }
  });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const cdp = await page.createCDPSession();
  // A context of its own takes the downloads' folder by its identifier.
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: page.downloads,
    ...(context.id ? {browserContextId: context.id} : {}),
  });
  // The languages the page reads (navigator.languages) are the ones the browser asks pages in.
  await cdp.send('Emulation.setUserAgentOverride',
                 {userAgent: await browser.userAgent(), acceptLanguage: language});
  await page.goto(origin + '/' + fragment);
  await page.waitForSelector('body[data-ready=true]');
  return page;
}

async function openMap(page, file) {
  const input = await page.$('#open-file');
  await input.uploadFile(file);
  await page.waitForFunction((n) => document.getElementById('status').dataset.opened === n,
                             {}, path.basename(file));
}

// The number of canvas pixels that differ from the PNG's, or the two sizes when they differ. A
// part (when the picture is larger than the page shows) is compared with the PNG's area the
// canvas says it shows, which must lie within the PNG.
function canvasAgainstPng(page, pngFile, part = false) {
  const b64 = fs.readFileSync(pngFile).toString('base64');
  return page.evaluate(async (data, part) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                          {colorSpaceConversion: 'none'});
    const canvas = document.getElementById('map');
    const left = part ? Number(canvas.dataset.left) : 0;
    const top = part ? Number(canvas.dataset.top) : 0;
    const inside = part ? left + canvas.width <= image.width && top + canvas.height <= image.height
                        : image.width === canvas.width && image.height === canvas.height;
    if (!inside) {
      return `${canvas.width}x${canvas.height} at ${left},${top} against ${image.width}x${image.height}`;
    }
    const other = new OffscreenCanvas(image.width, image.height).getContext('2d');
    other.drawImage(image, 0, 0);
    const want = other.getImageData(left, top, canvas.width, canvas.height).data;
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
        ++differing;
      }
    }
    return differing;
  }, b64, part);
}

// The view through the page's controls: Zoom In from actual size up to the scale, and the
// check boxes.
async function setView(page, {scale, numbers, readable, front = false}) {
  await click(page, 'actual-size');
  while (await page.$eval('#map', (c) => Number(c.dataset.scale)) < scale) {
    assert.ok(!await page.$eval('#zoom-in', (e) => e.disabled), `no zoom to ${scale}`);
    await click(page, 'zoom-in');
  }
  assert.equal(await page.$eval('#map', (c) => Number(c.dataset.scale)), scale);
  for (const [id, on] of [['wave-numbers', numbers], ['readable-colours', readable],
                          ['front', front]]) {
    if (await page.$eval('#' + id, (e) => e.checked) !== on) {
      await click(page, id);
    }
  }
}

// korvel-solve's options for the view.
const viewOptions = ({scale, numbers, readable, front}) =>
  [`--scale ${scale}`, ...(numbers ? ['--numbers'] : []), ...(readable ? ['--readable'] : []),
   ...(front ? ['--front'] : [])];

async function downloaded(page, name) {
  const file = path.join(page.downloads, name);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) {
    await new Promise((r) => setTimeout(r, 50));
  }
  return fs.readFileSync(file);
}

const status = (page) => page.$eval('#status', (e) => e.textContent);
const click = (page, id) => page.click('#' + id);
const setDelay = (page, ms) => page.$eval('#delay', (e, v) => { e.value = v; }, String(ms));

async function runToEnd(page) {
  await setDelay(page, 0);
  await click(page, 'run');
}

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvel-web-'));
  ({server, origin} = await servePage(path.resolve(PAGE_DIR)));
  browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(work, {recursive: true, force: true});
});

describe('the canvas shows the pictures korvel-solve writes', () => {
  const maps = ['maze.map', 'rooms.map', 'corridor.map'];
  for (const name of maps) {
    it(`${name}: opened, after each wave and after the run`, async () => {
      const map = path.join(EXAMPLES, name);
      const frames = solve(map, '--frames DIR/f');
      const count = fs.readdirSync(path.join(frames, 'f')).length;
      const frame = (i) => path.join(frames, 'f', String(i).padStart(4, '0') + '.png');
      const page = await openPage();
      await openMap(page, map);
      assert.equal(await canvasAgainstPng(page, frame(0)), 0, 'opened');

      await runToEnd(page);
      assert.equal(await canvasAgainstPng(page, frame(count - 1)), 0, 'after the run');
      // Stepping back from the end and forward from the start meet every frame.
      await page.keyboard.down('Control');
      await page.keyboard.press('Home');
      assert.equal(await canvasAgainstPng(page, frame(0)), 0, 'Ctrl+Home');
      for (const i of [1, 2, Math.floor(count / 2)].filter((i) => i < count)) {
        while (await page.$eval('#map', (c) => c.dataset.frame) !== String(i)) {
          await page.keyboard.press('ArrowRight');
        }
        assert.equal(await canvasAgainstPng(page, frame(i)), 0, `frame ${i}`);
      }
      await page.keyboard.up('Control');
      await click(page, 'step-back');
      assert.equal(await canvasAgainstPng(page, frame(Math.floor(count / 2) - 1)), 0, 'back');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('a run shown at a delay ends on the last frame with the outcome', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const dir = solve(map, '--png DIR/end.png');
    const result =
      execFileSync(SOLVE, ['--lang=none', map]).toString().match(/result: (-?\d+)/)[1];
    const page = await openPage();
    await openMap(page, map);
    await setDelay(page, 1);
    await click(page, 'run');
    await page.waitForFunction(() => document.getElementById('map').dataset.frame ===
                               document.getElementById('map').dataset.last);
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0);
    assert.equal(await status(page), `Path found, steps: ${result}`);
    assert.equal(await page.$eval('[role=status]', (e) => e.id), 'status');
    // The end is the back-trace's last step; one step back is the one before it.
    assert.equal(await page.$eval('#step', (e) => e.textContent), `step ${result} of ${result}`);
    await click(page, 'step-back');
    assert.equal(await page.$eval('#step', (e) => e.textContent),
                 `step ${result - 1} of ${result}`);
    await page.close();
  });
});

describe('studying a run', () => {
  const MAZE = path.join(EXAMPLES, 'maze.map');
  const frameOf = (dir) => (i) => path.join(dir, 'f', String(i).padStart(4, '0') + '.png');
  const shownStep = (page) => page.$eval('#map', (c) => Number(c.dataset.frame));
  const disabled = (page, id) => page.$eval('#' + id, (e) => e.disabled);

  it('each step from the start to the end changes the picture', async () => {
    const page = await openPage();
    await openMap(page, MAZE);
    await runToEnd(page);
    await click(page, 'to-start');
    let before = await page.$eval('#map', (c) => c.toDataURL());
    const last = await page.$eval('#map', (c) => Number(c.dataset.last));
    for (let i = 1; i <= last; ++i) {
      await click(page, 'step-forward');
      assert.equal(await shownStep(page), i);
      const shown = await page.$eval('#map', (c) => c.toDataURL());
      assert.notEqual(shown, before, `step ${i} of ${last}`);
      before = shown;
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('To start, To end and the two jumps over the back-trace, each where it applies',
     async () => {
    const dir = solve(MAZE, '--frames DIR/f', '--png DIR/end.png');
    const frame = frameOf(dir);
    const waves = fs.readdirSync(path.join(dir, 'f')).length - 2;
    const page = await openPage();
    await openMap(page, MAZE);
    await runToEnd(page);
    assert.deepEqual([await disabled(page, 'to-end'), await disabled(page, 'to-trace-end'),
                      await disabled(page, 'to-last-wave')], [true, true, false]);
    await click(page, 'to-last-wave');
    assert.equal(await shownStep(page), waves);
    assert.match(await page.$eval('#step', (e) => e.textContent),
                 new RegExp(`^wave ${waves} of ${waves}: \\d+ cells, reached the start point$`));
    // The wave's frame but for the start point's block, which the marker frames.
    const marked = await canvasAgainstPng(page, frame(waves));
    assert.ok(marked > 0 && marked < 49, `${marked} pixels differ from the wave's frame`);
    assert.equal(await disabled(page, 'to-last-wave'), true);
    await click(page, 'to-trace-end');
    assert.equal(await shownStep(page), await page.$eval('#map', (c) => Number(c.dataset.last)));
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0, 'the end, unmarked');
    await click(page, 'to-start');
    assert.equal(await shownStep(page), 0);
    assert.equal(await canvasAgainstPng(page, frame(0)), 0, 'the start');
    assert.deepEqual([await disabled(page, 'to-start'), await disabled(page, 'to-last-wave'),
                      await disabled(page, 'to-trace-end')], [true, true, true]);
    await click(page, 'to-end');
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0, 'To end');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a step whose cells are out of sight brings the first of them in', async () => {
    // The maze's end point is (1, 1); wave 1 reaches its free neighbour to the right or below
    // first. At scale 4 a cell's block is 28 pixels at a pitch of 32.
    const bytes = fs.readFileSync(MAZE);
    const first = bytes[40 + 33 + 2] === 254 ? [2, 1] : [1, 2];
    const page = await openPage();
    await openMap(page, MAZE);
    await setView(page, {scale: 4, numbers: false, readable: false});
    await runToEnd(page);
    await click(page, 'to-start');
    await page.$eval('#stage', (e) => e.scrollTo(e.scrollWidth, e.scrollHeight));
    await painted(page);
    await click(page, 'step-forward');
    const sight = () => page.$eval('#map', (c) => [Number(c.dataset.left), Number(c.dataset.top)]);
    assert.deepEqual(await sight(), [first[0] * 32, first[1] * 32]);
    // Wave 2 has cells in sight: nothing scrolls.
    await click(page, 'step-forward');
    assert.deepEqual(await sight(), [first[0] * 32, first[1] * 32]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// A binary map file of the rows: '#' a wall, '.' a passable cell, 'E' and 'S' the two points;
// a pitch of 8 with gaps of 1.
function binaryMap(name, rows) {
  const cols = rows[0].length;
  const header = Buffer.alloc(40);
  const find = (c) => {
    const y = rows.findIndex((row) => row.includes(c));
    return [rows[y].indexOf(c), y];
  };
  [cols, rows.length, 8, 8, 1, 1, ...find('E'), ...find('S')]
    .forEach((value, i) => header.writeInt32LE(value, i * 4));
  const CODES = {'#': 255, '.': 254, 'E': 0, 'S': 253};
  const cells = Buffer.from(rows.join('').split('').map((c) => CODES[c]));
  const file = path.join(work, name);
  fs.writeFileSync(file, Buffer.concat([header, cells]));
  return file;
}

describe('the pseudo-code', () => {
  const MAZE = path.join(EXAMPLES, 'maze.map');
  // The line picked out, as a screen reader finds it, and every line.
  const picked = (page) => page.$$eval('#pseudo-code li', (items) =>
    items.filter((item) => item.getAttribute('aria-current') === 'step')
      .map((item) => item.textContent));
  const lines = (page) => page.$$eval('#pseudo-code li', (items) => items.map((i) => i.textContent));

  it('is hidden at first; shown, it picks out the line of each step', async () => {
    const page = await openPage();
    await openMap(page, MAZE);
    assert.equal(await page.$eval('#pseudo-code', (e) => e.hidden), true);
    await click(page, 'pseudo-code-shown');
    assert.equal(await page.$eval('#pseudo-code', (e) => e.hidden), false);
    assert.equal((await lines(page))[0], 'mark the end point: wave 0');
    assert.deepEqual(await picked(page), []);
    // Each kind of step picks out the line that does what the step shows.
    await runToEnd(page);
    assert.deepEqual(await picked(page), ['until the end point: the path is found']);
    await click(page, 'to-start');
    assert.deepEqual(await picked(page), ['front ← {end point}; k ← 1']);
    await click(page, 'step-forward');
    assert.deepEqual(await picked(page),
                     ['        mark a free neighbour with k and add it to the new front']);
    await click(page, 'to-end');
    await click(page, 'to-last-wave');
    assert.deepEqual(await picked(page), ['    if the new front reached the start point: trace back']);
    await click(page, 'step-forward');
    assert.deepEqual(await picked(page),
                     ['trace back: from the start point to a neighbour numbered one less']);
    // A run that finds no route ends on the line that says so.
    await openMap(page, binaryMap('walled.map', ['#######', '#E.#.S#', '#######']));
    assert.deepEqual(await picked(page), []);
    await runToEnd(page);
    assert.deepEqual(await picked(page), ['    if the new front is empty: no path']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('speaks the browser\'s language', async () => {
    const page = await openPage('', 'ru-RU');
    await click(page, 'pseudo-code-shown');
    await runToEnd(page);
    assert.equal((await lines(page))[0], 'пометить конечную точку: волна 0');
    assert.deepEqual(await picked(page), ['так до конечной точки: путь найден']);
    const region = await page.accessibility.snapshot({root: await page.$('#pseudo-code'),
                                                       interestingOnly: false});
    assert.deepEqual([region.role, region.name], ['region', 'Псевдокод']);
    await page.close();
  });
});

describe('exports are korvel-solve\'s files', () => {
  it('Export PNG and Export GIF give the same bytes', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const dir = solve(map, '--png DIR/maze.png', '--gif DIR/maze.gif', '--delay 50');
    const page = await openPage();
    await openMap(page, map);
    await setDelay(page, 50);
    await click(page, 'export-gif');
    assert.ok((await downloaded(page, 'maze.gif')).equals(fs.readFileSync(path.join(dir, 'maze.gif'))));
    await click(page, 'export-png');
    assert.ok((await downloaded(page, 'maze.png')).equals(fs.readFileSync(path.join(dir, 'maze.png'))));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  for (const name of ['maze.map', 'rooms.map', 'corridor.map', 'open.map']) {
    it(`${name}: Save after a run gives the map file korvel-solve writes`, async () => {
      const map = path.join(EXAMPLES, name);
      const dir = solve(map, '-o DIR/out.map');
      const page = await openPage();
      await openMap(page, map);
      await runToEnd(page);
      await click(page, 'save');
      assert.ok((await downloaded(page, name)).equals(fs.readFileSync(path.join(dir, 'out.map'))));
      await page.close();
    });
  }

  // A run erases the waves of the run before it by that run's record, and a map opened with
  // waves in it by a pass over every cell: each run ends as korvel-solve's run of the map saved
  // just before it, and leaves the file korvel-solve writes after that run.
  it('a run after edits, an undo and a map with waves opened erases as korvel-solve does',
     async () => {
       const page = await openPage();
       const saved = async (name) => {
         fs.rmSync(path.join(page.downloads, name), {force: true});
         await click(page, 'save');
         return downloaded(page, name);
       };
       // korvel-solve's outcome in the page's words, and its file after the run.
       const solvedFrom = (bytes) => {
         const dir = fs.mkdtempSync(path.join(work, 'saved-'));
         fs.writeFileSync(path.join(dir, 'saved.map'), bytes);
         const result = Number(execFileSync(SOLVE, ['-o', path.join(dir, 'out.map'),
                                                    path.join(dir, 'saved.map')])
           .toString().match(/result: (-?\d+)/)[1]);
         const outcome = result > 0 ? `Path found, steps: ${result}` : result === 0
           ? 'No path found: there is no way through to the start point'
           : 'No path found: the limit of 252 waves was reached';
         return {outcome, file: fs.readFileSync(path.join(dir, 'out.map'))};
       };
       const hasWaves = (bytes) => bytes.subarray(40).some((code) => code >= 1 && code <= 252);
       // A stroke of walls from cell to cell of a map of pitch 8 at actual size.
       const wall = async ([x0, y0], [x1, y1]) => {
         const box = await (await page.$('#sheet')).boundingBox();
         await page.mouse.move(box.x + x0 * 8 + 4, box.y + y0 * 8 + 4);
         await page.mouse.down();
         await page.mouse.move(box.x + x1 * 8 + 4, box.y + y1 * 8 + 4);
         await page.mouse.up();
       };
       const runAgainst = async (name, what) => {
         const before = await saved(name);
         assert.ok(hasWaves(before), `${what}: waves to erase`);
         const solved = solvedFrom(before);
         await runToEnd(page);
         assert.equal(await status(page), solved.outcome, what);
         assert.ok((await saved(name)).equals(solved.file), what);
       };

       await runToEnd(page);
       // Walls across the map shut the start and the waves below them away from the end.
       await wall([1, 12], [30, 12]);
       await runAgainst('map.map', 'after an edit');
       await click(page, 'undo');
       await runToEnd(page);
       await wall([5, 20], [30, 20]);
       await runAgainst('map.map', 'after an undo, a run and an edit');

       const withWaves = path.join(solve(path.join(EXAMPLES, 'maze.map'), '-o DIR/maze.map'),
                                   'maze.map');
       await openMap(page, withWaves);
       await runAgainst('maze.map', 'after a map with waves opened');
       await openMap(page, withWaves);
       await wall([1, 2], [31, 2]);
       await runAgainst('maze.map', 'after a map with waves opened and edited');
       assert.deepEqual(page.errors, []);
       await page.close();
     });
});

// Waits until the page has painted what a scroll or a resize asked for.
const painted = (page) => page.evaluate(
  () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('views: zoom, wave numbers, readable colours and the front', () => {
  // maze.map's cells are 7 pixels with a gap of 1, so the numbers fit from scale 3 (21 pixels,
  // at least 16) and not at scale 1 or 2, where the view only scales and colours. From scale 2
  // the picture is larger than the page's stage, which shows a part and scrolls. The front's
  // arrows fit from scale 1 (7 pixels).
  const VIEWS = [
    {scale: 1, numbers: true, readable: true},
    {scale: 2, numbers: true, readable: false},
    {scale: 3, numbers: true, readable: true},
    {scale: 4, numbers: false, readable: true},
    {scale: 1, numbers: false, readable: false, front: true},
    {scale: 3, numbers: true, readable: true, front: true},
  ];
  for (const view of VIEWS) {
    const name = `scale ${view.scale}${view.numbers ? ', numbers' : ''}` +
                 `${view.readable ? ', readable' : ''}${view.front ? ', front' : ''}`;
    it(`${name}: the canvas, stepped and scrolled, and the exports are korvel-solve's`, async () => {
      const map = path.join(EXAMPLES, 'maze.map');
      const dir = solve(map, '--frames DIR/f', '--png DIR/maze.png', '--gif DIR/maze.gif',
                        '--delay 50', ...viewOptions(view));
      const count = fs.readdirSync(path.join(dir, 'f')).length;
      const frame = (i) => path.join(dir, 'f', String(i).padStart(4, '0') + '.png');
      // The map opened is no step of a run: the front view marks nothing on it.
      const opened = view.front ?
        path.join(solve(map, '--frames DIR/f', ...viewOptions({...view, front: false})), 'f',
                  '0000.png') :
        frame(0);
      const page = await openPage();
      await openMap(page, map);
      await setView(page, view);
      await painted(page);
      assert.equal(await canvasAgainstPng(page, opened, true), 0, 'opened');
      // The canvas covers the stage, or the whole picture when that is smaller.
      const [width, height] = pngSize(frame(0));
      assert.deepEqual(await page.$eval('#map', (c) => [c.width, c.height]),
                       await page.$eval('#stage', (e, w, h) => [Math.min(w, e.clientWidth),
                                                                Math.min(h, e.clientHeight)],
                                        width, height));

      await runToEnd(page);
      assert.equal(await canvasAgainstPng(page, frame(count - 1), true), 0, 'after the run');
      await page.keyboard.down('Control');
      await page.keyboard.press('Home');
      assert.equal(await canvasAgainstPng(page, frame(0), true), 0, 'Ctrl+Home');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.up('Control');
      assert.equal(await canvasAgainstPng(page, frame(1), true), 0, 'Ctrl+Right');
      // Scrolled to the far corner, the canvas shows the picture's last part.
      await page.$eval('#stage', (e) => e.scrollTo(e.scrollWidth, e.scrollHeight));
      await painted(page);
      assert.deepEqual(await page.$eval('#map', (c) => [Number(c.dataset.left) + c.width,
                                                         Number(c.dataset.top) + c.height]),
                       [width, height], 'scrolled to the end');
      assert.equal(await canvasAgainstPng(page, frame(1), true), 0, 'scrolled');

      await setDelay(page, 50);
      await click(page, 'export-gif');
      assert.ok((await downloaded(page, 'maze.gif')).equals(fs.readFileSync(path.join(dir, 'maze.gif'))),
                'GIF');
      await click(page, 'export-png');
      assert.ok((await downloaded(page, 'maze.png')).equals(fs.readFileSync(path.join(dir, 'maze.png'))),
                'PNG');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('zoom keeps the middle of the stage on the same place of the map', async () => {
    const page = await openPage();
    await openMap(page, path.join(EXAMPLES, 'maze.map'));
    await setView(page, {scale: 4, numbers: false, readable: false});
    const middle = () => page.$eval('#stage', (e) => [(e.scrollLeft + e.clientWidth / 2) / Number(document.getElementById('map').dataset.scale),
                                                      (e.scrollTop + e.clientHeight / 2) / Number(document.getElementById('map').dataset.scale)]);
    await page.$eval('#stage', (e) => e.scrollTo(200, 150));
    const before = await middle();
    await click(page, 'zoom-in');
    const after = await middle();
    assert.equal(await page.$eval('#map', (c) => c.dataset.scale), '6');
    assert.ok(Math.abs(after[0] - before[0]) < 1 && Math.abs(after[1] - before[1]) < 1,
              `${before} against ${after}`);
    await page.close();
  });
});

describe('editing by the drag rules', () => {
  // The pixel at the centre of a cell of the default map (pitch 8) at the scale, wherever the
  // stage has scrolled the view's picture.
  const at = async (page, x, y, scale) => {
    const box = await (await page.$('#sheet')).boundingBox();
    return [box.x + (x * 8 + 4) * scale, box.y + (y * 8 + 4) * scale];
  };
  // Zoomed, a pointer's pixel falls in the bitmap pixel of its block. Scrolled, the ring cell
  // (0, 20) is out of sight to the left, and the pointer there is held at the edge of what is
  // shown, still on the ring.
  const CASES = [
    {name: 'at actual size', view: {scale: 1, numbers: false, readable: false}},
    {name: 'zoomed to 4 with numbers, scrolled', view: {scale: 4, numbers: true, readable: false},
     viewport: {width: 1000, height: 1000}, scroll: [30, 150]},
  ];

  for (const {name, view, viewport, scroll} of CASES) {
    it(`${name}: a wall line, then a moved start point, each undone and redone`, async () => {
      const page = await openPage('', 'en-US', viewport);
      await setView(page, view);
      if (scroll) {
        await page.$eval('#stage', (e, [x, y]) => e.scrollTo(x, y), scroll);
        await painted(page);
        assert.deepEqual(await page.$eval('#stage', (e) => [e.scrollLeft, e.scrollTop]), scroll);
      }
      const to = async (x, y) => page.mouse.move(...await at(page, x, y, view.scale));
      await click(page, 'save');
      const fresh = await downloaded(page, 'map.map');
      await to(3, 5);
      await page.mouse.down();
      await to(9, 8);
      await to(12, 5);
      await page.mouse.up();
      await page.click('input[name=brush][value="253"]');
      await to(20, 20);
      await page.mouse.down();
      await to(0, 20);  // on the ring: not accepted
      await page.mouse.up();
      fs.rmSync(path.join(page.downloads, 'map.map'));
      await click(page, 'save');
      const edited = await downloaded(page, 'map.map');
      const cell = (bytes, x, y) => bytes[40 + y * 32 + x];
      for (let x = 3; x <= 12; ++x) {
        assert.equal(cell(edited, x, 5), 255, `wall at ${x},5`);
      }
      assert.equal(cell(edited, 20, 20), 253, 'start cell');
      assert.equal(cell(edited, 30, 30), 254, 'the old start cell freed');
      assert.equal(edited.readInt32LE(32), 20, 'start x');
      assert.equal(cell(edited, 9, 8), 254, 'the preview leaves no trace');

      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      fs.rmSync(path.join(page.downloads, 'map.map'));
      await click(page, 'save');
      assert.ok((await downloaded(page, 'map.map')).equals(fresh), 'both undone');
      await click(page, 'redo');
      await click(page, 'redo');
      fs.rmSync(path.join(page.downloads, 'map.map'));
      await click(page, 'save');
      assert.ok((await downloaded(page, 'map.map')).equals(edited), 'both redone');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

describe('generated maps', () => {
  it('Maze and Random Walls from a seed make korvel-solve --new\'s maps', async () => {
    const page = await openPage();
    for (const [button, kind, extra] of [['maze', 'maze', []], ['random-walls', 'random', ['--density 40']]]) {
      const dir = solve('', `--new ${kind}`, '--size 32x32', '--seed 4711', '--pitch 8',
                        ...extra, '-o DIR/made.map');
      await page.$eval('#seed', (e) => { e.value = '4711'; });
      await page.$eval('#density', (e) => { e.value = '40'; });
      await click(page, button);
      // Random walls that leave the end shut in take the next seed; the page shows the one used.
      assert.match(await status(page), new RegExp(await page.$eval('#seed', (e) => e.value)));
      await runToEnd(page);
      const name = path.join(page.downloads, 'map.map');
      fs.rmSync(name, {force: true});
      await click(page, 'save');
      assert.ok((await downloaded(page, 'map.map')).equals(fs.readFileSync(path.join(dir, 'made.map'))),
                kind);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// Every node of the page's accessibility tree as [role, name].
async function accessible(page) {
  const found = [];
  const walk = (node) => {
    found.push([node.role, node.name]);
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  return found;
}

// The controls' roles, whose names are the page's texts.
const CONTROL_ROLES =
  new Set(['button', 'checkbox', 'radio', 'spinbutton', 'textbox', 'image', 'combobox']);
const CYRILLIC = /[а-яё]/i;

describe('controls a person and a test can find', () => {
  // Each control's role and accessible name in the browser's language: English and Russian as
  // the translations have them, and in any other language the source strings, which are Russian
  // for the program's own commands and English for the framework's.
  const NAMES = {
    'en-US': [['button', 'Open'], ['button', 'Save'], ['button', 'Undo'], ['button', 'Run'],
              ['combobox', 'Moves'], ['combobox', 'Algorithm'],
              ['spinbutton', 'Delay'], ['button', 'Step back'], ['button', 'Step forward'],
              ['button', 'To the Start'], ['button', 'To the End'], ['button', 'Replay'],
              ['button', 'To the Last Wave'], ['button', 'To the Path\'s End'], ['button', 'Zoom In'], ['checkbox', 'Wave Numbers'],
              ['checkbox', 'Readable Colours'], ['checkbox', 'Front'], ['checkbox', 'Pseudo-code'],
              ['button', 'Export PNG'], ['button', 'Export GIF'],
              ['button', 'Share'], ['textbox', 'Link'], ['image', 'Map']],
    'ru-RU': [['button', 'Открыть'], ['button', 'Сохранить'], ['button', 'Отменить'],
              ['button', 'Запуск'], ['combobox', 'Ходы'], ['combobox', 'Алгоритм'],
              ['spinbutton', 'Задержка'], ['button', 'Шаг назад'],
              ['button', 'Шаг вперёд'], ['button', 'К началу'], ['button', 'К концу'],
              ['button', 'Повтор'], ['button', 'К последней волне'],
              ['button', 'К концу пути'], ['button', 'Лабиринт'],
              ['button', 'Случайные стены'], ['button', 'Крупнее'], ['checkbox', 'Номера волн'],
              ['checkbox', 'Различимые цвета'], ['checkbox', 'Фронт'],
              ['checkbox', 'Псевдокод'], ['button', 'Экспорт PNG'],
              ['button', 'Экспорт GIF'], ['button', 'Поделиться'], ['textbox', 'Ссылка'],
              ['image', 'Карта'], ['combobox', 'Язык']],
    // A language with no translation of its own: English, or the first one listed that has one.
    'de-DE': [['button', 'Open'], ['button', 'Run'], ['button', 'Step back'],
              ['checkbox', 'Wave Numbers'], ['button', 'Export PNG'], ['button', 'Share'],
              ['image', 'Map'], ['combobox', 'Language']],
    'uk-UA,ru': [['button', 'Открыть'], ['button', 'Запуск'], ['button', 'Шаг назад'],
                 ['image', 'Карта']],
  };

  for (const [language, names] of Object.entries(NAMES)) {
    it(`a browser in ${language} names the controls`, async () => {
      const page = await openPage('', language);
      const found = new Set((await accessible(page)).map(([role, name]) => `${role} ${name}`));
      for (const [role, name] of names) {
        assert.ok(found.has(`${role} ${name}`), `${role} ${name}`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('the language switch shows the page in the language chosen, and the page keeps it',
     async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage('', 'en-US', null, context);
    assert.equal(await page.$eval('#language', (e) => e.value), 'en');
    const englishTip = await page.$eval('#undo', (e) => e.title);
    await page.select('#language', 'ru');
    assert.equal(await page.$eval('#run', (e) => e.textContent), 'Запуск');
    const russianTip = await page.$eval('#undo', (e) => e.title);
    assert.ok(!CYRILLIC.test(englishTip) && CYRILLIC.test(russianTip), `${englishTip} ${russianTip}`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
    await page.close();
    // The next visit from the same browser shows the language chosen, whatever it asks for.
    const again = await openPage('', 'en-US', null, context);
    assert.equal(await again.$eval('#language', (e) => e.value), 'ru');
    assert.equal(await again.$eval('#run', (e) => e.textContent), 'Запуск');
    await again.select('#language', 'en');
    assert.equal(await again.$eval('#run', (e) => e.textContent), 'Run');
    assert.deepEqual(again.errors, []);
    await again.close();
    await context.close();
  });

  it('a switch while a run is studied tells its step in the new language', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage('', 'ru-RU', null, context);
    await openMap(page, path.join(EXAMPLES, 'maze.map'));
    await runToEnd(page);
    await page.keyboard.down('Control');
    await page.keyboard.press('Home');
    await page.keyboard.up('Control');
    await click(page, 'step-forward');
    assert.match(await page.$eval('#step', (e) => e.textContent), /^волна 1 из \d+: /);
    await page.select('#language', 'en');
    assert.match(await page.$eval('#step', (e) => e.textContent), /^wave 1 of \d+: /);
    await page.close();
    await context.close();
  });

  // The steps of examples/maze.map's waves 1 (1 cell) and 4 (2 cells), each noun in the plural
  // form of its count, as the window says them.
  it('a wave\'s count takes the plural form of its language', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const waves = JSON.parse(execFileSync(SOLVE, ['--lang=none', '--json', map])).waves;
    assert.deepEqual([waves[0], waves[3]], [1, 2]);
    const total = (k) => waves.slice(0, k).reduce((a, b) => a + b, 0);
    const SAID = {
      'en-US': [`wave 1 of ${waves.length}: 1 cell, 1 in all`,
                `wave 4 of ${waves.length}: 2 cells, ${total(4)} in all`],
      'ru-RU': [`волна 1 из ${waves.length}: 1 клетка, всего 1`,
                `волна 4 из ${waves.length}: 2 клетки, всего ${total(4)}`],
    };
    for (const [language, said] of Object.entries(SAID)) {
      const page = await openPage('', language);
      await openMap(page, map);
      await runToEnd(page);
      await page.keyboard.down('Control');
      await page.keyboard.press('Home');
      await page.keyboard.up('Control');
      const seen = [];
      for (let i = 1; i <= 4; ++i) {
        await click(page, 'step-forward');
        seen.push(await page.$eval('#step', (e) => e.textContent));
      }
      assert.deepEqual([seen[0], seen[3]], said);
      await page.close();
    }
  });

  it('every control speaks the browser\'s language: none Russian in English, all in Russian',
     async () => {
    for (const [language, russian] of [['en-US', false], ['ru-RU', true]]) {
      const page = await openPage('', language);
      const controls = (await accessible(page)).filter(([role]) => CONTROL_ROLES.has(role));
      assert.ok(controls.length > 20, `${controls.length} controls`);
      for (const [role, name] of controls) {
        assert.equal(CYRILLIC.test(name), russian, `${language}: ${role} ${name}`);
      }
      await page.close();
    }
  });

  // A map whose file compresses to more than a link holds: 1000 x 1000 cells, walls at random.
  it('a map too large for a link: Share says so in the browser\'s language and offers Save',
     async () => {
    const rows = [];
    for (let y = 0; y < 1000; ++y) {
      rows.push(Array.from({length: 1000}, () => (Math.random() < 0.5 ? '@' : '.')).join(''));
    }
    const big = path.join(work, 'big.map');
    fs.writeFileSync(big, `type octile\nheight 1000\nwidth 1000\nmap\n${rows.join('\n')}\n`);
    const SAID = {
      'en-US': /^The map is too large for a link \(\d+ KB compressed, at most 64 KB\): use Save\.$/,
      'ru-RU': /^Карта слишком велика для ссылки \(\d+ КБ в сжатом виде, можно не больше 64 КБ\): /,
    };
    for (const [language, said] of Object.entries(SAID)) {
      const page = await openPage('', language);
      await openMap(page, big);
      await click(page, 'share');
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      assert.match(await status(page), said);
      assert.equal(await page.$eval('#link', (e) => e.value), '');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'save');
      await page.close();
    }
  });

  it('a Russian browser says the outcome in Russian', async () => {
    const page = await openPage('', 'ru-RU');
    await setDelay(page, 0);
    await click(page, 'run');
    assert.match(await status(page), /^Путь найден, шагов: \d+$/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('dropping a file on the stage', () => {
  // A file dropped as a file manager drops it: a drag over the stage, then a drop whose data
  // holds the file.
  async function drop(page, file) {
    await page.$eval('#stage', (stage, data, name) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], name));
      for (const type of ['dragover', 'drop']) {
        stage.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true,
                                                 cancelable: true}));
      }
    }, fs.readFileSync(file).toString('base64'), path.basename(file));
  }

  it('a binary and a text map open as korvel-solve reads them; a damaged one keeps the map',
     async () => {
    const page = await openPage();
    for (const name of ['maze.map', 'rooms.map']) {
      const map = path.join(EXAMPLES, name);
      const dir = solve(map, '--frames DIR/f');
      await drop(page, map);
      await page.waitForFunction((n) => document.getElementById('status').dataset.opened === n,
                                 {}, name);
      assert.equal(await canvasAgainstPng(page, path.join(dir, 'f', '0000.png')), 0, name);
      assert.equal(await page.$eval('#stage', (e) => e.classList.contains('dropping')), false);
    }
    // rooms.map is shown. A text grid cut short and a binary map cut short are refused; the
    // text reader's reason, with its line, follows the message, as in the window's message box.
    const rooms = path.join(EXAMPLES, 'rooms.map');
    const shown = path.join(solve(rooms, '--frames DIR/f'), 'f', '0000.png');
    const cutText = path.join(work, 'cut-text.map');
    fs.writeFileSync(cutText, fs.readFileSync(rooms).toString().split('\n').slice(0, 8).join('\n'));
    const cutBinary = path.join(work, 'cut-binary.map');
    fs.writeFileSync(cutBinary, fs.readFileSync(path.join(EXAMPLES, 'maze.map')).subarray(0, 20));
    for (const [file, said] of [[cutText, /^Unexpected file format\. line \d+: ./],
                                [cutBinary, /^Unexpected file format\.$/]]) {
      await page.$eval('#status', (e) => { e.textContent = ''; });
      await drop(page, file);
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      assert.match(await status(page), said);
      assert.equal(await canvasAgainstPng(page, shown), 0, `the map kept after ${file}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('links and bad input', () => {
  it('Share makes a link that opens the same map', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const dir = solve(map, '--frames DIR/f');
    const page = await openPage();
    await openMap(page, map);
    await click(page, 'share');
    await page.waitForFunction(() => document.getElementById('link').value !== '');
    const link = await page.$eval('#link', (e) => e.value);
    assert.match(link, /#map=[A-Za-z0-9_-]+$/);
    const other = await openPage(link.slice(link.indexOf('#')));
    assert.equal(await canvasAgainstPng(other, path.join(dir, 'f', '0000.png')), 0);
    assert.deepEqual([...page.errors, ...other.errors], []);
    await page.close();
    await other.close();
  });

  it('a damaged file keeps the map; a damaged link gives a new map', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const dir = solve(map, '--frames DIR/f');
    const damaged = path.join(work, 'damaged.map');
    fs.writeFileSync(damaged, fs.readFileSync(map).subarray(0, 20));
    const page = await openPage();
    await openMap(page, map);
    const input = await page.$('#open-file');
    await input.uploadFile(damaged);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await status(page), 'Unexpected file format.');
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'f', '0000.png')), 0);

    const fresh = await openPage();
    const blank = await fresh.$eval('#map', (c) => c.toDataURL());
    for (const fragment of ['#map=AAAA', '#map=***', '#map=' + 'A'.repeat(8)]) {
      const other = await openPage(fragment);
      assert.notEqual(await status(other), '', fragment);
      assert.equal(await other.$eval('#map', (c) => c.toDataURL()), blank, fragment);
      await other.close();
    }
    await page.close();
    await fresh.close();
  });

  // The link Share makes of what the page shows.
  async function share(page) {
    await page.$eval('#link', (e) => { e.value = ''; });
    await click(page, 'share');
    await page.waitForFunction(() => document.getElementById('link').value !== '');
    return page.$eval('#link', (e) => e.value);
  }
  const fragmentOf = (link) => link.slice(link.indexOf('#'));

  it('a link made after a run opens that run at its end, in the view it was made in', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const view = {scale: 2, numbers: true, readable: true};
    const dir = solve(map, '--frames DIR/f', '-o DIR/ran.map', ...viewOptions(view));
    const count = fs.readdirSync(path.join(dir, 'f')).length;
    const frame = (i) => path.join(dir, 'f', String(i).padStart(4, '0') + '.png');
    const result = execFileSync(SOLVE, [map]).toString().match(/result: (-?\d+)/)[1];
    const page = await openPage();
    await openMap(page, map);
    await setView(page, view);
    await runToEnd(page);
    const link = await share(page);
    assert.match(link, /#map=[A-Za-z0-9_-]+&zoom=2&numbers=1&readable=1&run=1&delay=0$/);

    const other = await openPage(fragmentOf(link));
    await painted(other);
    assert.equal(await canvasAgainstPng(other, frame(count - 1), true), 0, 'the end');
    assert.equal(await status(other), `Path found, steps: ${result}`);
    assert.deepEqual(await other.$eval('#map', (c) => [c.dataset.scale, c.dataset.frame === c.dataset.last]),
                     ['2', true]);
    for (const id of ['wave-numbers', 'readable-colours']) {
      assert.ok(await other.$eval('#' + id, (e) => e.checked), id);
    }
    assert.equal(await other.$eval('#delay', (e) => e.value), '0');
    assert.equal(await other.$eval('#step-back', (e) => e.disabled), false);
    await other.keyboard.down('Control');
    await other.keyboard.press('Home');
    await other.keyboard.up('Control');
    assert.equal(await canvasAgainstPng(other, frame(0), true), 0, 'the first step');

    // The same link without its fields, as a page made it before links had fields: the map with
    // its waves as Open shows the file, at actual size, with nothing to study.
    const old = await openPage(fragmentOf(link).replace(/&.*$/, ''));
    const opened = await openPage();
    await openMap(opened, path.join(dir, 'ran.map'));
    assert.equal(await old.$eval('#map', (c) => c.toDataURL()),
                 await opened.$eval('#map', (c) => c.toDataURL()));
    assert.deepEqual(await old.$eval('#map', (c) => c.dataset.scale), '1');
    assert.equal(await old.$eval('#step-back', (e) => e.disabled), true);
    assert.deepEqual([...page.errors, ...other.errors, ...old.errors, ...opened.errors], []);
    for (const p of [page, other, old, opened]) {
      await p.close();
    }
  });

  it('a link made in the front view opens in it', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const view = {scale: 1, numbers: false, readable: false, front: true};
    const dir = solve(map, '--png DIR/end.png', ...viewOptions(view));
    const page = await openPage();
    await openMap(page, map);
    await setView(page, view);
    await runToEnd(page);
    const link = await share(page);
    assert.match(link, /#map=[A-Za-z0-9_-]+&front=1&run=1&delay=0$/);
    const other = await openPage(fragmentOf(link));
    await painted(other);
    assert.ok(await other.$eval('#front', (e) => e.checked));
    assert.equal(await canvasAgainstPng(other, path.join(dir, 'end.png')), 0, 'the end');
    assert.deepEqual([...page.errors, ...other.errors], []);
    await page.close();
    await other.close();
  });

  // A page that opened the maze from its link and has a wall drawn on it since: an edit not kept.
  async function editedFromLink(dialogs) {
    const maze = await openPage();
    await openMap(maze, path.join(EXAMPLES, 'maze.map'));
    const link = await share(maze);
    await maze.close();
    const page = await openPage(fragmentOf(link));
    const original = await page.$eval('#map', (c) => c.toDataURL());
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      return dialogs.answer ? dialog.accept() : dialog.dismiss();
    });
    const box = await (await page.$('#sheet')).boundingBox();
    // maze.map's pitch is 8: a line along row 3 from cell 2 to cell 6.
    await page.mouse.move(box.x + 2 * 8 + 3, box.y + 3 * 8 + 3);
    await page.mouse.down();
    await page.mouse.move(box.x + 6 * 8 + 3, box.y + 3 * 8 + 3);
    await page.mouse.up();
    const edited = await page.$eval('#map', (c) => c.toDataURL());
    assert.notEqual(edited, original);
    return {page, link, original, edited};
  }

  // Goes to the fragment (typed, or pasted) and waits until the page has read it.
  async function goTo(page, fragment) {
    const read = await page.$eval('body', (b) => Number(b.dataset.links));
    await page.evaluate((f) => { location.hash = f; }, fragment);
    await page.waitForFunction((n) => Number(document.body.dataset.links) > n, {}, read);
  }

  // What must hold after a link is refused: the edited map shown, and its edit still undone and
  // redone.
  async function expectEditKept(page, {original, edited}, why) {
    const shown = () => page.$eval('#map', (c) => c.toDataURL());
    assert.equal(await shown(), edited, why);
    assert.equal(await page.$eval('#undo', (e) => e.disabled), false, why);
    await click(page, 'undo');
    assert.equal(await shown(), original, `${why}: undone`);
    await click(page, 'redo');
    assert.equal(await shown(), edited, `${why}: redone`);
  }

  it('a link over the cap is refused with a message; one that floods within it opens its map',
     async () => {
    const dialogs = [];
    const shown = await editedFromLink(dialogs);
    const {page} = shown;
    // The maze followed by 1 GiB of zeros: about 1 MB deflated, 1.4 MB of link.
    const maze = fs.readFileSync(path.join(EXAMPLES, 'maze.map'));
    const flood = async (zeros) => {
      const deflate = zlib.createDeflateRaw({level: 9});
      const parts = [];
      deflate.on('data', (part) => parts.push(part));
      deflate.write(maze);
      const block = Buffer.alloc(1 << 20);
      for (let left = zeros; left > 0; left -= block.length) {
        deflate.write(block.subarray(0, Math.min(left, block.length)));
      }
      deflate.end();
      await new Promise((resolve) => deflate.on('end', resolve));
      return '#map=' + Buffer.concat(parts).toString('base64url');
    };
    const bomb = await flood(1 << 30);
    assert.ok(bomb.length > 1.3e6, `${bomb.length} characters`);
    await goTo(page, bomb);
    assert.match(await status(page),
                 /^The link is too long \(\d+ KB compressed, at most 64 KB\): it is not opened\.$/);
    assert.deepEqual(dialogs, []);
    await expectEditKept(page, shown, 'the link over the cap');

    // 48 MiB of zeros after the maze deflate to about 48 KB: the maze opens, read up to its
    // last cell, once the edit may go.
    dialogs.answer = true;
    await goTo(page, await flood(48 << 20));
    assert.equal(dialogs.length, 1);
    assert.equal(await page.$eval('#undo', (e) => e.disabled), true);
    assert.equal(await page.$eval('#map', (c) => c.toDataURL()), shown.original);
    await click(page, 'save');
    assert.ok((await downloaded(page, 'map.map')).equals(maze));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a link that holds no map keeps an edit; one of another map asks, and No puts it back',
     async () => {
    // Another map's link, made first: a page in the background is not clicked on.
    const rooms = await openPage();
    await openMap(rooms, path.join(EXAMPLES, 'rooms.map'));
    const roomsLink = await share(rooms);
    const roomsShown = await rooms.$eval('#map', (c) => c.toDataURL());
    assert.deepEqual(rooms.errors, []);
    await rooms.close();
    const dialogs = [];
    const shown = await editedFromLink(dialogs);
    const {page} = shown;
    for (const fragment of ['#map=!!!', '#map=AAAA&zoom=2', '#zoom=2', '#', '#map=!!!']) {
      await page.$eval('#status', (e) => { e.textContent = ''; });
      await goTo(page, fragment);
      assert.equal(await status(page), 'The link does not hold a map; the map shown is kept.',
                   fragment);
      await expectEditKept(page, shown, fragment);
    }
    assert.deepEqual(dialogs, []);

    // The maze's own link again by Back, and the other map's link pasted: each asks, and on No
    // the edit stays and the address holds the fragment it had.
    const read = await page.$eval('body', (b) => Number(b.dataset.links));
    await page.evaluate(() => history.go(-5));
    await page.waitForFunction((n) => Number(document.body.dataset.links) > n, {}, read);
    assert.deepEqual(dialogs,
                     ['The map has changes that are not saved. Open the map of the link and lose them?']);
    assert.equal(await page.evaluate(() => location.hash), '#map=!!!');
    await expectEditKept(page, shown, 'No to Back');
    await goTo(page, fragmentOf(roomsLink));
    assert.equal(dialogs.length, 2);
    assert.equal(await page.evaluate(() => location.hash), '#map=!!!');
    await expectEditKept(page, shown, 'No to the rooms');

    // Yes opens the map and its history starts anew.
    dialogs.answer = true;
    await goTo(page, fragmentOf(roomsLink));
    assert.equal(dialogs.length, 3);
    assert.equal(await page.$eval('#map', (c) => c.toDataURL()), roomsShown);
    assert.equal(await page.$eval('#undo', (e) => e.disabled), true);
    // With no edit since, a link opens without a question.
    await goTo(page, fragmentOf(shown.link));
    assert.equal(dialogs.length, 3);
    assert.equal(await page.$eval('#map', (c) => c.toDataURL()), shown.original);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // The largest map, 4096 x 4096 cells of one pixel, zoomed to 8: its picture would be 32768
  // pixels a side, more than the module's memory holds. The page shows the part in sight; the
  // exports say that memory ran out, download nothing, and the page goes on.
  it('an export too large for memory says so and the page goes on', async () => {
    const row = '.'.repeat(4094);
    const largest = path.join(work, 'largest.map');
    fs.writeFileSync(largest, `type octile\nheight 4094\nwidth 4094\nmap\n${`${row}\n`.repeat(4094)}`);
    const page = await openPage();
    await openMap(page, largest);
    await setView(page, {scale: 8, numbers: false, readable: false});
    await runToEnd(page);
    for (const id of ['export-png', 'export-gif']) {
      await page.$eval('#status', (e) => { e.textContent = ''; });
      await click(page, id);
      assert.equal(await status(page), 'Insufficient memory to perform operation.', id);
    }
    await click(page, 'actual-size');
    await click(page, 'step-back');
    assert.equal(await page.$eval('#map', (c) => [c.dataset.scale, c.dataset.frame].join()),
                 `1,${await page.$eval('#map', (c) => Number(c.dataset.last) - 1)}`);
    assert.deepEqual(fs.readdirSync(page.downloads), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the rules of moves and the algorithms', () => {
  const MAZE = path.join(EXAMPLES, 'maze.map');
  const RULE = '4, только стороны';
  const HADLOCK = 'Хэдлок';
  const SOLVED = ['--moves 4', '--algorithm hadlock'];

  // Chooses the option whose text is the name, as a person reads it in the select.
  async function choose(page, id, name) {
    const value = await page.$eval('#' + id, (select, name) =>
      [...select.options].find((o) => o.textContent === name)?.value, name);
    assert.ok(value, `no ${name} in #${id}`);
    await page.select('#' + id, value);
  }
  const chosen = (page) => page.evaluate(() => ['moves', 'algorithm'].map((id) => {
    const select = document.getElementById(id);
    return select.options[select.selectedIndex].textContent;
  }));
  // The window's message pane after the run, its numbers korvel-solve's own.
  function costsMessage() {
    const [run] = JSON.parse(execFileSync(SOLVE, ['--lang=none', '--moves', '4', '--compare',
                                                  'hadlock', '--json', MAZE]));
    return `${HADLOCK}: путь ${run.result}, помечено ${run.labelled} клеток, шагов ${run.steps}, ` +
           `поворотов ${run.bends}, бит на клетку ${run.bits}`;
  }

  it('"4, только стороны" and Hadlock on the maze: korvel-solve\'s frames, end, map, exports ' +
     'and costs, and the page keeps the choice', async () => {
    const dir = solve(MAZE, ...SOLVED, '--frames DIR/f', '--png DIR/end.png', '-o DIR/ran.map',
                      '--gif DIR/run.gif', '--delay 0');
    // The frames: the map before the search, after each of its steps, and the end.
    const count = fs.readdirSync(path.join(dir, 'f')).length;
    const frame = (i) => path.join(dir, 'f', String(i).padStart(4, '0') + '.png');
    const context = await browser.createBrowserContext();
    const page = await openPage('', 'ru-RU', null, context);
    assert.deepEqual(await chosen(page), ['8, угол можно срезать', 'Ли']);
    await openMap(page, MAZE);
    await choose(page, 'moves', RULE);
    await choose(page, 'algorithm', HADLOCK);
    await runToEnd(page);
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0, 'the end');
    assert.equal(await status(page), costsMessage());
    await click(page, 'save');
    assert.ok((await downloaded(page, 'maze.map')).equals(fs.readFileSync(path.join(dir, 'ran.map'))));
    for (const [id, file, made] of [['export-gif', 'maze.gif', 'run.gif'],
                                    ['export-png', 'maze.png', 'end.png']]) {
      await click(page, id);
      assert.ok((await downloaded(page, file)).equals(fs.readFileSync(path.join(dir, made))), id);
    }

    // Its steps are the search's, told as the window tells them, with no wave's caption.
    await click(page, 'to-start');
    for (const i of [1, 2, Math.floor(count / 2)]) {
      while (await page.$eval('#map', (c) => Number(c.dataset.frame)) < i) {
        await click(page, 'step-forward');
      }
      assert.equal(await canvasAgainstPng(page, frame(i)), 0, `step ${i}`);
      assert.match(await page.$eval('#step', (e) => e.textContent),
                   new RegExp(`^шаг поиска ${i} из ${count - 2}: \\d+ клет`));
      assert.equal(await page.$eval('#caption', (e) => e.textContent), '');
    }
    await page.close();

    // The next visit from the same browser runs by the same choice.
    const again = await openPage('', 'ru-RU', null, context);
    assert.deepEqual(await chosen(again), [RULE, HADLOCK]);
    await openMap(again, MAZE);
    await runToEnd(again);
    assert.equal(await canvasAgainstPng(again, path.join(dir, 'end.png')), 0, 'the end again');
    assert.deepEqual([...page.errors, ...again.errors], []);
    await again.close();
    await context.close();
  });

  it('a link carries the moves and the algorithm; one without them or with unknown ones is 8, Lee',
     async () => {
    const dir = solve(MAZE, ...SOLVED, '--png DIR/end.png');
    const lee = solve(MAZE, '--png DIR/end.png');
    const context = await browser.createBrowserContext();
    const page = await openPage('', 'ru-RU', null, context);
    await openMap(page, MAZE);
    await choose(page, 'moves', RULE);
    await choose(page, 'algorithm', HADLOCK);
    await runToEnd(page);
    await page.$eval('#link', (e) => { e.value = ''; });
    await click(page, 'share');
    await page.waitForFunction(() => document.getElementById('link').value !== '');
    const link = await page.$eval('#link', (e) => e.value);
    assert.match(link, /#map=[A-Za-z0-9_-]+&moves=4&algorithm=hadlock&run=1&delay=0$/);
    const fragment = link.slice(link.indexOf('#'));
    await page.close();
    await context.close();

    // Each in a browser of its own, which remembers no choice.
    const cases = [
      {name: 'the link', fragment, chosen: [RULE, HADLOCK], end: dir, said: costsMessage()},
      {name: 'without the fields', fragment: fragment.replace(/&moves=4&algorithm=hadlock/, ''),
       chosen: ['8, угол можно срезать', 'Ли'], end: lee},
      {name: 'with unknown values',
       fragment: fragment.replace(/moves=4&algorithm=hadlock/, 'moves=6&algorithm=dijkstra'),
       chosen: ['8, угол можно срезать', 'Ли'], end: lee},
    ];
    for (const c of cases) {
      const own = await browser.createBrowserContext();
      const other = await openPage(c.fragment, 'ru-RU', null, own);
      assert.deepEqual(await chosen(other), c.chosen, c.name);
      assert.equal(await canvasAgainstPng(other, path.join(c.end, 'end.png')), 0, c.name);
      if (c.said) {
        assert.equal(await status(other), c.said, c.name);
      } else {
        assert.match(await status(other), /^Путь найден, шагов: \d+$/, c.name);
      }
      assert.deepEqual(other.errors, [], c.name);
      await other.close();
      await own.close();
    }
  });
});

describe('a comparison', () => {
  const MAZE = path.join(EXAMPLES, 'maze.map');
  const frameIn = (dir) => (i) => path.join(dir, 'f', String(i).padStart(4, '0') + '.png');

  // The number of pixels of the canvas that differ from the PNG's, the two of one size.
  function canvasOf(page, id, pngFile) {
    const b64 = fs.readFileSync(pngFile).toString('base64');
    return page.evaluate(async (id, data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                            {colorSpaceConversion: 'none'});
      const canvas = document.getElementById(id);
      if (image.width !== canvas.width || image.height !== canvas.height) {
        return `${canvas.width}x${canvas.height} against ${image.width}x${image.height}`;
      }
      const other = new OffscreenCanvas(image.width, image.height).getContext('2d');
      other.drawImage(image, 0, 0);
      const want = other.getImageData(0, 0, image.width, image.height).data;
      const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let differing = 0;
      for (let i = 0; i < want.length; i += 4) {
        differing += want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2];
      }
      return differing;
    }, id, b64);
  }

  it('Ли beside Хэдлок: both played together as korvel-solve runs each, the step line both sides',
     async () => {
    const lee = solve(MAZE, '--frames DIR/f', '--png DIR/end.png');
    const hadlock = solve(MAZE, '--algorithm hadlock', '--frames DIR/f', '--png DIR/end.png');
    const waves = Math.min(fs.readdirSync(path.join(lee, 'f')).length,
                           fs.readdirSync(path.join(hadlock, 'f')).length) - 2;
    const page = await openPage('', 'ru-RU', {width: 1200, height: 700});
    await openMap(page, MAZE);
    assert.ok(await page.$eval('#view-second', (e) => e.hidden));
    const value = await page.$eval('#compare', (select) =>
      [...select.options].find((o) => o.textContent === 'Хэдлок').value);
    await page.select('#compare', value);
    assert.ok(!await page.$eval('#view-second', (e) => e.hidden));
    await runToEnd(page);
    await painted(page);
    assert.equal(await canvasOf(page, 'map', path.join(lee, 'end.png')), 0, 'Lee\'s end');
    assert.equal(await canvasOf(page, 'map-second', path.join(hadlock, 'end.png')), 0,
                 'Hadlock\'s end');
    assert.match(await status(page), /^Ли: Путь найден, шагов: \d+ \| Хэдлок: путь \d+, помечено /);
    // Export PNG: korvel-solve's two ends side by side, the gap between them white.
    await click(page, 'export-png');
    const pair = (await downloaded(page, 'maze.png')).toString('base64');
    const [width] = pngSize(path.join(lee, 'end.png'));
    const differing = await page.evaluate(async (pair, parts) => {
      const decoded = async (data) => {
        const image = await createImageBitmap(
          new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], {type: 'image/png'}),
          {colorSpaceConversion: 'none'});
        const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const whole = await decoded(pair);
      let count = 0;
      for (const [data, left] of parts) {
        const part = await decoded(data);
        for (let y = 0; y < part.height; ++y) {
          for (let x = 0; x < part.width; ++x) {
            const a = (y * part.width + x) * 4;
            const b = (y * whole.width + left + x) * 4;
            count += [0, 1, 2].some((c) => part.data[a + c] !== whole.data[b + c]);
          }
        }
      }
      return [whole.width, count];
    }, pair, [[fs.readFileSync(path.join(lee, 'end.png')).toString('base64'), 0],
              [fs.readFileSync(path.join(hadlock, 'end.png')).toString('base64'), width + 8]]);
    assert.deepEqual(differing, [2 * width + 8, 0]);

    await click(page, 'to-start');
    for (let i = 1; i <= Math.min(waves, 4); ++i) {
      await click(page, 'step-forward');
      await painted(page);
      assert.equal(await canvasOf(page, 'map', frameIn(lee)(i)), 0, `Lee's step ${i}`);
      assert.equal(await canvasOf(page, 'map-second', frameIn(hadlock)(i)), 0, `Hadlock's step ${i}`);
      assert.match(await page.$eval('#step', (e) => e.textContent),
                   new RegExp(`^Ли: волна ${i} из \\d+: .* \\| Хэдлок: шаг поиска ${i} из \\d+: `));
      assert.equal(await page.$eval('#caption', (e) => e.textContent), `Ли: волна ${i}`);
      assert.equal(await page.$eval('#caption-second', (e) => e.textContent), 'Хэдлок');
    }
    await click(page, 'step-back');
    await painted(page);
    assert.equal(await canvasOf(page, 'map-second', frameIn(hadlock)(Math.min(waves, 4) - 1)), 0,
                 'back');

    // The second map stands right of the first on a wide screen, below it on a tall one.
    const boxes = async () => Promise.all(['stage', 'stage-second'].map(
      async (id) => (await page.$('#' + id)).boundingBox()));
    let [first, second] = await boxes();
    assert.ok(second.x >= first.x + first.width && Math.abs(second.y - first.y) < 1,
              JSON.stringify([first, second]));
    await page.setViewport({width: 600, height: 1000});
    await painted(page);
    [first, second] = await boxes();
    assert.ok(second.y >= first.y + first.height && Math.abs(second.x - first.x) < 1,
              JSON.stringify([first, second]));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('exercises', () => {
  // The answers as the core takes them, in a module of the test's own in the page: a probe that
  // tells the true wave of a question (its cells missed when none is marked) and a replica that
  // is given the page's answers, whose pictures and results the page's must equal.
  async function startReference(page, set, started) {
    await page.evaluate(async (set, started) => {
      const core = await KorvelModule();
      const map = new core.WebMap();
      const start = () => {
        const exercise = new core.WebExercise(map);
        exercise.startSet({...core.defaultExerciseSet(), ...set}, '8', started);
        return exercise;
      };
      window.reference = {core, probe: start(), replica: start()};
    }, set, started);
  }

  // The cells of the next wave asked now, from the probe, which then goes on with the page.
  const trueWave = (page) => page.evaluate(() => {
    const {probe} = window.reference;
    probe.checkMarks();
    const {answers} = JSON.parse(probe.resultsJson(0));
    probe.next();
    return answers.at(-1).missed;
  });

  // Clicks the cells on the page's canvas, and presses them in the replica at the same pixels.
  async function mark(page, cells, cols) {
    const box = await (await page.$('#sheet')).boundingBox();
    const pitch = box.width / cols;
    for (const [x, y] of cells) {
      const px = Math.floor((x + 0.5) * pitch);
      const py = Math.floor((y + 0.5) * pitch);
      await page.mouse.click(box.x + px, box.y + py);
      await page.evaluate((px, py) => {
        window.reference.replica.press(px, py);
        window.reference.replica.release();
      }, px, py);
    }
  }

  const lines = (page) => page.$$eval('#exercise-lines p', (parts) =>
    parts.map((p) => Array.from(p.children, (row) => row.textContent)));

  // The canvas against the replica's picture of the same area: the pixels that differ.
  const canvasAgainstReplica = (page) => page.evaluate(() => {
    const canvas = document.getElementById('map');
    const {replica} = window.reference;
    const want = replica.picture(0, 0, canvas.width, canvas.height);
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = canvas.width === replica.viewWidth() ? 0 : -1;
    for (let i = 0; i < got.length; ++i) {
      differing += got[i] !== want[i] ? 1 : 0;
    }
    return differing;
  });

  it('open a set from a link, grade a right and a wrong next wave as the core does, and save its results', async () => {
    const blank = await openPage();
    await click(blank, 'share');
    await blank.waitForFunction(() => document.getElementById('link').value !== '');
    const mapLink = await blank.$eval('#link', (e) => e.value);
    await blank.close();
    const set = {seed: 4242, kinds: ['next-wave'], count: 2};
    const fragment = mapLink.split('#')[1] + '&set=4242&set-kinds=next-wave&set-count=2&later=1';
    const page = await openPage('#' + fragment);
    await page.waitForSelector('#exercise[data-state=asking][data-question="0"]');
    await startReference(page, set, 0);
    const {cols} = await page.evaluate(() => window.reference.core.defaultExerciseSet());

    // A right answer: every cell of the wave and no other.
    const first = await trueWave(page);
    const [asked] = (await lines(page))[0].slice(1);
    const wave = Number(asked.match(/^Mark the cells that wave (\d+) reaches/)[1]);
    await mark(page, first, cols);
    assert.equal(await canvasAgainstReplica(page), 0, 'the marks');
    await click(page, 'exercise-check');
    await page.evaluate(() => window.reference.replica.checkMarks());
    await page.waitForSelector('#exercise[data-state=shown]');
    assert.deepEqual(await lines(page), [
      ['Question 1 of 2', asked],
      [`Right: all of wave ${wave} is marked`],
      ['Answers to this question: 1', 'Score: 1 of 1 right'],
    ]);
    assert.equal(await canvasAgainstReplica(page), 0, 'the true wave shown');
    await page.keyboard.down('Control');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Control');
    await page.evaluate(() => window.reference.replica.next());
    await page.waitForSelector('#exercise[data-state=asking][data-question="1"]');

    // A wrong one: the wave's first cell left out.
    const second = await trueWave(page);
    await mark(page, second.slice(1), cols);
    await click(page, 'exercise-check');
    await page.evaluate(() => window.reference.replica.checkMarks());
    await page.waitForSelector('#exercise[data-state=shown]');
    const verdict = (await lines(page))[1][0];
    assert.match(verdict, new RegExp(`^Wave \\d+: ${second.length - 1} right, 1 missed ` +
                                     '\\(outlined\\), 0 wrong \\(crossed\\)$'));
    assert.equal(await canvasAgainstReplica(page), 0, 'the missed cell outlined');
    await click(page, 'exercise-check');
    await page.evaluate(() => window.reference.replica.next());
    await page.waitForSelector('#exercise[data-state=finished]');
    assert.equal((await lines(page)).at(-1).at(-1), 'Exercise done: 1 of 2 right');

    // The results, the replica's for the same answers and times.
    await click(page, 'exercise-save');
    const saved = (await downloaded(page, 'results.json')).toString();
    const {started, ended} = JSON.parse(saved);
    const expected = await page.evaluate((started, ended) => {
      const {core, replica} = window.reference;
      const seconds = (time) => Date.parse(time) / 1000;
      // The replica's answers again, in a session that began when the page's did.
      const map = new core.WebMap();
      const again = new core.WebExercise(map);
      again.startSet({...core.defaultExerciseSet(), seed: 4242, kinds: ['next-wave'], count: 2},
                     '8', seconds(started));
      const {answers} = JSON.parse(replica.resultsJson(0));
      const pitch = again.viewWidth() / core.defaultExerciseSet().cols;
      for (const answer of answers) {
        for (const [x, y] of answer.marked) {
          again.press(x * pitch + 4, y * pitch + 4);
          again.release();
        }
        again.checkMarks();
        again.next();
      }
      return again.resultsJson(seconds(ended));
    }, started, ended);
    assert.equal(saved, expected);
    assert.deepEqual(JSON.parse(saved).set, {seed: 4242, map: 'maze', cols: 15, rows: 11,
                                             moves: '8', kinds: ['next-wave'], count: 2});

    // The link made now holds the set; End shows the map again.
    await click(page, 'share');
    await page.waitForFunction(() => /&set=/.test(document.getElementById('link').value));
    assert.match(await page.$eval('#link', (e) => e.value),
                 /#map=[A-Za-z0-9_-]+&set=4242&set-kinds=next-wave&set-count=2$/);
    await click(page, 'exercise-end');
    assert.equal(await page.$eval('#exercise', (e) => e.hidden), true);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('open a link whose set is none the page offers as the map alone, saying so', async () => {
    const blank = await openPage();
    await click(blank, 'share');
    await blank.waitForFunction(() => document.getElementById('link').value !== '');
    const mapLink = await blank.$eval('#link', (e) => e.value);
    await blank.close();
    const page = await openPage('#' + mapLink.split('#')[1] + '&set=1&set-size=200x11', 'ru');
    assert.equal(await page.$eval('#exercise', (e) => e.hidden), true);
    assert.equal(await status(page),
                 'Набор упражнений в ссылке не из тех, что предлагает страница; карта открыта без него.');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// What the page's live region told last, a line a text.
const heard = (page) => page.$eval('#spoken', (e) => [...e.children].map((c) => c.textContent));

// Presses Tab (with Shift, backwards) until the element with the focus passes the test; the ids
// (or names) of those passed on the way.
async function tabTo(page, reached, backwards = false) {
  const passed = [];
  for (let i = 0; i < 80; ++i) {
    if (backwards) {
      await page.keyboard.down('Shift');
    }
    await page.keyboard.press('Tab');
    if (backwards) {
      await page.keyboard.up('Shift');
    }
    const [id, done] = await page.evaluate(
      (test) => [document.activeElement.id || document.activeElement.name,
                 new Function('e', `return (${test})(e)`)(document.activeElement)],
      reached.toString());
    passed.push(id);
    if (done) {
      return passed;
    }
  }
  throw new Error(`Tab never reached ${reached}: ${passed.join(' ')}`);
}

async function press(page, keys, modifier = null) {
  if (modifier) {
    await page.keyboard.down(modifier);
  }
  for (const key of keys) {
    await page.keyboard.press(key);
  }
  if (modifier) {
    await page.keyboard.up(modifier);
  }
}

const repeat = (key, n) => Array(n).fill(key);
const onCanvas = (e) => e.id === 'map';
const onBrushes = (e) => e.name === 'brush';
const checkedBrush = (page) => page.$eval('input[name=brush]:checked', (e) => Number(e.value));

describe('the page by keyboard alone, told to a screen reader', () => {
  // The default map: 32 x 32 cells of pitch 8, the end at (1, 1), the start at (30, 30).
  it('a wall line, both points moved, a run and its steps back and forth, each told', async () => {
    const page = await openPage('', 'ru-RU');
    await tabTo(page, onBrushes);
    assert.equal(await checkedBrush(page), 255);
    await tabTo(page, onCanvas);
    // The first arrow shows the cursor where it stands; each move tells the cell.
    await press(page, ['ArrowRight']);
    assert.deepEqual(await heard(page), ['1, 1: конечная точка']);
    await press(page, [...repeat('ArrowDown', 4), 'ArrowRight', 'ArrowRight']);
    assert.deepEqual(await heard(page), ['3, 5: проходимая']);
    // Shift with the arrows draws the line as a drag shows it; letting Shift go writes it.
    await press(page, repeat('ArrowRight', 9), 'Shift');
    assert.deepEqual(await heard(page), ['12, 5: непроходимая']);

    // The start point: picked up with Enter, carried, put down with Enter; picked up again and
    // put back with Esc.
    await tabTo(page, onBrushes, true);
    await press(page, repeat('ArrowLeft', 3));
    assert.equal(await checkedBrush(page), 253);
    await tabTo(page, onCanvas);
    await press(page, ['End', 'PageDown']);
    assert.deepEqual(await heard(page), ['30, 30: начальная точка']);
    await press(page, ['Enter', ...repeat('ArrowLeft', 10), ...repeat('ArrowUp', 10)]);
    assert.deepEqual(await heard(page), ['20, 20: проходимая']);
    await press(page, ['Enter']);
    assert.deepEqual(await heard(page), ['20, 20: начальная точка']);
    await press(page, ['Enter', 'ArrowDown', 'Escape']);
    assert.deepEqual(await heard(page), ['20, 21: проходимая']);
    // The end point moved by Shift and the arrows, as a drag moves it.
    await tabTo(page, onBrushes, true);
    await press(page, ['ArrowRight']);
    assert.equal(await checkedBrush(page), 0);
    await tabTo(page, onCanvas);
    await press(page, repeat('ArrowRight', 5), 'Shift');
    assert.deepEqual(await heard(page), ['25, 21: конечная точка']);

    await press(page, ['s'], 'Control');
    const edited = await downloaded(page, 'map.map');
    const cell = (x, y) => edited[40 + y * 32 + x];
    for (let x = 3; x <= 12; ++x) {
      assert.equal(cell(x, 5), 255, `wall at ${x},5`);
    }
    assert.deepEqual([cell(20, 20), cell(25, 21), cell(30, 30), cell(1, 1), cell(20, 21)],
                     [253, 0, 254, 254, 254]);
    const file = path.join(work, 'keyboard.map');
    fs.writeFileSync(file, edited);
    const dir = solve(file, '--png DIR/end.png');
    const result = execFileSync(SOLVE, ['--lang=none', file]).toString().match(/result: (-?\d+)/)[1];

    // F5 runs at the delay; the last step and the outcome are told together.
    await press(page, ['F5']);
    await page.waitForFunction(() => document.getElementById('map').dataset.frame ===
                               document.getElementById('map').dataset.last);
    assert.deepEqual(await heard(page), [`шаг ${result} из ${result}`,
                                         `Путь найден, шагов: ${result}`]);
    // The cursor is drawn while the canvas has the focus only: without it the canvas is
    // korvel-solve's picture.
    assert.ok(await canvasAgainstPng(page, path.join(dir, 'end.png')) > 0);
    await tabTo(page, (e) => e.id !== 'map', true);
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0);
    await tabTo(page, onCanvas);

    // The steps back and forth, each told as the step pane tells it; the cursor's cell as the
    // step shows it.
    const step = () => page.$eval('#step', (e) => e.textContent);
    await press(page, ['ArrowLeft'], 'Control');
    assert.deepEqual(await heard(page), [`шаг ${result - 1} из ${result}`]);
    await press(page, ['ArrowRight'], 'Control');
    assert.deepEqual(await heard(page), [await step()]);
    await press(page, ['Home', 'ArrowRight'], 'Control');
    assert.match((await heard(page))[0], /^волна 1 из \d+: \d+ клет/);
    assert.deepEqual(await heard(page), [await step()]);
    await press(page, ['ArrowLeft']);
    assert.deepEqual(await heard(page), ['24, 21: волна 1']);
    // Space replays from the step shown; its end is told.
    await press(page, [' ']);
    await page.waitForFunction(() => document.getElementById('map').dataset.frame ===
                               document.getElementById('map').dataset.last);
    assert.deepEqual(await heard(page), [`шаг ${result} из ${result}`, 'Повтор окончен']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // Tab goes through the enabled controls in the order they stand in, rows top to bottom and
  // each row left to right (a group of radio buttons once, at its checked one), then the map and
  // the pseudo-code, and each shows a focus ring (the file input's on its label).
  for (const [name, viewport] of [['desktop', null], ['390 × 844', {width: 390, height: 844}]]) {
    it(`${name}: Tab reaches every control in the order of the layout, each with a ring`,
       async () => {
      const page = await openPage('', 'en-US', viewport);
      await click(page, 'pseudo-code-shown');
      await runToEnd(page);
      await click(page, 'step-back');
      const expected = await page.evaluate(() => [...document.querySelectorAll(
        'button, input, select, [tabindex]')].filter((e) => !e.disabled && e.offsetParent !== null &&
        (e.type !== 'radio' || e.checked)).map((e) => e.id || e.name));
      assert.equal(expected[0], 'open-file');
      assert.deepEqual(expected.slice(-2), ['map', 'pseudo-code']);
      await page.focus('#open-file');
      const seen = [];
      for (;;) {
        seen.push(await page.evaluate(() => {
          const e = document.activeElement;
          const ringed = e.id === 'open-file' ? e.labels[0] : e;
          const style = getComputedStyle(ringed);
          const box = ringed.getBoundingClientRect();
          return {id: e.id || e.name, top: box.top + scrollY, bottom: box.bottom + scrollY,
                  left: box.left,
                  ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2};
        }));
        if (seen.at(-1).id === 'pseudo-code' || seen.length > expected.length) {
          break;
        }
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(seen.map((e) => e.id), expected);
      for (const {id, ring} of seen) {
        assert.ok(ring, `${id} shows no focus ring`);
      }
      for (let i = 1; i < seen.length; ++i) {
        const [a, b] = [seen[i - 1], seen[i]];
        assert.ok(b.top >= a.bottom - 4 || (b.left > a.left && b.top < a.bottom),
                  `${b.id} stands before ${a.id}`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // The default map's end at (1, 1) has wave 1 in (2, 1), (2, 2) and (1, 2).
  it('a next wave answered by keys alone: each cell, each mark, the verdict and the next question told',
     async () => {
    const page = await openPage('', 'ru-RU');
    const panelLines = () => page.$$eval('#exercise-lines p', (parts) =>
      parts.map((p) => Array.from(p.children, (row) => row.textContent)));
    await tabTo(page, (e) => e.dataset.exercise === 'next-wave');
    await press(page, ['Enter']);
    await page.waitForSelector('#exercise[data-state=asking][data-question="0"]');
    const [question] = await panelLines();
    assert.match(question[0], /^Вопрос 1 из \d+$/);
    assert.deepEqual(await heard(page), question);

    await tabTo(page, onCanvas);
    await press(page, ['ArrowRight']);
    assert.deepEqual(await heard(page), ['1, 1: конечная точка']);
    for (const [key, x, y] of [['ArrowRight', 2, 1], ['ArrowDown', 2, 2], ['ArrowLeft', 1, 2]]) {
      await press(page, [key]);
      assert.deepEqual(await heard(page), [`${x}, ${y}: проходимая`]);
      await press(page, ['Enter']);
      assert.deepEqual(await heard(page), [`${x}, ${y}: отмечена`]);
    }
    // Enter marks and never checks; Ctrl+Enter checks, then goes on.
    assert.equal(await page.$eval('#exercise', (e) => e.dataset.state), 'asking');
    await press(page, ['Enter'], 'Control');
    await page.waitForSelector('#exercise[data-state=shown]');
    assert.deepEqual(await heard(page), ['Верно: волна 1 отмечена вся']);
    assert.equal((await panelLines())[1][0], 'Верно: волна 1 отмечена вся');
    await press(page, ['Enter'], 'Control');
    await page.waitForSelector('#exercise[data-state=asking][data-question="1"]');
    assert.deepEqual(await heard(page), (await panelLines())[0]);
    assert.match((await heard(page))[1], /волна 2/);
    // The cursor's cell reads as the question shows it: wave 1 now shown.
    await press(page, ['ArrowUp']);
    assert.deepEqual(await heard(page), ['1, 1: конечная точка']);
    await press(page, ['ArrowRight']);
    assert.deepEqual(await heard(page), ['2, 1: волна 1']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the page for every reader and every screen', () => {
  // Zoomed to 8 with the pseudo-code shown after a run, the cursor on the focused canvas.
  async function studied(page) {
    await click(page, 'pseudo-code-shown');
    await setView(page, {scale: 8, numbers: true, readable: false});
    await runToEnd(page);
    await page.focus('#map');
    await press(page, ['ArrowRight', 'End']);
  }

  // A next wave asked on the map shown, one cell of it marked by the cursor and checked: the
  // verdict in the panel, the missed cells outlined on the canvas, the panel's Next focused.
  async function answered(page) {
    await page.click('#exercise-starts [data-exercise="next-wave"]');
    await page.waitForSelector('#exercise[data-state=asking]');
    await page.focus('#map');
    await press(page, ['ArrowRight', 'ArrowRight', 'Enter']);
    await click(page, 'exercise-check');
    await page.waitForSelector('#exercise[data-state=shown]');
  }

  // The set's form open over the page.
  async function setFormOpen(page) {
    await click(page, 'exercise-set');
    await page.waitForSelector('#exercise-set-form[open]');
  }

  const NARROW = {width: 390, height: 844};
  for (const [what, language, viewport, prepare] of [
    ['as it opens', 'en-US', null, async () => {}],
    ['a run studied', 'ru-RU', NARROW, studied],
    ['a next wave answered', 'en-US', null, answered],
    ['a next wave answered', 'ru-RU', NARROW, answered],
    ['the set\'s form open', 'en-US', null, setFormOpen],
    ['the set\'s form open', 'ru-RU', NARROW, setFormOpen]]) {
    it(`${language}${viewport ? ' at 390 × 844' : ''}, ${what}: axe-core finds no WCAG 2.1 A or AA ` +
       'violation', async () => {
      const page = await openPage('', language, viewport);
      await prepare(page);
      await page.evaluate(AXE);
      const {violations} = await page.evaluate(() => axe.run(document, {
        runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']},
      }));
      assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`),
                       []);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // The panel's controls in the panel's box, it scrolling not at all; its lines scrolled by the
  // keys to their last row, which then shows within them.
  async function numberAsked(page) {
    await page.click('#exercise-starts [data-exercise="number"]');
    await page.waitForSelector('#exercise[data-state=asking]');
  }

  for (const [what, prepare] of [['a next wave answered', answered], ['a cell to number', numberAsked]]) {
    it(`at 390 × 844, ${what}: the exercise's field and buttons in sight, its lines scroll by keys`,
       async () => {
      const page = await openPage('', 'ru-RU', NARROW);
      await prepare(page);
      const placed = () => page.evaluate(() => {
        const box = (e) => {
          const {top, bottom, left, right} = e.getBoundingClientRect();
          return {top, bottom, left, right};
        };
        const panel = document.getElementById('exercise');
        const lines = document.getElementById('exercise-lines');
        return {
          panel: {...box(panel), scrolls: panel.scrollHeight > panel.clientHeight},
          controls: [...panel.querySelectorAll('button, input')].filter((e) => e.offsetParent !== null)
            .map((e) => ({id: e.id, ...box(e)})),
          lines: box(lines), lastRow: box(lines.lastElementChild.lastElementChild),
          page: document.documentElement.scrollWidth, shown: document.documentElement.clientWidth,
        };
      });
      const {panel, controls, page: wide, shown} = await placed();
      assert.equal(panel.scrolls, false);
      assert.ok(controls.length >= 3, controls.map((c) => c.id).join(' '));
      for (const {id, top, bottom, left, right} of controls) {
        assert.ok(top >= panel.top && bottom <= panel.bottom && left >= panel.left &&
                  right <= panel.right, `${id} out of the panel`);
      }
      assert.ok(wide <= shown, `${wide} > ${shown}`);
      // The browser scrolls by keys smoothly: its last step is waited for.
      await tabTo(page, (e) => e.id === 'exercise-lines');
      await press(page, ['End']);
      await page.waitForFunction(() => {
        const lines = document.getElementById('exercise-lines');
        return lines.scrollTop + lines.clientHeight >= lines.scrollHeight - 1;
      });
      const {lines, lastRow} = await placed();
      assert.ok(lastRow.bottom <= lines.bottom + 1 && lastRow.top >= lines.top,
                `${JSON.stringify(lastRow)} out of ${JSON.stringify(lines)}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('with reduced motion nothing moves by itself but a replay, which shows each step', async () => {
    const page = await openPage();
    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    const moving = await page.evaluate(() => [...document.querySelectorAll('*')].filter((e) => {
      const style = getComputedStyle(e);
      return style.transitionDuration.split(',').some((d) => parseFloat(d) > 0) ||
             style.animationName !== 'none' || style.scrollBehavior !== 'auto';
    }).map((e) => e.id || e.tagName));
    assert.deepEqual(moving, []);
    await page.evaluate(() => {
      window.frames = [];
      new MutationObserver(() => frames.push(Number(document.getElementById('map').dataset.frame)))
        .observe(document.getElementById('map'), {attributeFilter: ['data-frame']});
    });
    await setDelay(page, 2);
    await click(page, 'run');
    await page.waitForFunction(() => document.getElementById('map').dataset.frame ===
                               document.getElementById('map').dataset.last);
    const last = await page.$eval('#map', (c) => Number(c.dataset.last));
    assert.deepEqual(await page.evaluate(() => frames),
                     Array.from({length: last + 1}, (_, i) => i));
    await page.close();
  });

  it('at 390 × 844 the page never scrolls sideways; the stage scrolls the map after the cursor',
     async () => {
    const page = await openPage('', 'ru-RU', {width: 390, height: 844});
    await studied(page);
    const widths = await page.evaluate(() => {
      const stage = document.getElementById('stage');
      return {page: document.documentElement.scrollWidth, shown: document.documentElement.clientWidth,
              stage: stage.scrollWidth, stageShown: stage.clientWidth, left: stage.scrollLeft};
    });
    assert.ok(widths.page <= widths.shown, `${widths.page} > ${widths.shown}`);
    assert.ok(widths.stage > widths.stageShown);
    // End took the cursor to the row's last cell, which the stage scrolled into sight: its block
    // ends at (30 * 8 + 7) * 8 pixels of the view.
    assert.ok(widths.left > 0 && widths.left + widths.stageShown >= (30 * 8 + 7) * 8,
              `${widths.left} + ${widths.stageShown}`);
    assert.deepEqual(await heard(page), ['30, 1: волна 29']);
    await page.close();
  });
});
