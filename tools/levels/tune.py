#!/usr/bin/env python3
"""Retunes the catalogue's moves, goal counts and stars from a rating table of `tobrello-levels rate`.

    tune.py moves RATING.tsv     moves (or goal counts, on levels held at 23 or 30 moves) toward each level's target
    tune.py stars RATING.tsv     stars where the wins' scores fall: nearly all earn one, half two, one in six three
    tune.py targets              prints the target win rate of every level

Edits assets/levels/*.txt in place; a level's fixed values (those the catalogue's tests pin) are left alone.
"""
import glob
import math
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
FILES = sorted(glob.glob(os.path.join(ROOT, 'assets', 'levels', '*.txt')))

BANNER = {10, 11, 14, 15, 20, 22, 24, 27, 30, 33}
HELD_MOVES = {23, 30}                         # the two move counts the catalogue uses most
# How far a level's moves may be pulled to a held count: the 38 boards past the last page already give 23 moves,
# so the designed levels lean to 30.
SNAP = {23: 1, 30: 4}
FIXED_MOVES = {1, 8, 16, 139}                 # moves the catalogue's tests pin
FIXED_GOALS = {4, 8, 16, 139}
# Level 57's three colours clear whole boards in a move or two: its moves and counts are set by hand.
BY_HAND = {57}
DEFAULT_STARS = set(range(142, 148)) | {149, 158} | set(range(161, 211)) | set(range(1001, 1009)) - {1005}
FIXED_STARS = DEFAULT_STARS | {1, 8}
FIXED_FIRST_STAR = {91}
COLOURS = {'black', 'green', 'orange', 'red', 'white', 'yellow'}
COUNTED = COLOURS | {'shuriken', 'knife', 'bomb', 'plate'}
COLOUR_COUNTS = (8, 60)  # the fewest and most pieces of a colour a level asks for
MOVES_RANGE, SECONDS_RANGE = (3, 60), (40, 90)
HELD_SLACK = 0.1
STEP = 0.9  # share of the missing win rate made up per round, as a share of the moves
HIGHEST_STAR = 50000  # no star asks for more


def target(level):
    """The win rate aimed at, and the band around it that counts as tuned."""
    if 2 <= level <= 9:
        return 0.92, 0.88, 0.97
    if level in BANNER:
        return 0.32, 0.26, 0.39
    page = (level - 1) // 30
    base = 0.72 - 0.06 * page
    if level % 5 == 0:
        base -= 0.2  # a hard one ...
    elif level % 5 == 1 and level > 10:
        base += 0.1  # ... and an easier one after it
    base = min(0.84, max(0.24, base))
    return base, base - 0.07, base + 0.07


def read_rating(path):
    rows = {}
    with open(path) as f:
        head = f.readline().rstrip('\n').split('\t')
        for line in f:
            values = dict(zip(head, line.rstrip('\n').split('\t')))
            rows[int(values['level'])] = values
    return rows


class Level:
    """One level's block of lines in a catalogue file."""

    def __init__(self, lines, start, end):
        self.lines, self.start, self.end = lines, start, end

    def find(self, key):
        for i in range(self.start, self.end):
            if self.lines[i].split()[:1] == [key]:
                return i
        return None

    def value(self, key):
        i = self.find(key)
        return self.lines[i].split()[1:] if i is not None else None

    def put(self, key, text):
        self.lines[self.find(key)] = f'{key} {text}\n'


def levels_in(lines):
    heads = [i for i, line in enumerate(lines) if re.match(r'level \d+\b', line)]
    for k, i in enumerate(heads):
        end = heads[k + 1] if k + 1 < len(heads) else len(lines)
        number = int(lines[i].split()[1])
        yield number, Level(lines, i, end)


def goals_of(level):
    words = level.value('goals')
    if not words:
        return []
    text = ' '.join(words)
    return [(g.split()[0], int(g.split()[1])) for g in text.split(',')]


def counted_goals(level):
    """The goals whose count a designer may change: blowfish too where a spawn rule brings more in."""
    return COUNTED | ({'blowfish'} if level.find('spawn') is not None else set())


def scaled_count(name, count, factor):
    """A goal count times `factor`; colours stay within what reads as an order of a level."""
    scaled = max(1, round(count * factor))
    return min(COLOUR_COUNTS[1], max(COLOUR_COUNTS[0], scaled)) if name in COLOURS else scaled


