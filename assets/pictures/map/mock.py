#!/usr/bin/env python3
"""Writes an SVG mock of one map page from rendered pictures, laid out as the game lays them out.

mock.py PNGDIR PAGE [CURRENT_SLOT]   prints the mock; its images refer to PNGDIR/NAME.png
"""
import csv
import math
import pathlib
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
W, H = 2048, 1024
TEXT_COLOUR = {1: 0xFD262E, 2: 0x316AC9, 3: 0x3CA72B, 4: 0x9C2B10, 5: 0x6A2FB9, 6: 0x1FB9B8, 7: 0xD0080A}
ROAD_COLOUR = {1: 0xD9579D, 2: 0x316AC9, 3: 0x3CA72B, 4: 0xD76D33, 5: 0x4E48A9, 6: 0x1FB9B8, 7: 0xD0080A}
GREY_ICON, GREY_LABEL = 0x555555, 0x666666

# page, picture, x, y, scale, mirrored, quarter turns anticlockwise; x and y may use w and h, the drawn size.
DECORATION = [
    (1, "sakura1", "0.15*W", "0"), (1, "sakura8", "0.6*W", "H-h"), (1, "sakura2", "0.37*W", "0"),
    (1, "sakura7", "0.75*W", "-10"), (1, "sakura4", "0.95*W", "110"),
    (2, "2over1", "W-450", "H-500", 1.3), (2, "2over1", "-220", "H-500", 1.3), (2, "2over3", "0.3*W", "0"),
    (2, "2over2", "0.6*W", "H-h"),
    (3, "3over5", "0.1*W", "H-h"), (3, "3over5", "0.6*W", "H-h"), (3, "3over5", "0.8*W", "H-h"),
    (3, "3over1", "0", "H-h"), (3, "3over2", "0.5*W-w/2-100", "H-h"), (3, "3over4", "0.3*W", "0"),
    (3, "3over3", "0.6*W", "H-h"),
    (4, "4over3", "0.1*W", "H-h"), (4, "4over3", "0.35*W", "H-h"), (4, "4over3", "0.65*W", "H-h"),
    (4, "4over1", "-10", "90"), (4, "4over4", "-20", "H-h+20"),
    (4, "4over4", "W-w/2-100", "0.4*H", 0.7, True), (4, "4over4", "0.5*W-w/2-100", "H+60", 1, False, 1),
    (4, "4over5", "0.3*W", "0"), (4, "4over6", "0.6*W", "H-h"),
    (5, "5over1", "-10", "0.7*H"), (5, "5over1", "W+300", "0.6*H", 1.3, True), (5, "5over2", "0.4*W", "H-280", 1.3),
    (5, "5over3", "0.3*W", "0"), (5, "5over4", "0.7*W", "H-h"),
    (6, "6over2", "0", "959"), (6, "6over3", "0", "-10"), (6, "6over4", "1871", "914"),
    (7, "7over1", "0", "H-h"), (7, "7over2", "0.4*W", "H-h"), (7, "7over3", "0.5*W", "H-h+60"),
    (7, "7over4", "W-w-70", "H-h"), (7, "7over11", "0", "0"), (7, "7over12", "0.2*W", "0"),
    (7, "7over13", "0.4*W", "0"), (7, "7over14", "0.65*W", "0"), (7, "7over15", "0.89*W", "0"),
    (7, "7over21", "0.1*W", "H-h"), (7, "7over22", "0.6*W", "H-h"),
]
STARS = [(130, 300), (420, 60), (700, 980), (760, 300), (1000, 120), (1130, 610), (1350, 40), (1460, 980),
         (1640, 560), (1960, 420), (2030, 60)]
GLOWS = [(60, 560), (330, 120), (380, 760), (700, 430), (950, 960), (1050, 300), (1290, 720), (1600, 130),
         (1720, 930), (1900, 620), (1400, 460)]
DROPS_X = [351, 1011, 1640]


