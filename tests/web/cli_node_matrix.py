#!/usr/bin/env python3
"""mirvex-cli built to WebAssembly and run by Node against the native program.

The same core runs in the browser, so the Node build is its cheapest witness:
for a matrix of answers and seeds both programs write the document and the
JSON, and every byte must agree; so must the profiles they save, the monster
lists they print and the messages they give for bad answers.

Usage: cli_node_matrix.py NATIVE_CLI NODE_CLI_JS DATABASE
Exits 77 (skipped) when the WebAssembly build is missing: scripts/build-web.sh
makes it, and ./test.sh runs that first.
"""
import os
import subprocess
import sys
import tempfile

native, node_js, database = (os.path.abspath(path) for path in sys.argv[1:4])
if not os.path.exists(node_js):
    print(f"no WebAssembly build at {node_js}: run scripts/build-web.sh", file=sys.stderr)
    sys.exit(77)

# Node 20 would try its fetch on the module's file path; the file system is
# what the Node build reads.
NODE = ["node", "--no-experimental-fetch", node_js]

MATRIX = {
    "three-levels": ["--seed", "1", "--levels", "3", "--dungeon", "The Sunken Crypt",
                     "--dm", "Ann", "--adventure", "Ashes"],
    "rooms60-no-grid": ["--seed", "2", "--levels", "2", "--max-rooms", "60", "--no-grid"],
    "every-room-hit-dice-1-10": ["--seed", "3", "--levels", "4", "--from-level", "1",
                                 "--to-level", "10", "--all-monsters", "--every-room-encounter"],
    "no-monsters-ten-levels": ["--seed", "18446744073709551615", "--levels", "10",
                               "--no-monsters", "--max-rooms", "120"],
    "terrain-climate-fractional-rooms": ["--seed", "42", "--levels", "2", "--max-rooms", "33.7",
                                         "--terrain", "Forest", "--climate", "Temperate",
                                         "--no-subterranean", "--dungeon", "Ærøskøbing's “Vault”"],
    "every-room-joined": ["--seed", "4242", "--levels", "3", "--max-rooms", "30", "--join-every-room"],
    "ready-to-run-deep": ["--seed", "29", "--levels", "6", "--max-rooms", "60", "--from-level", "1",
                          "--to-level", "10", "--all-monsters", "--ready-to-run"],
}

BAD = {
    "rooms-not-a-number": ["--max-rooms", "many"],
    "rooms-out-of-range": ["--max-rooms", "4"],
    "too-many-levels": ["--levels", "101"],
    "levels-not-whole": ["--levels", "2.5"],
    "unknown-terrain": ["--terrain", "Moon"],
}


def run(program, args, folder):
    return subprocess.run(program + ["--database", database] + args, cwd=folder,
                          capture_output=True, timeout=600)


def read(path):
    with open(path, "rb") as file:
        return file.read()


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


with tempfile.TemporaryDirectory() as work:
    for name, args in MATRIX.items():
        outputs = {}
        for side, program in (("native", [native]), ("node", NODE)):
            folder = os.path.join(work, side, name)
            os.makedirs(folder)
            done = run(program, args + ["-o", "d.rtf", "--json", "d.json", "--save-profile", "p.mvx"],
                       folder)
            expect(done.returncode == 0, f"{name}: {side} exit {done.returncode}: {done.stderr!r}")
            outputs[side] = {file: read(os.path.join(folder, file)) if os.path.exists(
                os.path.join(folder, file)) else None for file in ("d.rtf", "d.json", "p.mvx")}
            outputs[side]["stdout"] = done.stdout
        for file in ("d.rtf", "d.json", "p.mvx", "stdout"):
            native_bytes, node_bytes = outputs["native"][file], outputs["node"][file]
            expect(native_bytes is not None and native_bytes == node_bytes,
                   f"{name}: {file} differs ({len(native_bytes or b'')} native bytes, "
                   f"{len(node_bytes or b'')} from Node)")

    listing = ["--list-monsters", "--list-terrains", "--list-climates", "--from-level", "0",
               "--to-level", "20"]
    lists = [run(program, listing, work) for program in ([native], NODE)]
    expect(lists[0].returncode == 0 and lists[0].stdout == lists[1].stdout,
           "the monster, terrain and climate lists differ")

    for name, args in BAD.items():
        answers = [run(program, args + ["-o", "bad.rtf"], work) for program in ([native], NODE)]
        expect(answers[0].returncode == 1 and answers[1].returncode == 1,
               f"{name}: exits {answers[0].returncode} and {answers[1].returncode}, not 1")
        expect(answers[0].stderr == answers[1].stderr,
               f"{name}: messages differ: {answers[0].stderr!r} and {answers[1].stderr!r}")
        expect(not os.path.exists(os.path.join(work, "bad.rtf")), f"{name}: a document was left")

if failures:
    sys.exit(1)
print(f"{len(MATRIX)} dungeons, the lists and {len(BAD)} refusals agree byte for byte")
