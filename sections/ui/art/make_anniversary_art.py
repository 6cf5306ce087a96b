"""Draws the anniversary window's pictures: for each of the seven kinds (public holiday,
special occasion, date, travel, lucky day, wedding, birthday) a button picture in two looks
("bmp_AnniverNa" up, "bmp_AnniverNb" pressed) and a small list picture ("bmp_AnniverN")."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)
WHITE = (255, 255, 255)
# Each kind: its colour and a shape test over the unit square (x, y in 0..1).
KINDS = [
    ((200, 30, 30), lambda x, y: 0.2 < x < 0.3 and y > 0.15 or (0.3 <= x < 0.8 and 0.15 < y < 0.5)),
    ((150, 60, 190), lambda x, y: star(x, y)),
    ((40, 110, 200), lambda x, y: 0.15 < x < 0.85 and 0.2 < y < 0.85 and not (0.25 < x < 0.75 and 0.4 < y < 0.75)),
    ((30, 150, 150), lambda x, y: abs(y - 0.5) < 0.08 and 0.1 < x < 0.9 or abs(x - 0.45) < 0.08 + 0.3 * (0.5 - abs(y - 0.5)) * 0 and abs(y - 0.5) < 0.35),
    ((40, 160, 40), lambda x, y: any((x - cx) ** 2 + (y - cy) ** 2 < 0.035 for cx, cy in ((0.5, 0.3), (0.3, 0.5), (0.7, 0.5), (0.5, 0.7)))),
    ((210, 160, 20), lambda x, y: 0.03 < (x - 0.38) ** 2 + (y - 0.5) ** 2 < 0.07 or 0.03 < (x - 0.62) ** 2 + (y - 0.5) ** 2 < 0.07),
    ((230, 90, 140), lambda x, y: 0.15 < x < 0.85 and 0.5 < y < 0.85 or (abs(x - 0.5) < 0.04 and 0.25 < y < 0.5) or ((x - 0.5) ** 2 + (y - 0.2) ** 2 < 0.006)),
]


def star(x, y):
    angle = math.atan2(y - 0.5, x - 0.5)
    radius = math.hypot(x - 0.5, y - 0.5)
    return radius < 0.2 + 0.18 * (0.5 + 0.5 * math.cos(5 * angle))


def picture(size, colour, shape, background, frame):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = (px + 0.5) / size, (py + 0.5) / size
            edge = frame and (px in (0, size - 1) or py in (0, size - 1))
            row.append(frame if edge else colour if shape(x, y) else background)
        rows.append(row)
    return rows


for n, (colour, shape) in enumerate(KINDS, 1):
    up = picture(24, colour, shape, (255, 240, 200), (200, 170, 110))
    down = picture(24, tuple(c * 3 // 4 for c in colour), shape, (240, 215, 160), (120, 90, 40))
    write_bmp(os.path.join(HERE, 'anniver%da.bmp' % n), up)
    write_bmp(os.path.join(HERE, 'anniver%db.bmp' % n), down)
    write_bmp(os.path.join(HERE, 'anniver%d.bmp' % n), picture(16, colour, shape, WHITE, None))
