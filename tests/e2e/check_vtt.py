#!/usr/bin/env python3
"""Checks a Universal VTT scene with outside readers: validates it against the
JSON Schema given (python3-jsonschema), decodes its picture into a file, and
prints the sizes to compare:

    check_vtt.py SCENE SCHEMA PICTURE_OUT
    -> map_size X Y
       pixels_per_grid P
       picture WIDTH HEIGHT"""
import base64
import binascii
import json
import struct
import sys

import jsonschema


def main(scene_path, schema_path, picture_path):
    with open(scene_path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.validate(scene, schema)
    try:
        picture = base64.b64decode(scene["image"], validate=True)
    except binascii.Error as error:
        raise SystemExit("the image is not base64: %s" % error)
    if picture[:8] != b"\x89PNG\r\n\x1a\n" or picture[12:16] != b"IHDR":
        raise SystemExit("the image is not a PNG")
    width, height = struct.unpack(">II", picture[16:24])
    with open(picture_path, "wb") as out:
        out.write(picture)
    resolution = scene["resolution"]
    print("map_size", resolution["map_size"]["x"], resolution["map_size"]["y"])
    print("pixels_per_grid", resolution["pixels_per_grid"])
    print("picture", width, height)


if __name__ == "__main__":
    main(*sys.argv[1:])
