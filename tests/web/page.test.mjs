// The web build in headless Chromium: it loads under a sub-path within its download budget, keeps its options
// across a reload, survives a lost WebGL context, plays on a touch phone without the page moving, talks to its
// host page with data only, and logs no error on the way.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {downloaded, lineWith, openBrowser, serve, watch} from './browser.mjs';
import {colours, difference, readPng} from './png.mjs';

const megabyte = 1e6;
const budget = {whole: 15 * megabyte, beforeMap: 6 * megabyte};
const optionPrefix = 'tobrello.options.';
// The marker lines of the start-up with the launch parameter `console`; the message line comes with the first map.
const marks = {created: '-create-', firstQueue: '-load-', mapShown: 'Loading data', loaded: '-loaded-'};

let served;
before(async () => {
    served = await serve();
});
after(() => served.stop());

// A page of the game in a fresh browser, loaded until both asset queues are in.
async function openGame({query = 'console', options = {}, setUp} = {}) {
    const browser = await openBrowser(options);
    const page = await browser.context.newPage();
    const log = watch(page);
    if (setUp) await setUp(page);
    await page.goto(served.url + (query ? `?${query}` : ''));
    await lineWith(log, marks.loaded, 90);
    return {browser, page, log};
}

async function screenshot(page) {
    return readPng(await page.screenshot());
}

function assertClean(log) {
    assert.deepEqual(log.errors, [], 'the page logged errors');
    assert.deepEqual(log.failed, [], 'requests failed');
}

describe('the page on a desktop', () => {
    let game;
    before(async () => {
        // The host page's analytics queue, as a page with analytics has it.
        game = await openGame({setUp: (page) => page.addInitScript(() => { window._gaq = []; })});
    });
    after(() => game.browser.close());

    test('shows its logo at once, then the map, within the download budget', async () => {
        const {page, log} = game;
        const mapShown = await lineWith(log, marks.mapShown);
        await page.waitForTimeout(3000);  // what the second queue started has arrived
        const beforeMap = downloaded(log, mapShown.at), whole = downloaded(log);
        console.log(`downloaded ${(beforeMap / megabyte).toFixed(2)} MB before the map, ` +
                    `${(whole / megabyte).toFixed(2)} MB in all`);
        assert.ok(beforeMap <= budget.beforeMap, `${beforeMap} bytes before the map`);
        assert.ok(whole <= budget.whole, `${whole} bytes in all`);
        assert.equal(await page.locator('#loading').isVisible(), false, 'the page\'s own logo gave way');
        const shot = await screenshot(page);
        assert.ok(colours(shot) > 200, 'the map is drawn, not a flat frame');
        assertClean(log);
    });

    test('draws at the window\'s size times its pixel ratio and follows a new size', async () => {
        const {page} = game;
        const size = () => page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            return [canvas.width, canvas.height];
        });
        assert.deepEqual(await size(), [1280, 720]);
        await page.setViewportSize({width: 900, height: 1000});
        await page.waitForTimeout(500);
        assert.deepEqual(await size(), [900, 1000]);
        await page.setViewportSize({width: 1280, height: 720});
        await page.waitForTimeout(500);
    });

    test('comes back after the WebGL context is lost', async () => {
        const {page, log} = game;
        const before = await screenshot(page);
        await page.evaluate(() => {
            const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
            window.loseForTest = lose;
            lose.loseContext();
        });
        await page.waitForTimeout(500);
        await page.evaluate(() => window.loseForTest.restoreContext());
        await page.waitForTimeout(4000);  // the textures are read and sent again
        const afterwards = await screenshot(page);
        assert.ok(colours(afterwards) > 200, 'the map is drawn again');
        assert.ok(difference(before, afterwards) < 12, `the picture differs by ${difference(before, afterwards)}`);
        assertClean(log);
    });

    test('the host page hears analytics as data and can call showError', async () => {
        const {page, log} = game;
        const pageviews = await page.evaluate(() => window._gaq.filter((command) => command[0] === '_trackPageview'));
        assert.deepEqual(pageviews[0], ['_trackPageview', '/game loaded']);
        const message = 'Host says "hi" \\ </script>';
        await page.evaluate((text) => window.tobrello.showError(text), message);
        await lineWith(log, message, 5);
        await page.waitForTimeout(3000);
        assertClean(log);
    });
}, {timeout: 180000});

describe('options', () => {
    test('are kept across a reload', async () => {
        const game = await openGame();
        const stored = () => game.page.evaluate((prefix) => Object.fromEntries(
            Object.keys(localStorage).filter((key) => key.startsWith(prefix))
                .map((key) => [key.slice(prefix.length), localStorage.getItem(key)])), optionPrefix);
        const first = await stored();
        assert.equal(first.enableSound, '1');
        assert.equal(first.landscape, '1', 'the first run was wider than tall');
        // A portrait window on the next visit: the first run's choice stays.
        await game.page.setViewportSize({width: 600, height: 900});
        game.log.lines.length = 0;
        await game.page.reload();
        await lineWith(game.log, marks.loaded, 90);
        assert.deepEqual(await stored(), first);
        assertClean(game.log);
        await game.browser.close();
    });

    test('live in memory where the browser denies storage, and play goes on', async () => {
        const game = await openGame({
            setUp: (page) => page.addInitScript(() => {
                Object.defineProperty(window, 'localStorage', {
                    get() {
                        throw new DOMException('denied', 'SecurityError');
                    },
                });
            }),
        });
        const warned = game.log.lines.some((line) => line.type === 'warning' && line.text.includes('keeps no options'));
        assert.ok(warned, 'the player is told that nothing is kept');
        assert.ok(colours(await screenshot(game.page)) > 200);
        assertClean(game.log);
        await game.browser.close();
    });
}, {timeout: 240000});

describe('on a touch phone', () => {
    test('fills the screen at its pixel ratio, and a finger moves neither the page nor its zoom', async () => {
        const game = await openGame({
            options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
        });
        const {page, log} = game;
        assert.deepEqual(await page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            return [canvas.width, canvas.height];
        }), [1170, 2532]);
        const session = await page.context().newCDPSession(page);
        const finger = (type, points) => session.send('Input.dispatchTouchEvent', {type, touchPoints: points});
        // A drag and a pinch, as a player's fingers would make them.
        await finger('touchStart', [{x: 200, y: 600}]);
        for (let step = 1; step <= 5; step++) await finger('touchMove', [{x: 200, y: 600 - step * 60}]);
        await finger('touchEnd', []);
        await finger('touchStart', [{x: 150, y: 400, id: 1}, {x: 250, y: 400, id: 2}]);
        for (let step = 1; step <= 5; step++) {
            await finger('touchMove', [{x: 150 - step * 20, y: 400, id: 1}, {x: 250 + step * 20, y: 400, id: 2}]);
        }
        await finger('touchEnd', []);
        await page.waitForTimeout(500);
        const view = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]);
        assert.deepEqual(view, [0, 0, 1]);
        assert.ok(colours(await screenshot(page)) > 200);
        assertClean(log);
        await game.browser.close();
    });
}, {timeout: 180000});
