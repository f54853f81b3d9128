// The browser's compression streams of the raw deflate format, which the share link uses, over
// node's zlib where node's own streams lack that format (Debian's node 18 has only gzip and
// deflate): the same bytes, in the same {readable, writable} pair that pipeThrough takes.
import {Duplex} from 'node:stream';
import zlib from 'node:zlib';

function hasDeflateRaw() {
  try {
    new CompressionStream('deflate-raw');
    return true;
  } catch {
    return false;
  }
}

// A stream class that makes the raw deflate format with zlib and leaves any other to node's.
function withDeflateRaw(Native, makeZlibStream) {
  return class {
    constructor(format) {
      if (format !== 'deflate-raw') {
        return new Native(format);
      }
      const {readable, writable} = Duplex.toWeb(makeZlibStream());
      this.readable = readable;
      this.writable = writable;
    }
  };
}

export function installDeflateRaw() {
  if (hasDeflateRaw()) {
    return;
  }
  globalThis.CompressionStream = withDeflateRaw(CompressionStream, zlib.createDeflateRaw);
  globalThis.DecompressionStream = withDeflateRaw(DecompressionStream, zlib.createInflateRaw);
}
