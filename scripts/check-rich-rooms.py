#!/usr/bin/env python3
"""Checks the room tables of the rich reference data set.

Loads data/schema.sql and the room files of data/rich/ (room types, description
templates, word lists, features and their values, items and room links) into
an in-memory SQLite database and checks what the room key needs of them:
templates and word-list items that expand, tag lines that hold their own
placeholder followed by a space, enough values and links, references that point
somewhere, and item texts that never contain one another.

Usage: scripts/check-rich-rooms.py [DATA_DIR]   (default: data/ of this tree)
Prints one line per finding and exits 1 when there is any.
"""

import os
import re
import sqlite3
import sys

FILES = ["Rooms.sql", "RoomDescriptions.sql", "Lists.sql", "Features.sql",
         "FeatureValues.sql", "Items.sql", "RoomToItems.sql"]

# What the data set promises (exact counts where the set is meant to hold
# that many, minimums elsewhere).
ROOM_TYPES = 60
TEMPLATES = 120
LIST_COUNT = 30
LIST_ITEMS = 600
FEATURES = 35
MIN_ITEMS = 350
GENERIC_ITEMS = 70
MIN_VALUES_PER_FEATURE = 6
MIN_LINKS_PER_ROOM = 8
MONSTER_TEMPLATES = (15, 20)

PLACEHOLDER = re.compile(r"<([^<>]*)>")


class Checker:
    def __init__(self):
        self.findings = []

    def fail(self, table, row, column, message):
        self.findings.append("%s row %s, %s: %s" % (table, row, column, message))


def load(data_dir):
    db = sqlite3.connect(":memory:")
    with open(os.path.join(data_dir, "schema.sql"), encoding="utf-8") as f:
        db.executescript(f.read())
    for name in FILES:
        with open(os.path.join(data_dir, "rich", name), encoding="utf-8") as f:
            db.executescript(f.read())
    return db


def tokens(text):
    """Returns the placeholder tokens of text, or None when its brackets are
    not well formed (a stray or nested bracket, an empty placeholder)."""
    found = []
    rest = text
    while True:
        b = rest.find("<")
        c = rest.find(">")
        if b < 0 and c < 0:
            return found
        if b < 0 or c < b:
            return None
        token = rest[b + 1:c]
        if token == "" or "<" in token:
            return None
        found.append(token)
        rest = rest[c + 1:]


def check_plain_text(chk, table, row, column, text):
    if text is None:
        chk.fail(table, row, column, "is Null")
        return False
    if not isinstance(text, str):
        chk.fail(table, row, column, "is not text")
        return False
    if text.strip() == "":
        chk.fail(table, row, column, "is empty")
        return False
    if text != text.strip():
        chk.fail(table, row, column, "has leading or trailing spaces")
    if "  " in text:
        chk.fail(table, row, column, "has a double space")
    for ch in "{}\\":
        if ch in text:
            chk.fail(table, row, column, "holds the character %s" % ch)
    return True


def check_rooms(chk, db):
    rows = db.execute("SELECT ID, Description, MaxPerLevel, MaxPerDungeon FROM Rooms ORDER BY ID").fetchall()
    if len(rows) != ROOM_TYPES:
        chk.fail("Rooms", "-", "-", "%d room types, expected %d" % (len(rows), ROOM_TYPES))
    seen = {}
    for rid, name, per_level, per_dungeon in rows:
        if check_plain_text(chk, "Rooms", rid, "Description", name):
            if name.lower() in seen:
                chk.fail("Rooms", rid, "Description", "same name as row %s" % seen[name.lower()])
            seen[name.lower()] = rid
        if not isinstance(per_level, int) or per_level < 0:
            chk.fail("Rooms", rid, "MaxPerLevel", "must be a whole number of 0 or more")
        if not isinstance(per_dungeon, int) or per_dungeon < 1:
            chk.fail("Rooms", rid, "MaxPerDungeon", "must be a whole number of 1 or more")
        elif isinstance(per_level, int) and per_dungeon < per_level:
            chk.fail("Rooms", rid, "MaxPerDungeon", "is below MaxPerLevel")
    return {r[0] for r in rows}


