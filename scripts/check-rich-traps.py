#!/usr/bin/env python3
"""Checks the treasure, trap and Quillbook tables of the rich reference data.

Loads data/schema.sql and data/rich/{Hoard,Containers,Traps,Quillbook}.sql into a
fresh in-memory SQLite database and checks what the generator and a game master
reading the documents rely on: row counts, required columns, hoard amounts and
values, descriptions that would block one another inside a hoard, the one "None"
container, trap locations and text shape, and the length of the contributed
room descriptions. Prints one line per finding and exits 1 when there is any.

    scripts/check-rich-traps.py            # check
    scripts/check-rich-traps.py --sample 5 # also print a few hoards as level 5 writes them
"""

import argparse
import random
import re
import sqlite3
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FILES = ["Hoard.sql", "Containers.sql", "Traps.sql", "Quillbook.sql"]

MIN_ROWS = {"Hoard": 90, "Containers": 20, "Traps": 90, "Quillbook": 45}
REQUIRED = {
    "Hoard": ["Description", "NumLow", "NumHigh", "Coins", "Magical", "ValueLow", "ValueHigh"],
    "Containers": ["Description"],
    "Traps": ["Name", "Location", "Description"],
    "Quillbook": ["Author", "Description"],
}
TEXT_COLUMNS = {
    "Hoard": ["Description", "Magical"],
    "Containers": ["Description"],
    "Traps": ["Name", "Context", "Location", "Description"],
    "Quillbook": ["Author", "Description"],
}
LOCATIONS = ("Room", "Hall", "Door", "Any")
MIN_PER_LOCATION = 15
MAX_NULL_CONTEXTS = 6
QUILL_WORDS = (60, 200)
TRAP_SENTENCES = (2, 4)
SENTENCE_BREAK = re.compile(r"(?<=[.!?])\s+(?=[A-Z])")

findings = []


def find(table, row, column, message):
    findings.append(f"{table} row {row} {column}: {message}")


def sentences(text):
    return [s for s in SENTENCE_BREAK.split(text.strip()) if s]


def load(data_dir):
    db = sqlite3.connect(":memory:")
    db.row_factory = sqlite3.Row
    db.executescript((ROOT / "data" / "schema.sql").read_text())
    for name in FILES:
        db.executescript((data_dir / name).read_text())
    return db


def rows(db, table):
    return db.execute(f"SELECT * FROM {table} ORDER BY rowid").fetchall()


def check_common(db):
    for table, minimum in MIN_ROWS.items():
        data = rows(db, table)
        if len(data) < minimum:
            find(table, "-", "-", f"{len(data)} rows, want at least {minimum}")
        for r in data:
            for col in REQUIRED[table]:
                if r[col] is None:
                    find(table, r["ID"], col, "Null where the program needs a value")
                elif isinstance(r[col], str) and not r[col].strip():
                    find(table, r["ID"], col, "empty text")
            for col in TEXT_COLUMNS[table]:
                v = r[col]
                if v is None:
                    continue
                if not isinstance(v, str):
                    find(table, r["ID"], col, f"not text: {v!r}")
                    continue
                bad = sorted(set(v) & set("{}\\\r\n\t"))
                if bad:
                    find(table, r["ID"], col, f"holds {''.join(bad)!r}")
                if v != v.strip() or "  " in v:
                    find(table, r["ID"], col, "stray spaces")


