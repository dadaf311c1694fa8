#!/usr/bin/env python3
"""What the real game costs while the player does nothing: CPU time and frames drawn over a span, on screens
where things move (the map with its effects) and where nothing does (the splash screen over the dimmed map, the
start screen), and minimised. It runs the player's game from an empty data folder on a virtual display, with a
window manager when one is installed (openbox), since only a window manager can minimise a window.

    idle_cpu.py GAME [--seconds 30]

Frames are counted at eglSwapBuffers through a perf probe when perf can place one (as root); CPU time is the
process's user and system time, all its threads (the GL driver's among them) included.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gamewindow import Failure, Game, own_display, stop

SPLASH_PLAY = (640, 288)
MAP_LEVEL_1 = (180, 165)
GL_LIBRARY = "/usr/lib/x86_64-linux-gnu/libEGL.so.1"
SWAP_EVENT = "probe_libEGL:eglSwapBuffers"


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime and stime


def swap_probe():
    """Whether frames can be counted: a perf probe on the GL library's buffer swap."""
    if not shutil.which("perf") or not os.path.exists(GL_LIBRARY):
        return False
    listed = subprocess.run(["perf", "probe", "-l"], capture_output=True, text=True).stdout
    if SWAP_EVENT in listed:
        return True
    return subprocess.run(["perf", "probe", "-x", GL_LIBRARY, "eglSwapBuffers"], capture_output=True).returncode == 0


def measure(game, seconds, count_frames):
    """(CPU seconds, frames drawn or None) over the next `seconds`."""
    pid = game.process.pid
    before = cpu_seconds(pid)
    if count_frames:
        out = subprocess.run(["perf", "stat", "-x", ",", "-e", SWAP_EVENT, "-p", str(pid), "sleep", str(seconds)],
                             capture_output=True, text=True).stderr
        frames = next((int(line.split(",")[0]) for line in out.splitlines() if SWAP_EVENT in line
                       and line.split(",")[0].isdigit()), None)
    else:
        time.sleep(seconds)
        frames = None
    return cpu_seconds(pid) - before, frames


def window_id(game):
    found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.process.pid)], env=game.env,
                           capture_output=True, text=True).stdout.split()
    if not found:
        raise Failure("the game's window is not found")
    return found[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--seconds", type=float, default=30)
    args = parser.parse_args()
    server = own_display()
    if not server:
        print("no virtual display (is Xvfb installed?)")
        return 2
    manager = None
    if shutil.which("openbox"):
        manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=server[1]), stderr=subprocess.DEVNULL)
        time.sleep(1)
    count_frames = swap_probe()
    data = tempfile.mkdtemp(prefix="tobrello-idle-")
    game = Game(os.path.abspath(args.game), data, server[1], os.path.join(data, "game.log"))
    rows = []

    def row(what):
        cpu, frames = measure(game, args.seconds, count_frames)
        shown = "not counted" if frames is None else f"{frames} frames ({frames / args.seconds:.1f} a second)"
        rows.append(f"{what:38s} {cpu:6.2f} s CPU ({100 * cpu / args.seconds:5.1f} %), {shown}")
        print(rows[-1], flush=True)

    try:
        game.wait_for_line("splash screen shown", 60)
        time.sleep(2)
        row("splash screen over the dimmed map")
        game.click(SPLASH_PLAY)
        time.sleep(2)
        row("map with its effects")
        game.click(MAP_LEVEL_1)
        time.sleep(2)
        row("start screen over the map")
        game.keys("Escape")
        time.sleep(1)
        if manager:
            game.xdotool("windowminimize", "--sync", window_id(game))
            time.sleep(1)
            row("minimised")
            game.xdotool("windowactivate", "--sync", window_id(game))
        else:
            print("minimised: not measured (no window manager to minimise with; install openbox)")
        game.quit()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        stop(game, manager, server[0])
        shutil.rmtree(data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
