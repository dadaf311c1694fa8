// The web build in headless Chromium: it loads under a sub-path within its download budget, survives a lost
// WebGL context, plays on a touch phone without the page moving, talks to its host page with data only, wins
// level 1 by the mouse with the desktop's score and keeps it across a reload, plays the desktop's replay codes,
// and logs no error on the way.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {botPlays, swapsOf} from './bot.mjs';
import {closeAll, downloaded, lineWith, openBrowser, serve, watch} from './browser.mjs';
import {colours, cropped, difference, readPng} from './png.mjs';

const megabyte = 1e6;
const budget = {whole: 15 * megabyte, beforeMap: 6 * megabyte};
const optionPrefix = 'tobrello.options.';
// The marker lines of the start-up with the launch parameter `console`; the message line comes with the first map.
const marks = {created: '-create-', firstQueue: '-load-', mapShown: 'Loading data', loaded: '-loaded-'};
// Where a 1280 × 720 page shows what the tests tap: level 1 on the first map page, the start screen's Play.
const at = {levelOne: [185, 150], play: [460, 610]};
// Level 1's board on that page: the centre of the cell in column 1, row 3 of its level array (its first cell),
// and the cell pitch.
const levelOneBoard = {column: 1, row: 3, x: 519, y: 254, pitch: 55.35};
// After the second queue the top bar slides in, and taps on the map wait for it.
const mapSettles = 4000;

let served;
before(async () => {
    served = await serve();
});
after(closeAll);

// A page of the game in a fresh browser, loaded until both asset queues are in.
async function openGame({query = 'console', options = {}, setUp, from = served} = {}) {
    const browser = await openBrowser(options);
    const page = await browser.context.newPage();
    const log = watch(page);
    if (setUp) await setUp(page);
    await page.goto(from.url + (query ? `?${query}` : ''));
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

    test('the wheel zooms the map and leaves the page where it is', async () => {
        const {page, log} = game;
        await page.waitForTimeout(mapSettles);
        const before = await screenshot(page);
        await page.mouse.move(640, 360);
        for (let notch = 0; notch < 3; notch++) await page.mouse.wheel(0, -100);
        await page.waitForTimeout(1500);
        assert.ok(difference(before, await screenshot(page)) > 5, 'the map zoomed');
        assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
        for (let notch = 0; notch < 3; notch++) await page.mouse.wheel(0, 100);
        await page.waitForTimeout(1500);
        assertClean(log);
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
        await page.waitForTimeout(1000);
        const beforePinch = await screenshot(page);
        await finger('touchStart', [{x: 150, y: 400, id: 1}, {x: 250, y: 400, id: 2}]);
        for (let step = 1; step <= 5; step++) {
            await finger('touchMove', [{x: 150 - step * 20, y: 400, id: 1}, {x: 250 + step * 20, y: 400, id: 2}]);
        }
        await finger('touchEnd', []);
        await page.waitForTimeout(500);
        assert.ok(difference(beforePinch, await screenshot(page)) > 5, 'the two fingers zoomed the map');
        const view = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]);
        assert.deepEqual(view, [0, 0, 1]);
        assert.ok(colours(await screenshot(page)) > 200);
        assertClean(log);
        await game.browser.close();
    });
}, {timeout: 180000});

