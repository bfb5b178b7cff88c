#!/usr/bin/env python3
"""Reads an SVG map with Python's own XML reader and prints what it draws, one
item a line, for the tests to compare with the document's shapes:

    size WIDTH HEIGHT
    line X1 Y1 X2 Y2 COLOUR      a stroked path of two points (COLOUR black or grey)
    rect X1 Y1 X2 Y2             a stroked closed path of four corners
    glyph ID X Y                 a glyph placed at X, Y (its baseline origin)

Coordinates are the SVG's user units. Fails on anything it does not expect."""
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}"


def colour(style):
    stroke = re.search(r"stroke:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", style)
    if not stroke:
        raise SystemExit("a stroked path without a colour: " + style)
    red = float(stroke.group(1))
    return "black" if red < 1 else "grey" if abs(red - 90.196) < 0.01 else "other"


def points(d):
    commands = re.findall(r"([MLZ])([^MLZ]*)", d)
    result = []
    for command, args in commands:
        numbers = [float(n) for n in args.split()]
        if command in "ML":
            result.append((numbers[0], numbers[1]))
    return result, "Z" in d


def main(path):
    root = ET.parse(path).getroot()
    print("size", root.get("width").rstrip("px"), root.get("height").rstrip("px"))
    for element in root.iter():
        if element.tag == SVG + "path" and "stroke:none" not in (element.get("style") or ""):
            if element.get("transform"):
                raise SystemExit("a transformed path")
            corners, closed = points(element.get("d"))
            if closed:
                # "M a L b L c L d Z M a": the four corners, then the start again
                xs = [x for x, _ in corners]
                ys = [y for _, y in corners]
                print("rect", min(xs), min(ys), max(xs), max(ys))
            elif len(corners) == 2:
                (x1, y1), (x2, y2) = corners
                print("line", x1, y1, x2, y2, colour(element.get("style")))
            else:
                raise SystemExit("an unexpected path: " + element.get("d"))
        elif element.tag == SVG + "use":
            print("glyph", element.get(XLINK + "href").lstrip("#"), element.get("x"), element.get("y"))


if __name__ == "__main__":
    main(sys.argv[1])
