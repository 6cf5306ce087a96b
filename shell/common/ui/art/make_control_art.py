#!/usr/bin/env python3
"""Draws the pictures of the shell's controls and writes them beside this script:
scroll_up.bmp (8050), scroll_down.bmp (8036) and scroll_grip.bmp (8051), the custom scroll
bar's glyphs (magenta is replaced by the face colour and white by the glyph colour when they
are drawn); ball_enable.bmp ("bmp_BallEnable", whose size gives the number grid's cells);
help.cur ("CUR_HELP", the button bar's help cursor); and, for the controls' tests,
../../tests/ui/art/test_button*.bmp (24 x 20 buttons in their normal, pressed and disabled
looks) and test_map.bmp, a 4 x 2 8-bit picture of the globe map's kind (64 colours, indices
0..7). Run it here after a change and commit the pictures with it."""
import math
import os
import struct

from bmp24 import write_bmp

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (192, 192, 192)


def canvas(width, height, color):
    return [[color] * width for _ in range(height)]


def triangle(width, height, pointing_up):
    """A filled arrow head centred in a magenta field."""
    pixels = canvas(width, height, MAGENTA)
    rows = (width + 1) // 2
    top = (height - rows) // 2
    for i in range(rows):
        y = top + (i if pointing_up else rows - 1 - i)
        for x in range(rows - 1 - i, width - (rows - 1 - i)):
            pixels[y][x] = WHITE
    return pixels


def grip(width, height):
    """Three raised lines across the thumb."""
    pixels = canvas(width, height, MAGENTA)
    for y in (1, 4, 7):
        for x in range(width):
            pixels[y][x] = WHITE
    return pixels


def ball(width, height):
    """A shaded blue ball on the light grey that drawing replaces by the button face."""
    pixels = canvas(width, height, GREY)
    cx, cy, radius = width / 2 - 0.5, height / 2 - 0.5, min(width, height) / 2 - 2
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy)
            if d <= radius:
                light = max(0.0, 1 - math.hypot(x - cx + radius / 3, y - cy + radius / 3) / radius)
                pixels[y][x] = (int(40 + 200 * light), int(80 + 170 * light), 255)
    return pixels


def button(width, height, look):
    """A bevelled test button with a dark square: raised, pressed (sunk, moved by one) or
    disabled (grey square)."""
    pixels = canvas(width, height, GREY)
    light, dark = (WHITE, (128, 128, 128)) if look != "pressed" else ((128, 128, 128), WHITE)
    for x in range(width):
        pixels[0][x], pixels[height - 1][x] = light, dark
    for y in range(height):
        pixels[y][0], pixels[y][width - 1] = light, dark
    shift = 1 if look == "pressed" else 0
    mark = (128, 128, 128) if look == "disabled" else (0, 0, 160)
    for y in range(6 + shift, 14 + shift):
        for x in range(8 + shift, 16 + shift):
            pixels[y][x] = mark
    return pixels


def write_map(path):
    width, height = 4, 2
    table = b"".join(struct.pack("<BBBB", 128, 255 - 4 * i, 4 * i, 0) if i < 64
                     else b"\0\0\0\0" for i in range(256))
    rows = bytes(range(8))  # bottom row 0..3, top row 4..7; 4 bytes each already
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 2835, 2835, 0, 0)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + table + rows)


# The help cursor: an arrow with a question mark beside it (hot spot at the arrow's tip).
ARROW = ["X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X",
         "X........X", "X.....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X",
         "      XX"]
QUESTION = [" XXXXX ", "X.....X", "X..X..X", " XX X..X", "   X..X", "  X..X", "  X..X",
            "   XX", "  X..X", "  X..X", "   XX"]


def write_cursor(path):
    size = 32
    cells = [[" "] * size for _ in range(size)]
    for y, line in enumerate(ARROW):
        for x, c in enumerate(line):
            cells[y][x] = c
    for y, line in enumerate(QUESTION):
        for x, c in enumerate(line):
            if c != " ":
                cells[y + 2][x + 14] = c
    xor_rows, and_rows = b"", b""
    for y in reversed(range(size)):
        xor_bits = and_bits = 0
        for x in range(size):
            c = cells[y][x]
            xor_bits = (xor_bits << 1) | (1 if c == "." else 0)
            and_bits = (and_bits << 1) | (1 if c == " " else 0)
        xor_rows += struct.pack(">I", xor_bits)
        and_rows += struct.pack(">I", and_bits)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = info + palette + xor_rows + and_rows
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 0, 0, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(directory + entry + image)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    tests = os.path.join(here, "..", "..", "tests", "ui", "art")
    write_bmp(os.path.join(here, "scroll_up.bmp"), triangle(7, 4, True))
    write_bmp(os.path.join(here, "scroll_down.bmp"), triangle(7, 4, False))
    write_bmp(os.path.join(here, "scroll_grip.bmp"), grip(9, 9))
    write_bmp(os.path.join(here, "ball_enable.bmp"), ball(26, 22))
    write_cursor(os.path.join(here, "help.cur"))
    write_map(os.path.join(tests, "test_map.bmp"))
    for look, suffix in (("normal", ""), ("pressed", "_pressed"), ("disabled", "_disabled")):
        write_bmp(os.path.join(tests, "test_button%s.bmp" % suffix), button(24, 20, look))


if __name__ == "__main__":
    main()
