#!/usr/bin/env python3
"""Where a PDF page's drawing lies: poppler's pdftocairo turns the page into
SVG, and Python's XML reader finds every stroked path and every picture on it.
Prints, in points from the page's top-left corner:

    page WIDTH HEIGHT
    lines COUNT LEFT TOP RIGHT BOTTOM      the stroked paths (none: COUNT 0)
    pictures COUNT LEFT TOP RIGHT BOTTOM   the pictures

    pdf_drawing.py FILE.pdf PAGE           (PAGE counted from 1)

Glyphs are filled, not stroked, so text does not count as drawing."""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}"
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def multiply(m, n):
    a, b, c, d, e, f = m
    g, h, i, j, k, l = n
    return (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f)


def parse_transform(text):
    matrix = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        values = [float(v) for v in re.split(r"[ ,]+", args.strip()) if v]
        if name == "matrix":
            step = tuple(values)
        elif name == "translate":
            step = (1.0, 0.0, 0.0, 1.0, values[0], values[1] if len(values) > 1 else 0.0)
        elif name == "scale":
            step = (values[0], 0.0, 0.0, values[1] if len(values) > 1 else values[0], 0.0, 0.0)
        else:
            raise SystemExit("an unexpected transform: " + text)
        matrix = multiply(matrix, step)
    return matrix


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


class Bounds:
    def __init__(self):
        self.count = 0
        self.box = None

    def add(self, points):
        self.count += 1
        for x, y in points:
            if self.box is None:
                self.box = [x, y, x, y]
            else:
                self.box = [min(self.box[0], x), min(self.box[1], y), max(self.box[2], x), max(self.box[3], y)]

    def line(self, name):
        box = self.box or [0, 0, 0, 0]
        return "%s %d %.2f %.2f %.2f %.2f" % (name, self.count, *box)


def main(pdf, page):
    svg = subprocess.run(["pdftocairo", "-svg", "-f", page, "-l", page, pdf, "-"],
                         check=True, capture_output=True).stdout
    root = ET.fromstring(svg)
    lines, pictures = Bounds(), Bounds()
    # Pictures are defined once and placed by <use>.
    images = {image.get("id"): image for image in root.iter(SVG + "image")}

    def walk(element, matrix):
        if element.tag in (SVG + "defs", SVG + "symbol", SVG + "clipPath", SVG + "mask", SVG + "pattern"):
            return
        matrix = multiply(matrix, parse_transform(element.get("transform")))
        if element.tag == SVG + "path":
            style = element.get("style") or ""
            if "stroke:none" not in style and "stroke:" in style:
                numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", element.get("d") or "")]
                lines.add([apply(matrix, numbers[i], numbers[i + 1]) for i in range(0, len(numbers) - 1, 2)])
        elif element.tag in (SVG + "image", SVG + "use"):
            image = element
            if element.tag == SVG + "use":
                image = images.get((element.get(XLINK + "href") or element.get("href") or "").lstrip("#"))
                if image is None:
                    return
                matrix = multiply(matrix, parse_transform("translate(%s,%s)" % (element.get("x", 0), element.get("y", 0))))
            x, y = float(image.get("x", 0)), float(image.get("y", 0))
            w, h = float(image.get("width")), float(image.get("height"))
            pictures.add([apply(matrix, x, y), apply(matrix, x + w, y + h), apply(matrix, x + w, y), apply(matrix, x, y + h)])
        for child in element:
            walk(child, matrix)

    walk(root, IDENTITY)
    view = [float(v) for v in root.get("viewBox").split()]
    print("page %.2f %.2f" % (view[2], view[3]))
    print(lines.line("lines"))
    print(pictures.line("pictures"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
