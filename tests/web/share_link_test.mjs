// web/share_link.js with node alone (its compression streams, Blob and base64 are node's too):
// a map file and the fields go into a link and come back whole, a fragment that holds no map, a
// damaged one and one over the cap are told apart, a map whose compressed file is over the cap
// makes no link, and a short link to a huge file is inflated only up to the map's bound.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import {installDeflateRaw} from './deflate_raw.mjs';
import {MAX_LINK_BYTES, linkChoice, linkSet, linkTo, readLink, setFields} from '../../web/share_link.js';

installDeflateRaw();

// The inflaters the module makes, wrapped so that the test sees how many bytes each gave.
const inflated = [];
const Inflater = globalThis.DecompressionStream;
globalThis.DecompressionStream = class {
  constructor(format) {
    const inner = new Inflater(format);
    const count = {bytes: 0};
    inflated.push(count);
    this.writable = inner.writable;
    this.readable = inner.readable.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        count.bytes += chunk.length;
        controller.enqueue(chunk);
      },
    }));
  }
};

const PAGE = 'https://example.org/korvel/index.html';

// Bytes that do not compress, the same on every run.
function noise(length, seed = 1) {
  const bytes = new Uint8Array(length);
  let x = seed;
  for (let i = 0; i < length; ++i) {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    bytes[i] = x & 0xff;
  }
  return bytes;
}

// A map file's bytes as far as a link is concerned: a header and rows of cells that repeat.
function mapFile(cells) {
  const bytes = new Uint8Array(40 + cells);
  bytes.set([0x4b, 0x52, 0x56, 0x4c], 0);
  for (let i = 0; i < cells; ++i) {
    bytes[40 + i] = i % 7 === 0 ? 1 : 0;
  }
  return bytes;
}

async function deflatedSize(bytes) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(
    new CompressionStream('deflate-raw')));
  return (await out.arrayBuffer()).byteLength;
}

const fragmentOf = (link) => link.slice(link.indexOf('#') + 1);

// The bound of a file of any bytes, for the tests of what a link holds: none.
const NO_BOUND = {head: 0, of: () => Infinity};

// The map file's bound as the core tells it (CGridMap::FileBound) for the binary maps here: the
// 40 header bytes and columns x rows cells, the two sides the first eight bytes.
const BOUND = {
  head: 8,
  of: (head) => {
    const fields = new DataView(head.buffer, head.byteOffset, 8);
    return 40 + fields.getInt32(0, true) * fields.getInt32(4, true);
  },
};

// The map file a fragment holds, or what readLink says instead.
async function mapFileOf(fragment, bound = NO_BOUND) {
  const link = await readLink(fragment, bound);
  return link && link.mapFile ? link.mapFile : link;
}

// A binary map file of the sides: its header, then a cell section that repeats.
function binaryMap(cols, rows) {
  const bytes = new Uint8Array(40 + cols * rows);
  const header = new DataView(bytes.buffer);
  [cols, rows, 8, 8, 1, 1, 1, 1, cols - 2, rows - 2].forEach((v, i) => header.setInt32(4 * i, v, true));
  for (let i = 40; i < bytes.length; ++i) {
    bytes[i] = i % 5 === 0 ? 255 : 254;
  }
  return bytes;
}

// The fragment of a link to the bytes, deflated as a link holds them whatever their size.
const fragmentTo = (bytes) => 'map=' + zlib.deflateRawSync(bytes, {level: 9}).toString('base64url');

describe('a link to a map', () => {
  it('holds the map file, which it gives back whole', async () => {
    for (const bytes of [mapFile(0), mapFile(5000), noise(3000)]) {
      const {link, tooLarge} = await linkTo(PAGE, bytes);
      assert.equal(tooLarge, undefined);
      assert.ok(link.startsWith(PAGE + '#map='), link);
      assert.match(fragmentOf(link), /^map=[A-Za-z0-9_-]*$/);
      assert.deepEqual(await mapFileOf(fragmentOf(link)), bytes);
    }
  });

  it('is made from the page without the fragment it had', async () => {
    const {link} = await linkTo(PAGE + '#map=older', mapFile(100));
    assert.equal(link.split('#').length, 2);
    assert.deepEqual(await mapFileOf(fragmentOf(link)), mapFile(100));
  });

  it('is made up to the cap, and over it says how large the map is', async () => {
    // The longest stretch of noise whose compressed file still fits the cap.
    const source = noise(MAX_LINK_BYTES + 1024);
    let low = 0;
    let high = source.length;
    while (high - low > 1) {
      const middle = (low + high) >> 1;
      if (await deflatedSize(source.subarray(0, middle)) <= MAX_LINK_BYTES) {
        low = middle;
      } else {
        high = middle;
      }
    }
    const fits = await linkTo(PAGE, source.subarray(0, low));
    assert.ok(fits.link, 'no link at the cap');
    assert.deepEqual(await mapFileOf(fragmentOf(fits.link)), source.subarray(0, low));

    const over = await linkTo(PAGE, source.subarray(0, high));
    assert.equal(over.link, undefined);
    assert.equal(over.tooLarge, Math.ceil((await deflatedSize(source.subarray(0, high))) / 1024));
    assert.ok(over.tooLarge > MAX_LINK_BYTES / 1024);
  });
});

