// Opens the web build and saves screenshots, for looking at the page by eye:
// node tests/web/look.mjs OUT.png [WIDTHxHEIGHT[@RATIO]] [touch] [--wait SECONDS] [--query Q]
import {openBrowser, serve, watch} from './browser.mjs';

const [out = 'page.png', size = '1280x720'] = process.argv.slice(2);
const match = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(size);
const touch = process.argv.includes('touch');
const waitAt = process.argv.indexOf('--wait');
const wait = waitAt > 0 ? Number(process.argv[waitAt + 1]) : 12;
const queryAt = process.argv.indexOf('--query');
const query = queryAt > 0 ? process.argv[queryAt + 1] : '';

const served = await serve();
const {context, close} = await openBrowser();
const page = await context.newPage();
await page.setViewportSize({width: Number(match[1]), height: Number(match[2])});
const log = watch(page);
if (touch) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await session.send('Emulation.setDeviceMetricsOverride',
                       {width: Number(match[1]), height: Number(match[2]), deviceScaleFactor: Number(match[3] || 1),
                        mobile: true});
}
await page.goto(served.url + (query ? '?' + query : ''));
await page.waitForTimeout(wait * 1000);
await page.screenshot({path: out});
console.log(log.lines.join('\n'));
console.log(log.failed.join('\n'));
console.log(`${log.errors.length} errors, ${(log.bytes / 1e6).toFixed(2)} MB received`);
await close();
served.stop();
