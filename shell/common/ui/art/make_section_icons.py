#!/usr/bin/env python3
"""Draws the big icon bar's pictures beside this script: section_*.bmp, the eleven 32 x 32
section pictures on the bar's white background (Home, Calendar, To Do, Address, Planner,
Notes, Anniversary, Expenses, Links, Reports, Globe), and arrow_up*.bmp / arrow_down*.bmp, its
14 x 14 arrow buttons in their normal and pressed looks (light grey, dark grey and white are
recoloured to the system's button colours when drawn). Run it here after a change and commit
the pictures with it."""
import math
import os

from bmp24 import write_bmp

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (192, 192, 192)
DARK = (128, 128, 128)


class Picture:
    def __init__(self, size=32, color=WHITE):
        self.size = size
        self.pixels = [[color] * size for _ in range(size)]

    def dot(self, x, y, color):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = color

    def rect(self, left, top, right, bottom, color):  # inclusive
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.dot(x, y, color)

    def box(self, left, top, right, bottom, fill, edge=BLACK):
        self.rect(left, top, right, bottom, edge)
        self.rect(left + 1, top + 1, right - 1, bottom - 1, fill)

    def line(self, x0, y0, x1, y1, color):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), color)

    def disc(self, cx, cy, radius, color):
        for y in range(self.size):
            for x in range(self.size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.dot(x, y, color)

    def ring(self, cx, cy, radius, width, color):
        for y in range(self.size):
            for x in range(self.size):
                d = math.hypot(x - cx, y - cy)
                if radius - width < d <= radius:
                    self.dot(x, y, color)


def home():
    p = Picture()
    for i in range(12):  # roof
        p.line(15 - i - 2, 3 + i, 16 + i + 2, 3 + i, (190, 40, 30))
    p.box(6, 15, 25, 29, (240, 220, 170))
    p.box(13, 20, 18, 29, (120, 70, 30))
    p.box(20, 18, 23, 21, (150, 200, 240))
    return p


def calendar():
    p = Picture()
    p.box(3, 4, 28, 29, WHITE)
    p.rect(4, 5, 27, 10, (200, 40, 40))
    for x in (9, 22):
        p.rect(x, 2, x + 1, 6, DARK)
    for row in range(4):
        for col in range(5):
            x, y = 6 + col * 4 + (col > 2), 13 + row * 4
            p.rect(x, y, x + 2, y + 2, (40, 80, 160) if (row, col) != (2, 3) else (200, 40, 40))
    return p


def todo():
    p = Picture()
    p.box(5, 4, 26, 30, (250, 245, 220))
    p.box(11, 2, 20, 6, (150, 150, 150))
    for i, y in enumerate((10, 16, 22)):
        p.box(8, y, 12, y + 4, WHITE)
        if i < 2:
            p.line(9, y + 2, 10, y + 3, (0, 140, 0))
            p.line(10, y + 3, 13, y - 1, (0, 140, 0))
        p.rect(15, y + 2, 23, y + 2, DARK)
    return p


def address():
    p = Picture()
    p.box(2, 6, 29, 26, (235, 240, 250))
    p.disc(10, 13, 4, (230, 180, 140))
    p.rect(5, 18, 15, 24, (60, 90, 170))
    for y in (10, 14, 18, 22):
        p.rect(18, y, 26, y, DARK)
    return p


def planner():
    p = Picture()
    p.box(2, 3, 29, 28, WHITE)
    for x in range(6, 29, 5):
        p.rect(x, 4, x, 27, (220, 220, 220))
    bars = [(4, 15, (220, 80, 60)), (10, 24, (60, 150, 80)), (7, 19, (70, 110, 200)),
            (16, 27, (230, 170, 40))]
    for i, (left, right, color) in enumerate(bars):
        p.box(left, 6 + i * 5, right, 9 + i * 5, color, edge=tuple(c // 2 for c in color))
    return p


def notes():
    p = Picture()
    p.box(4, 4, 27, 28, (255, 240, 120), edge=(170, 150, 40))
    for x in range(21, 28):  # folded corner
        for y in range(22, 29):
            if x + y > 48:
                p.dot(x, y, WHITE)
    p.line(21, 28, 27, 22, (170, 150, 40))
    p.rect(21, 22, 21, 27, (200, 180, 60))
    for y in (9, 13, 17, 21):
        p.rect(8, y, 23 if y < 20 else 18, y, (120, 110, 60))
    return p


def anniversary():
    p = Picture()
    p.box(5, 13, 26, 29, (200, 60, 140))
    p.box(3, 9, 28, 13, (220, 80, 160))
    p.rect(14, 9, 17, 29, (250, 210, 60))
    p.ring(11, 6, 4, 2, (250, 210, 60))
    p.ring(20, 6, 4, 2, (250, 210, 60))
    return p


def expenses():
    p = Picture()
    p.box(2, 8, 25, 22, (120, 190, 120), edge=(30, 100, 30))
    p.ring(13, 15, 4, 1, (30, 100, 30))
    for i, y in enumerate((26, 23, 20)):
        p.box(17, y, 29, y + 3, (240, 200, 60), edge=(160, 120, 20))
    return p


def links():
    p = Picture()
    p.ring(11, 16, 8, 3, (90, 90, 110))
    p.ring(21, 16, 8, 3, (60, 110, 190))
    return p


def reports():
    p = Picture()
    p.box(5, 2, 26, 30, WHITE)
    for y in (6, 9):
        p.rect(8, y, 23, y, DARK)
    for x, height, color in ((9, 8, (70, 110, 200)), (14, 13, (220, 80, 60)),
                             (19, 5, (60, 150, 80))):
        p.rect(x, 27 - height, x + 3, 26, color)
    p.rect(8, 27, 23, 27, BLACK)
    return p


def globe():
    p = Picture()
    p.disc(15.5, 15.5, 13.5, (60, 120, 210))
    for (cx, cy, r) in ((11, 11, 5), (20, 19, 5), (16, 13, 3), (9, 21, 3)):
        p.disc(cx, cy, r, (70, 170, 80))
    p.ring(15.5, 15.5, 14, 1.2, (20, 50, 110))
    for x in range(3, 29):
        p.dot(x, 15, (150, 190, 240))
    return p


def arrow(pointing_up, pressed):
    p = Picture(14, GREY)
    light, shade = (DARK, WHITE) if pressed else (WHITE, DARK)
    p.rect(0, 0, 13, 0, light)
    p.rect(0, 0, 0, 13, light)
    p.rect(0, 13, 13, 13, BLACK if not pressed else WHITE)
    p.rect(13, 0, 13, 13, BLACK if not pressed else WHITE)
    p.rect(1, 12, 12, 12, shade)
    p.rect(12, 1, 12, 12, shade)
    shift = 1 if pressed else 0
    for i in range(4):
        y = (4 + i if pointing_up else 8 - i) + shift
        p.rect(6 - i + shift, y, 7 + i + shift, y, BLACK)
    return p


here = os.path.dirname(os.path.abspath(__file__))
sections = [("home", home), ("calendar", calendar), ("todo", todo), ("address", address),
            ("planner", planner), ("notes", notes), ("anniversary", anniversary),
            ("expenses", expenses), ("links", links), ("reports", reports), ("globe", globe)]
for name, draw in sections:
    write_bmp(os.path.join(here, "section_%s.bmp" % name), draw().pixels)
for up in (True, False):
    for pressed in (False, True):
        name = "arrow_%s%s.bmp" % ("up" if up else "down", "_pressed" if pressed else "")
        write_bmp(os.path.join(here, name), arrow(up, pressed).pixels)
