#!/usr/bin/env python3
"""Draws the internet book's item pictures, 16 x 16 on magenta (the program replaces the magenta
by the item's background), and writes them beside this script: internet_email.bmp (an
envelope, 7060), internet_web.bmp (a globe, 7061) and internet_phone.bmp (a handset, 7063); and the history
pane's history_attachment.bmp (8034) and history_report.bmp (8035).
Run it here after a change and commit the pictures with it: python3 make_contact_art.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "shell", "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

MAGENTA = (255, 0, 255)
INK = (40, 40, 40)


def blank():
    return [[MAGENTA] * 16 for _ in range(16)]


def envelope():
    px = blank()
    paper, edge = (250, 245, 225), (90, 80, 60)
    for y in range(3, 13):
        for x in range(1, 15):
            px[y][x] = edge if y in (3, 12) or x in (1, 14) else paper
    for x in range(2, 14):  # the flap's two edges meeting in the middle
        d = min(x - 1, 14 - x)
        if 4 + d - 1 <= 11:
            px[3 + d][x] = edge
    return px


def globe():
    px = blank()
    sea, land, line = (60, 120, 210), (70, 160, 80), (20, 50, 110)
    for y in range(16):
        for x in range(16):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if d <= 49:
                px[y][x] = sea
            if 36 < d <= 49:
                px[y][x] = line
    for (x0, x1, y) in [(4, 7, 4), (3, 8, 5), (4, 7, 6), (5, 6, 7), (9, 11, 8), (8, 12, 9),
                        (9, 11, 10), (10, 10, 11)]:
        for x in range(x0, x1 + 1):
            px[y][x] = land
    for y in range(2, 14):  # a meridian
        px[y][7] = line
    return px


def handset():
    px = blank()
    body = (30, 30, 30)
    for y in range(2, 14):
        for x in range(16):
            top = 2 <= y <= 4 and 2 <= x <= 13
            ear = 4 < y <= 6 and (2 <= x <= 4 or 11 <= x <= 13)
            base = 8 <= y <= 13 and 3 <= x <= 12 and abs(x - 7.5) <= (y - 8) * 0.6 + 3
            if top or ear or base:
                px[y][x] = body
    for (x, y) in [(6, 10), (8, 10), (10, 10), (6, 12), (8, 12), (10, 12)]:
        px[y][x] = (230, 230, 230)
    return px


write_bmp('internet_email.bmp', envelope())
write_bmp('internet_web.bmp', globe())
write_bmp('internet_phone.bmp', handset())


def attachment_marker():
    """The history row's attachment mark, 9 x 9: a red square in a one-pixel magenta border."""
    px = [[MAGENTA] * 9 for _ in range(9)]
    for y in range(1, 8):
        for x in range(1, 8):
            px[y][x] = (200, 30, 30)
    return px


def report_button():
    """The history report button's picture, 12 x 11: a black printer with a white sheet."""
    black, white = (0, 0, 0), (255, 255, 255)
    px = [[MAGENTA] * 12 for _ in range(11)]
    for y in range(0, 4):  # the sheet coming out of the top
        for x in range(3, 9):
            px[y][x] = black if x in (3, 8) or y == 0 else white
    for y in range(4, 9):  # the body
        for x in range(0, 12):
            px[y][x] = black
    for x in range(2, 10):  # the paper slot
        px[6][x] = white
    for y in range(9, 11):  # the sheet below
        for x in range(3, 9):
            px[y][x] = black if x in (3, 8) or y == 10 else white
    return px


write_bmp('history_attachment.bmp', attachment_marker())
write_bmp('history_report.bmp', report_button())