describe('the fields of a link', () => {
  it('follow the map in the order given and come back as strings', async () => {
    const {link} = await linkTo(PAGE, mapFile(100), {zoom: 3, numbers: 1, run: 1});
    assert.match(fragmentOf(link), /^map=[A-Za-z0-9_-]+&zoom=3&numbers=1&run=1$/);
    assert.deepEqual(await readLink(fragmentOf(link), NO_BOUND),
                     {mapFile: mapFile(100), fields: {zoom: '3', numbers: '1', run: '1'}});
  });

  it('are none in a link of the map alone, and the map reads the same with unknown ones', async () => {
    const {link} = await linkTo(PAGE, mapFile(100));
    const alone = fragmentOf(link);
    assert.deepEqual(await readLink(alone, NO_BOUND), {mapFile: mapFile(100), fields: {}});
    const later = await readLink(alone + '&moves=4&algorithm=astar', NO_BOUND);
    assert.deepEqual(later.mapFile, mapFile(100));
    assert.deepEqual(later.fields, {moves: '4', algorithm: 'astar'});
  });
});

describe('the moves and the algorithm of a link', () => {
  // The core's names (moveRuleNames, algorithmNames), the default first.
  const MOVES = ['8', '8-strict', '4'];
  const ALGORITHMS = ['lee', 'bidirectional', 'hadlock', 'astar', 'soukup', 'mikami', 'akers'];
  const cases = [
    {name: 'both named', fields: {moves: '4', algorithm: 'hadlock'}, taken: ['4', 'hadlock']},
    {name: 'the strict rule alone', fields: {moves: '8-strict'}, taken: ['8-strict', 'lee']},
    {name: 'the algorithm alone', fields: {algorithm: 'akers'}, taken: ['8', 'akers']},
    {name: 'neither (an older link)', fields: {}, taken: ['8', 'lee']},
    {name: 'values no page knows', fields: {moves: '6', algorithm: 'dijkstra'}, taken: ['8', 'lee']},
    {name: 'names in another case or empty', fields: {moves: '', algorithm: 'Hadlock'},
     taken: ['8', 'lee']},
  ];
  for (const c of cases) {
    it(`with ${c.name} come back as written and are taken as ${c.taken.join(', ')}`, async () => {
      const {link} = await linkTo(PAGE, mapFile(100), {...c.fields, run: 1});
      const {fields} = await readLink(fragmentOf(link), NO_BOUND);
      assert.deepEqual(fields, {...c.fields, run: '1'});
      assert.deepEqual([linkChoice(fields, 'moves', MOVES), linkChoice(fields, 'algorithm', ALGORITHMS)],
                       c.taken);
    });
  }
});

describe('a fragment opened', () => {
  it('holds no map unless it starts with map=', async () => {
    for (const fragment of ['', 'name=map', 'zoom=2&map=AAAA', 'Map=AAAA']) {
      assert.equal(await mapFileOf(fragment), null, fragment);
    }
  });

  it('is damaged when its map is no base64, no deflate stream, cut short or empty', async () => {
    const {link} = await linkTo(PAGE, mapFile(5000));
    const whole = fragmentOf(link);
    const cases = {
      'no base64': 'map=%%%',
      'no base64, fields after it': 'map=!!!&zoom=2',
      'no deflate stream': 'map=_____w',
      'cut short': whole.slice(0, whole.length >> 1),
      'empty': 'map=',
      'an empty file': fragmentTo(new Uint8Array(0)),
    };
    for (const [name, fragment] of Object.entries(cases)) {
      assert.deepEqual(await mapFileOf(fragment), {damaged: true}, name);
    }
  });

  it('is refused unread when its map is longer than a link may hold', async () => {
    const longest = Math.ceil(MAX_LINK_BYTES * 4 / 3);
    const atTheCap = await readLink('map=' + 'A'.repeat(longest), BOUND);
    assert.equal(atTheCap.tooLong, undefined);
    inflated.length = 0;
    for (const [length, kb] of [[longest + 2, 65], [4 * 1024 * 1024, 3072]]) {
      assert.deepEqual(await readLink('map=' + 'A'.repeat(length) + '&zoom=2', BOUND),
                       {tooLong: kb}, `${length} characters`);
    }
    assert.equal(inflated.length, 0, 'nothing inflated');
  });

  // A map followed by 48 MiB of zeros deflates to about 48 KB, within the cap.
  it('gives a map followed by a flood of bytes as the map alone, inflating little more', async () => {
    const map = binaryMap(64, 48);
    const flooded = new Uint8Array(map.length + 48 * 1024 * 1024);
    flooded.set(map);
    const fragment = fragmentTo(flooded);
    assert.ok(fragment.length < MAX_LINK_BYTES * 4 / 3, `${fragment.length} characters`);
    // The lengths first, so that a flood given back is told in a line.
    const mapOf = async (fragmentOfFlood) => {
      const given = await mapFileOf(fragmentOfFlood, BOUND);
      assert.equal(given.length, map.length);
      return given;
    };
    inflated.length = 0;
    assert.deepEqual(await mapOf(fragment), map);
    assert.equal(inflated.length, 1);
    assert.ok(inflated[0].bytes < map.length + 2 * 1024 * 1024, `${inflated[0].bytes} inflated`);
    // Damage past the bound is never read.
    assert.deepEqual(await mapOf(fragment.slice(0, fragment.length >> 1)), map);
  });

  it('gives a file shorter than the bound\'s head whole', async () => {
    assert.deepEqual(await mapFileOf(fragmentTo(new Uint8Array([1, 2, 3])), BOUND),
                     new Uint8Array([1, 2, 3]));
  });
});

