"""Draws the mail merge wizard's pictures: "mail_marge.bmp" (the picture beside pages 1 to 6: a
stack of letters leaving an envelope) and the recipient marks "mm_true.bmp" (a ticked box) and
"mm_false.bmp" (an empty box); white in the marks is the list's background."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)


def rect(rows, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, len(rows))):
        for x in range(max(x0, 0), min(x1, len(rows[0]))):
            rows[y][x] = colour


def line(rows, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i // steps
        y = y0 + (y1 - y0) * i // steps
        rect(rows, x, y, x + width, y + width, colour)


def mail_picture():
    width, height = 96, 240
    rows = [[(40 + 60 * y // height, 90 + 80 * y // height, 160 + 60 * y // height)] * width
            for y in range(height)]
    rows = [list(r) for r in rows]
    # three letters fanned above the envelope
    for i, top in enumerate((30, 46, 62)):
        left = 16 + i * 6
        rect(rows, left, top, left + 52, top + 66, (250, 250, 244))
        rect(rows, left, top, left + 52, top + 1, (180, 180, 190))
        for y in range(top + 10, top + 60, 7):
            rect(rows, left + 6, y, left + 46, y + 2, (150, 160, 190))
    # the envelope
    rect(rows, 10, 120, 86, 176, (245, 232, 190))
    line(rows, 10, 120, 48, 150, (190, 160, 100), 2)
    line(rows, 86, 120, 48, 150, (190, 160, 100), 2)
    rect(rows, 68, 126, 80, 138, (200, 60, 60))
    # an @ sign under it: a ring with a tail
    cx, cy = 48, 206
    for y in range(height):
        for x in range(width):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if 140 <= d <= 220 or 20 <= d <= 40:
                rows[y][x] = (255, 255, 255)
    rect(rows, 53, 200, 56, 212, (255, 255, 255))
    return rows


def mark(ticked):
    size = 16
    rows = [[(255, 255, 255)] * size for _ in range(size)]
    rect(rows, 1, 1, 15, 15, (90, 100, 120))
    rect(rows, 2, 2, 14, 14, (250, 250, 250) if not ticked else (230, 245, 230))
    if ticked:
        line(rows, 4, 8, 7, 11, (20, 130, 40), 2)
        line(rows, 7, 11, 12, 4, (20, 130, 40), 2)
    return rows


write_bmp(os.path.join(HERE, 'mail_marge.bmp'), mail_picture())
write_bmp(os.path.join(HERE, 'mm_true.bmp'), mark(True))
write_bmp(os.path.join(HERE, 'mm_false.bmp'), mark(False))
