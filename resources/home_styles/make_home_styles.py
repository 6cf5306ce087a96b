#!/usr/bin/env python3
"""Draws the Home styles delivered with the program and writes their "styles.txt": for each
style the thumbnail of the options list, the day-button column, the title picture, the bar
behind the date line, the small picture at the top right and the caption strip's palette
picture, all 24-bit bitmaps. Every picture is an SVG drawing made here from the style's
colours and rendered with ImageMagick (flat fills only: its renderer draws gradients black).
Run it here after a change and commit the pictures and styles.txt with it."""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The styles, in the order of the file. Colours are (r, g, b).
STYLES = [
    dict(key='meadow', name='Meadow', dark=(92, 120, 10), main=(162, 188, 14),
         light=(232, 240, 204), page=(250, 252, 242), accent=(255, 214, 80),
         line=(162, 188, 14), stripe=(150, 176, 12), caption_text=(255, 255, 255)),
    dict(key='harbour', name='Harbour', dark=(22, 52, 102), main=(52, 102, 170),
         light=(214, 228, 246), page=(246, 249, 253), accent=(255, 170, 60),
         line=(120, 156, 206), stripe=(44, 92, 158), caption_text=(255, 255, 255)),
    dict(key='dusk', name='Dusk', dark=(70, 34, 86), main=(128, 62, 140),
         light=(240, 224, 240), page=(252, 248, 250), accent=(255, 150, 90),
         line=(190, 140, 196), stripe=(118, 56, 130), caption_text=(255, 236, 200)),
]

FONT = 'font-family="DejaVu Sans" stroke="none"'


def hexc(c):
    return '#%02x%02x%02x' % c


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="#000000" stroke="none"/>{body}</svg>')


