#!/usr/bin/env python3
"""Draws the pictures of the handheld synchronisation's windows (24 bits per pixel): the side
picture of the console, conflict and settings dialogs, the Pocket PC console's picture and fold
arrows, the Pocket PC setup notice's picture (magenta is the see-through colour), the settings dialog's section icons (and their
current-section forms) and the preview's marks (its section pictures "small_1.bmp" to
"small_4.bmp" are the program's, links/ui). Run it again after a change."""
import sys

sys.path.insert(0, __file__.rsplit('/', 1)[0] + '/../../../shell/common/ui/art')
from bmp24 import write_bmp  # noqa: E402

HERE = __file__.rsplit('/', 1)[0]
WHITE, BLACK, GREY, DARK = (255, 255, 255), (0, 0, 0), (128, 128, 128), (64, 64, 64)
LIGHT, BLUE, NAVY, GREEN = (224, 224, 224), (58, 110, 190), (20, 40, 110), (30, 150, 60)
RED, YELLOW, MAGENTA, SCREEN = (200, 40, 40), (250, 210, 60), (255, 0, 255), (170, 200, 160)


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def box(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.box(x0, y0, x1, y0 + 1, colour)
        self.box(x0, y1 - 1, x1, y1, colour)
        self.box(x0, y0, x0 + 1, y1, colour)
        self.box(x1 - 1, y0, x1, y1, colour)

    def triangle(self, cx, top, half, height, colour, down=False):
        for i in range(height):
            y = top + (height - 1 - i if down else i)
            span = half * i // max(1, height - 1)
            self.box(cx - span, y, cx + span + 1, y + 1, colour)

    def save(self, name):
        write_bmp(f'{HERE}/{name}', self.px)


def handheld(c, x, y, w, h):
    c.box(x, y, x + w, y + h, DARK)
    c.box(x + 2, y + 2, x + w - 2, y + h - 2, GREY)
    c.box(x + 5, y + 6, x + w - 5, y + h * 2 // 3, SCREEN)
    for i in range(3):
        c.box(x + 6, y + 10 + i * 6, x + w - 8 - i * 4, y + 12 + i * 6, NAVY)
    for i in range(4):
        bx = x + 5 + i * (w - 10) // 4
        c.box(bx + 1, y + h * 2 // 3 + 5, bx + (w - 10) // 4 - 1, y + h * 2 // 3 + 9, DARK)


def side_picture():
    c = Canvas(64, 220, WHITE)
    for y in range(220):
        shade = 255 - y * 90 // 220
        c.box(0, y, 64, y + 1, (shade * 58 // 255, shade * 110 // 255, min(255, shade)))
    handheld(c, 12, 24, 40, 70)
    # Two arrows: to the desktop and back.
    c.triangle(32, 108, 10, 10, YELLOW, down=True)
    c.box(29, 100, 36, 108, YELLOW)
    c.box(10, 128, 54, 158, LIGHT)
    c.frame(10, 128, 54, 158, DARK)
    c.box(22, 158, 42, 164, DARK)
    c.triangle(32, 170, 10, 10, YELLOW)
    c.box(29, 180, 36, 188, YELLOW)
    c.save('pda_settings.bmp')


def pocket_picture():
    c = Canvas(56, 72, WHITE)
    handheld(c, 8, 2, 40, 66)
    c.save('pocket_sync.bmp')


def provider_picture():
    # The Pocket PC setup's notice: the handheld with the desktop's sections switched over.
    c = Canvas(60, 96, WHITE)
    handheld(c, 10, 4, 40, 62)
    for i, colour in enumerate((GREEN, GREEN, RED)):
        c.box(12 + i * 14, 74, 22 + i * 14, 84, colour)
        c.frame(12 + i * 14, 74, 22 + i * 14, 84, DARK)
    c.save('pr.bmp')


def fold_arrows():
    for name, down in (('s_up.bmp', False), ('s_down.bmp', True)):
        c = Canvas(16, 16, MAGENTA)
        c.triangle(8, 4, 6, 7, BLACK, down=down)
        c.save(name)


def section_icon(kind, current):
    c = Canvas(50, 50, BLUE if current else WHITE)
    ink = WHITE if current else NAVY
    if kind == 1:    # calendar page
        c.box(8, 8, 42, 42, WHITE)
        c.frame(8, 8, 42, 42, DARK)
        c.box(9, 9, 41, 17, RED)
        for r in range(3):
            for col in range(4):
                c.box(12 + col * 7, 21 + r * 7, 17 + col * 7, 26 + r * 7, GREY)
    elif kind == 2:  # to-do list with ticks
        c.box(10, 6, 40, 44, WHITE)
        c.frame(10, 6, 40, 44, DARK)
        for r in range(4):
            c.box(14, 12 + r * 8, 18, 16 + r * 8, GREEN)
            c.box(21, 13 + r * 8, 36, 15 + r * 8, GREY)
    elif kind == 3:  # address card
        c.box(5, 12, 45, 40, WHITE)
        c.frame(5, 12, 45, 40, DARK)
        c.box(9, 17, 21, 31, LIGHT)
        c.box(12, 19, 18, 25, GREY)
        for r in range(3):
            c.box(24, 18 + r * 6, 41, 20 + r * 6, GREY)
    else:            # note
        c.box(10, 8, 40, 42, YELLOW)
        c.frame(10, 8, 40, 42, DARK)
        for r in range(4):
            c.box(14, 15 + r * 6, 36, 16 + r * 6, DARK)
    c.frame(0, 0, 50, 50, ink)
    c.save(f'ic_s{kind}{"d" if current else ""}.bmp')


def marks():
    c = Canvas(12, 12, WHITE)
    c.box(1, 3, 11, 10, GREY)
    c.box(1, 2, 11, 4, DARK)
    c.box(4, 5, 8, 6, WHITE)
    c.save('archived.bmp')
    c = Canvas(12, 12, WHITE)
    c.frame(1, 1, 11, 11, GREY)
    for i in range(8):
        c.box(2 + i, 2 + i, 3 + i, 3 + i, RED)
        c.box(9 - i, 2 + i, 10 - i, 3 + i, RED)
    c.save('deselected.bmp')
    for name, colour in (('strelica1.bmp', GREEN), ('strelica2.bmp', BLUE)):
        c = Canvas(12, 12, WHITE)
        c.box(1, 5, 7, 8, colour)
        for i in range(6):
            c.box(6 + i, 1 + i, 7 + i, 12 - i, colour)
        c.save(name)


side_picture()
pocket_picture()
provider_picture()
fold_arrows()
for k in range(1, 5):
    section_icon(k, False)
    section_icon(k, True)
marks()
