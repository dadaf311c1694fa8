// Reads the RGBA PNG files that Chromium's screenshots are, so that a test can compare what the page showed.
import {inflateSync} from 'node:zlib';

// {width, height, pixels} with four bytes a pixel, for 8-bit RGB or RGBA pictures without interlacing.
export function readPng(buffer) {
    let at = 8;
    let width = 0, height = 0, channels = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at);
        const type = buffer.toString('latin1', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) throw new Error('unread PNG kind');
            channels = body[9] === 6 ? 4 : 3;
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; x++) {
            const a = x >= channels ? rows[y * stride + x - channels] : 0;
            const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            rows[y * stride + x] = (line[x] + predicted) & 255;
        }
    }
    const pixels = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; i++) {
        for (let k = 0; k < 3; k++) pixels[i * 4 + k] = rows[i * channels + k];
        pixels[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
    }
    return {width, height, pixels};
}

// The mean difference of the colour channels of two pictures of one size, from 0 (the same) to 255.
export function difference(one, two) {
    if (one.width !== two.width || one.height !== two.height) return 255;
    let sum = 0;
    for (let i = 0; i < one.pixels.length; i += 4) {
        for (let k = 0; k < 3; k++) sum += Math.abs(one.pixels[i + k] - two.pixels[i + k]);
    }
    return sum / (one.width * one.height * 3);
}

// How many distinct colours, to 4 bits a channel, a picture has: an empty or flat frame has few.
export function colours(picture) {
    const seen = new Set();
    for (let i = 0; i < picture.pixels.length; i += 4) {
        seen.add((picture.pixels[i] >> 4) << 8 | (picture.pixels[i + 1] >> 4) << 4 | picture.pixels[i + 2] >> 4);
    }
    return seen.size;
}

// The part of a picture from (x, y), `width` by `height` pixels.
export function cropped(picture, x, y, width, height) {
    const pixels = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; row++) {
        const start = ((y + row) * picture.width + x) * 4;
        picture.pixels.copy(pixels, row * width * 4, start, start + width * 4);
    }
    return {width, height, pixels};
}
