"""Draws the pictures of the Home page's day boxes and of the calendar's preview pane: the
more-arrow of a full box ("IDR_REMINDER_ARR"), the four tab backgrounds of the pane ("_back1" ..
"_back4", stretched into each tab) and its enlarge/shrink button in two looks each
("preview_up.bmp", "preview_up2.bmp" pressed, "preview_down.bmp", "preview_down2.bmp")."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)
FACE = (192, 192, 192)   # recoloured to the button face when drawn
WHITE = (255, 255, 255)
SHADOW = (128, 128, 128)
BLACK = (0, 0, 0)


def more_arrow():
    """A white card with two blue chevrons pointing down: 'more below'."""
    w, h = 16, 14
    blue = (40, 70, 200)
    rows = [[WHITE] * w for _ in range(h)]
    for x in range(w):
        rows[0][x] = rows[h - 1][x] = (120, 140, 200)
    for y in range(h):
        rows[y][0] = rows[y][w - 1] = (120, 140, 200)
    for top in (3, 7):
        for i in range(4):
            for x in (4 + i, 11 - i):
                rows[top + i][x] = blue
                if top + i + 1 < h - 1:
                    rows[top + i + 1][x] = blue
    return rows


def tab(colour):
    """A vertical shading from a light to a dark tone of the colour, 4 x 16."""
    rows = []
    for y in range(16):
        t = y / 15
        light = tuple(min(255, c + 70) for c in colour)
        rows.append([tuple(int(light[i] * (1 - t) + colour[i] * t) for i in range(3))] * 4)
    return rows


def button(pointing_up, pressed):
    """17 x 16: a raised (or pressed) face with a black triangle."""
    w, h = 17, 16
    rows = [[FACE] * w for _ in range(h)]
    hi, lo = (SHADOW, WHITE) if pressed else (WHITE, SHADOW)
    for x in range(w):
        rows[0][x], rows[h - 1][x] = hi, lo
    for y in range(h):
        rows[y][0], rows[y][w - 1] = hi, lo
    shift = 1 if pressed else 0
    for i in range(4):
        y = (5 + i if pointing_up else 10 - i) + shift
        for x in range(8 - i + shift, 9 + i + shift):
            rows[y][x] = BLACK
    return rows


write_bmp(os.path.join(HERE, 'reminder_arr.bmp'), more_arrow())
for n, colour in enumerate([(40, 140, 60), (200, 60, 120), (50, 90, 190), (210, 120, 20)], 1):
    write_bmp(os.path.join(HERE, 'back%d.bmp' % n), tab(colour))
for name, up, pressed in [('preview_up', True, False), ('preview_up2', True, True),
                          ('preview_down', False, False), ('preview_down2', False, True)]:
    write_bmp(os.path.join(HERE, name + '.bmp'), button(up, pressed))
