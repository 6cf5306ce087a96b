#!/usr/bin/env python3
"""Draws the Links window's button pictures beside this script: for New, Search, Projects and
Delete the normal (UP), pressed (DN) and disabled (DS) forms, 71 x 25. Magenta (255, 0, 255) is
the face, which the window replaces by the button face; white and grey are its light and dark
edges (replaced by the system's highlight and shadow). Run it here after a change and commit the
pictures with it."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '../../../shell/common/ui/art'))
from bmp24 import write_bmp  # noqa: E402

FACE, WHITE, GREY, BLACK = (255, 0, 255), (255, 255, 255), (128, 128, 128), (0, 0, 0)
BLUE, RED = (32, 64, 160), (190, 30, 30)
WIDTH, HEIGHT = 71, 25

# 5 x 7 capitals, '#' set.
GLYPHS = {
    'A': [' ### ', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'C': [' ####', '#    ', '#    ', '#    ', '#    ', '#    ', ' ####'],
    'D': ['#### ', '#   #', '#   #', '#   #', '#   #', '#   #', '#### '],
    'E': ['#####', '#    ', '#    ', '#### ', '#    ', '#    ', '#####'],
    'H': ['#   #', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'J': ['  ###', '    #', '    #', '    #', '    #', '#   #', ' ### '],
    'K': ['#   #', '#  # ', '# #  ', '##   ', '# #  ', '#  # ', '#   #'],
    'L': ['#    ', '#    ', '#    ', '#    ', '#    ', '#    ', '#####'],
    'N': ['#   #', '##  #', '# # #', '#  ##', '#   #', '#   #', '#   #'],
    'O': [' ### ', '#   #', '#   #', '#   #', '#   #', '#   #', ' ### '],
    'P': ['#### ', '#   #', '#   #', '#### ', '#    ', '#    ', '#    '],
    'R': ['#### ', '#   #', '#   #', '#### ', '# #  ', '#  # ', '#   #'],
    'S': [' ####', '#    ', '#    ', ' ### ', '    #', '    #', '#### '],
    'T': ['#####', '  #  ', '  #  ', '  #  ', '  #  ', '  #  ', '  #  '],
    'W': ['#   #', '#   #', '#   #', '# # #', '# # #', '## ##', '#   #'],
}


def canvas():
    return [[FACE] * WIDTH for _ in range(HEIGHT)]


def frame(pixels, light, dark):
    for x in range(WIDTH):
        pixels[0][x] = light
        pixels[HEIGHT - 1][x] = dark
    for y in range(HEIGHT):
        pixels[y][0] = light
        pixels[y][WIDTH - 1] = dark


def text(pixels, word, left, top, colour):
    x = left
    for letter in word:
        for dy, line in enumerate(GLYPHS[letter]):
            for dx, c in enumerate(line):
                if c == '#':
                    pixels[top + dy][x + dx] = colour
        x += 6


def icon(pixels, kind, left, top, colour):
    # A 12 x 12 sign: two chain links (new), a lens (search), stacked sheets (projects), an X.
    for y in range(12):
        for x in range(12):
            on = False
            if kind == 'new':
                on = (abs(((x - 3.5) / 3.5) ** 2 + ((y - 4) / 3) ** 2 - 0.8) < 0.3 or
                      abs(((x - 7.5) / 3.5) ** 2 + ((y - 7) / 3) ** 2 - 0.8) < 0.3)
            elif kind == 'search':
                on = abs(((x - 4.5) ** 2 + (y - 4.5) ** 2) ** 0.5 - 3.5) < 0.8 or (
                    x >= 7 and y >= 7 and abs(x - y) <= 1)
            elif kind == 'projects':
                on = (x in (1, 9) and 3 <= y <= 11) or (y in (3, 11) and 1 <= x <= 9) or (
                    x == 11 and 1 <= y <= 9) or (y == 1 and 3 <= x <= 11)
            elif kind == 'delete':
                on = abs(x - y) <= 1 or abs(x - (11 - y)) <= 1
            if on:
                pixels[top + y][left + x] = colour


def button(kind, word, state):
    pixels = canvas()
    shift = 1 if state == 'DN' else 0
    if state == 'DN':
        frame(pixels, GREY, WHITE)
    else:
        frame(pixels, WHITE, GREY)
    ink = GREY if state == 'DS' else BLACK
    sign = GREY if state == 'DS' else (RED if kind == 'delete' else BLUE)
    icon(pixels, kind, 4 + shift, 6 + shift, sign)
    text(pixels, word, 19 + shift, 9 + shift, ink)
    return pixels


if __name__ == '__main__':
    for kind, word, name in (('new', 'NEW', 'NEWLINK'), ('search', 'SEARCH', 'SEARLINK'),
                             ('projects', 'PROJECTS', 'EDITPRJ'),
                             ('delete', 'DELETE', 'DELETELINK')):
        for state in ('UP', 'DN', 'DS'):
            write_bmp(os.path.join(HERE, 'bmp_%s%s.bmp' % (name.lower(), state.lower())),
                      button(kind, word, state))
