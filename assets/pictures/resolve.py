#!/usr/bin/env python3
"""Writes pictures as self-contained SVGs (and PNGs), for the contact sheets made without the baker.

resolve.py FOLDER OUTDIR [--png] [--match REGEX] [NAME-PREFIX ...]
    each row of FOLDER/pictures.tsv whose name starts with a prefix (all without one) and matches REGEX:
    its values filled in, the library defs it refers to copied in, checked against the row's size;
    with --png also rendered at twice the logical size, OUTDIR/NAME.png (NAME@ATLAS for a name that an
    earlier row of another atlas has)
resolve.py --file IN OUT
    a drawing of a sheet's own, with the library defs it refers to
A fault (a value missing, a size that disagrees) stops it with the picture's name, as the baker would.
"""
import argparse
import csv
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

LIBRARY = pathlib.Path(__file__).resolve().parent / "library"
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
REFERENCE = re.compile(r'(?:url\(#|href="#)([\w-]+)')
RENDER_JOBS = 3


def library_defs():
    defs = {}
    for path in sorted(LIBRARY.glob("*.svg")):
        for block in ET.parse(path).getroot().iter(f"{{{SVG}}}defs"):
            for child in block:
                if child.get("id"):
                    defs[child.get("id")] = ET.tostring(child, encoding="unicode")
    return defs


def needed(text, defs):
    """Library ids the text refers to, and those they refer to in turn; the text's own ids win."""
    own = set(re.findall(r'\sid="([^"]+)"', text))
    todo, found = set(REFERENCE.findall(text)) - own, set()
    while todo:
        name = todo.pop()
        if name in found or name not in defs:
            continue
        found.add(name)
        todo |= set(REFERENCE.findall(defs[name])) - own
    return sorted(found)


def with_library(text, defs):
    extra = "".join(defs[n] for n in needed(text, defs))
    return re.sub(r"(<svg\b[^>]*>)", lambda m: m.group(1) + "<defs>" + extra + "</defs>", text, count=1)


def filled(folder, row):
    text = (folder / row["source"]).read_text()
    for pair in filter(None, (row.get("values") or "").split(";")):
        key, _, value = pair.partition("=")
        text = text.replace("{{%s}}" % key, value)
    left = re.findall(r"\{\{(\w+)\}\}", text)
    if left:
        sys.exit(f"{row['name']}: no value for {', '.join(left)}")
    root = re.search(r"<svg\b[^>]*>", text)
    size = {k: re.search(rf'\s{k}="([^"]*)"', root.group(0)) if root else None for k in ("width", "height")}
    said = tuple(m.group(1) if m else "?" for m in size.values())
    if said != (row["width"], row["height"]):
        sys.exit(f"{row['name']}: the SVG is {said[0]} x {said[1]}, the row says {row['width']} x {row['height']}")
    return text


def chosen(folder, prefixes, pattern):
    with open(folder / "pictures.tsv", newline="") as table:
        for row in csv.DictReader(table, delimiter="\t"):
            name = row["name"]
            if (not prefixes or any(name.startswith(p) for p in prefixes)) and re.search(pattern, name):
                yield row


def render(svg):
    subprocess.run(["rsvg-convert", "-z", "2", "-o", str(svg.with_suffix(".png")), str(svg)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--file", nargs=2, metavar=("IN", "OUT"))
    parser.add_argument("--png", action="store_true")
    parser.add_argument("--match", default="")
    parser.add_argument("places", nargs="*", metavar="FOLDER OUTDIR [NAME-PREFIX ...]")
    args = parser.parse_intermixed_args()
    defs = library_defs()
    if args.file:
        source, target = map(pathlib.Path, args.file)
        target.write_text(with_library(source.read_text(), defs))
        return
    if len(args.places) < 2:
        parser.error("FOLDER and OUTDIR are needed")
    folder, out = pathlib.Path(args.places[0]), pathlib.Path(args.places[1])
    out.mkdir(parents=True, exist_ok=True)
    written, names = [], set()
    for row in chosen(folder, args.places[2:], args.match):
        # Two atlases may each hold a picture of one name: the later is NAME@ATLAS.
        name = row["name"] if row["name"] not in names else f"{row['name']}@{row['atlas'].split(',')[0]}"
        names.add(row["name"])
        svg = out / f"{name}.svg"
        svg.write_text(with_library(filled(folder, row), defs))
        written.append(svg)
    if args.png:
        with ThreadPoolExecutor(RENDER_JOBS) as pool:
            list(pool.map(render, written))


if __name__ == "__main__":
    main()
