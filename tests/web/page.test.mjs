// The web build in headless Chromium: it loads under a sub-path within its download budget, follows the
// window, survives a lost WebGL context, plays on a touch phone without the page moving, keeps its options,
// pauses when hidden, and talks to its host page with data only, logging no error on the way.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {closeAll, downloaded, frames, lineWith, serve, until} from './browser.mjs';
import {assertClean, hostCalls, mapReady, marks, megabyte, openGame, optionPrefix} from './game.mjs';
import {likeButton, measured} from './layout.mjs';
import {colours, difference, readPng} from './png.mjs';

const budget = {whole: 15 * megabyte, beforeMap: 6 * megabyte};
// A moving map differs from itself a second later; a standing one not at all.
const motionInterval = 1000;

let served;
before(async () => {
    served = await serve();
});
after(closeAll);

const open = (settings = {}) => openGame({from: served, ...settings});

async function screenshot(page) {
    return readPng(await page.screenshot());
}

// Screenshots until one meets `condition`; resolves to it.
function pictureUntil(page, condition, what, seconds = 10) {
    return until(async () => {
        const shot = await screenshot(page);
        return condition(shot) && shot;
    }, seconds, what);
}

const canvasSize = (page) => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return [canvas.width, canvas.height];
});

// The page's own texts under its logo while the program downloads, and when the first map frame was drawn
// after the game put up its first map, on the page's clock.
const watchLoading = (page) => page.addInitScript((mapShown) => {
    window.loadingForTest = {texts: [], firstMap: 0};
    document.addEventListener('DOMContentLoaded', () => {
        const progress = document.getElementById('progress');
        const note = () => window.loadingForTest.texts.push(progress.textContent);
        note();
        new MutationObserver(note).observe(progress, {childList: true, characterData: true, subtree: true});
    });
    const log = console.log.bind(console);
    console.log = (...args) => {
        if (String(args[0]).includes(mapShown) && !window.loadingForTest.firstMap)
            requestAnimationFrame(() => { window.loadingForTest.firstMap = performance.now(); });
        log(...args);
    };
}, marks.mapShown);

describe('the page on a desktop', () => {
    let game;
    before(async () => {
        game = await open({setUp: watchLoading});
        await mapReady(game);
    });
    after(() => game.browser.close());

    test('shows its logo at once with progress, then the map, within the download budget', async () => {
        const {page, log} = game;
        const mapShown = await lineWith(log, marks.mapShown);
        // Once the map is ready both queues are in; what they asked for has all arrived when nothing is under way.
        await until(() => log.pending === 0, 30, 'the end of the downloads');
        const beforeMap = downloaded(log, mapShown.at), whole = downloaded(log);
        const loading = await page.evaluate(() => window.loadingForTest);
        console.log(`downloaded ${(beforeMap / megabyte).toFixed(2)} MB before the map, ` +
                    `${(whole / megabyte).toFixed(2)} MB in all; the first map frame at ` +
                    `${(loading.firstMap / 1000).toFixed(2)} s`);
        assert.ok(beforeMap <= budget.beforeMap, `${beforeMap} bytes before the map`);
        assert.ok(whole <= budget.whole, `${whole} bytes in all`);
        const origin = new URL(served.url).origin;
        assert.deepEqual(log.requests.filter((request) => !request.url.startsWith(origin)), [],
                         'without settings naming them, nothing is fetched from elsewhere (no advert)');
        assert.equal(loading.texts[0], 'Loading 0%', 'the logo shows its progress from the start');
        assert.ok(loading.texts.some((text) => /^Loading [1-9]\d*%$/.test(text)), loading.texts.join(', '));
        assert.ok(loading.firstMap > 0, 'the first map was drawn');
        assert.equal(await page.locator('#loading').isVisible(), false, 'the page\'s own logo gave way');
        assert.ok(colours(await screenshot(page)) > 200, 'the map is drawn, not a flat frame');
        assertClean(log);
    });

    test('draws at the window\'s size times its pixel ratio and follows a new size', async () => {
        const {page} = game;
        assert.deepEqual(await canvasSize(page), [1280, 720]);
        for (const [width, height] of [[900, 1000], [1280, 720]]) {
            await page.setViewportSize({width, height});
            await until(async () => String(await canvasSize(page)) === String([width, height]), 10,
                        `a canvas of ${width} × ${height}`);
        }
        // The game lays itself out again for the size before the next test looks at it.
        await frames(page, 3);
    });

    test('the wheel zooms the map and leaves the page where it is', async () => {
        const {page, log} = game;
        const before = await screenshot(page);
        await page.mouse.move(640, 360);
        for (let notch = 0; notch < 3; notch++) await page.mouse.wheel(0, -100);
        await pictureUntil(page, (shot) => difference(before, shot) > 5, 'the zoomed map');
        assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
        for (let notch = 0; notch < 3; notch++) await page.mouse.wheel(0, 100);
        await pictureUntil(page, (shot) => difference(before, shot) < 5, 'the map zoomed back');
        assertClean(log);
    });

    test('comes back after the WebGL context is lost', async () => {
        const {page, log} = game;
        const before = await screenshot(page);
        const from = log.lines.length;
        await page.evaluate(() => {
            const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
            window.loseForTest = lose;
            lose.loseContext();
        });
        await lineWith(log, marks.lost, 10, from);
        await page.evaluate(() => window.loseForTest.restoreContext());
        await lineWith(log, marks.restored, 30, from);
        const afterwards = await pictureUntil(page, (shot) => colours(shot) > 200 && difference(before, shot) < 12,
                                              'the map drawn as before');
        assert.ok(difference(before, afterwards) < 12);
        assertClean(log);
    });

    test('the host page hears analytics as data and can call showError', async () => {
        const {page, log} = game;
        const pageviews = await page.evaluate(() => window._gaq.filter((command) => command[0] === '_trackPageview'));
        assert.deepEqual(pageviews[0], ['_trackPageview', '/game loaded']);
        const message = 'Host says "hi" \\ </script>';
        await page.evaluate((text) => window.tobrello.showError(text), message);
        await lineWith(log, message, 5);
        // The message bar draws the text over a few frames.
        await frames(page, 10);
        assertClean(log);
    });
}, {timeout: 180000});

