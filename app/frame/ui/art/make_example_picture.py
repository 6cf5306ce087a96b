#!/usr/bin/env python3
"""Draws the picture of the sample-database notice, example.bmp (24 bits per pixel): a month
page with a red band and the fixed day of the sample data marked. Run it again after a change."""
import os
import sys

# The shared bitmap writer lives with the shell's common pictures.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

W, H = 80, 100
RED, WHITE, GREY, LIGHT, GREEN = (192, 0, 0), (255, 255, 255), (128, 128, 128), (224, 224, 224), (19, 163, 19)


def picture():
    pixels = [[WHITE] * W for _ in range(H)]

    def box(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = colour

    box(4, 6, 76, 96, GREY)
    box(5, 7, 75, 95, WHITE)
    box(5, 7, 75, 24, RED)
    box(18, 2, 22, 12, GREY)
    box(58, 2, 62, 12, GREY)
    for row in range(6):
        for col in range(7):
            x, y = 8 + col * 9, 28 + row * 11
            # 15 April 2003 is the Tuesday of the third week.
            box(x, y, x + 7, y + 9, GREEN if (row, col) == (2, 1) else LIGHT)
    return pixels


def main():
    write_bmp(__file__.rsplit('/', 1)[0] + '/example.bmp', picture())


main()
