// Plays in the page: level 1 won by the mouse with the desktop's score and move history, kept across a
// reload, and its replay code played back in the page to the same score; a replay code of the desktop; and
// the local game server behind the page's own origin, with a guest and with a social player who types in
// the friend picker.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {botPlays, desktopProgram, swapsOf} from './bot.mjs';
import {closeAll, lineWith, serve, until} from './browser.mjs';
import {assertClean, hostCalls, levelResult, mapReady, marks, openGame, optionPrefix, playLevelOne} from './game.mjs';
import {friendPicker, likeButton} from './layout.mjs';
import {cropped, readPng} from './png.mjs';

let served;
before(async () => {
    served = await serve();
});
after(closeAll);

const progress = (page) => page.evaluate((key) => localStorage.getItem(key), `${optionPrefix}tobrello_levels`);

describe('plays of the desktop', () => {
    // Level 1 has a seed of its own, so the same swaps make the same play on the desktop and in the page.
    const bot = botPlays(1, 1);
    let game, won, code, freshMap;
    before(async () => {
        game = await openGame({from: served, options: {permissions: ['clipboard-read', 'clipboard-write']}});
    });
    after(() => game.browser.close());

    test('the desktop bot\'s swaps made with the mouse win level 1 with the desktop\'s score and move history',
         async () => {
             const {page, log} = game;
             assert.equal(bot.win, true);
             await mapReady(game);
             freshMap = readPng(await page.screenshot());
             won = await playLevelOne(game, swapsOf(bot.replay));
             assert.deepEqual(won, {level: 1, win: true, score: bot.score, stars: bot.stars, replayed: false});
             // The stored progress: the highest open level, then per level its score, stars and move history.
             const [, scores, stars, histories] = (await progress(page)).split('|').map((part) => part.split(','));
             assert.equal(scores[1], String(bot.score));
             assert.equal(stars[1], String(bot.stars));
             assert.equal(histories[1], bot.replay, 'the page recorded the very play of the desktop');
             // Key B copies the play's replay code.
             await page.evaluate(() => navigator.clipboard.writeText(''));
             await page.keyboard.press('KeyB');
             code = await until(() => page.evaluate(() => navigator.clipboard.readText()), 5, 'the replay code');
             assert.equal(code, bot.replay);
             assertClean(log);
         });

    test('a reload keeps the progress, and the map shows level 1 as played', async () => {
        const {page, log} = game;
        assert.ok(won, 'level 1 was won');
        const kept = await progress(page);
        log.lines.length = 0;
        await page.reload();
        await lineWith(log, marks.loaded, 90);
        await mapReady(game);
        assert.equal(await progress(page), kept);
        // Level 1's three yellow star flowers stand by it, where a fresh map had none.
        const starPixels = (picture) => {
            const near = cropped(picture, 110, 60, 170, 170);
            let count = 0;
            for (let i = 0; i < near.pixels.length; i += 4) {
                const [r, g, b] = near.pixels.subarray(i, i + 3);
                if (r > 230 && g > 180 && g < 235 && b < 110) count++;
            }
            return count;
        };
        const before = starPixels(freshMap), afterwards = starPixels(readPng(await page.screenshot()));
        assert.ok(afterwards - before > 300, `${before} star pixels by level 1 before, ${afterwards} after`);
        assertClean(log);
    });

    test('the replay code of that play ends on the same score in the page', async () => {
        assert.ok(code, 'a replay code was copied');
        const replay = await openGame({from: served, query: `console&replay=${code}`});
        const result = await levelResult(replay.log, 0, 90);
        assert.deepEqual(result, {...won, replayed: true});
        assertClean(replay.log);
        await replay.browser.close();
    });

    test('a replay code of the desktop plays to the desktop\'s score in the page', async () => {
        const desktop = botPlays(2, 5);  // level 2 draws its seed at each play, and the code carries it
        assert.equal(desktop.win, true);
        const replay = await openGame({from: served, query: `console&replay=${desktop.replay}`});
        const result = await levelResult(replay.log, 0, 90);
        assert.deepEqual(result, {level: 2, win: true, score: desktop.score, stars: desktop.stars, replayed: true});
        assertClean(replay.log);
        await replay.browser.close();
    });
}, {timeout: 300000});

describe('with the local server', () => {
    const freePort = () => new Promise((resolve) => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
    // The sample social network's player, as its host page would log them in; the local server knows the
    // network's friends of this player.
    const samplePlayer = ['870000000001', 'sample-access-870000000001', 'Sample Player'];
    let data, server, withServer;
    before(async () => {
        data = mkdtempSync(path.join(tmpdir(), 'tobrello-server-'));
        const port = await freePort();
        server = spawn(desktopProgram('tobrello-server', 'TOBRELLO_SERVER'), ['--port', String(port), '--data', data],
                       {stdio: 'ignore'});
        const address = `http://127.0.0.1:${port}/`;
        await until(() => fetch(`${address}time.php`).then((reply) => reply.ok, () => false), 20, 'the local server');
        withServer = await serve('', address);
    });
    after(() => {
        server.kill();
        rmSync(data, {recursive: true, force: true});
    });

    test('without a host page the player logs in as a guest through the page\'s own origin', async () => {
        const game = await openGame({from: withServer, host: null});
        const {page, log} = game;
        await lineWith(log, marks.userInfo, 30);  // the record of the server has arrived
        const token = await page.evaluate((key) => localStorage.getItem(key), `${optionPrefix}tobrello_token`);
        assert.match(token, /^[0-9a-f]{16,}$/, 'the server gave the guest a token');
        assert.ok(log.requests.some((request) => request.url.endsWith('index.php?r=soap/wsdl&ws=1')));
        assertClean(log);
        await game.browser.close();
    });

    test('a social player types a search into the friend picker and invites the friends it lists', async () => {
        const game = await openGame({from: withServer, host: {login: samplePlayer}});
        const {page, log, viewport} = game;
        await lineWith(log, marks.userInfo, 30);
        await mapReady(game);
        await page.mouse.click(...likeButton(viewport));
        // The picker opens over the map; its search field takes the typing once tapped.
        const {search, send} = friendPicker(viewport);
        const typing = () => page.evaluate(() => document.activeElement?.tagName === 'INPUT');
        await until(async () => {
            await page.mouse.click(...search);
            return typing();
        }, 10, 'the search field\'s typing');
        // Typed as a player types, with a slip taken back: Backspace edits the search and closes nothing.
        await page.keyboard.type('Enx');
        await page.keyboard.press('Backspace');
        await page.mouse.click(...send);
        const [invited] = await until(() => hostCalls(page, 'addFriends').then((calls) => calls.length && calls),
                                      10, 'the invitation');
        // "en" in any case: Camille Laurent and Kofi Mensah, in the order of the list, both ticked.
        assert.deepEqual(invited, ['addFriends', '870000000024,870000000027']);
        assert.equal(await typing(), false, 'the picker closed and gave the typing back');
        assertClean(log);
        await game.browser.close();
    });
}, {timeout: 180000});
