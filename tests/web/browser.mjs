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

// Serves the web build under a sub-path, as a static host would; resolves to {url, stop}.
export function serve(subPath = '/games/tobrello/') {
    const server = spawn(process.execPath, [path.join(root, 'web/serve.mjs'), path.dirname(webFolder), '--port', '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the page's server ended (${code})`)));
        server.stdout.once('data', (line) => {
            const base = line.toString().trim();
            resolve({url: base.replace(/\/$/, '') + '/' + path.basename(webFolder) + '/', stop: () => server.kill()});
        });
    }).then((served) => ({...served, subPath}));
}

// A browser with an empty profile; `device` as Playwright's context options (viewport, deviceScaleFactor, ...).
export async function openBrowser() {
    const profile = mkdtempSync(path.join(tmpdir(), 'tobrello-chromium-'));
    const browser = await chromium.launchPersistentContext(profile, {
        executablePath: findChromium(),
        headless: true,
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
               '--autoplay-policy=no-user-gesture-required'],
        viewport: {width: 1280, height: 720},
    });
    return {
        context: browser,
        close: async () => {
            await browser.close();
            rmSync(profile, {recursive: true, force: true});
        },
    };
}

// Writes down what a page logs: console lines by type, uncaught errors, failed requests and bytes received.
export function watch(page) {
    const log = {lines: [], errors: [], failed: [], bytes: 0, requests: []};
    page.on('console', (message) => {
        log.lines.push(`${message.type()}: ${message.text()}`);
        if (message.type() === 'error') log.errors.push(message.text());
    });
    page.on('pageerror', (error) => log.errors.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) => log.failed.push(`${request.url()}: ${request.failure()?.errorText}`));
    page.on('response', async (response) => {
        if (response.status() >= 400) log.failed.push(`${response.url()}: ${response.status()}`);
        try {
            const body = await response.body();
            log.bytes += body.length;
            log.requests.push({url: response.url(), bytes: body.length, at: Date.now()});
        } catch {
            // a response without a body (a redirect)
        }
    });
    return log;
}
