#!/usr/bin/env python3
"""Checks that the sources include only what their layer may: prints one line a wrong include, exits 1 on any.

layers.py [ROOT]   (default: the checkout this file is in)

A folder includes its own headers and those of the folders below it, by their path from the root; the files
right in game/ (the application that wires everything) are included by no other folder, and tools/ and tests/
by no folder of the program; only the back ends of platform/ (and the renderer, for GL) include a system's own
headers. A program's main.cpp stands above every layer and may include any of them.
"""
import os
import re
import sys

# Each layered folder and the folders it may include besides itself; the longest matching prefix names a file's.
BASE = ("platform", "engine", "game/levels")
CORE = BASE + ("game/core", "connection")
SCENES = CORE + ("game/board", "game/screens")
MAY_INCLUDE = {
    "platform": (),
    "engine": ("platform",),
    "game/levels": (),
    "game/core": BASE,
    "connection": CORE,
    "game/board": BASE,
    "game/screens": CORE,
    "game/play": SCENES,
    "game/map": SCENES,
    "game/editor": SCENES,
    "standin": ("platform", "engine"),
}
FREE = ("tools", "tests")  # may include anything
APPLICATION = "game"  # the files right in game/
# System headers and the folders that alone may include them.
SYSTEM_HEADERS = [
    (re.compile(r"(SDL2?/|SDL\.h|SDL_)"), ("platform/sdl",)),
    (re.compile(r"emscripten"), ("platform/web",)),
    (re.compile(r"(GLES2|EGL)/"), ("platform/sdl", "platform/web", "platform/headless", "engine/render")),
    (re.compile(r"(curl/|unistd\.h|sys/|fcntl\.h|dirent\.h|windows\.h)"),
     ("platform/native", "platform/sdl", "platform/headless", "standin")),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = (".h", ".hpp", ".cpp", ".cc")


def folder_of(path):
    """The layered folder a path from the root lies in, APPLICATION for game/'s own files, else None."""
    best = None
    for name in MAY_INCLUDE:
        if path.startswith(name + "/") and (best is None or len(name) > len(best)):
            best = name
    if best is None and path.startswith(APPLICATION + "/") and "/" not in path[len(APPLICATION) + 1:]:
        return APPLICATION
    return best


def faults_of(root, path):
    own = folder_of(path)
    if own is None or os.path.basename(path) == "main.cpp":
        return []
    allowed = set(MAY_INCLUDE.get(own, MAY_INCLUDE)) | {own}
    faults = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if not found:
                continue
            quote, target = found.groups()
            where = f"{path}:{number}"
            if quote == "<":
                for pattern, owners in SYSTEM_HEADERS:
                    if pattern.match(target) and not any(path.startswith(o + "/") for o in owners):
                        faults.append(f"{where}: {own} includes the system header <{target}>")
                continue
            if "/" not in target:
                continue  # a header beside the file
            if target.startswith(".") or not os.path.exists(os.path.join(root, target)):
                faults.append(f"{where}: \"{target}\" is not a path from the root")
                continue
            theirs = folder_of(target)
            if target.split("/")[0] in FREE:
                faults.append(f"{where}: {own} includes {target}, which only tools and tests may")
            elif theirs == APPLICATION and own != APPLICATION:
                faults.append(f"{where}: {own} includes the application's {target}")
            elif theirs is not None and theirs != APPLICATION and theirs not in allowed:
                faults.append(f"{where}: {own} includes {target}, of {theirs}")
    return faults


def sources(root):
    for top in sorted({name.split("/")[0] for name in MAY_INCLUDE}):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    faults = [fault for path in sources(root) for fault in faults_of(root, path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
