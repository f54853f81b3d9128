// A map in a link, so that any browser that opens the link opens the map, with no server
// involved. The link's fragment is
//
//   #map=MAP[&NAME=VALUE]...
//
// MAP is the binary map file, deflated (raw) and in base64url, at most MAX_LINK_BYTES deflated,
// when the link is made and when it is opened. The fields after it are each optional and may
// come in any order; a page ignores a field it does not know, so that a link made by a later
// page still opens, and a link of the map alone opens it as it is, at actual size, with the
// default moves and algorithm (8, Lee):
//
//   moves=NAME      the rule of moves of the runs, by its name on korvel-solve's command line:
//                   8-strict or 4 (8 without it)
//   algorithm=NAME  the algorithm of the runs, by the same: bidirectional, hadlock, astar,
//                   soukup, mikami or akers (lee without it)
//   zoom=N       the view's zoom, one of the page's (1 without it)
//   numbers=1    the view shows the wave numbers
//   readable=1   the view shows the readable colours
//   front=1      the view shows the front of a studied run's steps and the back-trace's arrows
//   run=1        the link was made after a run, whose waves MAP holds: the page runs the map
//                again on opening and shows the run's end, ready to be stepped through
//   delay=N      the delay of that run's steps, in milliseconds
//   set=SEED     the link holds a set of exercises drawn from the seed, under the link's moves:
//                the page starts it on opening, so that each who opens the link works the
//                same set; the fields below tell the set where it is not the default one
//                (each bound as the window's Набор упражнений bounds it)
//   set-size=COLSxROWS  the sides of its maps, ring included (15x11 without it)
//   set-walls=N         random walls on N percent instead of mazes
//   set-kinds=KIND,...  its kinds of question, in turn: next-wave, number, trace, length (all
//                       four without it)
//   set-count=N         how many questions (8 without it)
const LINK_KEY = 'map=';
export const MAX_LINK_BYTES = 64 * 1024;

// A deflated map is fed to the inflater a piece at a time: deflate makes at most about a
// thousand bytes of one, so a piece never inflates to more than about a megabyte at once.
const INFLATE_PIECE = 1024;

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

function joined(chunks, length) {
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    if (at >= length) {
      break;
    }
    bytes.set(chunk.subarray(0, length - at), at);
    at += chunk.length;
  }
  return bytes;
}

// The bytes the raw deflate stream holds, up to the bound that bound.of tells from the first
// bound.head of them; the inflating stops there, so that a short link to a huge file takes no
// more memory than the map the file starts with. Throws when the stream is damaged before the
// bound.
async function inflateBounded(packed, bound) {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  // The inflater takes the next piece only once the bytes of the one before have been read.
  const feeding = (async () => {
    for (let i = 0; i < packed.length; i += INFLATE_PIECE) {
      await writer.write(packed.subarray(i, i + INFLATE_PIECE));
    }
    await writer.close();
  })();
  // A failure is the reader's to tell; stopping early fails the writes left.
  feeding.catch(() => {});
  const chunks = [];
  let length = 0;
  let limit = Infinity;
  try {
    while (length < limit) {
      const {done, value} = await reader.read();
      if (done) {
        break;
      }
      chunks.push(value);
      length += value.length;
      if (limit === Infinity && length >= bound.head) {
        limit = bound.of(joined(chunks, bound.head));
      }
    }
  } finally {
    reader.cancel().catch(() => {});
  }
  return joined(chunks, Math.min(length, limit));
}

