#!/usr/bin/env python3
"""Starts the real game from an empty data folder again and again, in a window on a virtual display, and reports
when the first map frame and the splash screen were shown (the game logs both, in seconds since its start) and
how much memory it held: the resident size sampled every 10 ms over the first seconds, and the system's high-water
mark at their end.

    startup.py GAME [--starts N] [--seconds S] [--timeline]

Prints a row a start, then the medians and the machine's load average before and after (the machine may be
shared: the times grow with its load, the memory does not). Exits 1 when a median misses its aim.
"""
import argparse
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

from gamewindow import Failure, Game, own_display, stop

FIRST_MAP_AIM, SPLASH_AIM, RESIDENT_AIM_MB = 0.7, 3.5, 350
SAMPLE_EVERY = 0.01


def one_start(binary, display, seconds):
    """(first map s, splash s, peak sampled MB, high-water MB, [(t, MB)])."""
    data = tempfile.mkdtemp(prefix="tobrello-start-")
    game = Game(binary, data, display, os.path.join(data, "game.log"))
    began = time.monotonic()
    samples = []
    try:
        while time.monotonic() - began < seconds:
            if game.process.poll() is not None:
                raise Failure(f"the game ended ({game.process.returncode}):\n{game.log()}")
            samples.append((time.monotonic() - began, game.resident_megabytes()))
            time.sleep(SAMPLE_EVERY)
        high = game.resident_megabytes("VmHWM")
        log = game.log()
        game.quit()
    finally:
        stop(game)
        shutil.rmtree(data, ignore_errors=True)

    def moment(what):
        found = re.search(rf"{what} shown ([\d.]+) s after the start", log)
        return float(found.group(1)) if found else None

    return moment("first map frame"), moment("splash screen"), max(mb for _, mb in samples), high, samples


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--starts", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--timeline", action="store_true", help="print the resident size every 0.1 s of each start")
    args = parser.parse_args()
    server = own_display()
    if not server:
        print("no virtual display (is Xvfb installed?)")
        return 2
    load_before = os.getloadavg()[0]
    rows = []
    try:
        for n in range(args.starts):
            first, splash, peak, high, samples = one_start(os.path.abspath(args.game), server[1], args.seconds)
            rows.append((first, splash, peak, high))
            shown = " ".join(f"{what} {'-' if t is None else f'{t:.2f} s'}"
                             for what, t in (("first map", first), ("splash", splash)))
            print(f"start {n + 1:2d}: {shown}, resident at most {peak:.0f} MB (high-water {high:.0f} MB), "
                  f"load {os.getloadavg()[0]:.1f}", flush=True)
            if args.timeline:
                step = 0
                for t, mb in samples:
                    if t >= step:
                        print(f"    {t:5.2f} s {mb:6.1f} MB")
                        step += 0.1
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        stop(None, server[0])
    load_after = os.getloadavg()[0]

    def median(i):
        values = [row[i] for row in rows if row[i] is not None]
        return statistics.median(values) if values else None

    first, splash, peak, high = (median(i) for i in range(4))
    print(f"median of {len(rows)} starts: first map frame {first:.2f} s (aim {FIRST_MAP_AIM}), "
          f"splash {splash:.2f} s (aim {SPLASH_AIM}), resident at most {peak:.0f} MB, high-water {high:.0f} MB "
          f"(aim {RESIDENT_AIM_MB}); load average {load_before:.1f} before, {load_after:.1f} after")
    missed = first is None or splash is None or first > FIRST_MAP_AIM or splash > SPLASH_AIM or \
        max(row[3] for row in rows) > RESIDENT_AIM_MB
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
