// Opens the web build and saves screenshots, for looking at the page by eye:
// node tests/web/look.mjs OUT.png [WIDTHxHEIGHT[@RATIO]] [touch] [--wait SECONDS] [--query Q]
import {downloaded, openBrowser, serve, watch} from './browser.mjs';

const [out = 'page.png', size = '1280x720'] = process.argv.slice(2);
const match = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(size);
const touch = process.argv.includes('touch');
const waitAt = process.argv.indexOf('--wait');
const wait = waitAt > 0 ? Number(process.argv[waitAt + 1]) : 12;
const queryAt = process.argv.indexOf('--query');
const query = queryAt > 0 ? process.argv[queryAt + 1] : '';

const served = await serve();
const width = Number(match[1]), height = Number(match[2]), ratio = Number(match[3] || 1);
const {context, close} = await openBrowser({viewport: {width, height}, deviceScaleFactor: ratio, isMobile: touch,
                                            hasTouch: touch});
const page = await context.newPage();
const log = watch(page);
await page.goto(served.url + (query ? '?' + query : ''));
await page.waitForTimeout(wait * 1000);
await page.screenshot({path: out});
console.log(log.lines.map((l) => `${l.type}: ${l.text}`).join('\n'));
console.log(log.failed.join('\n'));
console.log(`${log.errors.length} errors, ${(downloaded(log) / 1e6).toFixed(2)} MB received`);
await close();
served.stop();