def bands(x, y, width, height, start, end, count, vertical=False):
    """Flat bands shading from start to end (the renderer has no usable gradients)."""
    out = []
    for i in range(count):
        c = hexc(mix(start, end, i / max(1, count - 1)))
        if vertical:
            x0 = x + width * i // count
            x1 = x + width * (i + 1) // count
            out.append(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{height}" fill="{c}" stroke="none"/>')
        else:
            y0 = y + height * i // count
            y1 = y + height * (i + 1) // count
            out.append(f'<rect x="{x}" y="{y0}" width="{width}" height="{y1 - y0}" fill="{c}" stroke="none"/>')
    return ''.join(out)


def stripes(width, height, s):
    """The left column: its colour with a line every 5 pixels, as the page draws its fill."""
    out = [f'<rect width="{width}" height="{height}" fill="{hexc(s["main"])}" stroke="none"/>']
    for y in range(0, height, 5):
        out.append(f'<rect x="0" y="{y}" width="{width}" height="1" fill="{hexc(s["stripe"])}" stroke="none"/>')
    return ''.join(out)


def button(x, y, width, height, s, label=None, arrow=None):
    out = [f'<rect x="{x + 1}" y="{y + 1}" width="{width}" height="{height}" rx="4" fill="{hexc(s["dark"])}" stroke="none"/>',
           f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="4" fill="{hexc(s["light"])}" stroke="none"/>',
           f'<rect x="{x}" y="{y + height // 2}" width="{width}" height="{height - height // 2}" rx="4" fill="{hexc(mix(s["light"], s["main"], 0.25))}" stroke="none"/>']
    if label:
        out.append(f'<text {FONT} x="{x + width // 2}" y="{y + height // 2 + 4}" text-anchor="middle" '
                   f'font-size="11" font-weight="bold" fill="{hexc(s["dark"])}">{label}</text>')
    if arrow:
        cx, cy = x + width // 2, y + height // 2
        points = (f'{cx - 4},{cy} {cx + 3},{cy - 6} {cx + 3},{cy + 6}' if arrow == 'left'
                  else f'{cx + 4},{cy} {cx - 3},{cy - 6} {cx - 3},{cy + 6}')
        out.append(f'<polygon points="{points}" fill="{hexc(s["dark"])}" stroke="none"/>')
    return ''.join(out)


def nav_buttons(s):
    """The day buttons (130 x 129 from the top of the left column); the page's button
    rectangles lie 24 pixels higher in the pane than here."""
    body = stripes(130, 129, s)
    body += button(15, 17, 95, 23, s, 'Today')
    body += button(15, 47, 95, 23, s, 'Tomorrow')
    body += button(15, 76, 95, 23, s, 'Yesterday')
    body += button(15, 106, 45, 23, s, arrow='left')
    body += button(63, 106, 47, 23, s, arrow='right')
    return svg(130, 129, body)


def title_picture(s):
    """The banner at the head of the page (565 x 97): the style's colours in bands, a sun, a
    calendar page and the program's name, fading into the page colour at its right end."""
    w, h = 565, 97
    body = bands(0, 0, w, h, s['dark'], s['main'], 12, vertical=True)
    body += f'<circle cx="420" cy="30" r="42" fill="{hexc(mix(s["main"], s["accent"], 0.45))}" stroke="none"/>'
    body += f'<circle cx="420" cy="30" r="28" fill="{hexc(s["accent"])}" stroke="none"/>'
    for i, y in enumerate((62, 72, 82)):
        body += (f'<rect x="{300 - i * 40}" y="{y}" width="{w}" height="{6 + i * 2}" '
                 f'fill="{hexc(mix(s["main"], s["light"], 0.25 + i * 0.2))}" stroke="none"/>')
    # The right end fades into the page, which goes on beside the picture.
    body += bands(470, 0, w - 470, h, s['main'], s['page'], 10, vertical=True)
    # A calendar page.
    body += f'<rect x="22" y="16" width="54" height="60" fill="{hexc(s["dark"])}" stroke="none"/>'
    body += f'<rect x="20" y="14" width="54" height="60" fill="#ffffff" stroke="none"/>'
    body += f'<rect x="20" y="14" width="54" height="15" fill="{hexc(s["accent"])}" stroke="none"/>'
    for row in range(3):
        for col in range(4):
            fill = s['main'] if (row, col) == (1, 2) else (220, 220, 220)
            body += (f'<rect x="{25 + col * 12}" y="{34 + row * 12}" width="9" height="9" '
                     f'fill="{hexc(fill)}" stroke="none"/>')
    body += (f'<text {FONT} x="96" y="50" font-size="30" font-weight="bold" '
             f'fill="#ffffff">Orvane</text>')
    body += (f'<text {FONT} x="98" y="70" font-size="12" '
             f'fill="{hexc(s["light"])}">Your day at a glance</text>')
    return svg(w, h, body)


def date_bar(s):
    """The bar behind the date line (436 x 29); the page writes the date over it in white."""
    w, h = 436, 29
    body = f'<rect width="{w}" height="{h}" fill="{hexc(s["page"])}" stroke="none"/>'
    body += f'<rect x="0" y="0" width="{w}" height="{h}" rx="6" fill="{hexc(s["main"])}" stroke="none"/>'
    body += f'<rect x="0" y="0" width="{w - 60}" height="{h}" rx="6" fill="{hexc(s["dark"])}" stroke="none"/>'
    body += f'<rect x="{w - 70}" y="0" width="16" height="{h}" fill="{hexc(mix(s["dark"], s["main"], 0.5))}" stroke="none"/>'
    return svg(w, h, body)


def top_right(s):
    """The small picture at the right end of the header strip (178 x 15)."""
    w, h = 178, 15
    body = f'<rect width="{w}" height="{h}" fill="{hexc(s["dark"])}" stroke="none"/>'
    for i in range(7):
        body += (f'<circle cx="{w - 10 - i * 12}" cy="7" r="3" '
                 f'fill="{hexc(mix(s["accent"], s["dark"], i / 7))}" stroke="none"/>')
    body += f'<text {FONT} x="6" y="11" font-size="9" fill="{hexc(s["light"])}">{s["name"]}</text>'
    return svg(w, h, body)


def palette(s):
    """The caption strip's picture (160 x 32, stretched across the frame): the caption colour
    on the left, lighter to the right, in horizontal bands only."""
    w, h = 160, 32
    body = f'<rect width="{w}" height="{h}" fill="{hexc(s["main"])}" stroke="none"/>'
    body += bands(56, 0, 104, h, s['main'], mix(s['main'], (255, 255, 255), 0.45), 8, vertical=True)
    body += f'<rect x="0" y="{h - 1}" width="{w}" height="1" fill="{hexc(mix(s["main"], (0, 0, 0), 0.3))}" stroke="none"/>'
    return svg(w, h, body)


def thumbnail(s):
    """The options list's miniature of the page (120 x 80)."""
    w, h = 120, 80
    body = f'<rect width="{w}" height="{h}" fill="{hexc(s["page"])}" stroke="none"/>'
    body += f'<rect width="{w}" height="6" fill="{hexc(s["dark"])}" stroke="none"/>'
    body += f'<rect y="6" width="22" height="{h - 6}" fill="{hexc(s["main"])}" stroke="none"/>'
    for y in range(10, 34, 6):
        body += f'<rect x="4" y="{y}" width="14" height="4" rx="1" fill="{hexc(s["light"])}" stroke="none"/>'
    body += bands(22, 6, 98, 18, s['dark'], s['main'], 6, vertical=True)
    body += f'<circle cx="108" cy="13" r="5" fill="{hexc(s["accent"])}" stroke="none"/>'
    body += f'<rect x="25" y="28" width="70" height="6" rx="2" fill="{hexc(s["dark"])}" stroke="none"/>'
    for x in (27, 74):
        for y in (40, 60):
            body += f'<rect x="{x}" y="{y}" width="40" height="2" fill="{hexc(s["line"])}" stroke="none"/>'
            body += f'<rect x="{x}" y="{y + 5}" width="30" height="2" fill="#c8c8c8" stroke="none"/>'
            body += f'<rect x="{x}" y="{y + 10}" width="34" height="2" fill="#c8c8c8" stroke="none"/>'
    body += f'<rect y="{h - 4}" width="{w}" height="4" fill="{hexc(s["dark"])}" stroke="none"/>'
    return svg(w, h, body)


PICTURES = {
    'thumb': thumbnail, 'nav': nav_buttons, 'title': title_picture, 'date': date_bar,
    'topright': top_right, 'pal': palette,
}


def render(source, target):
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as f:
        f.write(source)
        path = f.name
    try:
        subprocess.run(['convert', path, '-type', 'TrueColor', f'BMP3:{target}'], check=True)
    finally:
        os.unlink(path)


def colour(c):
    return '%d,%d,%d' % c


def style_section(index, s):
    k = s['key']
    lines = [
        f'[styles_{index}]',
        f'szName={s["name"]}',
        f'szThumbBmp={k}_thumb.bmp',
        f'color_back={colour(s["page"])}',
        f'color_line={colour(s["line"])}',
        f'color_section_title_back={colour(s["main"])}',
        f'color_section_title_text={colour(s["caption_text"])}',
        f'pal_bitmap={k}_pal.bmp',
        f'ID_BMP_NAV_BUTTONS_fname_normal={k}_nav.bmp',
        f'ID_BMP_FILL_LEFT_color_back={colour(s["main"])}',
        f'ID_BMP_FILL_LEFT_color_font={colour(s["stripe"])}',
        f'ID_BMP_TOP_RIGHT_fname_normal={k}_topright.bmp',
        f'ID_BMP_TITLE_PICTURE_fname_normal={k}_title.bmp',
        f'ID_BMP_TITLE_DATE_fname_normal={k}_date.bmp',
        f'ID_RC_BOTTOM_BAR_color_back={colour(s["light"])}',
        f'ID_RC_BOTTOM_BAR_color_font={colour(s["dark"])}',
        f'ID_RC_TOOLBAR_color_back={colour(s["dark"])}',
    ]
    return '\n'.join(lines) + '\n'


def main():
    for s in STYLES:
        for kind, draw in PICTURES.items():
            render(draw(s), os.path.join(HERE, f'{s["key"]}_{kind}.bmp'))
    text = ('; The Home styles of the page: [main] keeps the current style, the font size and\n'
            '; what New does; each [styles_N] names its pictures (files of this folder) and colours.\n'
            '[main]\ncurr_styles=0\nfont_size=2\nnew_button_action=5\n\n')
    text += '\n'.join(style_section(i, s) for i, s in enumerate(STYLES))
    with open(os.path.join(HERE, 'styles.txt'), 'w', newline='\r\n') as f:
        f.write(text)


main()
