#!/usr/bin/env python3
"""Draws the tool bar's eight button icons (resources 8000-8007: New, Edit, Delete, Search,
Link, Publish, Print, Help) and the greyed looks of Edit, Delete and Search (8009-8011), each
32 x 32 at 32 bits per pixel with a transparent background and the picture in the top 26
rows (the label covers the rest), written beside this script as
tool_NNNN.ico. Run it again after a change and commit the icons with it."""
import math
import os
import struct

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
LIGHT = (200, 200, 200, 255)
PAPER = (250, 250, 240, 255)
YELLOW = (250, 210, 40, 255)
RED = (200, 30, 30, 255)
BLUE = (30, 80, 190, 255)
SKY = (120, 180, 240, 255)
GREEN = (40, 150, 60, 255)
WOOD = (210, 150, 60, 255)
STEEL = (90, 100, 120, 255)


class Icon:
    def __init__(self):
        self.pixels = [[CLEAR] * 32 for _ in range(32)]

    def dot(self, x, y, colour):
        if 0 <= x < 32 and 0 <= y < 32:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):  # inclusive
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.dot(x, y, colour)

    def box(self, left, top, right, bottom, fill, edge=BLACK):
        self.rect(left, top, right, bottom, edge)
        self.rect(left + 1, top + 1, right - 1, bottom - 1, fill)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx, y + dy, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(32):
            for x in range(32):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.dot(x, y, colour)

    def ring(self, cx, cy, radius, width, colour):
        for y in range(32):
            for x in range(32):
                if radius - width < math.hypot(x - cx, y - cy) <= radius:
                    self.dot(x, y, colour)


def page(icon, left=6, top=3, right=24, bottom=28):
    icon.box(left, top, right, bottom, PAPER)
    for y in range(top + 6, bottom - 2, 3):
        icon.line(left + 3, y, right - 4, y, LIGHT)


def new():
    icon = Icon()
    page(icon)
    for angle in range(0, 360, 45):  # a star at the top right corner
        a = math.radians(angle)
        icon.line(24, 7, round(24 + 6 * math.cos(a)), round(7 + 6 * math.sin(a)), YELLOW, 2)
    icon.disc(24, 7, 2, (255, 240, 120, 255))
    return icon


def edit():
    icon = Icon()
    page(icon, 3, 3, 21, 28)
    icon.line(12, 26, 27, 9, WOOD, 3)   # the pencil
    icon.line(11, 28, 13, 25, BLACK, 2)  # its point
    icon.line(26, 8, 28, 6, RED, 3)      # its rubber
    return icon


def delete():
    icon = Icon()
    icon.box(9, 9, 23, 29, LIGHT, STEEL)  # the bin
    for x in (12, 16, 20):
        icon.line(x, 12, x, 26, STEEL)
    icon.rect(7, 6, 25, 8, STEEL)         # its lid
    icon.rect(13, 4, 19, 5, STEEL)
    icon.line(4, 4, 27, 27, RED, 3)       # crossed out
    return icon


def search():
    icon = Icon()
    icon.ring(13, 13, 9, 3, STEEL)
    icon.disc(13, 13, 6, SKY)
    icon.dot(10, 10, WHITE)
    icon.dot(11, 10, WHITE)
    icon.dot(10, 11, WHITE)
    icon.line(19, 19, 27, 27, BLACK, 4)   # the handle
    return icon


def link():
    icon = Icon()
    icon.ring(11, 16, 8, 3, STEEL)
    icon.ring(21, 16, 8, 3, BLUE)
    icon.rect(3, 14, 10, 18, CLEAR)       # open the rings where they hook
    icon.ring(11, 16, 8, 3, STEEL)
    return icon


def publish():
    icon = Icon()
    icon.disc(16, 16, 13, SKY)
    icon.ring(16, 16, 13, 1, BLUE)
    for (x, y, r) in ((11, 11, 4), (19, 19, 5), (22, 10, 3)):  # land
        icon.disc(x, y, r, GREEN)
    icon.line(3, 16, 29, 16, BLUE)
    icon.line(16, 3, 16, 29, BLUE)
    return icon


def print_():
    icon = Icon()
    icon.box(9, 3, 23, 13, PAPER)         # the sheet going in
    icon.box(3, 12, 28, 24, LIGHT, STEEL)  # the printer
    icon.rect(22, 15, 25, 16, GREEN)
    icon.box(8, 20, 24, 29, PAPER)        # the sheet coming out
    icon.line(10, 24, 21, 24, GREY)
    return icon


def help_():
    icon = Icon()
    icon.disc(16, 16, 14, BLUE)
    icon.ring(16, 16, 14, 1, (10, 40, 120, 255))
    # the question mark
    for (x, y) in ((12, 10), (13, 8), (15, 7), (17, 7), (19, 8), (20, 10), (20, 12), (18, 14),
                   (16, 16), (16, 18)):
        icon.rect(x - 1, y - 1, x + 1, y + 1, WHITE)
    icon.rect(15, 22, 17, 24, WHITE)
    return icon


def greyed(icon):
    out = Icon()
    for y in range(32):
        for x in range(32):
            r, g, b, a = icon.pixels[y][x]
            level = 128 + (r * 30 + g * 59 + b * 11) // 400
            out.pixels[y][x] = (level, level, level, a)
    return out


def fitted(icon, size=26):
    """The picture shrunk into the top size rows, centred across: the label is drawn over the
    icon's lowest rows."""
    out = Icon()
    left = (32 - size) // 2
    for y in range(size):
        for x in range(size):
            out.pixels[y][left + x] = icon.pixels[y * 32 // size][x * 32 // size]
    return out


def write_icon(path, icon):
    header = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b''.join(bytes(c for p in icon.pixels[y] for c in (p[2], p[1], p[0], p[3]))
                    for y in reversed(range(32)))
    mask = b''.join(
        sum((1 << (7 - bit)) for bit in range(8) if icon.pixels[y][byte * 8 + bit][3] == 0)
        .to_bytes(1, 'little') for y in reversed(range(32)) for byte in range(4))
    data = header + rows + mask
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1))
        f.write(struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 32, len(data), 22))
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    icons = {8000: new(), 8001: edit(), 8002: delete(), 8003: search(), 8004: link(),
             8005: publish(), 8006: print_(), 8007: help_()}
    for number, source in ((8009, 8001), (8010, 8002), (8011, 8003)):
        icons[number] = greyed(icons[source])
    for number, icon in icons.items():
        write_icon(os.path.join(here, 'tool_%d.ico' % number), fitted(icon))


main()
