"""Draws the item picker's list pictures: the check mark and its empty box (10 x 10) and one
small sign per kind of item: a person (16 x 12), a calendar page (16 x 13), a ticked list
(13 x 14) and a note (14 x 14)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

HERE = os.path.dirname(__file__)
WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (128, 128, 128)


def draw(width, height, paint):
    return [[paint(x, y) for x in range(width)] for y in range(height)]


def box(x, y, size, inner):
    if x in (0, size - 1) or y in (0, size - 1):
        return GREY
    return inner(x, y)


def tick(x, y):
    # two strokes: down from (2, 4) to (4, 7), then up to (8, 2)
    return BLACK if (2 <= x <= 4 and y in (x + 2, x + 3)) or (4 <= x <= 7 and y in (11 - x, 10 - x)) else WHITE


PICTURES = {
    'bmp_check.bmp': draw(10, 10, lambda x, y: box(x, y, 10, tick)),
    'bmp_uncheck.bmp': draw(10, 10, lambda x, y: box(x, y, 10, lambda a, b: WHITE)),
    'bmp_contact.bmp': draw(16, 12, lambda x, y: (200, 120, 60) if (x - 8) ** 2 + (y - 3) ** 2 <= 7
                            else (40, 90, 170) if y >= 7 and abs(x - 8) <= y - 3 else WHITE),
    'bmp_cal.bmp': draw(16, 13, lambda x, y: (190, 40, 40) if 1 <= x <= 14 and y <= 3
                        else GREY if x in (1, 14) or y == 12 else BLACK if y in (6, 9) and x % 3 == 1
                        and 2 <= x <= 13 else WHITE),
    'bmp_tasks.bmp': draw(13, 14, lambda x, y: GREY if x in (0, 12) or y in (0, 13)
                          else (40, 140, 40) if y % 4 == 2 and 2 <= x <= 3
                          else BLACK if y % 4 == 2 and 5 <= x <= 10 else WHITE),
    'bmp_notes.bmp': draw(14, 14, lambda x, y: GREY if x in (0, 13) or y in (0, 13) or x + y == 22
                          else WHITE if x + y > 22 else (255, 240, 120)),
}

for name, pixels in PICTURES.items():
    write_bmp(os.path.join(HERE, name), pixels)
