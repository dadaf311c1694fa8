#!/usr/bin/env python3
"""Writes each row of pictures.tsv as a self-contained SVG, for previews made without the baker.

resolve.py OUTDIR [NAME ...]   values filled in, library defs the source lacks copied in
"""
import csv
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
LIBRARY = HERE.parent / "library"
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def library_defs():
    defs = {}
    for path in sorted(LIBRARY.glob("*.svg")):
        for block in ET.parse(path).getroot().iter(f"{{{SVG}}}defs"):
            for child in block:
                defs[child.get("id")] = ET.tostring(child, encoding="unicode")
    return defs


def fill_values(text, values):
    pairs = dict(p.split("=", 1) for p in values.split(";") if "=" in p)
    return re.sub(r"\{\{(\w+)\}\}", lambda m: pairs.get(m.group(1), m.group(0)), text)


def needed(text, defs):
    """Library ids the text refers to, and those they refer to in turn."""
    own = set(re.findall(r'\sid="([^"]+)"', text))
    todo = set(re.findall(r'(?:url\(#|href="#)([\w-]+)', text)) - own
    found = set()
    while todo:
        name = todo.pop()
        if name in found or name not in defs:
            continue
        found.add(name)
        todo |= set(re.findall(r'(?:url\(#|href="#)([\w-]+)', defs[name])) - own
    return sorted(found)


def resolve(row, defs):
    text = fill_values((HERE / row["source"]).read_text(), row.get("values") or "")
    extra = "".join(defs[n] for n in needed(text, defs))
    return re.sub(r"(<svg\b[^>]*>)", lambda m: m.group(1) + "<defs>" + extra + "</defs>", text, count=1)


def main():
    out = pathlib.Path(sys.argv[1])
    wanted = set(sys.argv[2:])
    out.mkdir(parents=True, exist_ok=True)
    defs = library_defs()
    with open(HERE / "pictures.tsv", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if not wanted or row["name"] in wanted:
                (out / f'{row["name"]}.svg').write_text(resolve(row, defs))


if __name__ == "__main__":
    main()
