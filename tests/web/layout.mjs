// Where the page shows what the tests tap, worked out from the game's layout rules and the baked pictures'
// sizes for a window of a given size, so that a tap lands where the game itself puts the control.
import {readFileSync} from 'node:fs';
import path from 'node:path';

import {webFolder} from './browser.mjs';

// A picture's size in layout units, from the atlas description beside the page.
const atlases = new Map();
export function pictureSize(atlas, name) {
    if (!atlases.has(atlas)) {
        const text = readFileSync(path.join(webFolder, 'assets', `${atlas}.xml`), 'utf8');
        const scale = Number(/<atlas [^>]*scale="([\d.]+)"/.exec(text)?.[1] || 1);
        const pictures = new Map();
        for (const [, picture, w, h] of text.matchAll(/<picture name="([^"]+)"[^>]* w="(\d+)" h="(\d+)"/g))
            pictures.set(picture, {w: Number(w) / scale, h: Number(h) / scale});
        atlases.set(atlas, pictures);
    }
    const size = atlases.get(atlas).get(name);
    if (!size) throw new Error(`no picture ${name} in atlas ${atlas}`);
    return size;
}

// The places the map and the start screen give level 1 and Play in a 1280 × 720 window, as measured on the
// page: the map's pan follows the avatar and the start screen's papers fit the window, too many rules to
// repeat here.
export const measured = {width: 1280, height: 720, levelOne: [185, 150], play: [460, 610]};

// Level 1's board in a window wider than tall: the level's guide shrinks the board and moves it right
// (the landscape class of the level's layout), and a piece's centre lies at its column and row times the
// cell pitch.
const cellPitch = 68;
export function levelOneCell({width, height}, [column, row]) {
    if (height / width > 0.76) throw new Error('level 1 is laid out here for windows wider than tall');
    const unit = height / 830, scale = 1.18 * unit * 0.8;
    let x = Math.trunc(230 * unit + (width - 135 * unit - 200 * unit - 730 * unit) / 2);
    x = Math.trunc(x + 100 * unit);
    let y = Math.trunc(122 * unit);
    y = Math.trunc(y - 20 * unit);
    return [x + column * cellPitch * scale, y + row * cellPitch * scale];
}

// The top bar's like button, which opens the friend picker: its right edge's distance and its top in the
// bar's units, the bar scaled by the window's height in landscape and by its width / 730 in portrait.
export function likeButton({width, height}) {
    const scale = height > width ? width / 730 : height / 830;
    const size = pictureSize('items', 'like');
    return [(width / scale - 195 + size.w / 2) * scale, (5 + size.h / 2) * scale];
}

// The friend picker's controls: a 550 × 500 popup centred in the window, at 1.1 on large screens and at
// the window's width / 400 on small or narrow ones; the search field and Send at their places in it.
export function friendPicker({width, height}, small = width < 550) {
    const scale = small ? width / 400 : 1.1;
    const left = width / 2 - 550 * scale / 2, top = height / 2 - 500 * scale / 2;
    const centre = ([x, y], picture) => {
        const size = pictureSize('invite', picture);
        return [left + (x + size.w / 2) * scale, top + (y + size.h / 2) * scale];
    };
    return {search: centre([165, 78], 'invite_search'), send: centre([195, 376], 'invite_send')};
}
