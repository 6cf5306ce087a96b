#!/usr/bin/env python3
"""Draws the Address Book window's pictures and writes them beside this script:
adr_pal1.bmp .. adr_pal7.bmp and adr_pal1b.bmp .. adr_pal7b.bmp, the palettes of the group
tabs and of the strip above the detail pane (tab i uses palette i + 1; "b" is the pressed look),
shaded in the tab's frame colour; starsearch_up/dn/ds.bmp, the quick-search button (25 x 19) in
the classic grey whose #C0C0C0, #FFFFFF, #808080 and #000000 the program replaces by the system's
button colours; and pic.bmp, the 9 x 9 photo mark of a card. Run it here after a change and
commit the pictures with it: python3 make_address_art.py

The picture window's buttons, 25 x 19, a light grey symbol on black: picizlaz_up/dn.bmp (close),
picslika_up/dn/ds.bmp (choose a picture) and picbrisi_up/dn/ds.bmp (remove it).

Also the group heading icons of the detail card, 16 x 16 on magenta (drawn transparent):
group_home.bmp, group_work.bmp and group_user.bmp (6017..6019, in colour) and their grey forms
group_home_grey.bmp .. group_user_grey.bmp (6020..6022, for the plain background)."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "shell", "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

# The tabs' frame colours (palette 1 is "All", 2..7 the six groups).
FRAME = [(0xC9, 0x0F, 0x0F), (0x24, 0x80, 0x31), (0xA9, 0x52, 0x00), (0x1B, 0x2A, 0xB9),
         (0x00, 0x7A, 0x7A), (0x92, 0x15, 0x9D), (0x95, 0x00, 0x00)]

MAGENTA = (255, 0, 255)
FACE = (192, 192, 192)
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (0, 0, 0)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def palette(colour, pressed, width=64, height=20):
    """A glossy band: a lighter top half over the full colour; pressed is darker, lit from
    below."""
    light = mix(colour, LIGHT, 0.45)
    deep = mix(colour, DARK, 0.25)
    rows = []
    for y in range(height):
        t = y / (height - 1)
        if pressed:
            c = mix(deep, colour, t)
        elif t < 0.5:
            c = mix(light, mix(colour, LIGHT, 0.2), t * 2)
        else:
            c = mix(colour, deep, (t - 0.5) * 2)
        rows.append([c] * width)
    return rows


def search_button(look):
    """A raised (or pressed) grey button with a magnifying glass and a small star."""
    w, h = 25, 19
    px = [[FACE] * w for _ in range(h)]
    if look == 'dn':
        top_left, bottom_right = SHADOW, LIGHT
    else:
        top_left, bottom_right = LIGHT, SHADOW
    for x in range(w):
        px[0][x] = top_left
        px[h - 1][x] = DARK if look != 'dn' else LIGHT
        px[h - 2][x] = bottom_right if look != 'dn' else FACE
    for y in range(h):
        px[y][0] = top_left
        px[y][w - 1] = DARK if look != 'dn' else LIGHT
        px[y][w - 2] = bottom_right if look != 'dn' else px[y][w - 2]
    shift = 1 if look == 'dn' else 0
    ink = SHADOW if look == 'ds' else DARK
    lens = (0, 0, 160) if look != 'ds' else SHADOW
    cx, cy, r = 10 + shift, 7 + shift, 4.2
    for y in range(h):
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if r - 1.2 <= d <= r:
                px[y][x] = ink
            elif d < r - 1.2 and look != 'ds':
                px[y][x] = mix(lens, LIGHT, 0.75)
    for i in range(5):  # the handle
        for t in (0, 1):
            x, y = 13 + shift + i + t, 10 + shift + i
            if 0 < x < w - 2 and 0 < y < h - 2:
                px[y][x] = ink
    star = [(19, 3), (18, 4), (19, 4), (20, 4), (17, 5), (18, 5), (19, 5), (20, 5), (21, 5),
            (18, 6), (19, 6), (20, 6), (18, 7), (20, 7)]
    gold = (230, 170, 0) if look != 'ds' else LIGHT
    for x, y in star:
        px[y + shift][x + shift] = gold
    return px


def photo_mark():
    """A framed landscape: sky, sun and a hill."""
    px = [[(40, 40, 40)] * 9 for _ in range(9)]
    for y in range(1, 8):
        for x in range(1, 8):
            px[y][x] = (150, 200, 255) if y < 5 else (60, 160, 60)
    px[2][5] = px[2][6] = px[3][5] = px[3][6] = (255, 210, 0)
    for x in range(1, 5):
        px[4][x] = (60, 160, 60)
    return px


for i, colour in enumerate(FRAME, start=1):
    write_bmp('adr_pal%d.bmp' % i, palette(colour, False))
    write_bmp('adr_pal%db.bmp' % i, palette(colour, True))
for look in ('up', 'dn', 'ds'):
    write_bmp('starsearch_%s.bmp' % look, search_button(look))
write_bmp('pic.bmp', photo_mark())


CLEAR = (0, 0, 0, 0)


def icon_pixels(kind, grey):
    """A house, a briefcase or a person with a star, drawn on a clear 16 x 16 field."""
    px = [[CLEAR] * 16 for _ in range(16)]

    def fill(x0, y0, x1, y1, colour):  # inclusive
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour + (255,)

    if kind == 'home':
        for i in range(8):  # the roof
            fill(7 - i, 1 + i, 8 + i, 1 + i, (180, 40, 30))
        fill(3, 9, 12, 14, (240, 220, 170))
        fill(7, 11, 9, 14, (120, 70, 30))
        fill(4, 10, 5, 11, (80, 140, 220))
    elif kind == 'work':
        fill(5, 3, 10, 4, (90, 60, 30))
        fill(5, 3, 5, 5, (90, 60, 30))
        fill(10, 3, 10, 5, (90, 60, 30))
        fill(1, 5, 14, 13, (150, 95, 45))
        fill(1, 8, 14, 8, (110, 70, 30))
        fill(7, 7, 8, 9, (230, 200, 90))
    else:
        for y in range(16):
            for x in range(16):
                if (x - 6) ** 2 + (y - 4) ** 2 <= 7:
                    px[y][x] = (60, 110, 200, 255)
                if y >= 8 and abs(x - 6) <= (y - 8) // 2 + 3 and y <= 14:
                    px[y][x] = (60, 110, 200, 255)
        for (x, y) in [(13, 8), (12, 9), (13, 9), (14, 9), (11, 10), (12, 10), (13, 10),
                       (14, 10), (15, 10), (12, 11), (13, 11), (14, 11), (12, 12), (14, 12)]:
            px[y][x] = (240, 180, 0, 255)
    if grey:
        for row in px:
            for i, (r, g, b, a) in enumerate(row):
                v = int(0.3 * r + 0.59 * g + 0.11 * b)
                row[i] = (v, v, v, a)
    return px


def on_magenta(pixels):
    return [[MAGENTA if a == 0 else (r, g, b) for (r, g, b, a) in row] for row in pixels]


for kind in ('home', 'work', 'user'):
    write_bmp('group_%s.bmp' % kind, on_magenta(icon_pixels(kind, False)))
    write_bmp('group_%s_grey.bmp' % kind, on_magenta(icon_pixels(kind, True)))


def picture_button(symbol, look):
    """A light grey symbol on black, 25 x 19: _up normal, _dn one pixel right and down, _ds in
    dark grey."""
    w, h = 25, 19
    px = [[(0, 0, 0)] * w for _ in range(h)]
    ink = (90, 90, 90) if look == 'ds' else (200, 200, 200)
    shift = 1 if look == 'dn' else 0

    def dot(x, y):
        x, y = x + shift, y + shift
        if 0 <= x < w and 0 <= y < h:
            px[y][x] = ink

    if symbol == 'izlaz':  # a cross
        for i in range(9):
            for t in (0, 1):
                dot(8 + i + t, 5 + i)
                dot(16 - i + t, 5 + i)
    elif symbol == 'slika':  # a sheet of paper with a folded corner
        for y in range(3, 16):
            dot(7, y)
            dot(17, y) if y >= 7 else None
        for x in range(7, 18):
            dot(x, 15)
        for x in range(7, 14):
            dot(x, 3)
        for i in range(5):
            dot(13 + i, 3 + i)
        for y in range(3, 8):
            dot(13, y)
        for x in range(13, 18):
            dot(x, 7)
    else:  # a waste basket
        for x in range(7, 18):
            dot(x, 5)
        for x in range(10, 15):
            dot(x, 3)
        for y in range(6, 16):
            dot(8, y)
            dot(16, y)
        for x in range(8, 17):
            dot(x, 15)
        for y in range(8, 14):
            dot(11, y)
            dot(13, y)
    return px


for symbol, looks in (('izlaz', ('up', 'dn')), ('slika', ('up', 'dn', 'ds')),
                      ('brisi', ('up', 'dn', 'ds'))):
    for look in looks:
        write_bmp('pic%s_%s.bmp' % (symbol, look), picture_button(symbol, look))
