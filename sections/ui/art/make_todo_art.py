"""Draws the To Do window's pictures: the priority ball (magenta is recoloured by the program
with the row's state colour), the completed ball with its tick, the caption strip's shading and
the green tick beside a completion date. Run from this folder: python3 make_todo_art.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shell", "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)


def ball(size, tick):
    c = (size - 1) / 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= c - 0.5:
                # a light spot at the top left, the state colour elsewhere
                spot = ((x - c * 0.6) ** 2 + (y - c * 0.6) ** 2) ** 0.5
                row.append((235, 235, 235) if spot < c * 0.22 else MAGENTA)
            elif d <= c + 0.4:
                row.append((90, 90, 90))
            else:
                row.append(WHITE)
        rows.append(row)
    if tick:
        pts = [(8, 14), (9, 15), (10, 16), (11, 17), (12, 16), (13, 15), (14, 14), (15, 13),
               (16, 12), (17, 11), (18, 10), (19, 9)]
        for (x, y) in pts:
            for dy in (0, 1):
                rows[y + dy][x] = WHITE
    return rows


def caption(width, height):
    top, bottom = (240, 120, 40), (170, 50, 0)
    rows = []
    for y in range(height):
        t = y / (height - 1)
        rows.append([tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))] * width)
    return rows


def small_tick():
    rows = [[WHITE] * 9 for _ in range(8)]
    for (x, y) in [(1, 4), (2, 5), (3, 6), (4, 5), (5, 4), (6, 3), (7, 2), (8, 1)]:
        rows[y][x] = (0, 120, 0)
        rows[y - 1][x] = (0, 120, 0)
    return rows


write_bmp('todo_ball.bmp', ball(27, False))
write_bmp('todo_ball_end.bmp', ball(27, True))
write_bmp('todo_pal.bmp', caption(64, 30))
write_bmp('todo_tick.bmp', small_tick())
