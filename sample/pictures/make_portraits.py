#!/usr/bin/env python3
"""Draws the six sample portraits of "Example", vork1.bmp to vork6.bmp (96 x 120, 24-bit): a
head and shoulders on a soft background, each with its own colours and hair. The sample's
contacts name them in their picture field; the build copies them into the database folder.
Run it here after a change and commit the pictures with it: python3 make_portraits.py"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell",
                                "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

W, H = 96, 120

# background top, background bottom, skin, hair, shirt, hair style
PEOPLE = [
    ((200, 220, 240), (150, 180, 215), (240, 200, 170), (90, 55, 30), (60, 90, 160), 'long'),
    ((230, 225, 200), (200, 190, 150), (225, 180, 140), (30, 25, 20), (150, 40, 40), 'short'),
    ((215, 235, 215), (160, 200, 165), (190, 140, 100), (20, 15, 10), (240, 240, 240), 'short'),
    ((240, 215, 215), (215, 170, 170), (245, 210, 185), (200, 150, 60), (40, 120, 110), 'long'),
    ((225, 225, 240), (180, 180, 210), (235, 195, 160), (150, 150, 150), (70, 70, 80), 'bald'),
    ((240, 230, 210), (210, 195, 160), (160, 110, 80), (40, 30, 25), (200, 140, 30), 'curly'),
]


def mix(a, b, t):
    return tuple(int(x + (y - x) * t) for x, y in zip(a, b))


def portrait(top, bottom, skin, hair, shirt, style):
    px = [[mix(top, bottom, y / (H - 1))] * W for y in range(H)]
    px = [list(row) for row in px]
    cx, cy, rx, ry = 48, 52, 21, 26
    for y in range(H):
        for x in range(W):
            # shoulders
            if y > 88 and abs(x - cx) < 20 + (y - 88) * 1.3:
                px[y][x] = shirt
            # neck
            if 70 < y <= 90 and abs(x - cx) < 8:
                px[y][x] = mix(skin, (0, 0, 0), 0.1)
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            hair_d = ((x - cx) / (rx + 4)) ** 2 + ((y - cy + 4) / (ry + 4)) ** 2
            if style == 'long' and hair_d <= 1 and y < 82:
                px[y][x] = hair
            if style == 'curly' and hair_d <= 1.05 and y < 52 + 6 * math.sin(x / 2.0):
                px[y][x] = hair
            if style == 'short' and hair_d <= 1 and y < 40:
                px[y][x] = hair
            if d <= 1:
                px[y][x] = skin
                if style != 'bald' and y < cy - ry * 0.55:
                    px[y][x] = hair
            if style == 'bald' and d <= 1 and abs(x - cx) > rx - 5 and 40 < y < 55:
                px[y][x] = hair
    for ex in (cx - 8, cx + 8):  # eyes
        for y in range(49, 52):
            for x in range(ex - 2, ex + 2):
                px[y][x] = (40, 40, 40)
    for x in range(cx - 7, cx + 8):  # smile
        y = 64 + int(3 * (1 - ((x - cx) / 7.5) ** 2))
        px[y][x] = (150, 60, 60)
    return px


for n, person in enumerate(PEOPLE, start=1):
    write_bmp('vork%d.bmp' % n, portrait(*person))
