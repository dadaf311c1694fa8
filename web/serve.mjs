// A small static server for the web build: `node web/serve.mjs FOLDER [--port N] [--host H]`. It serves the
// folder as any static host would and prints the page's address; requests for anything outside it are refused.
import {createServer} from 'node:http';
import {createReadStream, promises as fs} from 'node:fs';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg',
    '.xml': 'text/xml; charset=utf-8', '.fnt': 'text/xml; charset=utf-8', '.pex': 'text/xml; charset=utf-8',
    '.mp3': 'audio/mpeg', '.json': 'application/json', '.txt': 'text/plain; charset=utf-8',
};

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const root = path.resolve(process.argv[2] || '.');
const port = Number(option('--port', '8080'));
const host = option('--host', '127.0.0.1');

const server = createServer(async (request, response) => {
    let name;
    try {
        name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    } catch {
        response.writeHead(400).end('bad address');
        return;
    }
    let file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end('outside the page');
        return;
    }
    try {
        let stat = await fs.stat(file);
        if (stat.isDirectory()) {
            file = path.join(file, 'index.html');
            stat = await fs.stat(file);
        }
        response.writeHead(200, {
            'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
            'Content-Length': stat.size,
            'Cache-Control': 'no-cache',
        });
        if (request.method === 'HEAD') return response.end();
        createReadStream(file).pipe(response);
    } catch {
        response.writeHead(404).end('not found');
    }
});
server.listen(port, host, () => {
    const address = server.address();
    console.log(`http://${host}:${address.port}/`);
});