def size(png):
    with open(png, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def tint(colour):
    r, g, b = (((colour >> s) & 255) / 255 for s in (16, 8, 0))
    return f"{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"


class Mock:
    def __init__(self, pngs):
        self.pngs, self.parts, self.tints = pngs, [], {}

    def image(self, name, x, y, scale=1.0, turn=0.0, pivot=None, colour=None, opacity=1.0, mirrored=False):
        path = self.pngs / f"{name}.png"
        if not path.exists():
            return
        w, h = size(path)
        px, py = pivot if pivot else (0, 0)
        sx = -scale if mirrored else scale
        attrs = ""
        if colour is not None:
            self.tints.setdefault(colour, f"t{colour:06x}")
            attrs += f' filter="url(#{self.tints[colour]})"'
        if opacity < 1:
            attrs += f' opacity="{opacity}"'
        self.parts.append(
            f'<image href="{path}" width="{w}" height="{h}"{attrs} transform="translate({x:.1f} {y:.1f}) '
            f'rotate({math.degrees(turn):.2f}) scale({sx} {scale}) translate({-px} {-py})"/>')

    def centred(self, name, x, y, **kw):
        path = self.pngs / f"{name}.png"
        if path.exists():
            w, h = size(path)
            self.image(name, x, y, pivot=(w / 2, h / 2), **kw)

    def text(self, words, x, y, turn, colour):
        self.parts.append(
            f'<text transform="translate({x} {y}) rotate({math.degrees(turn):.2f}) scale(1.45)" x="-50" y="-2" '
            f'font-size="40" font-family="Comfortaa" font-weight="bold" fill="#{colour:06x}" stroke="#3a1a17" '
            f'stroke-width="7" paint-order="stroke" dominant-baseline="middle">{words}</text>')

    def svg(self):
        filters = "".join(f'<filter id="{i}" color-interpolation-filters="sRGB"><feColorMatrix values="{tint(c)}"/>'
                          f'</filter>' for c, i in self.tints.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><defs>{filters}</defs>'
                + "".join(self.parts) + "</svg>\n")


def drawn(pngs, name, scale, quarter):
    path = pngs / f"{name}.png"
    if not path.exists():
        return 0, 0
    w, h = size(path)
    return (h * scale, w * scale) if quarter else (w * scale, h * scale)


def page(pngs, n, current):
    m = Mock(pngs)
    stops = list(csv.DictReader(open(HERE / "stops.tsv", newline=""), delimiter="\t"))
    m.image("map0", 0, 0)
    m.image("roadGrey2", 0, 0, scale=2, colour=ROAD_COLOUR[n], opacity=0.42)
    m.centred("title", 193, 79, colour=TEXT_COLOUR[n])
    s = stops[current]
    tilt = lambda slot: 0.24 if (slot // 5) % 2 else 0.0
    m.centred("redCircle", float(s["ring_x"]), float(s["ring_y"]), scale=1.4)
    m.centred("yellowDraw", float(s["road_x"]), float(s["road_y"]), turn=tilt(current))
    for slot, r in enumerate(stops):
        m.centred(f"sicon{slot + 1}", float(r["icon_x"]), float(r["icon_y"]), colour=None if slot <= current else GREY_ICON)
    for slot, r in enumerate(stops):
        opened = slot <= current
        m.text(f"{(n - 1) * 30 + slot + 1}.Set", r["label_x"], r["label_y"], float(r["label_turn"]),
               TEXT_COLOUR[n] if opened else GREY_LABEL)
    for slot, r in enumerate(stops[:current + 1]):
        m.centred(f"stars{slot % 4}", 1.01 * float(r["stars_x"]) - 20, float(r["stars_y"]) - 88, turn=tilt(slot))
    m.centred("back", 224, 925, colour=TEXT_COLOUR[n])
    m.centred("next", 1817, 929, colour=TEXT_COLOUR[n])
    frame(m, pngs, n)
    for row in DECORATION:
        if row[0] == n:
            place(m, pngs, *row[1:])
    extras(m, n)
    d = 48 if current % 2 else -48
    d = -d if current >= 10 else d
    m.centred("userIcon", float(s["road_x"]) + d - 10, float(s["road_y"]) + 22, scale=1.4)
    return m.svg()


def frame(m, pngs, n):
    if n == 1:
        return
    top = drawn(pngs, f"border{n}_01", 1, 0)
    side = drawn(pngs, f"border{n}_02", 1, 0)
    bottom = drawn(pngs, f"border{n}_05", 1, 0)
    m.image(f"border{n}_01", 0, 0)
    m.image(f"border{n}_02", 0, top[1])
    m.image(f"border{n}_04", top[0] - side[0], top[1])
    m.image(f"border{n}_05", side[0], top[1] + side[1] - bottom[1])


def place(m, pngs, name, x, y, scale=1.0, mirrored=False, quarter=0):
    w, h = drawn(pngs, name, scale, quarter)
    at = {"W": W, "H": H, "w": w, "h": h}
    m.image(name, eval(x, {}, at), eval(y, {}, at), scale=scale, mirrored=mirrored, turn=-math.pi / 2 * quarter)


def extras(m, n):
    if n == 5:
        for i, (x, y) in enumerate(STARS):
            m.centred("5over5", x, y, scale=0.2 + (i * 37 % 11) / 11 * 0.8)
        for i, (x, y) in enumerate(GLOWS):
            m.centred("5over6", x, y, scale=0.2 + (i * 53 % 11) / 11 * 0.8)
    if n == 6:
        for i, x in enumerate(DROPS_X):
            m.image("6over1", x - 100, H - 98)
            m.image("6over5", x - 8, 200 + 300 * i)
    if n in (1, 4):
        for i in range(9):
            name = ("sakura3", "sakura5", "sakura6")[i % 3] if n == 1 else "4over2"
            m.centred(name, 180 + i * 215, 120 + (i * 317) % 760, scale=0.3 + (i % 3) * 0.1, turn=i)
    if n == 2:
        for i in range(60):
            m.centred("snow", (i * 733) % W, (i * 397) % H, scale=0.4 + (i % 3) * 0.2)
    if n == 7:
        for i in range(14):
            m.centred("fire", 0.3 * W + (i % 7 - 3) * 40 + (i // 7) * 0.5 * W, H - 20 - (i % 4) * 30, scale=1.5,
                      colour=0xFF7A20, opacity=0.6)


def main():
    pngs = pathlib.Path(sys.argv[1]).resolve()
    n = int(sys.argv[2])
    current = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    sys.stdout.write(page(pngs, n, current))


if __name__ == "__main__":
    main()
