#!/usr/bin/env python3
"""Writes the program's own cursors: the hand over the side bar's days and Today button
("CUR_HANDLE"), the cursor of a record drag ("CUR_CAPTURE") and of a copying drag
("CUR_CAPTURE_COPY", the same with a plus), and the calendar views' cursor over an item that can
be dragged (1006, four arrows), the year planner's and the time-track column's over a bar's or
box's body, ends and "Add" button (1002, 1004, 1003, 1005), and the X of the Links window's delete
mode ("CUR_DELLINK"). All cursors live in one resource script (controls.rc): the resource compiler numbers the cursor images of each script from 1, so
cursors of two scripts would clash when the program is linked. Run it here after a change and
commit what it writes with it."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


# Cursors: 32 x 32 monochrome; '#' black, '.' white, ' ' transparent.
HAND = """
     ##
    #..#
    #..#
    #..#
    #..###
    #..#..###
 ## #..#..#..##
#..##..#..#..#.#
#...#........#.#
 #..#..........#
  #.#..........#
  #............#
   #...........#
   #..........#
    #.........#
    #........#
     #.......#
     #########
"""
CAPTURE = """
##########
#........#
#.######.#
#.#....#.#
#.######.#
#........#
#.######.#
#........#
#.######.#
#........#
##########
   #
   ##
   #.#
   #..#
   #...#
   #....#
   #.....#
   #......#
   #.......#
   #....#####
   #.#..#
   ##  #..#
   #   #..#
        #..#
        ###
"""

# The year planner's over a bar's end (a two-way arrow).
PLANNER_END = """
    ##      ##
   #.#      #.#
  #..########..#
 #..............#
  #..########..#
   #.#      #.#
    ##      ##
"""

# The plus that the copying drag adds beside the arrow.
CAPTURE_COPY_PLUS = """
###
#.#
#.####
#....#
####.#
   #.#
   ###
"""
MOVE = """
          #
         #.#
        #...#
       #.....#
      ####.####
         #.#
    #    #.#    #
   ##    #.#    ##
  #.######.######.#
 #.................#
  #.######.######.#
   ##    #.#    ##
    #    #.#    #
         #.#
      ####.####
       #.....#
        #...#
         #.#
          #
"""

# The time-track column's cursors are the hand, one column further right so that its fingertip
# is the hot spot (7, 0), with a black arrow beside it: four heads over a box's body (1002, which
# the year planner shows over a bar's body), two vertical heads over a box's edge (1003) and one
# pointing up over "Add" (1005, the planner's "Add" too).
FOUR_WAY_ARROW = """
      #
     ###
    #####
      #
  #   #   #
 ##   #   ##
#############
 ##   #   ##
  #   #   #
      #
    #####
     ###
      #
"""
UP_ARROW = """
    #
   ###
  #####
 #######
   ###
   ###
   ###
   ###
"""
VERTICAL_ARROW = """
  #
 ###
#####
  #
  #
  #
#####
 ###
  #
"""


# The Links window's delete mode: an X, its hot spot in the middle (white bars, black rim).
DELETE_LINK = """
 ##           ##
#..#         #..#
#...#       #...#
 #...#     #...#
  #...#   #...#
   #...# #...#
    #...#...#
     #.....#
      #...#
     #.....#
    #...#...#
   #...# #...#
  #...#   #...#
 #...#     #...#
#...#       #...#
#..#         #..#
 ##           ##
"""


def overlay(art, extra, left, top):
    rows = [list(line) for line in art.strip('\n').split('\n')]
    for y, line in enumerate(extra.strip('\n').split('\n')):
        while len(rows) <= top + y:
            rows.append([])
        row = rows[top + y]
        for x, c in enumerate(line):
            if c == ' ':
                continue
            while len(row) <= left + x:
                row.append(' ')
            row[left + x] = c
    return '\n'.join(''.join(r) for r in rows)


def write_cursor(name, art, hot_x, hot_y):
    rows = art.strip('\n').split('\n')
    size = 32
    xor_rows, and_rows = [], []
    for y in range(size):
        line = rows[y] if y < len(rows) else ''
        xor_bits = and_bits = 0
        for x in range(size):
            c = line[x] if x < len(line) else ' '
            bit = 1 << (31 - x)
            if c == ' ':
                and_bits |= bit
            elif c == '.':
                xor_bits |= bit
        xor_rows.append(struct.pack('>I', xor_bits))
        and_rows.append(struct.pack('>I', and_bits))
    # Bottom-up rows, the XOR mask then the AND mask, black and white palette.
    image = (struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
             + struct.pack('<II', 0x000000, 0xFFFFFF)
             + b''.join(reversed(xor_rows)) + b''.join(reversed(and_rows)))
    header = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', size, size, 2, 0, hot_x, hot_y, len(image), 6 + 16)
    with open(os.path.join(HERE, name + '.cur'), 'wb') as f:
        f.write(header + entry + image)


if __name__ == '__main__':
    write_cursor('hand', HAND, 6, 1)
    write_cursor('capture', CAPTURE, 4, 12)
    hand = overlay('', HAND, 1, 0)
    write_cursor('planner_move', overlay(hand, FOUR_WAY_ARROW, 15, 16), 7, 0)
    write_cursor('planner_end', PLANNER_END, 8, 3)
    write_cursor('planner_add', overlay(hand, UP_ARROW, 18, 17), 7, 0)
    write_cursor('capture_copy', overlay(CAPTURE, CAPTURE_COPY_PLUS, 12, 14), 4, 12)
    write_cursor('move', MOVE, 10, 9)
    write_cursor('slot_edge', overlay(hand, VERTICAL_ARROW, 18, 10), 7, 0)
    write_cursor('delete_link', DELETE_LINK, 8, 8)
