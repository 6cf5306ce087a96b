#!/usr/bin/env python3
"""Draws the help window's pictures and writes them beside this script: krst.bmp (the
lifebuoy beside the heading), help_dot.bmp and help_dot2.bmp (the marks of a section's and of a
global topic), and help_search1.bmp and help_search2.bmp (the tabs under the lists, "Index"
in front and "Search" in front). The tabs are drawn in key colours that the window replaces by
system colours: red the button face, blue the highlight edge, green the shadow edge, black the
text, cyan the text of the tab behind. Run it here after a change and commit the pictures."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__) or '.'
WHITE = (255, 255, 255)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
GREEN = (0, 255, 0)
BLACK = (0, 0, 0)
CYAN = (0, 255, 255)

# A 5 x 7 alphabet for the tab labels.
GLYPHS = {
    'I': ['111', '010', '010', '010', '010', '010', '111'],
    'n': ['00000', '00000', '10110', '11001', '10001', '10001', '10001'],
    'd': ['00001', '00001', '01101', '10011', '10001', '10011', '01101'],
    'e': ['00000', '00000', '01110', '10001', '11111', '10000', '01110'],
    'x': ['00000', '00000', '10001', '01010', '00100', '01010', '10001'],
    'S': ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    'a': ['00000', '00000', '01110', '00001', '01111', '10001', '01111'],
    'r': ['00000', '00000', '10110', '11001', '10000', '10000', '10000'],
    'c': ['00000', '00000', '01110', '10000', '10000', '10001', '01110'],
    'h': ['10000', '10000', '10110', '11001', '10001', '10001', '10001'],
}


def canvas(width, height, color):
    return [[color] * width for _ in range(height)]


def text(px, x, y, word, color):
    for ch in word:
        rows = GLYPHS[ch]
        for dy, row in enumerate(rows):
            for dx, bit in enumerate(row):
                if bit == '1':
                    px[y + dy][x + dx] = color
        x += len(rows[0]) + 1
    return x


def text_width(word):
    return sum(len(GLYPHS[c][0]) + 1 for c in word) - 1


def tab(front):
    """140 x 26: two tabs hanging below the list's frame; the one in front is joined to it."""
    w, h = 140, 26
    px = canvas(w, h, WHITE)
    half = w // 2
    labels = ('Index', 'Search')
    for i in (1 - front, front):  # the tab behind first, so that the front one covers the joint
        label = labels[i]
        x0, x1 = i * half + (0 if i == 0 else -4), (i + 1) * half - 1 + (4 if i == 0 else 0)
        x1 = min(x1, w - 1)
        is_front = i == front
        bottom = h - 3 if is_front else h - 6
        top = 0 if is_front else 2
        for y in range(top, bottom):
            for x in range(x0 + 3, x1 - 2):
                px[y][x] = RED
        for y in range(top, bottom - 2):  # left light edge, right dark edge
            px[y][x0 + 2] = BLUE
            px[y][x1 - 2] = GREEN
            px[y][x1 - 1] = BLACK
        for x in range(x0 + 4, x1 - 3):  # the bottom edge, rounded corners
            px[bottom - 1][x] = GREEN
            px[bottom][x] = BLACK
        px[bottom - 2][x0 + 3] = BLUE
        px[bottom - 2][x1 - 3] = GREEN
        tx = x0 + (x1 - x0 - text_width(label)) // 2
        text(px, tx, (bottom + top) // 2 - 4, label, BLACK if is_front else CYAN)
    return px


def ring():
    """krst.bmp: a red and white lifebuoy, 76 x 76."""
    n = 76
    px = canvas(n, n, WHITE)
    c = (n - 1) / 2
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c)
            if 17 <= d <= 36:
                angle = (math.degrees(math.atan2(y - c, x - c)) + 360 + 22.5) % 360
                px[y][x] = (200, 30, 30) if int(angle // 45) % 2 == 0 else (250, 250, 250)
                if d <= 18 or d >= 35:
                    px[y][x] = (110, 20, 20)
    return px


def dot(color):
    """12 x 12 white with a shaded ball."""
    px = canvas(12, 12, WHITE)
    for y in range(12):
        for x in range(12):
            d = math.hypot(x - 5.5, y - 5.5)
            if d <= 4.5:
                shade = max(0.0, 1 - math.hypot(x - 4, y - 4) / 7)
                px[y][x] = tuple(min(255, int(v + (255 - v) * shade)) for v in color)
    return px


write_bmp(os.path.join(HERE, 'krst.bmp'), ring())
write_bmp(os.path.join(HERE, 'help_dot.bmp'), dot((30, 90, 200)))
write_bmp(os.path.join(HERE, 'help_dot2.bmp'), dot((40, 150, 60)))
write_bmp(os.path.join(HERE, 'help_search1.bmp'), tab(0))
write_bmp(os.path.join(HERE, 'help_search2.bmp'), tab(1))
