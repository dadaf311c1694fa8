#!/usr/bin/env python3
"""Renders the rows of this folder's pictures.tsv to PNG for checking by eye.

The baker does the real work; this only fills in {{key}} values and pulls in the
shared library defs so that rsvg-convert sees a self-contained file.
Usage: render.py OUTDIR [NAME-PREFIX ...]
"""
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
LIBRARY = HERE.parent / "library"
DEFS = re.compile(r"<defs>(.*)</defs>", re.S)


def library_defs():
    parts = []
    for svg in sorted(LIBRARY.glob("*.svg")):
        found = DEFS.search(svg.read_text())
        if found:
            parts.append(found.group(1))
    return "\n".join(parts)


def rows():
    lines = (HERE / "pictures.tsv").read_text().splitlines()
    head = lines[0].split("\t")
    for line in lines[1:]:
        if line.strip():
            cells = dict(zip(head, line.split("\t")))
            yield cells


def fill(row, defs):
    text = (HERE / row["source"]).read_text()
    for pair in filter(None, row.get("values", "").split(";")):
        key, _, value = pair.partition("=")
        text = text.replace("{{%s}}" % key, value)
    left = re.findall(r"\{\{(\w+)\}\}", text)
    if left:
        raise SystemExit("%s: no value for %s" % (row["name"], ", ".join(left)))
    size = 'width="%s" height="%s"' % (row["width"], row["height"])
    if size not in text.split(">", 1)[0]:
        raise SystemExit("%s: root must say %s" % (row["name"], size))
    return text.replace("<defs>", "<defs>" + defs, 1) if "<defs>" in text else \
        re.sub(r"(<svg[^>]*>)", r"\1<defs>" + defs.replace("\\", "\\\\") + "</defs>", text, 1)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    wanted = sys.argv[2:]
    defs = library_defs()
    jobs = []
    for row in rows():
        if wanted and not any(row["name"].startswith(w) for w in wanted):
            continue
        svg = out / (row["name"] + ".svg")
        svg.write_text(fill(row, defs))
        jobs.append((svg, out / (row["name"] + ".png")))

    def render(job):
        subprocess.run(["rsvg-convert", "-z", "2", "-o", str(job[1]), str(job[0])], check=True)

    with ThreadPoolExecutor(3) as pool:
        list(pool.map(render, jobs))


if __name__ == "__main__":
    main()
