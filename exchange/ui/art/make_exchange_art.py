"""Draws the pictures of the export and web-publishing wizards and the print dialog: the export
wizard's side picture (bitmap 2006), the web wizard's top picture (bitmap 8011) and the print
dialog's "print_day.bmp"."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)


def gradient(width, height, top, bottom):
    return [[tuple(top[c] + (bottom[c] - top[c]) * y // (height - 1) for c in range(3))] * width
            for y in range(height)]


def rect(rows, x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            rows[y][x] = colour


def side_picture():
    """A tall band: a sheet of paper with lines and an arrow leaving it."""
    rows = gradient(82, 260, (40, 70, 140), (120, 160, 220))
    rows = [list(r) for r in rows]
    rect(rows, 14, 40, 62, 110, (250, 250, 245))
    for y in range(52, 104, 8):
        rect(rows, 20, y, 56, y + 2, (150, 160, 190))
    rect(rows, 30, 130, 52, 140, (255, 210, 80))
    for i in range(14):
        rect(rows, 52, 122 + i, 53 + (i if i < 7 else 13 - i), 123 + i, (255, 210, 80))
    rect(rows, 14, 170, 62, 230, (230, 236, 250))
    for y in range(178, 226, 8):
        rect(rows, 18, y, 58, y + 1, (90, 110, 170))
    return rows


def web_picture():
    """A wide banner: a globe-like circle with a page beside it."""
    width, height = 476, 48
    rows = [list(r) for r in gradient(width, height, (30, 80, 150), (90, 150, 210))]
    cx, cy, r = 30, 24, 18
    for y in range(height):
        for x in range(width):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r:
                rows[y][x] = (70, 170, 90) if (x // 6 + y // 6) % 3 == 0 else (60, 130, 210)
            if abs(d - r * r) < 20:
                rows[y][x] = (240, 240, 240)
    rect(rows, 60, 8, 92, 40, (250, 250, 245))
    for y in range(14, 36, 5):
        rect(rows, 64, y, 88, y + 2, (120, 130, 170))
    return rows


def print_day():
    """A printer with a calendar page coming out of it."""
    width, height = 64, 64
    rows = [[(228, 235, 248)] * width for _ in range(height)]
    rect(rows, 18, 4, 46, 30, (255, 255, 255))
    rect(rows, 18, 4, 46, 10, (200, 60, 60))
    for y in (14, 19, 24):
        for x in range(21, 44, 6):
            rect(rows, x, y, x + 3, y + 3, (90, 100, 140))
    rect(rows, 6, 28, 58, 50, (110, 115, 130))
    rect(rows, 6, 28, 58, 30, (160, 165, 180))
    rect(rows, 12, 36, 52, 40, (40, 40, 50))
    rect(rows, 48, 32, 52, 34, (90, 220, 90))
    rect(rows, 16, 50, 48, 58, (90, 95, 110))
    return rows


def switch_picture():
    """Two arrows passing items from the mail client's box into the organizer's."""
    width, height = 96, 48
    rows = [[(255, 255, 255)] * width for _ in range(height)]
    rect(rows, 4, 10, 34, 38, (240, 200, 90))
    rect(rows, 62, 10, 92, 38, (90, 130, 210))
    rect(rows, 38, 21, 50, 27, (60, 160, 80))
    for dx in range(9):
        rect(rows, 50 + dx, 15 + dx, 51 + dx, 33 - dx, (60, 160, 80))
    return rows


write_bmp(os.path.join(HERE, 'switch.bmp'), switch_picture())
write_bmp(os.path.join(HERE, 'export_wizard_side.bmp'), side_picture())
write_bmp(os.path.join(HERE, 'web_wizard_top.bmp'), web_picture())
write_bmp(os.path.join(HERE, 'print_day.bmp'), print_day())
