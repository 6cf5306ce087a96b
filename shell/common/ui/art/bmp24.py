"""Writes a picture (rows of (r, g, b) tuples, top row first) as a 24-bit bitmap file, the form
the program's "DIBITMAP" resources take."""
import struct


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    row_bytes = (width * 3 + 3) & ~3
    rows = b''
    for y in reversed(range(height)):
        row = b''.join(bytes((b, g, r)) for (r, g, b) in pixels[y])
        rows += row + b'\0' * (row_bytes - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(head + info + rows)
