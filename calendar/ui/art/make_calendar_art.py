#!/usr/bin/env python3
"""Draws the calendar window's pictures beside this script and commits nothing by itself: run it
here after a change and commit the pictures with it.

- day1/day2, week1/week2, month1/month2.bmp: the view buttons (48 x 24), normal and
  selected (light grey and white are recoloured to the system's button colours);
- cal_pal.bmp: the band behind the day view's date, stretched to the band's size;
- row_*.bmp: the 12 x 12 icons of the day list's rows (all-day, repeat, alarm, call);
- ind_*1.bmp / ind_*2.bmp: the side pane's indicator buttons (72 x 20), off and on;
- kugla_t.bmp (46 x 19, the time-span slider's tab) and kugla_k.bmp (29 x 26, its red ball);
  magenta marks what takes the track's colour;
- cal_pal2.bmp: the title strip of the week and month views, stretched over the strip;
- cal_next.bmp, cal_prev.bmp: their ">" and "<" buttons (20 x 22); black turns grey when pressed;
- cell_more.bmp (9 x 9, a plus in a box: a day holds more than its cell shows) and
  cell_link.bmp (9 x 9, a chain link on light grey, which takes the line's colour);
- mark_on.bmp, mark_off.bmp (11 x 11): the holidays dialog's country marks, chosen and not.
The hand cursor over a row's link symbol ("CUR_HANDLE") is the shell's (make_control_art.py)."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "shell", "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (192, 192, 192)
DARK = (128, 128, 128)
MAGENTA = (255, 0, 255)
RED = (200, 16, 16)
BLUE = (16, 64, 176)
GREEN = (24, 150, 40)
AMBER = (240, 170, 20)


class Picture:
    def __init__(self, width, height, color):
        self.width, self.height = width, height
        self.pixels = [[color] * width for _ in range(height)]

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def rect(self, left, top, right, bottom, color):  # inclusive
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.dot(x, y, color)

    def frame(self, left, top, right, bottom, color):
        for x in range(left, right + 1):
            self.dot(x, top, color)
            self.dot(x, bottom, color)
        for y in range(top, bottom + 1):
            self.dot(left, y, color)
            self.dot(right, y, color)

    def line(self, x0, y0, x1, y1, color):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), color)

    def disc(self, cx, cy, radius, color):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.dot(x, y, color)

    def bevel(self, sunk):
        light, dark = (DARK, WHITE) if sunk else (WHITE, DARK)
        self.line(0, 0, self.width - 1, 0, light)
        self.line(0, 0, 0, self.height - 1, light)
        self.line(0, self.height - 1, self.width - 1, self.height - 1, dark)
        self.line(self.width - 1, 0, self.width - 1, self.height - 1, dark)

    def save(self, name):
        write_bmp(os.path.join(HERE, name), self.pixels)


# --- icons, drawn at (x, y) on a picture --------------------------------------------------

def icon_calendar_page(p, x, y, color, cells):
    """A calendar sheet 12 x 12 with a coloured head and `cells` (x, y) day marks."""
    p.rect(x, y, x + 11, y + 11, WHITE)
    p.frame(x, y, x + 11, y + 11, BLACK)
    p.rect(x + 1, y + 1, x + 10, y + 3, color)
    for cx, cy in cells:
        p.rect(x + 2 + cx * 2, y + 5 + cy * 2, x + 2 + cx * 2, y + 5 + cy * 2, BLACK)


def icon_repeat(p, x, y, color):
    """Two arrows chasing each other round a ring."""
    for a in range(0, 360, 8):
        if 60 < a < 110 or 240 < a < 290:
            continue
        r = math.radians(a)
        p.dot(round(x + 5.5 + 4.5 * math.cos(r)), round(y + 5.5 + 4.5 * math.sin(r)), color)
    for dx, dy in ((0, 0), (1, 0), (2, 0), (1, 1)):
        p.dot(x + 6 + dx, y + 1 + dy - 1, color)
        p.dot(x + 3 + dx, y + 10 - dy + 1, color)


def icon_bell(p, x, y, color):
    p.disc(x + 5.5, y + 5, 3.5, color)
    p.rect(x + 2, y + 5, x + 9, y + 8, color)
    p.rect(x + 1, y + 8, x + 10, y + 9, color)
    p.rect(x + 5, y + 10, x + 6, y + 11, color)
    p.dot(x + 5, y + 0, color)
    p.dot(x + 6, y + 0, color)


def icon_phone(p, x, y, color):
    p.rect(x + 1, y + 1, x + 10, y + 3, color)
    p.rect(x + 1, y + 3, x + 3, y + 5, color)
    p.rect(x + 8, y + 3, x + 10, y + 5, color)
    p.rect(x + 3, y + 6, x + 8, y + 10, color)
    p.rect(x + 5, y + 7, x + 6, y + 8, WHITE if color != WHITE else BLACK)


def icon_all_day(p, x, y, color):
    icon_calendar_page(p, x, y, color, [(1, 0), (2, 0), (3, 0), (0, 1), (1, 1), (2, 1), (3, 1)])


ICONS = {"allday": icon_all_day, "recur": icon_repeat, "alarm": icon_bell, "call": icon_phone}
ICON_COLORS = {"allday": AMBER, "recur": BLUE, "alarm": RED, "call": GREEN}


def row_icon(kind):
    p = Picture(12, 12, WHITE)
    ICONS[kind](p, 0, 0, ICON_COLORS[kind])
    return p


def indicator(kind, on):
    """A 72 x 20 button face: the icon on the left and a lamp on the right that lights when on."""
    p = Picture(72, 20, GREY)
    p.bevel(sunk=on)
    shift = 1 if on else 0
    ICONS[kind](p, 8 + shift, 4 + shift, ICON_COLORS[kind] if on else DARK)
    lamp = ICON_COLORS[kind] if on else DARK
    p.rect(28 + shift, 9 + shift, 60 + shift, 10 + shift, DARK)
    p.disc(63 + shift, 10 + shift, 3.2, lamp)
    if on:
        p.dot(62 + shift, 9 + shift, WHITE)
    return p


def view_button(kind, selected):
    """48 x 24: a calendar sheet showing one day, a week row or a month grid."""
    p = Picture(48, 24, GREY)
    p.bevel(sunk=selected)
    s = 1 if selected else 0
    head = (192, 0, 0) if selected else DARK
    left, top = 15 + s, 3 + s
    p.rect(left, top, left + 17, top + 17, WHITE)
    p.frame(left, top, left + 17, top + 17, BLACK)
    p.rect(left + 1, top + 1, left + 16, top + 4, head)
    if kind == "day":
        p.rect(left + 6, top + 7, left + 11, top + 14, BLACK)
        p.rect(left + 8, top + 8, left + 9, top + 13, WHITE)
    elif kind == "week":
        for i in range(7):
            p.rect(left + 2 + i * 2, top + 9, left + 2 + i * 2, top + 12, BLACK)
    else:
        for row in range(5):
            for col in range(7):
                p.dot(left + 2 + col * 2, top + 7 + row * 2, BLACK)
    return p


def date_band():
    """A deep red shading to lighter red, left to right; stretched over the date band."""
    width, height = 256, 24
    p = Picture(width, height, BLACK)
    for x in range(width):
        t = x / (width - 1)
        for y in range(height):
            v = 1.0 - 0.25 * abs(y - height / 2) / (height / 2)
            p.pixels[y][x] = (round((120 + 100 * t) * v), round(20 * t * v), round(20 * t * v))
    return p


def slider_tab():
    """46 x 19: a grey tab with a red top on the track's colour (magenta)."""
    p = Picture(46, 19, MAGENTA)
    p.rect(1, 0, 44, 18, GREY)
    p.rect(1, 0, 44, 3, (210, 30, 30))
    p.line(1, 0, 44, 0, WHITE)
    p.line(1, 0, 1, 18, WHITE)
    p.line(44, 0, 44, 18, DARK)
    p.line(1, 18, 44, 18, DARK)
    return p


