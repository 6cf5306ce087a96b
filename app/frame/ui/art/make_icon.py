#!/usr/bin/env python3
"""Draws the application icon (resource 5000): a calendar page with a red band and rings,
at 16 and 32 pixels, 32 bits per pixel, written as orvane.ico. Run it again after a change."""
import struct

RED = (192, 0, 0, 255)
DARK = (90, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
GREEN = (19, 163, 19, 255)
CLEAR = (0, 0, 0, 0)


def draw(size):
    s = size / 32.0
    pixels = [[CLEAR] * size for _ in range(size)]

    def box(x0, y0, x1, y1, colour):
        for y in range(int(y0 * s), int(y1 * s)):
            for x in range(int(x0 * s), int(x1 * s)):
                pixels[y][x] = colour

    box(3, 5, 29, 30, GREY)       # page shadow and edge
    box(4, 6, 28, 29, WHITE)      # page
    box(4, 6, 28, 13, RED)        # band
    box(9, 3, 11, 9, DARK)        # rings
    box(21, 3, 23, 9, DARK)
    for row in range(3):          # days
        for col in range(4):
            x, y = 7 + col * 5, 15 + row * 4.5
            box(x, y, x + 3, y + 3, GREEN if (row, col) == (1, 2) else GREY)
    return pixels


def bitmap(size):
    pixels = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b''.join(bytes(c for p in pixels[y] for c in (p[2], p[1], p[0], p[3]))
                    for y in reversed(range(size)))
    mask_row = ((size + 31) // 32) * 4
    return header + rows + b'\0' * (mask_row * size)


def main():
    images = [bitmap(16), bitmap(32)]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((16, 32), images):
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(__file__.rsplit('/', 1)[0] + '/orvane.ico', 'wb') as f:
        f.write(out + b''.join(images))


main()
