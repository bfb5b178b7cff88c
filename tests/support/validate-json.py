#!/usr/bin/python3
"""Validates JSON files against a JSON Schema (draft 2020-12) with the
python3-jsonschema package: an outside judge of what the program writes.

usage: validate-json.py SCHEMA FILE...

Prints every error found, with the file and the place in it, and exits 1 when
there is any; prints nothing and exits 0 when every file is valid.
"""
import json
import sys

import jsonschema


def main():
    with open(sys.argv[1], encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    errors = 0
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as instance_file:
            instance = json.load(instance_file)
        for error in validator.iter_errors(instance):
            errors += 1
            place = "/".join(str(step) for step in error.absolute_path)
            print(f"{path}: at /{place}: {error.message[:300]}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
