"""Draws the quick-entry tools' pictures: the anniversary window's seven icon buttons in two
looks (BMP_ANNIVERnA up, BMP_ANNIVERnB chosen or pressed; 26 x 24 in the 16 colours of the
standard palette, light grey where the button face shows through) and each program's icon."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
LIGHT, DARK = (192, 192, 192), (128, 128, 128)


def star(x, y):
    angle = math.atan2(y - 0.5, x - 0.5)
    return math.hypot(x - 0.5, y - 0.5) < 0.18 + 0.17 * (0.5 + 0.5 * math.cos(5 * angle))


# Public holiday (flag), special occasion (star), date (calendar page), travel (plane),
# lucky day (clover), wedding (rings), birthday (cake): colour and shape over the unit square.
KINDS = [
    ((255, 0, 0), lambda x, y: 0.25 < x < 0.32 and y > 0.15 or (0.32 <= x < 0.78 and 0.15 < y < 0.5)),
    ((128, 0, 128), star),
    ((0, 0, 255), lambda x, y: 0.18 < x < 0.82 and 0.2 < y < 0.85 and not (0.26 < x < 0.74 and 0.4 < y < 0.77)),
    ((0, 128, 128), lambda x, y: (abs(y - 0.5) < 0.07 and 0.12 < x < 0.88) or (abs(x - 0.45) < 0.07 and abs(y - 0.5) < 0.32)),
    ((0, 128, 0), lambda x, y: any((x - cx) ** 2 + (y - cy) ** 2 < 0.03 for cx, cy in ((0.5, 0.32), (0.32, 0.5), (0.68, 0.5), (0.5, 0.68)))),
    ((128, 128, 0), lambda x, y: 0.025 < (x - 0.38) ** 2 + (y - 0.5) ** 2 < 0.06 or 0.025 < (x - 0.62) ** 2 + (y - 0.5) ** 2 < 0.06),
    ((255, 0, 255), lambda x, y: (0.18 < x < 0.82 and 0.55 < y < 0.85) or (abs(x - 0.5) < 0.04 and 0.3 < y < 0.55) or ((x - 0.5) ** 2 + (y - 0.22) ** 2 < 0.005)),
]


def button(colour, shape, pressed):
    width, height = 26, 24
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            top_left = px == 0 or py == 0
            bottom_right = px == width - 1 or py == height - 1
            if top_left or bottom_right:
                row.append((DARK if top_left else WHITE) if pressed else (WHITE if top_left else DARK))
                continue
            x, y = (px - 1 + 0.5 + (1 if pressed else 0)) / (width - 2), (py - 1 + 0.5 + (1 if pressed else 0)) / (height - 2)
            row.append(colour if shape(x, y) else LIGHT)
        rows.append(row)
    return rows


def write_icon(path, pixels):
    """A 32 x 32 icon with one 32-bit image."""
    size = len(pixels)
    rows = b''.join(bytes((b, g, r, 255)) for y in reversed(range(size)) for (r, g, b) in pixels[y])
    mask = b'\0' * (4 * size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = header + rows + mask
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), 22) + image)


def icon(colour, shape):
    return [[colour if shape((x + 0.5) / 32, (y + 0.5) / 32) else
             (255, 255, 255) if 3 <= x <= 28 and 3 <= y <= 28 else (80, 80, 80) if 2 <= x <= 29 and 2 <= y <= 29 else (0, 0, 0)
             for x in range(32)] for y in range(32)]


for n, (colour, shape) in enumerate(KINDS, 1):
    write_bmp(os.path.join(HERE, 'anniver%da.bmp' % n), button(colour, shape, False))
    write_bmp(os.path.join(HERE, 'anniver%db.bmp' % n), button(colour, shape, True))
write_icon(os.path.join(HERE, 'annivquick.ico'), icon(KINDS[6][0], KINDS[6][1]))
write_icon(os.path.join(HERE, 'planquick.ico'),
           icon((0, 0, 255), lambda x, y: (0.2 < y < 0.4 and 0.15 < x < 0.7) or (0.5 < y < 0.7 and 0.35 < x < 0.85)))
