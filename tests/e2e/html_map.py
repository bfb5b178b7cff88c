#!/usr/bin/env python3
"""Reads the map of one level out of the dungeon's HTML page (mirvex-cli --html)
with Python's own XML reader and prints what it draws, one item a line, in
map units, for the tests to compare with the map's SVG file:

    view LEFT TOP WIDTH HEIGHT     the picture's viewBox
    line X1 Y1 X2 Y2 COLOUR        COLOUR black or grey
    rect X1 Y1 X2 Y2
    text X Y TEXT [HREF]           where a text starts (its baseline), and its link

    html_map.py PAGE.html LEVEL

Fails on anything it does not expect."""
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def main(path, level):
    page = open(path, encoding="utf-8").read()
    # The map's <svg> is well-formed XML inside the HTML page.
    title = 'aria-labelledby="map-%s-title"' % level
    start = page.index("<svg ", page.index(title) - 200)
    end = page.index("</svg>", start) + len("</svg>")
    fragment = page[start:end].replace("<svg ", '<svg xmlns="http://www.w3.org/2000/svg" ', 1)
    root = ET.fromstring(fragment)
    print("view", *root.get("viewBox").split())

    def walk(element, href):
        for child in element:
            tag = child.tag.replace(SVG, "")
            if tag == "line":
                colour = {"g": "grey", "k": "black"}[child.get("class")]
                print("line", child.get("x1"), child.get("y1"), child.get("x2"), child.get("y2"), colour)
            elif tag == "rect":
                x, y = float(child.get("x")), float(child.get("y"))
                print("rect", x, y, x + float(child.get("width")), y + float(child.get("height")))
            elif tag == "text":
                print("text", child.get("x"), child.get("y"), child.text, href or "")
            elif tag == "a":
                walk(child, child.get("href"))
            elif tag in ("g",):
                walk(child, href)
            elif tag != "title":
                raise SystemExit("an unexpected element: " + tag)

    walk(root, None)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