def check_lists_and_templates(chk, db):
    lists = {}      # lower-case name -> (name, [(row id, item)])
    for lid, name, item in db.execute("SELECT ID, Name, Item FROM Lists ORDER BY ID"):
        if not check_plain_text(chk, "Lists", lid, "Name", name):
            continue
        if not re.fullmatch(r"[A-Za-z]+", name):
            chk.fail("Lists", lid, "Name", "should be a single word of letters")
        key = name.lower()
        if key in lists and lists[key][0] != name:
            chk.fail("Lists", lid, "Name", "%r differs from %r only in letter case" % (name, lists[key][0]))
        lists.setdefault(key, (name, []))[1].append((lid, item))
        check_plain_text(chk, "Lists", lid, "Item", item)

    if "monster" in lists:
        chk.fail("Lists", "-", "Name", "a list named monster is confusing beside the <monster> token")
    if len(lists) != LIST_COUNT:
        chk.fail("Lists", "-", "Name", "%d word lists, expected %d" % (len(lists), LIST_COUNT))
    total = sum(len(v[1]) for v in lists.values())
    if total != LIST_ITEMS:
        chk.fail("Lists", "-", "Item", "%d items, expected %d" % (total, LIST_ITEMS))

    def resolve(table, row, column, text):
        """Checks the placeholders of text; returns the lists it names."""
        if not isinstance(text, str):
            return set()
        found = tokens(text)
        if found is None:
            chk.fail(table, row, column, "has unbalanced or empty angle brackets: %r" % text)
            return set()
        named = set()
        for token in found:
            if token == "monster":
                continue
            if token.lower() == "monster":
                chk.fail(table, row, column, "<%s> is not the monster token (which is lower case)" % token)
            if token.lower() not in lists:
                chk.fail(table, row, column, "<%s> names no word list" % token)
            else:
                named.add(token.lower())
        return named

    # Word lists: items must expand, and no list may reach itself.
    edges = {}
    for key, (name, items) in lists.items():
        edges[key] = set()
        for lid, item in items:
            named = resolve("Lists", lid, "Item", item)
            if isinstance(item, str) and "<monster>" in item:
                chk.fail("Lists", lid, "Item", "word-list items should not use <monster>")
            edges[key] |= named
    state = {}

    def visit(key, path):
        state[key] = "active"
        for nxt in sorted(edges.get(key, ())):
            if state.get(nxt) == "active":
                cycle = path[path.index(nxt):] + [nxt]
                chk.fail("Lists", "-", "Item", "word lists lead back to themselves: %s"
                         % " -> ".join(lists[k][0] for k in cycle))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[key] = "done"

    for key in sorted(edges):
        if key not in state:
            visit(key, [key])

    # Templates.
    rows = db.execute("SELECT ID, Description FROM RoomDescriptions ORDER BY ID").fetchall()
    if len(rows) != TEMPLATES:
        chk.fail("RoomDescriptions", "-", "-", "%d templates, expected %d" % (len(rows), TEMPLATES))
    used = set()
    monster_templates = 0
    seen = {}
    for tid, text in rows:
        if not check_plain_text(chk, "RoomDescriptions", tid, "Description", text):
            continue
        if text in seen:
            chk.fail("RoomDescriptions", tid, "Description", "same text as row %s" % seen[text])
        seen[text] = tid
        used |= resolve("RoomDescriptions", tid, "Description", text)
        if "<monster>" in text:
            monster_templates += 1
        if text.startswith("<"):
            chk.fail("RoomDescriptions", tid, "Description", "starts with a placeholder (list items are lower case)")
        if text[-1] not in ".!?":
            chk.fail("RoomDescriptions", tid, "Description", "does not end a sentence")
    low, high = MONSTER_TEMPLATES
    if not low <= monster_templates <= high:
        chk.fail("RoomDescriptions", "-", "Description",
                 "%d templates use <monster>, expected %d to %d" % (monster_templates, low, high))

    # Every list should be reachable from some template.
    reach = set()
    todo = list(used)
    while todo:
        key = todo.pop()
        if key in reach:
            continue
        reach.add(key)
        todo.extend(edges.get(key, ()))
    for key, (name, _) in sorted(lists.items()):
        if key not in reach:
            chk.fail("Lists", "-", "Name", "word list %s is used by no template" % name)
    nested = [k for k in edges if edges[k]]
    if len(nested) < 3:
        chk.fail("Lists", "-", "Item", "only %d word lists nest other lists" % len(nested))


def check_features(chk, db):
    rows = db.execute("SELECT ID, FeatureName, TagLine, Chance FROM Features ORDER BY ID").fetchall()
    if len(rows) != FEATURES:
        chk.fail("Features", "-", "-", "%d features, expected %d" % (len(rows), FEATURES))
    names = {}
    for fid, name, tag, chance in rows:
        if not check_plain_text(chk, "Features", fid, "FeatureName", name):
            continue
        if name.lower() in names:
            chk.fail("Features", fid, "FeatureName", "same name (ignoring case) as row %s" % names[name.lower()][0])
            continue
        names[name.lower()] = (fid, name)
        if "'" in name:
            chk.fail("Features", fid, "FeatureName", "holds an apostrophe, which breaks the value query")
        if not isinstance(chance, int) or not 1 <= chance <= 100:
            chk.fail("Features", fid, "Chance", "must be a whole percentage from 1 to 100")
        if not check_plain_text(chk, "Features", fid, "TagLine", tag):
            continue
        placeholder = "<" + name + ">"
        if tag.count(placeholder) != 1:
            chk.fail("Features", fid, "TagLine", "must hold %s exactly once" % placeholder)
            continue
        if tag.count("<") != 1 or tag.count(">") != 1:
            chk.fail("Features", fid, "TagLine", "holds angle brackets besides its placeholder")
        after = tag[tag.index(placeholder) + len(placeholder):]
        if len(after) < 2 or after[0] != " ":
            chk.fail("Features", fid, "TagLine",
                     "%s must be followed by a space and more text (the character after it is dropped)" % placeholder)

    counts = {}
    for vid, fname, value in db.execute("SELECT ID, FeatureName, Name FROM FeatureValues ORDER BY ID"):
        if not check_plain_text(chk, "FeatureValues", vid, "FeatureName", fname):
            continue
        check_plain_text(chk, "FeatureValues", vid, "Name", value)
        if isinstance(value, str) and ("<" in value or ">" in value):
            chk.fail("FeatureValues", vid, "Name", "feature values are not expanded; no angle brackets")
        match = names.get(fname.lower())
        if match is None:
            chk.fail("FeatureValues", vid, "FeatureName", "%r names no feature" % fname)
        elif match[1] != fname:
            chk.fail("FeatureValues", vid, "FeatureName", "%r must be written exactly as %r" % (fname, match[1]))
        else:
            counts[fname] = counts.get(fname, 0) + 1
    for fid, name in sorted(names.values()):
        if counts.get(name, 0) < MIN_VALUES_PER_FEATURE:
            chk.fail("Features", fid, "FeatureName", "%s has %d values, expected %d or more"
                     % (name, counts.get(name, 0), MIN_VALUES_PER_FEATURE))


