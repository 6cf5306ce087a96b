#!/usr/bin/env python3
"""Draws the side bar's pictures (its cursors are drawn by shell/common/ui/art/make_cursors.py). Each picture is written as an SVG here and
rendered without smoothing by ImageMagick (so that the key colours the program recolours stay
exact). Run it here after a change and commit what it
writes with it.

Key colours: the program turns light grey (C0C0C0) into the button face and dark grey (808080)
into the button shadow; on the basket magenta (FF00FF) becomes white, on the pictured buttons
white becomes the shadow or the highlight."""
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = 'DejaVu Sans'
GREY, DARK, MAGENTA = '#c0c0c0', '#808080', '#ff00ff'


def render(name, width, height, body, background=GREY):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<rect x="-4" y="-4" width="%d" height="%d" fill="%s"/>%s</svg>'
           % (width, height, width + 8, height + 8, background, body))
    source = os.path.join(HERE, name + '.svg')
    with open(source, 'w') as f:
        f.write(svg)
    subprocess.check_call(['convert', '+antialias', '-background', background, source,
                           '-type', 'TrueColor', 'BMP3:' + os.path.join(HERE, name + '.bmp')])
    os.remove(source)


def text(x, y, size, words, colour='#000000', weight='bold', anchor='middle'):
    return ('<text x="%d" y="%d" font-family="%s" font-size="%d" font-weight="%s" '
            'text-anchor="%s" fill="%s">%s</text>' % (x, y, FONT, size, weight, anchor, colour,
                                                     words))


def rotated(points, centre, degrees):
    a = math.radians(degrees)
    cx, cy = centre
    return [(round(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a)),
             round(cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))) for x, y in points]


def polygon(points, centre, degrees, fill, stroke):
    return '<polygon points="%s" fill="%s" stroke="%s"/>' % (
        ' '.join('%d,%d' % p for p in rotated(points, centre, degrees)), fill, stroke)


# The basket: 51 x 73 on magenta (the white pad it stands on). A wire basket with a lid hinged
# on its left; frames 1-4 open the lid, 5-16 drop a sheet of paper in with the lid open.
def basket(lid_angle, sheet_y=None):
    body = ('<path d="M8,34 L43,34 L39,68 L12,68 Z" fill="#5a7fb0" stroke="#203858"/>'
            + ''.join('<line x1="%d" y1="35" x2="%d" y2="67" stroke="#a8c0e0"/>'
                      % (12 + 5 * i, 14 + 4 * i) for i in range(6))
            + '<line x1="10" y1="48" x2="41" y2="48" stroke="#203858"/>'
            + '<line x1="11" y1="58" x2="40" y2="58" stroke="#203858"/>'
            + '<rect x="6" y="31" width="39" height="4" fill="#3a5f90" stroke="#203858"/>'
            + '<ellipse cx="25" cy="70" rx="16" ry="2" fill="%s"/>' % DARK)
    sheet = ''
    if sheet_y is not None:
        tilt = (sheet_y * 3) % 24 - 12
        centre = (25, sheet_y + 10)
        sheet = polygon([(17, sheet_y), (33, sheet_y), (33, sheet_y + 20), (17, sheet_y + 20)],
                        centre, tilt, '#ffffff', '#404040')
        for k in range(3):
            (x1, y1), (x2, y2) = rotated([(20, sheet_y + 5 + 4 * k), (30, sheet_y + 5 + 4 * k)],
                                         centre, tilt)
            sheet += '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#7090c0"/>' % (x1, y1, x2, y2)
    # The lid turns about its left end (6, 31).
    lid = (polygon([(4, 26), (47, 26), (47, 31), (4, 31)], (6, 31), -lid_angle, '#3a5f90',
                   '#203858')
           + polygon([(21, 22), (30, 22), (30, 26), (21, 26)], (6, 31), -lid_angle, '#203858',
                     '#203858'))
    return sheet + body + lid


def make_baskets():
    angles = [0, 20, 45, 70, 95]
    for frame, angle in enumerate(angles):
        render('bmp_Korpa%d' % frame, 51, 73, basket(angle), MAGENTA)
    # 12 frames: the sheet falls from above the basket into it and sinks out of sight.
    for step in range(12):
        y = -18 + step * 4
        render('bmp_Korpa%d' % (5 + step), 51, 73,
               basket(95, y) if y < 30 else basket(95 if step < 11 else 45), MAGENTA)


