// Headless Chromium for the page's tests: the browser found on PATH (or TOBRELLO_CHROMIUM), the web build served
// on loopback, and every console line and page error written down so that a test can ask for a clean log.
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
const opened = new Set(), servers = new Set();

export const webFolder = process.env.TOBRELLO_WEB_BUILD || path.join(root, 'build/web');

function findChromium() {
    if (process.env.TOBRELLO_CHROMIUM) return process.env.TOBRELLO_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
        } catch {
            // not this one
        }
    }
    throw new Error('no Chromium on PATH (set TOBRELLO_CHROMIUM to its full path)');
}

// Serves the folder above the web build, so that the page lives under a sub-path as on many static hosts;
// resolves to the page's address and a stop function.
// `settings` names a settings file whose keys the page gets over its own; `gameServer` the address of a game
// server that the page reaches through its own origin.
export function serve(settings = '', gameServer = '') {
    const extra = [...(settings ? ['--settings', settings] : []), ...(gameServer ? ['--game-server', gameServer] : [])];
    const server = spawn(process.execPath,
                         [path.join(root, 'web/serve.mjs'), path.dirname(webFolder), '--port', '0', ...extra],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the page's server ended (${code})`)));
        server.stdout.once('data', (line) => {
            const base = line.toString().trim().replace(/\/$/, '');
            const served = {
                url: `${base}/${path.basename(webFolder)}/`,
                stop: () => {
                    servers.delete(served);
                    server.kill();
                },
            };
            servers.add(served);
            resolve(served);
        });
    });
}

// Closes every browser and server still open, as a test that failed half-way leaves its own.
export async function closeAll() {
    for (const browser of [...opened]) await browser.close();
    for (const served of [...servers]) served.stop();
}

// A browser with an empty profile; `options` are Playwright's context options (viewport, touch, pixel ratio).
export async function openBrowser(options = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), 'tobrello-chromium-'));
    const browser = await chromium.launchPersistentContext(profile, {
        executablePath: findChromium(),
        headless: true,
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
               '--autoplay-policy=no-user-gesture-required'],
        viewport: {width: 1280, height: 720},
        ...options,
    });
    let open = true;
    const handle = {
        context: browser,
        close: async () => {
            if (!open) return;
            open = false;
            opened.delete(handle);
            await browser.close();
            rmSync(profile, {recursive: true, force: true});
        },
    };
    opened.add(handle);
    return handle;
}

// Writes down what a page logs (console lines by type, uncaught errors, failed requests) and what it downloads,
// each with the time it came, and how many requests are still under way. A request that the game itself
// called off (a picture whose line the friend picker dropped) is cancelled, not failed.
export function watch(page) {
    const log = {lines: [], errors: [], failed: [], cancelled: [], requests: [], pending: 0};
    page.on('console', (message) => {
        log.lines.push({text: message.text(), type: message.type(), at: Date.now()});
        if (message.type() === 'error') log.errors.push(message.text());
    });
    page.on('pageerror', (error) => log.errors.push(`uncaught: ${error.message}`));
    page.on('request', () => log.pending++);
    page.on('requestfailed', (request) => {
        log.pending--;
        const error = request.failure()?.errorText;
        (error === 'net::ERR_ABORTED' ? log.cancelled : log.failed).push(`${request.url()}: ${error}`);
    });
    page.on('response', (response) => {
        if (response.status() >= 400) log.failed.push(`${response.url()}: ${response.status()}`);
    });
    page.on('requestfinished', async (request) => {
        const at = Date.now();
        const sizes = await request.sizes().catch(() => null);
        if (sizes) log.requests.push({url: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize, at});
        log.pending--;
    });
    return log;
}

// Bytes downloaded, all of them or those that had arrived by `until`.
export function downloaded(log, until = Infinity) {
    return log.requests.filter((request) => request.at <= until).reduce((sum, request) => sum + request.bytes, 0);
}

// Waits until `condition` (which may be async) holds, checking every 100 ms; resolves to its value.
export async function until(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await condition();
        if (value) return value;
        if (Date.now() > end) throw new Error(`${what} did not come within ${seconds} s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// Waits for a console line that contains `text`, among the lines from index `from` on; resolves to the line.
export async function lineWith(log, text, seconds = 60, from = 0) {
    const found = () => log.lines.slice(from).find((entry) => entry.text.includes(text));
    try {
        return await until(found, seconds, `a console line with "${text}"`);
    } catch (error) {
        throw new Error(`${error.message}; the page logged:\n` +
                        log.lines.map((entry) => `  ${entry.type}: ${entry.text}`).join('\n'));
    }
}

// Resolves once the page has drawn `count` more frames.
export function frames(page, count = 2) {
    return page.evaluate((left) => new Promise((resolve) => {
        const next = () => (left-- > 0 ? requestAnimationFrame(next) : resolve());
        next();
    }), count);
}
