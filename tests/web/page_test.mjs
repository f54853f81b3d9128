// The browser page in headless Chromium against korvel-solve: the same map core, so the same
// pixels and the same file bytes. The page is served from KORVEL_PAGE by a server of this test
// on a port the system picks; nothing is fetched from anywhere else.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const PAGE_DIR = process.env.KORVEL_PAGE;
const SOLVE = process.env.KORVEL_SOLVE;
const EXAMPLES = process.env.EXAMPLES_DIR;
const CHROMIUM = process.env.KORVEL_CHROMIUM || '/usr/bin/chromium';
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.svg': 'image/svg+xml'};

let server;
let origin;
let browser;
let work;

function serve() {
  return new Promise((resolve) => {
    server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(PAGE_DIR, name === '/' ? 'index.html' : name);
      if (!file.startsWith(PAGE_DIR) || !fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
      response.end(fs.readFileSync(file));
    });
    server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}`));
  });
}

// korvel-solve's outputs for the map with these options, in a folder of their own.
function solve(map, ...options) {
  const dir = fs.mkdtempSync(path.join(work, 'solve-'));
  const args = options.flatMap((o) => o.replace('DIR', dir).split(' '));
  execFileSync(SOLVE, map ? [...args, map] : args);
  return dir;
}

// A page in the browser's language, its console errors collected, its downloads going to a
// folder.
async function openPage(fragment = '', language = 'en-US') {
  const page = await browser.newPage();
  page.errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn') {
      page.errors.push(m.text());
    }
  });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: page.downloads});
  // The language the page reads (navigator.language) is the one the browser asks pages in.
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

// The number of canvas pixels that differ from the PNG's, or the two sizes when they differ.
function canvasAgainstPng(page, pngFile) {
  const b64 = fs.readFileSync(pngFile).toString('base64');
  return page.evaluate(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                          {colorSpaceConversion: 'none'});
    const canvas = document.getElementById('map');
    if (image.width !== canvas.width || image.height !== canvas.height) {
      return `${canvas.width}x${canvas.height} against ${image.width}x${image.height}`;
    }
    const other = new OffscreenCanvas(image.width, image.height).getContext('2d');
    other.drawImage(image, 0, 0);
    const want = other.getImageData(0, 0, image.width, image.height).data;
    const got = canvas.getContext('2d').getImageData(0, 0, image.width, image.height).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
        ++differing;
      }
    }
    return differing;
  }, b64);
}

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
  origin = await serve();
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
    const result = execFileSync(SOLVE, [map]).toString().match(/result: (-?\d+)/)[1];
    const page = await openPage();
    await openMap(page, map);
    await setDelay(page, 1);
    await click(page, 'run');
    await page.waitForFunction(() => document.getElementById('map').dataset.frame ===
                               document.getElementById('map').dataset.last);
    assert.equal(await canvasAgainstPng(page, path.join(dir, 'end.png')), 0);
    assert.equal(await status(page), `Path found, steps: ${result}`);
    assert.equal(await page.$eval('[role=status]', (e) => e.id), 'status');
    // One step back from the end is the last step of the back-trace, its whole path.
    await click(page, 'step-back');
    assert.equal(await page.$eval('#step', (e) => e.textContent), `step ${result} of ${result}`);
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

  it('Save gives the map file korvel-solve writes after a run', async () => {
    const map = path.join(EXAMPLES, 'maze.map');
    const dir = solve(map, '-o DIR/maze.map');
    const page = await openPage();
    await openMap(page, map);
    await runToEnd(page);
    await click(page, 'save');
    assert.ok((await downloaded(page, 'maze.map')).equals(fs.readFileSync(path.join(dir, 'maze.map'))));
    await page.close();
  });
});

describe('editing by the drag rules', () => {
  // The pixel at the centre of a cell of the default map (pitch 8).
  const at = async (page, x, y) => {
    const box = await (await page.$('#map')).boundingBox();
    return [box.x + x * 8 + 4, box.y + y * 8 + 4];
  };

  it('a wall line, then a moved start point, each undone and redone', async () => {
    const page = await openPage();
    await click(page, 'save');
    const fresh = await downloaded(page, 'map.map');
    await page.mouse.move(...await at(page, 3, 5));
    await page.mouse.down();
    await page.mouse.move(...await at(page, 9, 8));
    await page.mouse.move(...await at(page, 12, 5));
    await page.mouse.up();
    await page.click('input[name=brush][value="253"]');
    await page.mouse.move(...await at(page, 20, 20));
    await page.mouse.down();
    await page.mouse.move(...await at(page, 0, 20));  // on the ring: not accepted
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

// Every node of the page's accessibility tree as "role name".
async function accessible(page) {
  const found = new Set();
  const walk = (node) => {
    found.add(`${node.role} ${node.name}`);
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  return found;
}

describe('controls a person and a test can find', () => {
  // Each control's accessible name and role.
  const NAMES = {
    en: [['Open', 'button'], ['Save', 'button'], ['Run', 'button'], ['Delay', 'spinbutton'],
         ['Wave Back', 'button'], ['Wave Forward', 'button'], ['Replay', 'button'],
         ['Export PNG', 'button'], ['Export GIF', 'button'], ['Share', 'button'],
         ['Link', 'textbox'], ["Map", "image"]],
    ru: [['Открыть', 'button'], ['Запуск', 'button'], ['Задержка', 'spinbutton'],
         ['Лабиринт', 'button'], ['Случайные стены', 'button']],
  };

  it('an English browser names every control in English', async () => {
    const page = await openPage();
    const found = await accessible(page);
    for (const [name, role] of NAMES.en) {
      assert.ok(found.has(`${role} ${name}`), `${role} ${name}`);
    }
    await page.close();
  });

  it('a Russian browser gets the Russian texts', async () => {
    const page = await openPage('', 'ru-RU');
    const found = await accessible(page);
    for (const [name, role] of NAMES.ru) {
      assert.ok(found.has(`${role} ${name}`), `${role} ${name}`);
    }
    await setDelay(page, 0);
    await click(page, 'run');
    assert.match(await status(page), /^Путь найден, шагов: \d+$/);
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
});