describe('the page in play', () => {
    // Counts the page's sound contexts and looping plays, as the browser makes them.
    const listenToSound = (page) => page.addInitScript(() => {
        const Real = window.AudioContext;
        window.soundForTest = {contexts: 0, loops: 0};
        window.AudioContext = class extends Real {
            constructor(...args) {
                super(...args);
                window.soundForTest.contexts++;
                const create = this.createBufferSource.bind(this);
                this.createBufferSource = () => {
                    const source = create();
                    const start = source.start.bind(source);
                    source.start = (...when) => {
                        if (source.loop) window.soundForTest.loops++;
                        return start(...when);
                    };
                    return source;
                };
            }
        };
    });

    test('takes its launch parameters from the query, and starts sound and the music loop at the first tap',
         async () => {
             const game = await openGame({query: 'console&language=de_DE', setUp: listenToSound});
             const {page, log} = game;
             await lineWith(log, 'Daten werden geladen', 5);
             await page.waitForTimeout(2000);  // the music has asked to play
             assert.deepEqual(await page.evaluate(() => window.soundForTest), {contexts: 0, loops: 0});
             await page.mouse.click(640, 360);
             await page.waitForTimeout(500);
             const sound = await page.evaluate(async () => {
                 await new Promise((resolve) => setTimeout(resolve, 200));
                 return window.soundForTest;
             });
             assert.equal(sound.contexts, 1);
             assert.equal(sound.loops, 1, 'the music loop repeats its buffer without a gap');
             assertClean(log);
             await game.browser.close();
         });

    test('pauses while its tab is hidden', async () => {
        const game = await openGame();
        const {page, log} = game;
        const setHidden = (hidden) => page.evaluate((on) => {
            Object.defineProperty(document, 'hidden', {configurable: true, get: () => on});
            Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => on ? 'hidden' : 'visible'});
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
        // The map's leaves fall while it runs, so two pictures a second apart differ; a paused game stands still.
        const moved = async () => {
            const one = await screenshot(page);
            await page.waitForTimeout(1000);
            return difference(one, await screenshot(page));
        };
        assert.ok(await moved() > 0, 'the map moves');
        await setHidden(true);
        await page.waitForTimeout(300);
        assert.equal(await moved(), 0, 'the hidden game stands still');
        await setHidden(false);
        await page.waitForTimeout(300);
        assert.ok(await moved() > 0, 'the game goes on when its tab shows again');
        assertClean(log);
        await game.browser.close();
    });

    test('a tap on level 1 and on Play starts the level, and the host page\'s bridge hears of it', async () => {
        const game = await openGame({
            setUp: (page) => page.addInitScript(() => {
                window._gaq = [];
                window.hostCalls = [];
                // The host page's bridge: every member it is asked for writes its call down; asked whether the
                // game may start, it says that a guest plays.
                window.tobrelloHost = new Proxy({}, {
                    get: (target, name) => (...args) => {
                        window.hostCalls.push([String(name), ...args]);
                        if (name === 'gameReady') window.tobrello.callback('guest');
                    },
                });
            }),
        });
        const {page, log} = game;
        await page.waitForTimeout(mapSettles);
        await page.mouse.click(...at.levelOne);
        await page.waitForTimeout(1500);
        await page.mouse.click(...at.play);
        await page.waitForTimeout(1500);
        const [calls, analytics] = await page.evaluate(() => [window.hostCalls, window._gaq]);
        assert.equal(calls[0][0], 'gameReady', 'the host page heard first that the game listens');
        // A guest in a page is asked to log in to the social network when a level starts.
        assert.ok(calls.some((call) => call[0] === 'doLogin'), JSON.stringify(calls));
        assert.ok(analytics.some((command) => command[1] === '/level 1'), JSON.stringify(analytics));
        assert.equal(await page.evaluate((key) => localStorage.getItem(key), `${optionPrefix}tobrello_lifes`), '4',
                     'the level took a life');
        assertClean(log);
        await game.browser.close();
    });

    test('the page\'s settings file names the fan page, which the top bar\'s logo opens in a window of its own',
         async () => {
             const folder = mkdtempSync(path.join(tmpdir(), 'tobrello-settings-'));
             const settings = path.join(folder, 'settings.toml');
             writeFileSync(settings, 'fan_page = "https://fan.example/tobrello?from=game"\n');
             const withSettings = await serve(settings);
             const game = await openGame({
                 from: withSettings,
                 setUp: async (page) => {
                     await page.addInitScript(() => { window._gaq = []; });
                     await page.context().route('https://fan.example/**', (route) => route.fulfill({body: 'fans'}));
                 },
             });
             const {page, log} = game;
             await page.waitForTimeout(mapSettles);
             const opened = page.context().waitForEvent('page', {timeout: 5000});
             await page.mouse.click(640, 16);
             assert.equal((await opened).url(), 'https://fan.example/tobrello?from=game');
             const events = await page.evaluate(() => window._gaq.filter((command) => command[0] === '_trackEvent'));
             assert.deepEqual(events, [['_trackEvent', 'Ad', 'Open', 'Title']]);
             assertClean(log);
             await game.browser.close();
             withSettings.stop();
             rmSync(folder, {recursive: true, force: true});
         });

    test('a pasted position code reaches the map through the paste event', async () => {
        const game = await openGame();
        const {page, log} = game;
        await page.mouse.click(640, 360);
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyV');
        await page.keyboard.up('Control');
        // The browser's paste event, with the text that a player copied: a code too short to be a position.
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.setData('text/plain', 'abc');
            window.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data}));
        });
        await lineWith(log, 'Wrong position', 5);
        assertClean(log);
        await game.browser.close();
    });
}, {timeout: 240000});

