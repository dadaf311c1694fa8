#!/usr/bin/env python3
"""Shows that layers.py passes includes that follow the layers and names each kind that does not."""
import os
import tempfile
import unittest

import layers

# A small tree: path, the includes it makes.
TREE = {
    "platform/Files.h": [],
    "platform/sdl/SdlWindow.cpp": ["<SDL2/SDL.h>", '"platform/Files.h"'],
    "engine/render/Gl.cpp": ["<GLES2/gl2.h>", '"platform/Files.h"'],
    "engine/display/Image.h": ['"game/board/Board.h"', '"Beside.h"'],
    "engine/display/Beside.h": [],
    "game/levels/Level.h": ['"engine/display/Beside.h"'],
    "game/levels/Codes.h": ['"tools/bench/Soak.h"'],
    "tools/bench/Soak.h": ['"game/App.h"', '"tests/Fixture.h"'],
    "tests/Fixture.h": ['"tools/bench/Soak.h"'],
    "game/board/Board.h": ['"game/levels/Level.h"', '"engine/display/Image.h"', '"game/screens/Shop.h"'],
    "game/screens/Shop.h": ["<SDL2/SDL.h>", '"display/Image.h"'],
    "game/play/Scene.cpp": ['"game/App.h"', '"game/board/Board.h"', '"game/screens/Shop.h"'],
    "game/App.h": ['"game/play/Scene.h"'],
    "game/main.cpp": ['"game/App.h"'],
    "standin/main.cpp": ['"game/screens/Shop.h"'],
}
EXPECTED = [
    'game/levels/Codes.h:1: game/levels includes tools/bench/Soak.h, which only tools and tests may',
    'engine/display/Image.h:1: engine includes game/board/Board.h, of game/board',
    'game/board/Board.h:3: game/board includes game/screens/Shop.h, of game/screens',
    'game/levels/Level.h:1: game/levels includes engine/display/Beside.h, of engine',
    'game/play/Scene.cpp:1: game/play includes the application\'s game/App.h',
    'game/screens/Shop.h:1: game/screens includes the system header <SDL2/SDL.h>',
    'game/screens/Shop.h:2: "display/Image.h" is not a path from the root',
]


class LayersTest(unittest.TestCase):
    def test_each_kind_of_wrong_include_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            for path, includes in TREE.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as source:
                    source.write("".join(f"#include {include}\n" for include in includes))
            os.makedirs(os.path.join(root, "game/play"), exist_ok=True)
            open(os.path.join(root, "game/play/Scene.h"), "w").close()
            found = sorted(f for path in layers.sources(root) for f in layers.faults_of(root, path))
        self.assertEqual(found, sorted(EXPECTED))


if __name__ == "__main__":
    unittest.main()
