// Serves the browser build on this machine only: node scripts/serve-web.mjs DIR [PORT].
// Files are sent compressed where the browser takes it, as a real web server would.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
};

/**
 * Serves `dir` on 127.0.0.1:`port` (0: any free port); resolves to the listening server.
 * `mounts` maps further address prefixes ('/scripts/') to folders.
 */
export function serve(dir, port, mounts = {}) {
  const root = path.resolve(dir);
  const mounted = Object.entries(mounts).map(([prefix, folder]) => [prefix.replace(/^\/+/, ''), path.resolve(folder)]);
  const compressed = new Map();  // file -> {mtime, body}: the big files are packed once
  const server = http.createServer((request, response) => {
    let relative;
    try {
      relative = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '') || 'index.html';
    } catch {
      response.writeHead(400).end('bad address');
      return;
    }
    const [prefix, base] = mounted.find(([p]) => relative.startsWith(p)) || ['', root];
    const file = path.resolve(base, relative.slice(prefix.length));
    // Nothing outside the served folders is sent.
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end('forbidden');
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        const mtime = fs.statSync(file).mtimeMs;
        let packed = compressed.get(file);
        if (!packed || packed.mtime !== mtime) compressed.set(file, (packed = { mtime, body: zlib.gzipSync(body, { level: 6 }) }));
        body = packed.body;
      }
      response.writeHead(200, headers).end(body);
    });
  });

  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] || 'build/web', Number(process.argv[3] || 8640));
  console.log(`Gunfront in the browser: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
