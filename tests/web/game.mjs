// The game's page as the tests open and drive it: a stand-in host page that writes down every call of the
// game's bridge, and waits for the states the game reports (its console lines and its calls to the host)
// in place of fixed times, so that a slow machine only makes the tests slower.
import assert from 'node:assert/strict';

import {lineWith, openBrowser, until, watch} from './browser.mjs';
import {levelOneCell, measured} from './layout.mjs';

export const megabyte = 1e6;
export const optionPrefix = 'tobrello.options.';
// Console lines of the start-up with the launch parameter `console`, and those a level gives.
export const marks = {
    created: '-create-', firstQueue: '-load-', mapShown: 'Loading data', loaded: '-loaded-', userInfo: '-userInfo-',
    startScreen: '-startScreen-', awaitingMove: '-awaitingMove-', lost: 'context is lost',
    restored: 'context is back', hidden: 'the page is hidden', shown: 'the page shows again',
};
const levelEnd = /level (\d+) (won|lost) with score (\d+) and (\d) stars(, replayed)?/;

// The stand-in host page: it offers the members in `members` (the snapshot, which the game calls when the
// map is ready, among them), writes every call into window.hostCalls and, asked whether the game may
// start, says who plays: a guest, or the social player `login` = [id, access token, name].
function hostPage(page, {members = ['showSnapshot'], login = null} = {}) {
    return page.addInitScript(([offered, player]) => {
        window._gaq = window._gaq || [];
        window.hostCalls = [];
        window.tobrelloHost = new Proxy({}, {
            get: (target, name) => (...args) => {
                window.hostCalls.push([String(name), ...args]);
                if (name !== 'gameReady') return;
                window.tobrello.callback('members', ...offered);
                if (player) {
                    window.tobrello.callback('login', ...player);
                } else {
                    window.tobrello.callback('guest');
                }
            },
        });
    }, [members, login]);
}

// A page of the game in a fresh browser, loaded until both asset queues are in. `host` sets up the host
// page (null for none); `setUp` runs on the page before it loads.
export async function openGame({query = 'console', options = {}, setUp, from, host = {}} = {}) {
    const browser = await openBrowser(options);
    const page = await browser.context.newPage();
    const log = watch(page);
    if (host) await hostPage(page, host);
    if (setUp) await setUp(page);
    await page.goto(from.url + (query ? `?${query}` : ''));
    await lineWith(log, marks.loaded, 90);
    const viewport = page.viewportSize();
    return {browser, page, log, viewport};
}

export function hostCalls(page, member) {
    return page.evaluate((name) => window.hostCalls.filter((call) => !name || call[0] === name), member);
}

// The map is ready for taps once the top bar has slid in: the game calls the host's snapshot then, a
// second time when the player comes back to the map, and so on.
export async function mapReady({page}, times = 1) {
    await until(async () => (await hostCalls(page, 'showSnapshot')).length >= times, 90, 'the map');
}

export function assertClean(log) {
    assert.deepEqual(log.errors, [], 'the page logged errors');
    assert.deepEqual(log.failed, [], 'requests failed');
}

// The result the game logs when a level ends: {level, win, score, stars, replayed}.
export async function levelResult(log, from = 0, seconds = 60) {
    const line = await until(() => log.lines.slice(from).find((entry) => levelEnd.test(entry.text)), seconds,
                             'the end of the level');
    const [, level, won, score, stars, replayed] = levelEnd.exec(line.text);
    return {level: Number(level), win: won === 'won', score: Number(score), stars: Number(stars), replayed: !!replayed};
}

// A player's drag from one cell of level 1 to its neighbour, in small steps.
export async function swap({page, viewport}, from, to) {
    const [x, y] = levelOneCell(viewport, from), [x2, y2] = levelOneCell(viewport, to);
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let step = 1; step <= 5; step++) await page.mouse.move(x + (x2 - x) * step / 5, y + (y2 - y) * step / 5);
    await page.mouse.up();
}

// Level 1 from the map: a tap on its stop, Play on its start screen, then `swaps` made with the mouse, each
// once the board waits for it; resolves to the result the game logs.
export async function playLevelOne(game, swaps) {
    const {page, log} = game;
    assert.deepEqual([game.viewport.width, game.viewport.height], [measured.width, measured.height]);
    const from = log.lines.length;
    await page.mouse.click(...measured.levelOne);
    await lineWith(log, marks.startScreen, 20, from);
    const played = log.lines.length;
    await page.mouse.click(...measured.play);
    await lineWith(log, marks.awaitingMove, 20, played);
    for (const {from: cell, to} of swaps) {
        const seen = log.lines.length;
        await swap(game, cell, to);
        // The next swap waits for the board to come to rest again.
        await until(() => log.lines.slice(seen).some((line) => line.text === marks.awaitingMove ||
                                                                   levelEnd.test(line.text)),
                    20, 'the board at rest after a swap');
    }
    return levelResult(log, from);
}
