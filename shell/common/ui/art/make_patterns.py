#!/usr/bin/env python3
"""Writes the two 8 x 8 pattern bitmaps of the dotted frames (4 bits per pixel, 16-colour
palette, black and white used): pattern_8033.bmp alternates black and white pixels in both
directions, pattern_8041.bmp alternates runs of two black and two white pixels, shifted by two
on every row. Run it here after a change and commit the .bmp files with it."""
import struct

BLACK, WHITE = 0, 15
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def checker(x, y):
    return BLACK if (x + y) % 2 == 0 else WHITE


def runs_of_two(x, y):
    return BLACK if ((x + 2 * y) // 2) % 2 == 0 else WHITE


def write(name, pixel):
    rows = b""
    for y in range(7, -1, -1):  # bottom row first
        row = bytes((pixel(x, y) << 4) | pixel(x + 1, y) for x in range(0, 8, 2))
        rows += row  # 4 bytes: already a multiple of 4
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, 8, 8, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    with open(name, "wb") as out:
        out.write(header + info + palette + rows)


write("pattern_8033.bmp", checker)
write("pattern_8041.bmp", runs_of_two)
