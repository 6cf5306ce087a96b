#!/usr/bin/env python3
"""Draws the Globe section's pictures pixel by pixel: the night-sky strip behind the main clock
("IDR_GLOBE_BACK"), the side clocks' title strip ("globe_pal.bmp"), the small clock button, the
web-address list's entry mark and the control panel's ten arrow buttons (8020 to 8029). Run it
here after a change and commit what it writes with it.

Key colours: on the panel's buttons the program turns light grey (C0C0C0) into the lightened
button face and white and dark grey (808080) into the button shadow; on the clock button of a
side clock white becomes the strip's beige."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'shell', 'common', 'ui', 'art'))
from bmp24 import write_bmp  # noqa: E402

GREY, DARK, BLACK, WHITE = (192, 192, 192), (128, 128, 128), (0, 0, 0), (255, 255, 255)


def blank(width, height, colour):
    return [[colour] * width for _ in range(height)]


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky():
    """460 x 60: deep blue fading to dusk at the bottom, stars, and the rim of a lit globe."""
    width, height = 460, 60
    rng = random.Random(304)
    pixels = [[mix((4, 8, 40), (24, 48, 104), y / (height - 1))] * width for y in range(height)]
    pixels = [list(row) for row in pixels]
    for _ in range(140):
        x, y = rng.randrange(width), rng.randrange(height - 12)
        level = rng.randrange(120, 256)
        pixels[y][x] = (level, level, min(255, level + 20))
    # The rim of the earth along the bottom: an arc lit blue-white, land below it.
    cx, cy, r = width * 0.62, height + 340, 360
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy) - r
            if d < 0:
                pixels[y][x] = mix((10, 40, 90), (30, 90, 150), max(0.0, 1 + d / 12))
            elif d < 5:
                pixels[y][x] = mix((150, 200, 255), pixels[y][x], d / 5)
    return pixels


def strip():
    """64 x 14: the side clock's title bar, light beige to tan."""
    width, height = 64, 14
    return [[mix((246, 234, 220), (214, 186, 160), y / (height - 1))] * width
            for y in range(height)]


def clock_button():
    """16 x 13: a small raised button with a clock and a down arrow, on white."""
    width, height = 16, 13
    p = blank(width, height, WHITE)
    for y in range(1, 12):
        for x in range(1, 15):
            p[y][x] = GREY
    for x in range(1, 15):
        p[1][x] = WHITE
        p[11][x] = DARK
    for y in range(1, 12):
        p[y][1] = WHITE
        p[y][14] = DARK
    # A clock face at the left.
    for y in range(3, 10):
        for x in range(3, 10):
            if abs(math.hypot(x - 6, y - 6) - 3) < 0.6:
                p[y][x] = BLACK
    p[5][6] = p[4][6] = BLACK
    p[6][7] = BLACK
    # The arrow at the right.
    for i, y in enumerate(range(5, 8)):
        for x in range(10 + i, 14 - i):
            p[y][x] = BLACK
    return p


def url_item():
    """12 x 12: a small blue globe with its meridians, on white."""
    size = 12
    p = blank(size, size, WHITE)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - 5.5, y - 5.5)
            if d <= 5.2:
                p[y][x] = (40, 110, 200) if d < 4.6 else (20, 50, 110)
                if abs(x - 5.5) < 0.6 or abs(y - 5.5) < 0.6:
                    p[y][x] = (120, 200, 120)
    return p


def arrow_button(direction, pressed):
    """20 x 19 on light grey: a black arrow (up, down, left, right) or the animation mark."""
    width, height = 20, 19
    p = blank(width, height, GREY)
    shift = 1 if pressed else 0
    cx, cy = 10 + shift, 9 + shift
    if direction == 'spin':
        for y in range(height):
            for x in range(width):
                d = math.hypot(x - cx, y - cy)
                angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
                if abs(d - 5) < 0.8 and not 300 < angle < 360:
                    p[y][x] = BLACK
        for i in range(3):
            for x in range(cx + 3 - i, cx + 8 - i):
                if 0 <= x < width:
                    p[cy - 3 + i][x] = BLACK if x < cx + 6 - i else GREY
        for y, x in ((cy - 1, cx + 5), (cy - 2, cx + 4), (cy - 2, cx + 6), (cy - 3, cx + 3),
                     (cy - 3, cx + 7)):
            p[y][x] = BLACK
    else:
        for step in range(5):
            for offset in range(-step, step + 1):
                if direction == 'up':
                    x, y = cx + offset, cy - 3 + step
                elif direction == 'down':
                    x, y = cx + offset, cy + 3 - step
                elif direction == 'left':
                    x, y = cx - 3 + step, cy + offset
                else:
                    x, y = cx + 3 - step, cy + offset
                p[y][x] = BLACK
    if pressed:
        for x in range(width):
            p[0][x] = DARK
        for y in range(height):
            p[y][0] = DARK
    return p


def main():
    write_bmp(os.path.join(HERE, 'globe_back.bmp'), sky())
    write_bmp(os.path.join(HERE, 'globe_pal.bmp'), strip())
    write_bmp(os.path.join(HERE, 'clock_button.bmp'), clock_button())
    write_bmp(os.path.join(HERE, 'url_item.bmp'), url_item())
    for number, direction in ((8020, 'up'), (8022, 'down'), (8024, 'right'), (8026, 'left'),
                              (8028, 'spin')):
        write_bmp(os.path.join(HERE, 'speed_%d.bmp' % number), arrow_button(direction, False))
        write_bmp(os.path.join(HERE, 'speed_%d.bmp' % (number + 1)),
                  arrow_button(direction, True))


if __name__ == '__main__':
    main()
