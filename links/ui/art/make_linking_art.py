#!/usr/bin/env python3
"""Draws the Linking window's pictures beside this script: link_anim_01.bmp .. link_anim_20.bmp,
the 20 frames (48 x 48, on black) of the pointer that clicks in the box of the end awaited, a
ripple widening from its tip; and plink1.bmp .. plink7.bmp (30 x 20), two chain links closing
into one, on light grey (192, 192, 192), which the window replaces by the button face. Run it
here after a change and commit the pictures with it."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

BLACK, WHITE, GREY = (0, 0, 0), (255, 255, 255), (192, 192, 192)
LINK, YELLOW = (32, 64, 160), (255, 220, 60)


def pointer(x, y, tipx, tipy):
    # The classic arrow: a triangle below and right of the tip, with a short tail.
    dx, dy = x - tipx, y - tipy
    head = 0 <= dy <= 16 and 0 <= dx <= dy * 0.7
    tail = 10 <= dy <= 22 and abs(dx - (dy - 10) * 0.45 - 4) <= 1.6
    return head or tail


def anim_frame(n):
    size, tipx, tipy = 48, 20, 18
    radius = 2 + (n % 20) * 0.9
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            distance = math.hypot(x - tipx, y - tipy)
            if pointer(x, y, tipx, tipy):
                row.append(WHITE)
            elif abs(distance - radius) < 1.0 and n % 20 < 14:
                row.append(YELLOW)
            else:
                row.append(BLACK)
        rows.append(row)
    return rows


def ring(x, y, cx, cy, rx, ry):
    value = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    return 0.55 <= value <= 1.0


def plink_frame(n):
    width, height = 30, 20
    gap = (6 - n) * 1.2  # 7 pixels apart at the first frame, interlocked at the seventh
    left, right = 10 - gap / 2, 19 + gap / 2
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            inside = ring(x, y, left, 10, 6, 5) or ring(x, y, right, 10, 6, 5)
            row.append(LINK if inside else GREY)
        rows.append(row)
    return rows


def main():
    for n in range(20):
        write_bmp(os.path.join(HERE, 'link_anim_%02d.bmp' % (n + 1)), anim_frame(n))
    for n in range(7):
        write_bmp(os.path.join(HERE, 'plink%d.bmp' % (n + 1)), plink_frame(n))


if __name__ == '__main__':
    main()