// The link to the page that holds the map file's bytes and the fields (name: value, in their
// order, each written as given), or, for a map whose compressed file is larger than a link may
// hold, {tooLarge: its size in KB}.
export async function linkTo(page, mapFile, fields = {}) {
  const packed = await transform(mapFile, new CompressionStream('deflate-raw'));
  if (packed.length > MAX_LINK_BYTES) {
    return {tooLarge: Math.ceil(packed.length / 1024)};
  }
  const rest = Object.entries(fields).map(([name, value]) => `&${name}=${value}`).join('');
  return {link: page.replace(/#.*$/, '') + '#' + LINK_KEY + toBase64Url(packed) + rest};
}

// What a link's fragment holds: null when it holds no map (it does not start with "map=");
// {tooLong: its deflated map's size in KB} when that is larger than a link may hold, which is
// not inflated; {damaged: true} when its map is no base64, no deflate stream or empty; else
// {mapFile, fields}: the map file's bytes up to the bound that bound.of (head) tells from its
// first bound.head bytes (CGridMap::FileBound), and the fields as strings by name.
export async function readLink(fragment, bound) {
  if (!fragment.startsWith(LINK_KEY)) {
    return null;
  }
  const end = fragment.indexOf('&');
  const value = fragment.slice(LINK_KEY.length, end < 0 ? fragment.length : end);
  const packedLength = Math.floor(value.length * 3 / 4);
  if (packedLength > MAX_LINK_BYTES) {
    return {tooLong: Math.ceil(packedLength / 1024)};
  }
  let mapFile;
  try {
    mapFile = await inflateBounded(fromBase64Url(value), bound);
  } catch (e) {
    return {damaged: true};
  }
  if (mapFile.length === 0) {
    return {damaged: true};
  }
  const fields = end < 0 ? {} : Object.fromEntries(new URLSearchParams(fragment.slice(end + 1)));
  return {mapFile, fields};
}

// The value of a field that names one of the choices, whose first is the default: the field's
// value when it is one of them, else the default (a link without the field, or with a value
// that this page does not know).
export function linkChoice(fields, name, choices) {
  return choices.includes(fields[name]) ? fields[name] : choices[0];
}

// The set of exercises the link's fields hold ({seed, maze, density, cols, rows, kinds, count},
// as defaults has them where the link names none), null for a link with no set, {bad: true}
// for one whose fields are no set the page offers: a number out of the bounds (the core's
// {minSide, maxSide, maxCount, maxDensity, maxSeed}) or a kind not among kinds.
export function linkSet(fields, defaults, bounds, kinds) {
  if (fields.set === undefined) {
    return null;
  }
  const whole = (value, low, high) =>
    (/^\d+$/.test(value) && Number(value) >= low && Number(value) <= high ? Number(value) : NaN);
  const set = {...defaults, kinds: [...defaults.kinds]};
  set.seed = whole(fields.set, 0, bounds.maxSeed);
  if (fields['set-size'] !== undefined) {
    const [cols, rows, ...more] = fields['set-size'].split('x');
    set.cols = more.length === 0 ? whole(cols, bounds.minSide, bounds.maxSide) : NaN;
    set.rows = whole(rows ?? '', bounds.minSide, bounds.maxSide);
  }
  if (fields['set-walls'] !== undefined) {
    set.maze = false;
    set.density = whole(fields['set-walls'], 0, bounds.maxDensity);
  }
  if (fields['set-kinds'] !== undefined) {
    set.kinds = fields['set-kinds'].split(',');
  }
  if (fields['set-count'] !== undefined) {
    set.count = whole(fields['set-count'], 1, bounds.maxCount);
  }
  const numbers = [set.seed, set.cols, set.rows, set.density, set.count];
  if (numbers.some(Number.isNaN) || set.kinds.some((kind) => !kinds.includes(kind))) {
    return {bad: true};
  }
  return set;
}

// The fields of a link that hold the set: its seed, and each of the others where it is not the
// default's.
export function setFields(set, defaults) {
  const fields = {set: set.seed};
  if (set.cols !== defaults.cols || set.rows !== defaults.rows) {
    fields['set-size'] = `${set.cols}x${set.rows}`;
  }
  if (!set.maze) {
    fields['set-walls'] = set.density;
  }
  if (set.kinds.join(',') !== defaults.kinds.join(',')) {
    fields['set-kinds'] = set.kinds.join(',');
  }
  if (set.count !== defaults.count) {
    fields['set-count'] = set.count;
  }
  return fields;
}