describe('options', () => {
    test('are kept across a reload', async () => {
        const game = await open({host: null});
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
        const game = await open({
            setUp: (page) => page.addInitScript(() => {
                Object.defineProperty(window, 'localStorage', {
                    get() {
                        throw new DOMException('denied', 'SecurityError');
                    },
                });
            }),
        });
        await mapReady(game);
        const warned = game.log.lines.some((line) => line.type === 'warning' && line.text.includes('keeps no options'));
        assert.ok(warned, 'the player is told that nothing is kept');
        assert.ok(colours(await screenshot(game.page)) > 200);
        assertClean(game.log);
        await game.browser.close();
    });
}, {timeout: 240000});

describe('on a touch phone', () => {
    test('fills the screen at its pixel ratio, and a finger moves neither the page nor its zoom', async () => {
        const game = await open({
            options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
        });
        const {page, log} = game;
        assert.deepEqual(await canvasSize(page), [1170, 2532]);
        await mapReady(game);
        const session = await page.context().newCDPSession(page);
        const finger = (type, points) => session.send('Input.dispatchTouchEvent', {type, touchPoints: points});
        // A drag and a pinch, as a player's fingers would make them.
        await finger('touchStart', [{x: 200, y: 600}]);
        for (let step = 1; step <= 5; step++) await finger('touchMove', [{x: 200, y: 600 - step * 60}]);
        await finger('touchEnd', []);
        await frames(page, 3);
        const beforePinch = await screenshot(page);
        await finger('touchStart', [{x: 150, y: 400, id: 1}, {x: 250, y: 400, id: 2}]);
        for (let step = 1; step <= 5; step++) {
            await finger('touchMove', [{x: 150 - step * 20, y: 400, id: 1}, {x: 250 + step * 20, y: 400, id: 2}]);
        }
        await finger('touchEnd', []);
        await pictureUntil(page, (shot) => difference(beforePinch, shot) > 5, 'the map zoomed by two fingers');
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
             const game = await open({query: 'console&language=de_DE', setUp: listenToSound});
             const {page, log} = game;
             await lineWith(log, 'Daten werden geladen', 5);
             // Play has started, and with it the music, which waits for the first tap.
             await mapReady(game);
             assert.deepEqual(await page.evaluate(() => window.soundForTest), {contexts: 0, loops: 0});
             await page.mouse.click(640, 360);
             await until(() => page.evaluate(() => window.soundForTest.loops > 0), 10, 'the music');
             assert.deepEqual(await page.evaluate(() => window.soundForTest), {contexts: 1, loops: 1},
                              'one context, and the music loop repeats its buffer without a gap');
             assertClean(log);
             await game.browser.close();
         });

    test('pauses while its tab is hidden', async () => {
        const game = await open();
        const {page, log} = game;
        await mapReady(game);
        const setHidden = async (hidden) => {
            const from = log.lines.length;
            await page.evaluate((on) => {
                Object.defineProperty(document, 'hidden', {configurable: true, get: () => on});
                Object.defineProperty(document, 'visibilityState', {configurable: true,
                                                                    get: () => on ? 'hidden' : 'visible'});
                document.dispatchEvent(new Event('visibilitychange'));
            }, hidden);
            await lineWith(log, hidden ? marks.hidden : marks.shown, 5, from);
            // The frame that was under way when the page hid is drawn.
            await frames(page, 2);
        };
        // The map's leaves fall while it runs, so two pictures a second apart differ; a paused game stands still.
        const moved = async () => {
            const one = await screenshot(page);
            await page.waitForTimeout(motionInterval);
            return difference(one, await screenshot(page));
        };
        assert.ok(await moved() > 0, 'the map moves');
        await setHidden(true);
        assert.equal(await moved(), 0, 'the hidden game stands still');
        await setHidden(false);
        assert.ok(await moved() > 0, 'the game goes on when its tab shows again');
        assertClean(log);
        await game.browser.close();
    });

    test('a tap on level 1 and on Play starts the level, and the host page\'s bridge hears of it', async () => {
        const game = await open();
        const {page, log} = game;
        await mapReady(game);
        await page.mouse.click(...measured.levelOne);
        await lineWith(log, marks.startScreen, 20);
        await page.mouse.click(...measured.play);
        await lineWith(log, marks.awaitingMove, 20);
        const [calls, analytics] = await Promise.all([hostCalls(page), page.evaluate(() => window._gaq)]);
        assert.equal(calls[0][0], 'gameReady', 'the host page heard first that the game listens');
        // A guest in a page is asked to log in to the social network when a level starts.
        assert.ok(calls.some((call) => call[0] === 'doLogin'), JSON.stringify(calls));
        assert.ok(analytics.some((command) => command[1] === '/level 1'), JSON.stringify(analytics));
        assert.equal(await page.evaluate((key) => localStorage.getItem(key), `${optionPrefix}tobrello_lifes`), '4',
                     'the level took a life');
        assertClean(log);
        await game.browser.close();
    });

    test('the page\'s settings file names the fan page, which the top bar\'s logo opens in a window of its own, ' +
             'and the loading advert, which is only ever a picture; a guest\'s like asks the host page for a login',
         async () => {
             const folder = mkdtempSync(path.join(tmpdir(), 'tobrello-settings-'));
             const settings = path.join(folder, 'settings.toml');
             writeFileSync(settings, 'fan_page = "https://fan.example/tobrello?from=game"\n' +
                                     'ad_movie_address = "https://ads.example/movie"\nad_pool_id = "tobrello"\n' +
                                     'ad_sub_pool_id = "main"\n');
             const withSettings = await serve(settings);
             const game = await openGame({
                 from: withSettings,
                 setUp: async (page) => {
                     const context = page.context();
                     await context.route('https://fan.example/**', (route) => route.fulfill({body: 'fans'}));
                     // An advert network that answers with code: the game decodes it as a picture, and fails.
                     await context.route('https://ads.example/**', (route) => route.fulfill({
                         contentType: 'text/javascript', headers: {'Access-Control-Allow-Origin': '*'},
                         body: 'window.advertRan = true;',
                     }));
                 },
             });
             const {page, log} = game;
             await mapReady(game);
             const advert = log.requests.filter((request) => request.url.startsWith('https://ads.example/'));
             assert.deepEqual(advert.map((request) => request.url),
                              ['https://ads.example/movie?poolid=tobrello&subpoolid=main']);
             assert.ok(log.lines.some((line) => line.type === 'warning' && line.text.includes('advert')),
                       'the advert that is no picture is refused');
             assert.equal(await page.evaluate(() => window.advertRan), undefined, 'nothing the network sent ran');
             const opened = page.context().waitForEvent('page', {timeout: 5000});
             await page.mouse.click(640, 16);
             assert.equal((await opened).url(), 'https://fan.example/tobrello?from=game');
             const events = await page.evaluate(() => window._gaq.filter((command) => command[0] === '_trackEvent'));
             assert.deepEqual(events, [['_trackEvent', 'Ad', 'Open', 'Title']]);
             await page.mouse.click(...likeButton(game.viewport));
             await until(async () => (await hostCalls(page, 'doLogin')).length > 0, 5, 'the login');
             assertClean(log);
             await game.browser.close();
             withSettings.stop();
             rmSync(folder, {recursive: true, force: true});
         });

    test('a pasted position code reaches the map through the paste event', async () => {
        const game = await open();
        const {page, log} = game;
        await mapReady(game);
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