def slider_ball():
    """29 x 26: a shaded red ball on the track's colour (magenta)."""
    p = Picture(29, 26, MAGENTA)
    cx, cy, r = 14, 13, 11.5
    for y in range(26):
        for x in range(29):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                light = max(0.0, 1.0 - math.hypot(x - (cx - 4), y - (cy - 4)) / (r * 1.6))
                p.pixels[y][x] = (min(255, round(150 + 105 * light)), round(200 * light ** 3),
                                  round(200 * light ** 3))
    return p


def title_strip():
    """A pale lilac shading to pale yellow, left to right, lighter in the middle row."""
    width, height = 256, 24
    p = Picture(width, height, WHITE)
    left, right = (214, 200, 230), (250, 244, 196)
    for x in range(width):
        t = x / (width - 1)
        base = [a + (b - a) * t for a, b in zip(left, right)]
        for y in range(height):
            v = 1.0 - 0.12 * abs(y - height / 2) / (height / 2)
            p.pixels[y][x] = tuple(min(255, round(c * v + 18 * (1 - v))) for c in base)
    return p


def step_button(forward):
    """20 x 22: a raised grey button with a black arrow head pointing right or left."""
    p = Picture(20, 22, GREY)
    p.bevel(sunk=False)
    for i in range(6):
        x = 7 + i if forward else 12 - i
        p.line(x, 5 + i, x, 16 - i, BLACK)
    return p


