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
// `settings` names a settings file whose keys the page gets over its own.
export function serve(settings = '') {
    const extra = settings ? ['--settings', settings] : [];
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
// each with the time it came.
export function watch(page) {
    const log = {lines: [], errors: [], failed: [], requests: []};
    page.on('console', (message) => {
        log.lines.push({text: message.text(), type: message.type(), at: Date.now()});
        if (message.type() === 'error') log.errors.push(message.text());
    });
    page.on('pageerror', (error) => log.errors.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) => log.failed.push(`${request.url()}: ${request.failure()?.errorText}`));
    page.on('response', (response) => {
        if (response.status() >= 400) log.failed.push(`${response.url()}: ${response.status()}`);
    });
    page.on('requestfinished', async (request) => {
        const at = Date.now();
        const sizes = await request.sizes().catch(() => null);
        if (sizes) log.requests.push({url: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize, at});
    });
    return log;
}

// Bytes downloaded, all of them or those that had arrived by `until`.
export function downloaded(log, until = Infinity) {
    return log.requests.filter((request) => request.at <= until).reduce((sum, request) => sum + request.bytes, 0);
}

// Waits for a console line that contains `text`; resolves to the line.
export async function lineWith(log, text, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        const line = log.lines.find((entry) => entry.text.includes(text));
        if (line) return line;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`no console line with "${text}" within ${seconds} s; the page logged:\n` +
                    log.lines.map((entry) => `  ${entry.type}: ${entry.text}`).join('\n'));
}
