// The page's folder served over HTTP on a port the system picks, on the loopback address only:
// what the page's tests and bench/page_timings.mjs open in Chromium. Nothing outside the folder
// is served.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.svg': 'image/svg+xml'};

// Resolves to {server, origin} once the server listens.
export function servePage(folder) {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(folder, name === '/' ? 'index.html' : name);
      if (!file.startsWith(folder) || !fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
      response.end(fs.readFileSync(file));
    });
    server.listen(0, '127.0.0.1',
                  () => resolve({server, origin: `http://127.0.0.1:${server.address().port}`}));
  });
}
