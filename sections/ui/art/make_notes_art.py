"""Draws the notes window's pictures: the row icon "BMP_NOTES1" (a note sheet whose paper is
magenta, replaced by the note's colour when drawn) and the folder strip's band."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)
MAGENTA, WHITE, EDGE, LINE = (255, 0, 255), (255, 255, 255), (120, 110, 80), (200, 170, 120)


def note_icon():
    width, height = 16, 26
    rows = [[WHITE] * width for _ in range(height)]
    for y in range(4, 22):
        for x in range(2, 14):
            edge = x in (2, 13) or y in (4, 21)
            fold = x >= 10 and y <= 7 and (x - 10) + (7 - y) >= 3
            rows[y][x] = WHITE if fold else EDGE if edge else MAGENTA
    for y in (9, 12, 15, 18):
        for x in range(4, 12):
            rows[y][x] = LINE
    return rows


def strip():
    width, height = 64, 20
    top, bottom = (110, 118, 190), (60, 66, 130)
    return [[tuple(top[c] + (bottom[c] - top[c]) * y // (height - 1) for c in range(3))] * width
            for y in range(height)]


write_bmp(os.path.join(HERE, 'note_row.bmp'), note_icon())
write_bmp(os.path.join(HERE, 'notes_strip.bmp'), strip())
