// web/share_link.js with node alone (its compression streams, Blob and base64 are node's too):
// a map file goes into a link and comes back whole, a fragment that holds no map or a damaged
// one is told apart, and a map whose compressed file is over the cap makes no link.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {installDeflateRaw} from './deflate_raw.mjs';
import {MAX_LINK_BYTES, linkTo, mapFileOf} from '../../web/share_link.js';

installDeflateRaw();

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

describe('a fragment opened', () => {
  it('holds no map unless it starts with map=', async () => {
    for (const fragment of ['', 'name=map', 'zoom=2&map=AAAA', 'Map=AAAA']) {
      assert.equal(await mapFileOf(fragment), null, fragment);
    }
  });

  it('holds an empty map file when it is damaged', async () => {
    const {link} = await linkTo(PAGE, mapFile(5000));
    const whole = fragmentOf(link);
    const cases = {
      'no base64': 'map=%%%',
      'no deflate stream': 'map=_____w',
      'cut short': whole.slice(0, whole.length >> 1),
    };
    for (const [name, fragment] of Object.entries(cases)) {
      assert.deepEqual(await mapFileOf(fragment), new Uint8Array(0), name);
    }
  });
});