def scaled_goals(level, factor):
    """The goals line with the counted goals scaled, or None when no count can change."""
    counted = counted_goals(level)
    old = goals_of(level)
    goals = [(name, scaled_count(name, count, factor) if name in counted else count) for name, count in old]
    return ', '.join(f'{name} {count}' for name, count in goals) if goals != old else None


def tune_moves(number, level, rate, out):
    aim, low, high = target(number)
    if low <= rate <= high or number in FIXED_MOVES:
        return
    timed = level.value('seconds') is not None
    key = 'seconds' if timed else 'moves'
    moves = int(level.value(key)[0])
    counted = any(name in counted_goals(level) for name, _ in goals_of(level)) and number not in FIXED_GOALS
    want = moves * (1 + STEP * (aim - rate))
    if not timed and moves in HELD_MOVES and not counted and abs(rate - aim) < HELD_SLACK:
        return  # nothing else to give way: a held count stays while the level is near its aim
    if not timed and moves in HELD_MOVES and counted:
        # Held at its move count: the goals give way instead, while they can.
        goals = scaled_goals(level, moves / want)
        if goals:
            level.put('goals', goals)
            out.append(f'{number}: {rate:.2f} -> goals {goals}')
            return
        counted = False
    lo, hi = SECONDS_RANGE if timed else MOVES_RANGE
    hi = max(hi, moves)  # a level designed with more keeps them
    new = round(want)
    if new == moves:
        new += 1 if aim > rate else -1
    new = min(hi, max(lo, new))
    goals = None
    if counted and new == moves:
        goals = scaled_goals(level, moves / want)  # moves at their limit: the goals give way
    for held in HELD_MOVES:
        # Close to a held count, the level takes it; goals make up the difference where they can.
        if not timed and held != moves and abs(new - held) <= SNAP[held] + (1 if counted else 0):
            goals = scaled_goals(level, held / want) if counted else None
            new = held
    if goals:
        level.put('goals', goals)
    level.put(key, str(new))
    out.append(f'{number}: {rate:.2f} -> {key} {moves} to {new}' + (f', goals {goals}' if goals else ''))


def hundreds(x, rounding=round):
    return max(100, int(rounding(float(x) / 100.0)) * 100)


def tune_stars(number, level, row, out):
    if number in FIXED_STARS or int(row['plays']) == 0 or float(row['win']) == 0:
        return
    old = [int(s) for s in level.value('stars')]
    # Down for the first star and up for the third, so that rounding never gives away a star.
    one, two, three = hundreds(row['low'], math.floor), hundreds(row['middle']), hundreds(row['high'], math.ceil)
    scored = any(name == 'score' for name, _ in goals_of(level))
    if number in FIXED_FIRST_STAR or scored:
        one = old[0]  # the score to reach: part of the goal, not of the stars
    two = min(HIGHEST_STAR - 100, max(two, one + 100))
    three = min(HIGHEST_STAR, max(three, two + 100))
    stars = f'{one} {two} {three}'
    if stars != ' '.join(map(str, old)):
        level.put('stars', stars)
        out.append(f'{number}: stars {" ".join(map(str, old))} -> {stars}')


def main():
    if len(sys.argv) == 2 and sys.argv[1] == 'targets':
        for n in range(2, 174):
            print(n, '%.2f %.2f %.2f' % target(n))
        return
    if len(sys.argv) != 3 or sys.argv[1] not in ('moves', 'stars'):
        sys.exit(__doc__)
    rating = read_rating(sys.argv[2])
    out = []
    for path in FILES:
        with open(path) as f:
            lines = f.readlines()
        for number, level in levels_in(lines):
            if number not in rating or not (2 <= number <= 173 or number >= 1000):
                continue
            if sys.argv[1] == 'moves' and number <= 173 and number not in BY_HAND:
                tune_moves(number, level, float(rating[number]['win']), out)
            elif sys.argv[1] == 'stars':
                tune_stars(number, level, rating[number], out)
        with open(path, 'w') as f:
            f.writelines(lines)
    print('\n'.join(out))
    print(f'{len(out)} levels changed', file=sys.stderr)


if __name__ == '__main__':
    main()
