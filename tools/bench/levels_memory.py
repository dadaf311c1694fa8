#!/usr/bin/env python3
"""Plays levels one after another in the real game, in a window on a virtual display, and samples its resident
memory after each: the developer run's keys open a level (L, its number, Enter), the start screen's Play begins
it, two swaps are tried, and Escape ends it and then closes the end screen.

    levels_memory.py GAME [--levels N] [--csv FILE]

Prints the resident megabytes at the start, after the first ten levels and at the end, the largest seen between
levels and the system's high-water mark of the whole run, the growth over the last levels, and every frame-rate
probe the levels logged; exits 1 when the figures miss (more than 350 MB resident at any moment, or growth).
"""
import argparse
import os
import re
import sys
import tempfile
import time

from gamewindow import Failure, Game, own_display, stop

START_PLAY = (466, 612)
# Two places on most boards, for a swap each way.
SWAPS = [((640, 360), (708, 360)), ((572, 292), (572, 360))]
MOST_RESIDENT_MB = 350
# Growth over the second half, beyond what the allocator's pools keep of their own accord.
MOST_GROWTH_MB = 10
FIRST_LEVEL, LAST_LEVEL = 2, 16  # the developer run opens levels up to 16


def play(game, level):
    game.keys("l", *str(level), "Return")
    time.sleep(1.2)
    game.click(START_PLAY)
    time.sleep(3.0)
    for start, end in SWAPS:
        game.drag(start, end)
        time.sleep(1.0)
    game.keys("Escape")
    time.sleep(2.5)
    game.keys("Escape")
    time.sleep(1.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--levels", type=int, default=100)
    parser.add_argument("--csv")
    args = parser.parse_args()
    server = own_display()
    if not server:
        print("no virtual display (is Xvfb installed?)")
        return 2
    data = tempfile.mkdtemp(prefix="tobrello-levels-")
    game = Game(os.path.abspath(args.game), data, server[1], os.path.join(data, "game.log"),
                ("--device", "developer"))
    samples = []
    try:
        game.wait_for_line("first map frame shown", 60)
        time.sleep(3)
        samples.append((0, game.resident_megabytes()))
        for n in range(1, args.levels + 1):
            play(game, FIRST_LEVEL + (n - 1) % (LAST_LEVEL - FIRST_LEVEL + 1))
            if game.process.poll() is not None:
                raise Failure(f"the game ended after {n} levels:\n{game.log()}")
            samples.append((n, game.resident_megabytes()))
            print(f"{n:3d} levels: {samples[-1][1]:.1f} MB", flush=True)
        high_water = game.resident_megabytes("VmHWM")
        game.quit()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        stop(game, server[0])
    if args.csv:
        with open(args.csv, "w") as file:
            file.write("levels,resident_mb\n" + "".join(f"{n},{mb:.1f}\n" for n, mb in samples))
    probes = [float(m) for m in re.findall(r"\(([\d.]+) measured\)", game.log())]
    rates = sorted(probes)
    half = samples[len(samples) // 2:]
    growth = half[-1][1] - min(mb for _, mb in half)
    largest = max(mb for _, mb in samples)
    print(f"resident: {samples[0][1]:.1f} MB at the start, {samples[min(10, len(samples) - 1)][1]:.1f} after 10 "
          f"levels, {samples[-1][1]:.1f} after {samples[-1][0]}; at most {largest:.1f} between levels, "
          f"{high_water:.1f} at any moment (the system's high-water mark); "
          f"growth over the last {len(half) - 1} levels {growth:.1f} MB")
    if rates:
        print(f"frame-rate probe over {len(rates)} level starts: lowest {rates[0]:.1f}, median "
              f"{rates[len(rates) // 2]:.1f} frames a second; lowered {sum(r < 50 for r in rates)} times")
    return 0 if high_water <= MOST_RESIDENT_MB and growth <= MOST_GROWTH_MB else 1


if __name__ == "__main__":
    sys.exit(main())
