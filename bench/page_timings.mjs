// The browser page's figures, by hand (no test: speed is measured here only), after `make web`:
//
//     node bench/page_timings.mjs [build/web]
//
// It serves the page from the folder, drives headless Chromium through the page tests'
// puppeteer-core and prints, each the median of five: a 4094 x 4094 text grid (a 4096² map)
// opened through the file input until the canvas is painted, and that time taken apart (the
// file's bytes into the core and read, the part in sight composed, put on the canvas); a
// 128 x 128 map's run at delay 0 until the frame that shows its last step; and the first load's
// bytes, gzipped, of every file the page loads. The goals: under 2 s, under 100 ms, under 1 MB.
// Then the core's run, called from JavaScript, against a plain breadth-first search in the
// page's JavaScript (bench/plain_search.mjs) on the same grids, a 128² and a 1023² maze and an
// open 4096² map, in batches of repeated runs taken in turns, the medians of SAMPLES: goal at
// most 1 (the run no slower than the plain search).
// KORVEL_CPU_SLOWDOWN=N has Chromium run the page N times slower, as on a slower machine.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {createRequire} from 'node:module';
import {fileURLToPath} from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(top, 'tests', 'web', 'package.json'));
const puppeteer = require('puppeteer-core');
const {servePage} = await import(path.join(top, 'tests', 'web', 'page_server.mjs'));
const {PlainSearch} = await import(path.join(top, 'bench', 'plain_search.mjs'));

const PAGE_DIR = path.resolve(process.argv[2] || path.join(top, 'build', 'web'));
const CHROMIUM = process.env.KORVEL_CHROMIUM || '/usr/bin/chromium';
const RUNS = 5;
const SAMPLES = 31;
const SLOWDOWN = Number(process.env.KORVEL_CPU_SLOWDOWN || 1);

// A text grid of the sides, one cell in ten a wall at random.
function textGrid(work, side) {
  const rows = [];
  for (let y = 0; y < side; ++y) {
    rows.push(Array.from({length: side}, () => (Math.random() < 0.1 ? '@' : '.')).join(''));
  }
  const file = path.join(work, `grid${side}.map`);
  fs.writeFileSync(file, `type octile\nheight ${side}\nwidth ${side}\nmap\n${rows.join('\n')}\n`);
  return file;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const painted = (page) => page.evaluate(
  () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

async function openPage(browser, origin) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 900});
  if (SLOWDOWN > 1) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: SLOWDOWN});
  }
  await page.goto(origin + '/');
  await page.waitForSelector('body[data-ready=true]');
  return page;
}

// From the file input's change to the canvas painted, in milliseconds.
async function openTime(page, file) {
  await page.$eval('#status', (e) => { delete e.dataset.opened; });
  const input = await page.$('#open-file');
  const start = Date.now();
  await input.uploadFile(file);
  await page.waitForFunction(() => document.getElementById('status').dataset.opened !== undefined,
                             {timeout: 60000, polling: 'raf'});
  await painted(page);
  return Date.now() - start;
}

// The same opening taken apart on a map of the module's own, in the page's window.
async function openParts(page, file) {
  return page.evaluate(async (data) => {
    const core = await KorvelModule();
    const map = new core.WebMap();
    const stage = document.getElementById('stage');
    const w = Math.min(stage.clientWidth, 4096);
    const h = Math.min(stage.clientHeight, 4096);
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const t0 = performance.now();
    const refused = map.open(bytes);
    const t1 = performance.now();
    const rgba = map.picture(0, 0, w, h);
    const t2 = performance.now();
    const context = new OffscreenCanvas(w, h).getContext('2d');
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), w, h), 0, 0);
    const t3 = performance.now();
    map.picture(0, 0, map.viewWidth(), map.viewHeight());
    const t4 = performance.now();
    map.delete();
    return {refused, open: t1 - t0, picture: t2 - t1, put: t3 - t2, whole: t4 - t3};
  }, fs.readFileSync(file).toString('base64'));
}

// From Run at delay 0 to the frame that shows its last step, in milliseconds, taken in the page:
// the click's handler (the run, its study, the last step composed and put on the canvas) and the
// wait for the next frame.
async function runTime(page) {
  await page.$eval('#delay', (e) => { e.value = '0'; });
  return page.evaluate(async () => {
    const start = performance.now();
    document.getElementById('run').click();
    const handled = performance.now();
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const canvas = document.getElementById('map');
    return {handled: handled - start, shown: performance.now() - start,
            last: canvas.dataset.frame === canvas.dataset.last};
  });
}

// A binary map file of the sides, pitch 1 and no gaps: the wall ring, the end at (1, 1), the
// start at the far corner, passable elsewhere.
function openMapFile(side) {
  const header = Buffer.alloc(40);
  [side, side, 1, 1, 0, 0, 1, 1, side - 2, side - 2].forEach((v, i) => header.writeInt32LE(v, 4 * i));
  const cells = Buffer.alloc(side * side, 254);
  for (let i = 0; i < side; ++i) {
    cells[i] = cells[(side - 1) * side + i] = cells[i * side] = cells[i * side + side - 1] = 255;
  }
  cells[side + 1] = 0;
  cells[(side - 2) * side + side - 2] = 253;
  return Buffer.concat([header, cells]).toString('base64');
}

