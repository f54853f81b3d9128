// A map in a link: the fragment "#map=" followed by the binary map file, deflated (raw) and in
// base64url, so that any browser that opens the link opens the map, with no server involved.
const LINK_KEY = 'map=';
export const MAX_LINK_BYTES = 64 * 1024;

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

// The link to the page that holds the map file's bytes, or, for a map whose compressed file is
// larger than a link may hold, {tooLarge: its size in KB}.
export async function linkTo(page, mapFile) {
  const packed = await transform(mapFile, new CompressionStream('deflate-raw'));
  if (packed.length > MAX_LINK_BYTES) {
    return {tooLarge: Math.ceil(packed.length / 1024)};
  }
  return {link: page.replace(/#.*$/, '') + '#' + LINK_KEY + toBase64Url(packed)};
}

// The map file a link's fragment holds: null when the fragment holds no map, empty bytes when
// it is damaged (no base64, no deflate stream).
export async function mapFileOf(fragment) {
  if (!fragment.startsWith(LINK_KEY)) {
    return null;
  }
  try {
    return await transform(fromBase64Url(fragment.slice(LINK_KEY.length)),
                           new DecompressionStream('deflate-raw'));
  } catch (e) {
    return new Uint8Array(0);
  }
}
