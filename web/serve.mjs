// A small static server for the web build:
//   node web/serve.mjs FOLDER [--port N] [--host H] [--game-server URL] [--settings FILE]
// It serves the folder as any static host would and prints the page's address; requests for anything outside it
// are refused. With a game server, its addresses (the SOAP entry, the time service, the level files and the
// pictures) are passed on to it from the page's own origin, and the page's settings name that origin as its host.
// A settings file's keys are added to every settings.toml that the folder serves, as --settings does for the game.
import {createServer, request as forward} from 'node:http';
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
const gameServer = option('--game-server', '');
const settingsFile = option('--settings', '');
const passedOn = /^\/(index\.php|time\.php|levels\/|pictures\/)/;

// The page's origin as the browser addresses this server; a Host header that is no host name gets the
// address this server listens on.
function ownOrigin(request) {
    const named = request.headers.host || '';
    return `http://${/^[\w.-]+(:\d+)?$/.test(named) ? named : `${host}:${server.address().port}`}/`;
}

// Hands a request to the game server as it came, and its reply back. The server writes its own address into
// what it sends (the friends' pictures); a page may fetch only from its own origin, so a text reply names
// this origin in its place.
function passOn(request, response, target) {
    const to = new URL(target, gameServer);
    const serverOrigin = `${new URL(gameServer).origin}/`, own = ownOrigin(request);
    const outgoing = forward(to, {method: request.method, headers: {...request.headers, host: to.host}}, (reply) => {
        if (!/xml|text/.test(reply.headers['content-type'] || '')) {
            response.writeHead(reply.statusCode, reply.headers);
            reply.pipe(response);
            return;
        }
        const parts = [];
        reply.on('data', (part) => parts.push(part));
        reply.on('end', () => {
            const body = Buffer.from(Buffer.concat(parts).toString('utf8').replaceAll(serverOrigin, own));
            const headers = {...reply.headers, 'content-length': body.length};
            delete headers['transfer-encoding'];
            response.writeHead(reply.statusCode, headers);
            response.end(body);
        });
    });
    outgoing.on('error', () => response.writeHead(502).end('the game server does not answer'));
    request.pipe(outgoing);
}

const server = createServer(async (request, response) => {
    let name;
    try {
        name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    } catch {
        response.writeHead(400).end('bad address');
        return;
    }
    if (gameServer && passedOn.test(name)) {
        passOn(request, response, request.url.slice(1));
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
        if ((gameServer || settingsFile) && path.basename(file) === 'settings.toml') {
            const own = ownOrigin(request);
            let text = await fs.readFile(file, 'utf8');
            if (gameServer) text += `game_host = "${own}"\nlevel_host = "${own}"\n`;
            if (settingsFile) text += '\n' + await fs.readFile(settingsFile, 'utf8');
            response.writeHead(200, {'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-cache'});
            return response.end(text);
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
