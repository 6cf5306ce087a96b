#!/usr/bin/env python3
"""Draws the caption-strip pictures pal_N.bmp (160 x 32, 24 bits per pixel) of the sections:
the section's colour on the left, where the title stands, shading to a lighter tint on the
right, with a few thin light bands. The strip stretches a picture across the whole frame, so
the motif is horizontal only. pal_4, pal_12 and pal_14 are the planner's Orange, Green and Blue
colour schemes (its None scheme takes pal_3). Run it again after a change and commit the .bmp
files with it."""
import os
import random
import sys

# The shared bitmap writer lives with the shell's common pictures.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

W, H = 160, 32
# Picture number -> the caption colour of its section.
COLOURS = {
    1: (192, 0, 0),      # Calendar
    2: (212, 71, 4),     # To Do
    3: (69, 76, 147),    # Address Book
    5: (89, 96, 167),    # Notes
    6: (216, 0, 0),      # Anniversary
    7: (0, 0, 128),      # Expenses
    8: (100, 100, 100),  # Links
    9: (128, 64, 0),     # Reports
    10: (107, 140, 25),  # Globe
    4: (220, 96, 13),    # Planner, Orange
    12: (165, 175, 55),  # Planner, Green
    14: (70, 80, 132),   # Planner, Blue
}


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def picture(number, colour):
    light = mix(colour, (255, 255, 255), 0.45)
    pixels = []
    for y in range(H):
        row = []
        for x in range(W):
            t = max(0.0, (x - W * 0.35) / (W * 0.65))
            row.append(mix(colour, light, t * t))
        pixels.append(row)
    rng = random.Random(number)
    for _ in range(5):
        y = rng.randrange(3, H - 3)
        start = rng.randrange(int(W * 0.45), int(W * 0.8))
        for x in range(start, W):
            fade = min(1.0, (x - start) / 12.0) * 0.35
            pixels[y][x] = mix(pixels[y][x], (255, 255, 255), fade)
    for x in range(W):  # a darker line along the bottom edge
        pixels[H - 1][x] = mix(pixels[H - 1][x], (0, 0, 0), 0.3)
    return pixels


def main():
    folder = __file__.rsplit('/', 1)[0]
    for number, colour in COLOURS.items():
        write_bmp(f'{folder}/pal_{number}.bmp', picture(number, colour))


main()
