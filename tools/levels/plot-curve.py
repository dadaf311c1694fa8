#!/usr/bin/env python3
"""Draws the difficulty curve of a rating table (tobrello-levels rate) as an SVG: the bot's win rate by level,
each page's mean as a bar across it, and the levels that offer the booster banner in another colour."""
import sys

WIDTH, HEIGHT, LEFT, BOTTOM = 900, 300, 40, 30
BANNER = {10, 11, 14, 15, 20, 22, 24, 27, 30, 33}
rows = [line.rstrip('\n').split('\t') for line in open(sys.argv[1])][1:]
points = [(int(r[0]), float(r[1])) for r in rows if int(r[0]) <= 173]
last = max(n for n, _ in points)
x = lambda n: LEFT + (n - 1) * (WIDTH - LEFT - 10) / (last - 1)
y = lambda w: HEIGHT - BOTTOM - w * (HEIGHT - BOTTOM - 10)
out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" font-size="11">',
       f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
for band in (0.15, 0.9):
    out.append(f'<line x1="{LEFT}" x2="{WIDTH - 10}" y1="{y(band):.1f}" y2="{y(band):.1f}" stroke="#e0a0a0" stroke-dasharray="4 3"/>')
for w in (0, 0.5, 1):
    out.append(f'<text x="4" y="{y(w) + 4:.1f}">{int(w * 100)}%</text>')
for page in range(1, 7):
    first, end = page * 30 - 29, min(page * 30, last)
    rates = [w for n, w in points if first <= n <= end]
    mean = sum(rates) / len(rates)
    out.append(f'<line x1="{x(first):.1f}" x2="{x(first):.1f}" y1="10" y2="{HEIGHT - BOTTOM}" stroke="#ddd"/>')
    out.append(f'<line x1="{x(first):.1f}" x2="{x(end):.1f}" y1="{y(mean):.1f}" y2="{y(mean):.1f}" stroke="#99b" stroke-width="3" opacity="0.6"/>')
    out.append(f'<text x="{x(first) + 3:.1f}" y="{HEIGHT - 12}">page {page}: mean {mean * 100:.0f}%</text>')
path = ' '.join(f'{x(n):.1f},{y(w):.1f}' for n, w in points)
out.append(f'<polyline points="{path}" fill="none" stroke="#3a7" stroke-width="1.5"/>')
for n, w in points:
    colour = '#c60' if n in BANNER else '#275'
    out.append(f'<circle cx="{x(n):.1f}" cy="{y(w):.1f}" r="{3 if n in BANNER else 2}" fill="{colour}"/>')
out.append(f'<circle cx="{WIDTH - 190}" cy="18" r="3" fill="#c60"/><text x="{WIDTH - 183}" y="22">levels with the booster banner</text>')
out.append('</svg>')
print('\n'.join(out))