def more_marker():
    """9 x 9: a plus in a black box on white."""
    p = Picture(9, 9, WHITE)
    p.frame(0, 0, 8, 8, BLACK)
    p.line(2, 4, 6, 4, BLACK)
    p.line(4, 2, 4, 6, BLACK)
    return p


def link_marker():
    """9 x 9: two linked rings on light grey (the colour the line gives it)."""
    p = Picture(9, 9, GREY)
    for ring in ((0, 3, 4, 8), (4, 0, 8, 5)):
        left, top, right, bottom = ring
        p.frame(left + 1, top, right - 1, bottom, BLUE)
        p.frame(left, top + 1, right, bottom - 1, BLUE)
        p.rect(left + 1, top + 1, right - 1, bottom - 1, GREY)
    p.line(3, 5, 5, 3, BLUE)
    return p


def fold_arrow(pointing_right):
    """5 x 9: the time-slot panel's Fold button, columns of 9, 7, 5, 3 and 1 white pixels from
    the wide side, on magenta."""
    p = Picture(5, 9, MAGENTA)
    for column in range(5):
        x = column if pointing_right else 4 - column
        p.rect(x, column, x, 8 - column, WHITE)
    return p


def country_mark(marked):
    """11 x 11: the holidays dialog's mark of a country, a sunken box that holds a green tick
    when the country is chosen; its white takes the list's window colour."""
    p = Picture(11, 11, WHITE)
    p.frame(0, 0, 10, 10, DARK)
    p.line(1, 1, 9, 1, BLACK)
    p.line(1, 1, 1, 9, BLACK)
    if marked:
        for dx in (0, 1):
            p.line(3, 5 + dx, 4, 6 + dx, GREEN)
            p.line(4, 6 + dx, 8, 2 + dx, GREEN)
    return p


def main():
    for kind in ("day", "week", "month"):
        view_button(kind, False).save("%s1.bmp" % kind)
        view_button(kind, True).save("%s2.bmp" % kind)
    date_band().save("cal_pal.bmp")
    for kind in ICONS:
        row_icon(kind).save("row_%s.bmp" % kind)
        indicator(kind, False).save("ind_%s1.bmp" % kind)
        indicator(kind, True).save("ind_%s2.bmp" % kind)
    slider_tab().save("kugla_t.bmp")
    slider_ball().save("kugla_k.bmp")
    title_strip().save("cal_pal2.bmp")
    step_button(True).save("cal_next.bmp")
    step_button(False).save("cal_prev.bmp")
    more_marker().save("cell_more.bmp")
    link_marker().save("cell_link.bmp")
    fold_arrow(True).save("fold_out.bmp")
    fold_arrow(False).save("fold_in.bmp")
    country_mark(True).save("mark_on.bmp")
    country_mark(False).save("mark_off.bmp")


if __name__ == "__main__":
    main()