// The core's default set and bounds, as the binding gives them (exercise/exercise_set.h).
const KINDS = ['next-wave', 'number', 'trace', 'length'];
const DEFAULT_SET = {seed: 0, maze: true, density: 30, cols: 15, rows: 11, kinds: KINDS, count: 8};
const BOUNDS = {minSide: 5, maxSide: 99, maxCount: 99, maxDensity: 90, maxSeed: 999999999};

describe('a set of exercises in a link', () => {
  const sets = [
    {name: 'the default set', set: {...DEFAULT_SET, seed: 42}, fields: {set: 42}},
    {name: 'every field', set: {seed: 999999999, maze: false, density: 90, cols: 5, rows: 99,
                                kinds: ['trace', 'next-wave'], count: 1},
     fields: {set: 999999999, 'set-size': '5x99', 'set-walls': 90, 'set-kinds': 'trace,next-wave',
              'set-count': 1}},
    {name: 'walls at no density', set: {...DEFAULT_SET, seed: 0, maze: false, density: 0},
     fields: {set: 0, 'set-walls': 0}},
    {name: 'a size and a count', set: {...DEFAULT_SET, seed: 7, cols: 21, rows: 13, count: 99},
     fields: {set: 7, 'set-size': '21x13', 'set-count': 99}},
  ];
  for (const c of sets) {
    it(`holds ${c.name} in the fewest fields and gives it back through the link`, async () => {
      assert.deepEqual(setFields(c.set, DEFAULT_SET), c.fields);
      const {link} = await linkTo(PAGE, mapFile(10), {moves: 4, ...setFields(c.set, DEFAULT_SET)});
      const read = await readLink(link.split('#')[1], {head: 8, of: () => Infinity});
      assert.deepEqual(linkSet(read.fields, DEFAULT_SET, BOUNDS, KINDS), c.set);
      assert.equal(read.fields.moves, '4');
    });
  }

  it('is none in a link without its seed, whatever other fields of a set it has', () => {
    for (const fields of [{}, {moves: '4', zoom: '2'}, {'set-size': '21x13', 'set-count': '3'}]) {
      assert.equal(linkSet(fields, DEFAULT_SET, BOUNDS, KINDS), null, JSON.stringify(fields));
    }
  });

  it('is bad when a field is out of its bounds, no whole number or names an unknown kind', () => {
    const bad = [
      {'set': ''}, {'set': '-1'}, {'set': '1000000000'}, {'set': '1.5'}, {'set': '0x10'},
      {'set-size': '4x11'}, {'set-size': '15x100'}, {'set-size': '15'}, {'set-size': '15x11x3'},
      {'set-size': 'x11'}, {'set-size': '15 x 11'},
      {'set-walls': '91'}, {'set-walls': ''}, {'set-walls': 'many'},
      {'set-kinds': ''}, {'set-kinds': 'trace,'}, {'set-kinds': 'Trace'}, {'set-kinds': 'wave'},
      {'set-count': '0'}, {'set-count': '100'}, {'set-count': '+3'},
    ];
    for (const fields of bad) {
      assert.deepEqual(linkSet({set: '5', ...fields}, DEFAULT_SET, BOUNDS, KINDS), {bad: true},
                       JSON.stringify(fields));
    }
  });

  it('keeps the defaults it was given unchanged', () => {
    const defaults = structuredClone(DEFAULT_SET);
    linkSet({set: '3', 'set-kinds': 'trace', 'set-walls': '20'}, defaults, BOUNDS, KINDS);
    assert.deepEqual(defaults, DEFAULT_SET);
  });
});
