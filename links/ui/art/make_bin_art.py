#!/usr/bin/env python3
"""Draws the recycle bin's and the links' small pictures beside this script: SMALL_1.BMP ..
SMALL_8.BMP, the 16 x 16 section icons of the Undo Delete list (Calendar, Notes, Address Book,
To Do, Planner, Links, Anniversary, Expenses), halved from the big icon bar's 32 x 32 section
pictures (shell/common/ui/art), and bmp_lanac.bmp, the 13 x 9 link mark drawn beside a linked
item (white is left out when it is drawn). Run it here after a change and commit the pictures
with it."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SECTIONS = os.path.join(HERE, '../../../shell/common/ui/art')
sys.path.insert(0, SECTIONS)
from bmp24 import write_bmp  # noqa: E402

WHITE = (255, 255, 255)
LINK = (32, 64, 160)
SMALL = ['calendar', 'notes', 'address', 'todo', 'planner', 'links', 'anniversary', 'expenses']


def read_bmp(path):
    data = open(path, 'rb').read()
    offset = struct.unpack('<I', data[10:14])[0]
    width, height = struct.unpack('<ii', data[18:26])
    row_bytes = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * row_bytes
        rows.append([(data[start + 3 * x + 2], data[start + 3 * x + 1], data[start + 3 * x])
                     for x in range(width)])
    return rows


def halve(pixels):
    size = len(pixels) // 2
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            quad = [pixels[2 * y + dy][2 * x + dx] for dy in (0, 1) for dx in (0, 1)]
            row.append(tuple(sum(c[i] for c in quad) // 4 for i in range(3)))
        out.append(row)
    return out


def link_mark():
    width, height = 13, 9
    pixels = [[WHITE] * width for _ in range(height)]
    # Two chain links, each an outlined rounded box, overlapping in the middle.
    for left in (0, 5):
        right, top, bottom = left + 7, 1 + (left // 5), 6 + (left // 5)
        for x in range(left + 1, right):
            pixels[top][x] = LINK
            pixels[bottom][x] = LINK
        for y in range(top + 1, bottom):
            pixels[y][left] = LINK
            pixels[y][right] = LINK
    return pixels


def main():
    for number, name in enumerate(SMALL, start=1):
        pixels = halve(read_bmp(os.path.join(SECTIONS, 'section_%s.bmp' % name)))
        write_bmp(os.path.join(HERE, 'SMALL_%d.BMP' % number), pixels)
    write_bmp(os.path.join(HERE, 'bmp_lanac.bmp'), link_mark())


if __name__ == '__main__':
    main()