def make_phone():
    body = ('<rect x="6" y="14" width="31" height="21" rx="4" fill="#303030"/>'
            '<path d="M3,12 Q21,0 40,12 L36,17 L29,14 L14,14 L7,17 Z" fill="#505050"/>'
            + ''.join('<rect x="%d" y="%d" width="4" height="3" fill="#e0e0e0"/>'
                      % (12 + 7 * (k % 3), 19 + 5 * (k // 3)) for k in range(9)))
    render('bmp_tel', 43, 39, body)


# A white card with a grey edge, for the pictures drawn on the side bar as they are.
CARD = '<rect x="0" y="0" width="99" height="115" fill="#ffffff" stroke="#a0a0a0"/>'


# The quarter buttons: 99 x 69, three months and their season.
QUARTERS = [('Jan', 'Feb', 'Mar', '#2a6ab0'), ('Apr', 'May', 'Jun', '#2c8a3c'),
            ('Jul', 'Aug', 'Sep', '#c07010'), ('Oct', 'Nov', 'Dec', '#903060')]


def make_quarters():
    for k, (a, b, c, colour) in enumerate(QUARTERS):
        body = ('<rect x="4" y="4" width="90" height="60" fill="#fcfcfc" stroke="%s"/>' % DARK
                + '<rect x="4" y="4" width="90" height="14" fill="%s"/>' % colour
                + text(49, 15, 10, '%d. quarter' % (k + 1), '#fcfcfc')
                + text(19, 38, 10, a, colour) + text(49, 38, 10, b, colour)
                + text(79, 38, 10, c, colour)
                + ''.join('<rect x="%d" y="46" width="18" height="12" fill="none" '
                          'stroke="%s"/>' % (10 + 30 * i, colour) for i in range(3)))
        render('quarter%d' % (k + 1), 99, 69, body)


def make_expense_buttons():
    report = ('<rect x="6" y="4" width="17" height="22" fill="#fcfcfc" stroke="#404040"/>'
              + ''.join('<line x1="9" y1="%d" x2="20" y2="%d" stroke="#3070b0"/>' % (y, y)
                        for y in (9, 13, 17, 21))
              + text(56, 20, 11, 'Report', '#202020'))
    totals = ('<rect x="6" y="16" width="5" height="10" fill="#c03030"/>'
              '<rect x="12" y="9" width="5" height="17" fill="#3070b0"/>'
              '<rect x="18" y="12" width="5" height="14" fill="#30a040"/>'
              + text(56, 20, 11, 'By type', '#202020'))
    render('expense_report', 90, 30, report)
    render('expense_totals', 90, 30, totals)


def make_mail_merge():
    body = ('<rect x="6" y="7" width="28" height="20" fill="#fcfcfc" stroke="#404040"/>'
            '<path d="M6,7 L20,19 L34,7" fill="none" stroke="#404040"/>'
            '<rect x="12" y="11" width="28" height="20" fill="#fcfcfc" stroke="#404040"/>'
            '<path d="M12,11 L26,23 L40,11" fill="none" stroke="#404040"/>'
            + text(68, 24, 11, 'Merge', '#202020'))
    render('mmerge1', 95, 36, body)


def todo_picture(name, title, marks):
    body = ('<rect x="0" y="0" width="97" height="149" fill="#ffffff" stroke="#404040"/>'
            '<rect x="1" y="1" width="96" height="20" fill="#4878b8"/>'
            + text(49, 15, 11, title, '#ffffff'))
    for row in range(6):
        y = 38 + row * 17
        body += '<rect x="16" y="%d" width="10" height="10" fill="#ffffff" stroke="#404040"/>' % y
        if marks[row]:
            body += '<path d="M17,%d L21,%d L27,%d" fill="none" stroke="#c03030"/>' % (
                y + 5, y + 9, y - 1)
        body += '<line x1="32" y1="%d" x2="%d" y2="%d" stroke="#707070"/>' % (
            y + 5, 80 - (row * 7) % 20, y + 5)
    render(name, 98, 150, body)


def make_pictures():
    todo_picture('todoall', 'All tasks', [1, 0, 1, 1, 0, 0])
    todo_picture('todocustom', 'Custom', [0, 1, 0, 0, 1, 0])
    reports = ('<rect x="12" y="6" width="64" height="84" fill="#ffffff" stroke="#404040"/>'
               + ''.join('<line x1="20" y1="%d" x2="68" y2="%d" stroke="#909090"/>' % (y, y)
                         for y in range(20, 50, 6))
               + '<rect x="20" y="56" width="8" height="26" fill="#c03030"/>'
                 '<rect x="32" y="64" width="8" height="18" fill="#3070b0"/>'
                 '<rect x="44" y="60" width="8" height="22" fill="#30a040"/>'
               + text(50, 108, 12, 'Reports', '#202020'))
    render('reports', 100, 116, CARD + reports)
    links = ''
    for i, (x, y) in enumerate([(20, 20), (70, 30), (30, 75), (78, 82)]):
        links += '<rect x="%d" y="%d" width="22" height="16" fill="#ffffff" stroke="#404040"/>' % (
            x - 11, y - 8)
    for a, b in [((31, 20), (59, 30)), ((20, 28), (30, 67)), ((41, 75), (67, 82)),
                 ((70, 38), (78, 74))]:
        links += '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#c03030"/>' % (a + b)
    links += text(50, 108, 12, 'Links', '#202020')
    render('links', 100, 116, CARD + links)


if __name__ == '__main__':
    make_baskets()
    make_phone()
    make_quarters()
    make_expense_buttons()
    make_mail_merge()
    make_pictures()