// The core's run (WebMap.run) against PlainSearch on each grid, in the page: for every sample
// each side runs a batch of repeated searches on the grid (about 20 ms of them, the count set
// by a first timing), the two in turns and in alternating order. Milliseconds a run, medians.
async function searchTimes(page, grids) {
  await page.evaluate(`globalThis.PlainSearch = ${PlainSearch};`);
  return page.evaluate(async (grids, samples) => {
    const core = await KorvelModule();
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const figures = [];
    for (const grid of grids) {
      const map = new core.WebMap();
      map.open(Uint8Array.from(atob(grid.file), (c) => c.charCodeAt(0)));
      if (grid.maze) {
        map.generate(true, 0, grid.seed);
      }
      // The searches' grid: the cells the core holds, a wall where the code is one.
      const saved = map.save();
      const view = new DataView(saved.buffer);
      const cols = view.getInt32(0, true);
      const point = (at) => view.getInt32(at + 4, true) * cols + view.getInt32(at, true);
      const [end, start] = [point(24), point(32)];
      const walls = saved.subarray(40).map((code) => (code === 255 ? 1 : 0));
      const plain = new PlainSearch(walls, cols);
      const sides = {core: () => map.run(), plain: () => plain.run(start, end, 252)};
      const result = sides.core();
      if (sides.plain() !== result) {
        throw new Error(`${grid.name}: the core found ${result}, the plain search ${sides.plain()}`);
      }
      const names = Object.keys(sides);
      const counts = {};
      const times = {};
      for (const name of names) {
        let n = 0;
        const t0 = performance.now();
        while (performance.now() - t0 < 20) {
          sides[name]();
          ++n;
        }
        counts[name] = n;
        times[name] = [];
      }
      for (let i = 0; i < samples; ++i) {
        for (let j = 0; j < names.length; ++j) {
          const name = names[(i + j) % names.length];
          const t0 = performance.now();
          for (let k = 0; k < counts[name]; ++k) {
            sides[name]();
          }
          times[name].push((performance.now() - t0) / counts[name]);
        }
      }
      figures.push({name: grid.name, result, core: median(times.core), plain: median(times.plain)});
      map.delete();
    }
    return figures;
  }, grids, SAMPLES);
}

function firstLoadBytes() {
  let sum = 0;
  for (const name of fs.readdirSync(PAGE_DIR)) {
    sum += zlib.gzipSync(fs.readFileSync(path.join(PAGE_DIR, name))).length;
  }
  return sum;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvel-page-timings-'));
const {server, origin} = await servePage(PAGE_DIR);
const browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true,
                                        args: ['--no-sandbox', '--disable-gpu']});
const load = () => os.loadavg().map((v) => v.toFixed(1)).join(' ');
console.log(`${os.cpus().length} processors, ${os.cpus()[0].model}; load ${load()}` +
            (SLOWDOWN > 1 ? `; the page's CPU slowed down ${SLOWDOWN} times` : ''));
try {
  const big = textGrid(work, 4094);
  const small = textGrid(work, 126);
  const opens = [];
  const parts = [];
  const runs = [];
  for (let i = 0; i < RUNS; ++i) {
    const page = await openPage(browser, origin);
    opens.push(await openTime(page, big));
    parts.push(await openParts(page, big));
    await openTime(page, small);
    runs.push(await runTime(page));
    await page.close();
  }
  const part = (key) => median(parts.map((p) => p[key])).toFixed(1);
  console.log(`open 4094 x 4094 text grid, painted: ${median(opens)} ms (goal < 2000)`);
  console.log(`  read by the core ${part('open')} ms, the part in sight composed ${part('picture')} ms,` +
              ` put on a canvas ${part('put')} ms; the whole picture would take ${part('whole')} ms`);
  if (!runs.every((r) => r.last)) {
    throw new Error('a run did not end on its last step');
  }
  console.log(`run of 128 x 128 at delay 0, shown: ${median(runs.map((r) => r.shown)).toFixed(1)} ms` +
              ` (goal < 100), of which the click's handler ${median(runs.map((r) => r.handled)).toFixed(1)} ms`);
  console.log(`first load, gzipped: ${(firstLoadBytes() / 1024).toFixed(0)} KB (goal < 1024)`);

  const page = await openPage(browser, origin);
  const grids = [{name: 'maze 128 x 128', file: openMapFile(128), maze: true, seed: 4711},
                 {name: 'maze 1023 x 1023', file: openMapFile(1023), maze: true, seed: 4711},
                 {name: 'open 4096 x 4096', file: openMapFile(4096), maze: false}];
  console.log(`the core's run against a plain JavaScript search, ms a run (medians of ${SAMPLES}):`);
  console.log('  grid               result     core    plain  core/plain (goal <= 1)');
  for (const f of await searchTimes(page, grids)) {
    console.log(`  ${f.name.padEnd(18)} ${String(f.result).padStart(6)} ${f.core.toFixed(4).padStart(8)}` +
                ` ${f.plain.toFixed(4).padStart(8)} ${(f.core / f.plain).toFixed(2).padStart(11)}`);
  }
  await page.close();
  console.log(`load at the end ${load()}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, {recursive: true, force: true});
}