def check_hoard(db):
    data = rows(db, "Hoard")
    descs = []
    for r in data:
        rid, d = r["ID"], r["Description"]
        if d is None:
            continue
        descs.append((rid, d))
        if "," in d:
            find("Hoard", rid, "Description", "a comma would read as an entry separator")
        if r["Magical"] not in ("Y", "M", "N"):
            find("Hoard", rid, "Magical", f"{r['Magical']!r}: use Y, M or N")
        if r["Coins"] not in (0, 1):
            find("Hoard", rid, "Coins", f"{r['Coins']!r}: use 1 or 0")
        lo, hi, vlo, vhi = r["NumLow"], r["NumHigh"], r["ValueLow"], r["ValueHigh"]
        if None in (lo, hi, vlo, vhi):
            continue
        if lo < 0 or hi <= lo:
            find("Hoard", rid, "NumHigh", f"range {lo} to {hi}: want 0 <= NumLow < NumHigh")
        if r["Coins"] == 1:
            if lo < 1:
                find("Hoard", rid, "NumLow", "coins should grow with the level (NumLow 1 or more)")
            if vlo or vhi:
                find("Hoard", rid, "ValueHigh", "coins are written without a value")
            if r["Magical"] != "N":
                find("Hoard", rid, "Magical", "coins are never magical")
        else:
            if lo > 2:
                find("Hoard", rid, "NumLow", f"{lo}: an item listed this many times per level")
            if hi < 1:
                find("Hoard", rid, "NumHigh", f"{hi}: the item would nearly always come out 0 times")
        if (vlo, vhi) != (0, 0) and not (0 < vlo < vhi):
            find("Hoard", rid, "ValueHigh", f"value {vlo} to {vhi}: want 0 and 0, or 0 < ValueLow < ValueHigh")

    # Inside one hoard a description is skipped when it occurs in the text of the
    # descriptions already used (run together without a separator).
    seen = {}
    for rid, d in descs:
        key = d.casefold()
        if key in seen:
            find("Hoard", rid, "Description", f"same as row {seen[key]} (ignoring case)")
        seen.setdefault(key, rid)
    for rid, d in descs:
        for oid, o in descs:
            if oid != rid and d in o and d != o:
                find("Hoard", rid, "Description", f"{d!r} is contained in row {oid} {o!r}")
    for rid, d in descs:
        for aid, a in descs:
            for bid, b in descs:
                if len({rid, aid, bid}) < 3:
                    continue
                joined = a + b
                if d in joined and d not in a and d not in b:
                    find("Hoard", rid, "Description",
                         f"{d!r} spans rows {aid} and {bid} run together")


def check_containers(db):
    data = rows(db, "Containers")
    nones = [r["ID"] for r in data if r["Description"] == "None"]
    if len(nones) != 1:
        find("Containers", "-", "Description", f'{len(nones)} rows "None", want exactly one')
    seen = {}
    for r in data:
        d = r["Description"]
        if d is None or d == "None":
            continue
        if d.casefold() == "none":
            find("Containers", r["ID"], "Description", f"{d!r} would be written as a container")
        if not re.match(r"(a|an|the) ", d):
            find("Containers", r["ID"], "Description",
                 "should read on from \"The treasure is contained in\"")
        if not d.endswith("."):
            find("Containers", r["ID"], "Description", "no full stop: nothing adds one")
        if d.casefold() in seen:
            find("Containers", r["ID"], "Description", f"same as row {seen[d.casefold()]}")
        seen.setdefault(d.casefold(), r["ID"])


def check_traps(db):
    data = rows(db, "Traps")
    per_location = {loc: 0 for loc in LOCATIONS}
    names = {}
    null_contexts = 0
    for r in data:
        rid = r["ID"]
        loc = r["Location"]
        if loc not in LOCATIONS:
            find("Traps", rid, "Location", f"{loc!r}: use one of {', '.join(LOCATIONS)}")
        else:
            per_location[loc] += 1
        name = r["Name"]
        if name:
            if len(name) > 32:
                find("Traps", rid, "Name", f"{len(name)} characters: keep names short")
            if name.casefold() in names:
                find("Traps", rid, "Name", f"{name!r} is also row {names[name.casefold()]}")
            names.setdefault(name.casefold(), rid)
        ctx = r["Context"]
        if ctx is None:
            null_contexts += 1
        else:
            if len(sentences(ctx)) != 1 or not ctx.endswith("."):
                find("Traps", rid, "Context", "want one sentence ending in a full stop")
        desc = r["Description"]
        if desc:
            n = len(sentences(desc))
            if not TRAP_SENTENCES[0] <= n <= TRAP_SENTENCES[1]:
                find("Traps", rid, "Description",
                     f"{n} sentences, want {TRAP_SENTENCES[0]} to {TRAP_SENTENCES[1]}")
            if not desc.endswith("."):
                find("Traps", rid, "Description", "does not end with a full stop")
    for loc, n in per_location.items():
        if n < MIN_PER_LOCATION:
            find("Traps", "-", "Location", f"only {n} traps for {loc}, want {MIN_PER_LOCATION}")
    if null_contexts > MAX_NULL_CONTEXTS:
        find("Traps", "-", "Context", f"{null_contexts} Null contexts, want a few at most")


