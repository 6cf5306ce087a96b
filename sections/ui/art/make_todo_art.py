"""Draws the To Do window's pictures: the priority ball (magenta is recoloured by the program
with the row's state colour), the completed ball with its tick, the caption strip's shading,
the green tick beside a completion date, the six filter tabs (normal and pressed) and the two
date buttons (their greys become the system's button colours when drawn). Run from this folder: python3 make_todo_art.py"""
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


# The tabs' colours, in the order of their pictures: All, Status, Date, Priority, Category,
# Custom.
TAB_COLOURS = [(212, 71, 4), (196, 40, 60), (40, 110, 180), (120, 60, 160), (30, 130, 80),
               (90, 90, 90)]


def bevel(rows, light, dark, pressed):
    """A one-pixel edge: light above and left, dark below and right (the other way round when
    pressed)."""
    height, width = len(rows), len(rows[0])
    upper, lower = (dark, light) if pressed else (light, dark)
    for x in range(width):
        rows[0][x] = upper
        rows[height - 1][x] = lower
    for y in range(height):
        rows[y][0] = upper
        rows[y][width - 1] = lower


def tab(colour, pressed):
    """A card shaded from light to the tab's colour, with a bevel that sinks when pressed."""
    width, height = 105, 30
    light = tuple(min(255, c + 70) for c in colour)
    dark = tuple(max(0, c - 50) for c in colour)
    rows = []
    for y in range(height):
        t = y / (height - 1)
        top, bottom = (dark, light) if pressed else (light, colour)
        rows.append([tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))] * width)
    bevel(rows, light, dark, pressed)
    return rows


def date_button(pressed, due):
    """A raised (or sunken) button face in the greys the program recolours, with a small
    calendar page at its left; the label is the program's."""
    width, height = 150, 17
    face, light, shade = (192, 192, 192), WHITE, (128, 128, 128)
    rows = [[face] * width for _ in range(height)]
    bevel(rows, light, shade, pressed)
    shift = 1 if pressed else 0
    header = (200, 40, 40) if due else (40, 90, 170)
    for y in range(3, 14):
        for x in range(5, 16):
            edge = y in (3, 13) or x in (5, 15)
            rows[y + shift][x + shift] = (0, 0, 0) if edge else header if y < 6 else WHITE
    for (x, y) in [(8, 8), (10, 8), (12, 8), (8, 10), (10, 10), (12, 10)]:
        rows[y + shift][x + shift] = (0, 0, 0)
    return rows


write_bmp('todo_ball.bmp', ball(27, False))
write_bmp('todo_ball_end.bmp', ball(27, True))
write_bmp('todo_pal.bmp', caption(64, 30))
write_bmp('todo_tick.bmp', small_tick())
for number, colour in enumerate(TAB_COLOURS, start=1):
    write_bmp('_todo%d.bmp' % number, tab(colour, False))
    write_bmp('_todo%d_b.bmp' % number, tab(colour, True))
for letter, due in (('a', False), ('b', True)):
    write_bmp('sdate_%s1.bmp' % letter, date_button(False, due))
    write_bmp('sdate_%s2.bmp' % letter, date_button(True, due))
