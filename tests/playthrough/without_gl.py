#!/usr/bin/env python3
"""Without GL the game says so in one line and ends with a non-zero code: on a display whose GL driver cannot be
loaded (its folder pointed elsewhere), the context is refused.

    without_gl.py GAME

Skips (exit 77) without Xvfb, unless TOBRELLO_REQUIRE_DISPLAY=1 asks for a failure.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "bench"))
from gamewindow import own_display, stop  # noqa: E402

SKIP = 77


def run(game, data, **env):
    result = subprocess.run([game, "--data", data], env=dict(os.environ, **env), capture_output=True, text=True,
                            timeout=60)
    return result.returncode, result.stdout + result.stderr


def check(what, code, output, wanted):
    lines = output.strip().splitlines()
    if code == 0 or len(lines) != 1 or wanted not in lines[0]:
        print(f"FAIL: {what}: exit {code}, said:\n{output}")
        return False
    print(f"{what}: exit {code}, '{lines[0]}'")
    return True


def main():
    game = os.path.abspath(sys.argv[1])
    server = own_display()
    if not server:
        required = os.environ.get("TOBRELLO_REQUIRE_DISPLAY") == "1"
        print(("FAIL: " if required else "SKIP: ") + "no virtual display (is Xvfb installed?)")
        return 1 if required else SKIP
    try:
        with tempfile.TemporaryDirectory(prefix="tobrello-nogl-") as data:
            # The driver's loader fails here on purpose and leaves its allocations in a library that is gone: a
            # leak checker of a sanitized build would add its report to the one line.
            asan = os.environ.get("ASAN_OPTIONS", "")
            code, output = run(game, data, DISPLAY=server[1], LIBGL_DRIVERS_PATH=data,
                               ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0")
            return 0 if check("a display without GL", code, output, "OpenGL ES 2") else 1
    finally:
        stop(None, server[0])


if __name__ == "__main__":
    sys.exit(main())