def check_items(chk, db, room_ids):
    rows = db.execute("SELECT ID, Description, Generic FROM Items ORDER BY ID").fetchall()
    if len(rows) < MIN_ITEMS:
        chk.fail("Items", "-", "-", "%d items, expected %d or more" % (len(rows), MIN_ITEMS))
    text = {}
    generic = []
    seen = {}
    for iid, desc, gen in rows:
        if gen not in (0, 1):
            chk.fail("Items", iid, "Generic", "must be 1 or 0")
        if not check_plain_text(chk, "Items", iid, "Description", desc):
            continue
        if desc.lower() in seen:
            chk.fail("Items", iid, "Description", "same text as row %s" % seen[desc.lower()])
        seen[desc.lower()] = iid
        text[iid] = desc
        if gen == 1:
            generic.append(iid)
    if len(generic) != GENERIC_ITEMS:
        chk.fail("Items", "-", "Generic", "%d generic items, expected %d" % (len(generic), GENERIC_ITEMS))

    links = {}
    seen_pairs = set()
    for lid, rid, iid in db.execute("SELECT ID, RoomID, ItemID FROM RoomToItems ORDER BY ID"):
        if rid not in room_ids:
            chk.fail("RoomToItems", lid, "RoomID", "%r names no room type" % rid)
            continue
        if iid not in text:
            chk.fail("RoomToItems", lid, "ItemID", "%r names no item" % iid)
            continue
        if (rid, iid) in seen_pairs:
            chk.fail("RoomToItems", lid, "ItemID", "links item %s to room type %s twice" % (iid, rid))
        seen_pairs.add((rid, iid))
        if iid in generic:
            chk.fail("RoomToItems", lid, "ItemID", "item %s is generic already" % iid)
        links.setdefault(rid, []).append(iid)
    for rid in sorted(room_ids):
        if len(links.get(rid, [])) < MIN_LINKS_PER_ROOM:
            chk.fail("Rooms", rid, "ID", "linked to %d items, expected %d or more"
                     % (len(links.get(rid, [])), MIN_LINKS_PER_ROOM))
    for iid in text:
        if iid not in generic and not any(iid in v for v in links.values()):
            chk.fail("Items", iid, "ID", "neither generic nor linked to any room type")

    # The items line refuses an item whose text occurs in the line built so
    # far, so no text of a room's pool may hold another one.
    pools = [(None, generic)] + [(rid, generic + ids) for rid, ids in sorted(links.items())]
    reported = set()
    for rid, pool in pools:
        for a in pool:
            for b in pool:
                if a != b and text[a] in text[b] and (a, b) not in reported:
                    reported.add((a, b))
                    chk.fail("Items", a, "Description", "%r is contained in item %s %r%s"
                             % (text[a], b, text[b], "" if rid is None else " (room type %s)" % rid))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    chk = Checker()
    db = load(data_dir)
    room_ids = check_rooms(chk, db)
    check_lists_and_templates(chk, db)
    check_features(chk, db)
    check_items(chk, db, room_ids)
    for line in chk.findings:
        print(line)
    if chk.findings:
        return 1
    rooms = db.execute("SELECT COUNT(*) FROM Rooms").fetchone()[0]
    items = db.execute("SELECT COUNT(*), SUM(Generic) FROM Items").fetchone()
    print("room data OK: %d room types, %d templates, %d lists of %d items, %d features with %d values, "
          "%d items (%d generic), %d room links" % (
              rooms,
              db.execute("SELECT COUNT(*) FROM RoomDescriptions").fetchone()[0],
              db.execute("SELECT COUNT(DISTINCT Name) FROM Lists").fetchone()[0],
              db.execute("SELECT COUNT(*) FROM Lists").fetchone()[0],
              db.execute("SELECT COUNT(*) FROM Features").fetchone()[0],
              db.execute("SELECT COUNT(*) FROM FeatureValues").fetchone()[0],
              items[0], items[1],
              db.execute("SELECT COUNT(*) FROM RoomToItems").fetchone()[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