def check_quillbook(db):
    data = rows(db, "Quillbook")
    seen = {}
    for r in data:
        d = r["Description"]
        if d is None:
            continue
        words = len(d.split())
        if not QUILL_WORDS[0] <= words <= QUILL_WORDS[1]:
            find("Quillbook", r["ID"], "Description",
                 f"{words} words, want {QUILL_WORDS[0]} to {QUILL_WORDS[1]}")
        if d in seen:
            find("Quillbook", r["ID"], "Description", f"same as row {seen[d]}")
        seen.setdefault(d, r["ID"])


def sample_hoards(db, level, count, seed):
    """Writes hoards the way the room key does, for reading them over."""
    rng = random.Random(seed)
    hoard = rows(db, "Hoard")
    containers = rows(db, "Containers")

    def pick(n):
        return max(0, round(rng.random() * n - 1))

    for _ in range(count):
        c = containers[pick(len(containers))]["Description"]
        r1, r2 = rng.random(), rng.random()
        e = round((r2 * level + 1) * (r1 * 3 + 1))
        used, text = "", ""
        for _ in range(min(e, len(hoard))):
            for _attempt in range(1000):
                h = hoard[pick(len(hoard))]
                if h["Description"] not in used:
                    break
            else:
                break
            d = h["Description"]
            used += d
            n = round(h["NumHigh"] * rng.random() + level * h["NumLow"])
            if h["Coins"]:
                text += f"       {n} {d},"
                continue
            for _ in range(max(0, n)):
                piece = d
                if h["Magical"] == "Y" or (h["Magical"] == "M" and rng.random() * 100 < 15):
                    r1, r2 = rng.random(), rng.random()
                    b = round((r2 * 3 + 1) * (r1 * 2 - 1))
                    piece += f"({'+' if b > 0 else ''}{b})"
                if h["ValueLow"] > 0 or h["ValueHigh"] > 0:
                    v = max(round(level * h["ValueHigh"] * rng.random()), h["ValueLow"])
                    piece += f" ({v:g} gp)"
                text += "       " + piece + ","
        print("   Treasure:")
        print(text[:-1] if text else "       (nothing)")
        if c != "None":
            print("       The treasure is contained in " + c)
        print()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", type=Path, default=ROOT / "data" / "rich",
                    help="folder holding the four table files")
    ap.add_argument("--sample", type=int, metavar="LEVEL",
                    help="also print sample hoards for this level")
    ap.add_argument("--count", type=int, default=4, help="number of sample hoards")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()

    db = load(args.data)
    check_common(db)
    check_hoard(db)
    check_containers(db)
    check_traps(db)
    check_quillbook(db)

    counts = {t: db.execute(f"SELECT COUNT(*) FROM {t}").fetchone()[0] for t in MIN_ROWS}
    locs = dict(db.execute("SELECT Location, COUNT(*) FROM Traps GROUP BY Location").fetchall())
    words = [len(r[0].split()) for r in db.execute("SELECT Description FROM Quillbook")]
    print("rows: " + ", ".join(f"{t} {n}" for t, n in counts.items()))
    print("trap locations: " + ", ".join(f"{k} {v}" for k, v in sorted(locs.items())))
    if words:
        print(f"quillbook words: {min(words)} to {max(words)}")

    if args.sample is not None:
        print()
        sample_hoards(db, args.sample, args.count, args.seed)

    for f in findings:
        print(f)
    print(f"{len(findings)} finding(s)")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
