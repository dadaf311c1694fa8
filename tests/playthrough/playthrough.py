#!/usr/bin/env python3
"""A new player's first minutes, in the real game in a real window with real input: from an empty data folder
the splash, Play, level 1 (the tutorial) won with three swaps of the mouse, quit; then the game again, which must
show level 1 as won and level 2 open.

    playthrough.py GAME

It runs on a virtual X display of its own (Xvfb), else on $DISPLAY. Without either it skips (exit 77), unless
TOBRELLO_REQUIRE_DISPLAY=1 asks for a failure. On a failure the screen is saved as PNG files in the folder
playthrough-failure/ of the working folder.
"""
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "bench"))
from gamewindow import Failure, Game, Screen, own_display, stop  # noqa: E402

SKIP = 77

# Places in the 1280 x 720 window of the player's game, in logical pixels.
SPLASH_PLAY = (640, 288)
MAP_LEVEL_1 = (180, 165)
MAP_LEVEL_2_ICON = (25, 255, 115, 305)  # the picture of level 2's stop: grey while closed
START_PLAY = (466, 612)
# Level 1's board: 6 columns and 4 rows, cell (row, column) at BOARD_ORIGIN + column, row times the pitch.
BOARD_ORIGIN, BOARD_PITCH = (519, 253), 55.4
ROWS, COLUMNS = 4, 6
# The tutorial's two guided swaps, then one of the third move's good swaps on the board they leave.
GUIDED = [((0, 0), (0, 1)), ((2, 2), (3, 2))]
THIRD = ((3, 3), (3, 4))


def cell(row, column):
    return (round(BOARD_ORIGIN[0] + column * BOARD_PITCH), round(BOARD_ORIGIN[1] + row * BOARD_PITCH))


def stored_progress(data):
    """The highest open level and level 1's score and stars, as the options file keeps them."""
    with open(os.path.join(data, "options.json")) as file:
        options = json.load(file)
    fields = options.get("tobrello_levels", "").split("|")
    if len(fields) < 3:
        return 0, 0, 0
    first = lambda text: int(text.strip(",").split(",")[0] or 0)
    return int(fields[0] or 0), first(fields[1]), first(fields[2])


def wait_for_win(data, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        try:
            if stored_progress(data)[0] >= 2:
                return True
        except (OSError, ValueError):
            pass  # not written yet, or being replaced
        time.sleep(0.1)
    return False


def to_the_map(game):
    game.wait_for_line("splash screen shown", 60)
    time.sleep(1.5)  # the splash slides in
    game.click(SPLASH_PLAY)
    time.sleep(1.5)


def first_run(game, screen, data):
    to_the_map(game)
    closed = screen.saturation(MAP_LEVEL_2_ICON)
    game.click(MAP_LEVEL_1)
    time.sleep(1.5)
    game.click(START_PLAY)
    # The level says its frame rate once it has drawn for a second; then the tutorial's boxes slide in.
    game.wait_for_line("frames a second", 60)
    time.sleep(2)
    for start, end in GUIDED:
        game.drag(cell(*start), cell(*end))
        time.sleep(2.5)
    game.drag(cell(*THIRD[0]), cell(*THIRD[1]))
    if not wait_for_win(data, 10):
        # Should the board differ, any other good swap is the third move too; swaps that match nothing are undone.
        pairs = [((r, c), (r, c + 1)) for r in range(ROWS) for c in range(COLUMNS - 1)]
        pairs += [((r, c), (r + 1, c)) for r in range(ROWS - 1) for c in range(COLUMNS)]
        for start, end in pairs:
            game.drag(cell(*start), cell(*end))
            if wait_for_win(data, 1.5):
                break
        else:
            raise Failure("level 1 was not won")
    time.sleep(3)  # the end screen
    return closed


def second_run(game, screen, data, closed):
    to_the_map(game)
    opened = screen.saturation(MAP_LEVEL_2_ICON)
    if opened < closed + 0.15:
        raise Failure(f"level 2 looks closed on the map after the restart (colour {opened:.2f}, "
                      f"closed it was {closed:.2f})")
    return opened


def game_environment():
    """A sanitized build's leak checker stays out of this: the windowed game loads a GL driver that it cannot see
    into once the driver is unloaded at the end, and the game's own leaks are the headless tests' to find."""
    asan = os.environ.get("ASAN_OPTIONS", "")
    return {"ASAN_OPTIONS": (asan + ":" if asan else "") + "detect_leaks=0"}


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    required = os.environ.get("TOBRELLO_REQUIRE_DISPLAY") == "1"
    server = own_display()
    display = server[1] if server else os.environ.get("DISPLAY", "")
    if not display or not shutil.which("xdotool"):
        why = "no display (neither Xvfb nor DISPLAY)" if not display else "no xdotool"
        print(("FAIL: " if required else "SKIP: ") + why)
        return 1 if required else SKIP
    failures = os.path.abspath("playthrough-failure")
    shutil.rmtree(failures, ignore_errors=True)
    data = tempfile.mkdtemp(prefix="tobrello-playthrough-")
    screen = game = None
    try:
        screen = Screen(display)
        game = Game(binary, data, display, os.path.join(data, "first.log"), environment=game_environment())
        closed = first_run(game, screen, data)
        game.quit()
        level, score, stars = stored_progress(data)
        if level < 2 or score <= 0 or stars < 1:
            raise Failure(f"after the first run: level {level} open, level 1 scored {score} with {stars} stars")
        game = Game(binary, data, display, os.path.join(data, "second.log"), environment=game_environment())
        opened = second_run(game, screen, data, closed)
        game.quit()
        if stored_progress(data) != (level, score, stars):
            raise Failure(f"the second run changed the progress to {stored_progress(data)}")
        print(f"level 1 won with {score} points and {stars} stars; level {level} open after the restart "
              f"(its stop's colour {closed:.2f} before, {opened:.2f} after)")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        if screen:
            os.makedirs(failures, exist_ok=True)
            screen.save(os.path.join(failures, "screen.png"))
            for log in ("first.log", "second.log"):
                if os.path.exists(os.path.join(data, log)):
                    shutil.copy(os.path.join(data, log), failures)
            print(f"the screen and the game's output are in {failures}/")
        return 1
    finally:
        if screen:
            screen.close()
        stop(game, server[0] if server else None)
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
