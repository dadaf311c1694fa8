// The desktop's bot, for plays that the page must repeat: `tobrello-levels play` gives a level's result and its
// packed move history, which is unpacked here into the swaps to make by hand.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import path from 'node:path';

import {root} from './browser.mjs';

// A program of the desktop build: the one a variable names, else build/'s, else build-dev/'s.
export function desktopProgram(name, variable) {
    const candidates = [process.env[variable], path.join(root, 'build', name), path.join(root, 'build-dev', name)];
    const found = candidates.find((file) => file && existsSync(file));
    if (!found) throw new Error(`no ${name}: build the desktop game first (or set ${variable})`);
    return found;
}

export function levelTool() {
    return desktopProgram('tobrello-levels', 'TOBRELLO_LEVELS');
}

// {level, win, score, stars, replay, position} as the bot prints it.
export function botPlays(level, seed) {
    return JSON.parse(execFileSync(levelTool(), ['play', String(level), '--seed', String(seed)], {encoding: 'utf8'}));
}

const packed = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
const unpacked = '0123456789|';

// A replay code read as a base-62 number and written in base 11: "level|version|engine|seed|move|...".
export function unpack(code) {
    let number = 0n;
    for (const character of code) number = number * 62n + BigInt(packed.indexOf(character));
    let text = '';
    for (; number > 0n; number /= 11n) text = unpacked[Number(number % 11n)] + text;
    return text;
}

// The swaps of a replay: a move code "dcr" swaps the piece in column c, row r towards d (0 right, 1 down,
// 2 left, 3 up). Codes of other actions (boosters, shuffles) have no place in a bot's play of level 1.
export function swapsOf(code) {
    const [, , , , ...moves] = unpack(code).split('|');
    const steps = [[1, 0], [0, 1], [-1, 0], [0, -1]];
    return moves.map((move) => {
        const value = Number(move), direction = Math.floor(value / 100);
        if (move === '0') throw new Error('a shuffle is no swap');
        if (!(direction in steps)) throw new Error(`move ${move} is no swap`);
        const column = Math.floor(value / 10) % 10, row = value % 10;
        return {from: [column, row], to: [column + steps[direction][0], row + steps[direction][1]]};
    });
}
