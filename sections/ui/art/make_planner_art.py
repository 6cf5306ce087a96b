"""Draws the year planner's pictures: the small arrow of the Settings button (its magenta turns
into the button face, its white into the button text) and the link signs of a bar, big and
small (their light grey turns into the bar's key colour, their white into the key's line
colour). Run from this folder: python3 make_planner_art.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shell", "common", "ui", "art"))
from bmp24 import write_bmp  # noqa: E402

COLOURS = {'m': (255, 0, 255), 'w': (255, 255, 255), 'g': (192, 192, 192), 'k': (0, 0, 0)}

ARROW = """
wwwwwww
mwwwwwm
mmwwwmm
mmmwmmm
"""
# Two chain links, one over the other, with a white light on them.
LINK_BIG = """
ggkkkggg
gkwggkgg
gkggkkkg
gkgkwgkg
ggkkgkkg
gkgkggkg
gkkkggkg
gggkwwkg
ggggkkgg
"""
LINK_SMALL = """
gkkgg
kwgkg
kgkkk
kkgwk
ggkkg
ggggg
"""


def picture(art):
    return [[COLOURS[c] for c in line] for line in art.strip('\n').split('\n')]


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, 'planner_arrow.bmp'), picture(ARROW))
    write_bmp(os.path.join(here, 'planner_link.bmp'), picture(LINK_BIG))
    write_bmp(os.path.join(here, 'planner_link_small.bmp'), picture(LINK_SMALL))