describe('plays of the desktop', () => {
    const levelOneCell = ([column, row]) => [levelOneBoard.x + (column - levelOneBoard.column) * levelOneBoard.pitch,
                                             levelOneBoard.y + (row - levelOneBoard.row) * levelOneBoard.pitch];
    // A player's drag from one cell to its neighbour, in small steps.
    async function swap(page, from, to) {
        const [x, y] = levelOneCell(from), [x2, y2] = levelOneCell(to);
        await page.mouse.move(x, y);
        await page.mouse.down();
        for (let step = 1; step <= 5; step++) await page.mouse.move(x + (x2 - x) * step / 5, y + (y2 - y) * step / 5);
        await page.mouse.up();
    }
    const progress = (page) => page.evaluate((key) => localStorage.getItem(key), `${optionPrefix}tobrello_levels`);

    test('the desktop bot\'s swaps made with the mouse win it with the desktop\'s score and move history, and a ' +
             'reload keeps them',
         async () => {
             // Level 1 has a seed of its own, so the same swaps make the same play on the desktop and in the page.
             const bot = botPlays(1, 1);
             assert.equal(bot.win, true);
             const game = await openGame({setUp: (page) => page.addInitScript(() => { window._gaq = window._gaq || []; })});
             const {page, log} = game;
             await page.waitForTimeout(mapSettles);
             const freshMap = await screenshot(page);
             await page.mouse.click(...at.levelOne);
             await page.waitForTimeout(1500);
             await page.mouse.click(...at.play);
             await page.waitForTimeout(3000);  // the tutorial's boxes slide in
             for (const {from, to} of swapsOf(bot.replay)) {
                 await swap(page, from, to);
                 await page.waitForTimeout(3000);  // the board settles
             }
             await page.waitForFunction(() => window._gaq.some((command) => command[1] === '/level 1 complete'),
                                        null, {timeout: 20000});
             // The stored progress: the highest open level, then per level its score, stars and move history.
             const [, scores, stars, histories] = (await progress(page)).split('|').map((part) => part.split(','));
             assert.equal(scores[1], String(bot.score));
             assert.equal(stars[1], String(bot.stars));
             assert.equal(histories[1], bot.replay, 'the page recorded the very play of the desktop');
             const kept = await progress(page);
             game.log.lines.length = 0;
             await page.reload();
             await lineWith(log, marks.loaded, 90);
             await page.waitForTimeout(mapSettles);
             assert.equal(await progress(page), kept);
             // The map shows level 1 as played: its three yellow star flowers stand by it, where a fresh map had none.
             const starPixels = (picture) => {
                 const near = cropped(picture, 110, 60, 170, 170);
                 let count = 0;
                 for (let i = 0; i < near.pixels.length; i += 4) {
                     const [r, g, b] = near.pixels.subarray(i, i + 3);
                     if (r > 230 && g > 180 && g < 235 && b < 110) count++;
                 }
                 return count;
             };
             const before = starPixels(freshMap), afterwards = starPixels(await screenshot(page));
             assert.ok(afterwards - before > 300, `${before} star pixels by level 1 before, ${afterwards} after`);
             assertClean(log);
             await game.browser.close();
         });

    test('a replay code of the desktop plays to the same end in the page', async () => {
        const bot = botPlays(2, 5);  // level 2 draws its seed at each play, and the code carries it
        assert.equal(bot.win, true);
        const game = await openGame({
            query: `console&replay=${bot.replay}`,
            setUp: (page) => page.addInitScript(() => { window._gaq = window._gaq || []; }),
        });
        await game.page.waitForFunction(() => window._gaq.some((command) => command[1] === '/level 2 complete'),
                                        null, {timeout: 60000});
        assertClean(game.log);
        await game.browser.close();
    });
}, {timeout: 240000});
