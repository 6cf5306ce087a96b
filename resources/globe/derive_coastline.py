#!/usr/bin/env python3
"""Derives coastline.txt, the coarse land outline the world map is drawn from (run once by hand;
the build reads only the text it writes). Needs the packages gmt and gmt-gshhg-low:

    gmt grdlandmask -R-180/180/-90/90 -I0.25 -Dc -A5000 -N0/1 -Gmask.nc
    gmt grdcontour mask.nc -C+0.5 -Dcontours.txt
    gmt simplify contours.txt -T0.12d > simplified.txt
    resources/globe/derive_coastline.py simplified.txt > resources/globe/coastline.txt

Rings smaller than MIN_AREA square degrees are left out. A ring that the contouring closed
around the south pole (it jumps from one edge of the map to the other) is closed through the
pole's corners instead; a line that ends on the left or right edge is closed along that edge.
"""
import sys

MIN_AREA = 0.3


def read_segments(path):
    segments, current = [], None
    for line in open(path):
        if line.startswith(">"):
            current = []
            segments.append(current)
            continue
        parts = line.split()
        if len(parts) >= 2 and current is not None:
            current.append((float(parts[0]), float(parts[1])))
    return [s for s in segments if len(s) >= 3]


def area(ring):
    total = 0.0
    for i in range(len(ring)):
        x0, y0 = ring[i]
        x1, y1 = ring[(i + 1) % len(ring)]
        total += x0 * y1 - x1 * y0
    return abs(total) / 2


def close_ring(points):
    for i in range(len(points) - 1):
        if abs(points[i + 1][0] - points[i][0]) > 180:  # wraps around the pole
            coast = points[i + 1:] + points[1:i + 1]
            start, end = coast[0], coast[-1]
            pole = -90.0 if start[1] < 0 else 90.0
            edge_end = 180.0 if end[0] > 0 else -180.0
            edge_start = 180.0 if start[0] > 0 else -180.0
            return coast + [(edge_end, end[1]), (edge_end, pole), (edge_start, pole),
                            (edge_start, start[1])]
    if points[0] == points[-1]:
        return points[:-1]
    return points  # open at an edge: the last point joins the first along it


def main():
    rings = [close_ring(s) for s in read_segments(sys.argv[1])]
    rings = [r for r in rings if area(r) >= MIN_AREA]
    rings.sort(key=area, reverse=True)
    out = sys.stdout
    out.write("# Coarse outline of the land masses (longitude east, latitude north, in degrees),\n")
    out.write("# derived from the crude GSHHG shorelines by resources/globe/derive_coastline.py.\n")
    out.write("# Each \"ring\" line starts a closed ring; rings are filled even-odd, so lakes\n")
    out.write("# inside a land ring are water.\n")
    for ring in rings:
        out.write("ring\n")
        for lon, lat in ring:
            out.write("%.2f %.2f\n" % (lon, lat))


main()
