#!/usr/bin/env python3
"""Draws search_item.bmp ("BMP_SEARCHITEM"), the search dialog's picture while a search runs: a
page of text under a magnifying glass, on light grey (0xC0C0C0), which the dialog replaces by
the button-face colour. Run it here after a change and commit the picture with it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

GREY = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (96, 96, 96)
BLUE = (40, 80, 170)
GLASS = (200, 225, 255)
BROWN = (120, 70, 30)

W, H = 48, 44
px = [[GREY] * W for _ in range(H)]


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            px[y][x] = c


# The page with a dark edge and lines of text.
rect(4, 3, 30, 38, DARK)
rect(5, 4, 29, 37, WHITE)
for i, y in enumerate(range(8, 34, 4)):
    rect(8, y, 26 - (i % 3) * 4, y + 2, BLUE if i == 0 else DARK)
# The glass: a ring with a light lens and a handle to the bottom right.
cx, cy, r = 27, 22, 9
for y in range(H):
    for x in range(W):
        d = math.hypot(x - cx, y - cy)
        if d <= r - 2:
            px[y][x] = GLASS if (x - cx) + (y - cy) > -6 else WHITE
        elif d <= r + 0.5:
            px[y][x] = BLACK
for t in range(13):
    x, y = cx + 6 + t, cy + 6 + t
    for dx in range(-2, 2):
        if 0 <= x + dx < W and 0 <= y < H:
            px[y][x + dx] = BROWN if t > 2 else BLACK

write_bmp(os.path.join(os.path.dirname(__file__) or '.', 'search_item.bmp'), px)
