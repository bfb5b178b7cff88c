#!/bin/sh
# Loads the monster and treasure files of data/rich into a scratch database built
# from data/schema.sql and reports every rule they break. Exit status 1 on any finding.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
db="$tmp/check.db"

sqlite3 -bail "$db" < "$root/data/schema.sql"
for f in Monster TreasureTypes M2Treas; do
    if ! sqlite3 -bail "$db" < "$root/data/rich/$f.sql"; then
        echo "data/rich/$f.sql: does not load"
        exit 1
    fi
done

findings=$(sqlite3 "$db" <<'SQL'
.mode list
.separator ": "
-- amounts and counts
SELECT 'Monster', 'only ' || count(*) || ' rows (220 wanted)' FROM Monster HAVING count(*) < 220;
WITH RECURSIVE hd(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM hd WHERE v < 20)
SELECT 'Monster', 'no creature with HD ' || v FROM hd WHERE v NOT IN (SELECT CAST(HD AS INTEGER) FROM Monster);
SELECT 'Monster', 'only ' || count(*) || ' creatures with HD 1 (20 wanted)' FROM Monster WHERE HD = 1 HAVING count(*) < 20;
SELECT 'Monster', count(*) || ' creatures with an HD code (3 to 6 wanted)' FROM Monster WHERE HD < 0 HAVING count(*) NOT BETWEEN 3 AND 6;
SELECT 'Monster', 'HD code ' || v || ' unused' FROM (SELECT -1 v UNION SELECT -2 UNION SELECT -3) WHERE v NOT IN (SELECT HD FROM Monster);
SELECT 'Monster row ' || ID, 'HD ' || HD || ' outside -3 to 20 or not whole' FROM Monster WHERE HD < -3 OR HD > 20 OR HD <> CAST(HD AS INTEGER);
SELECT 'Monster.Terrain', 'only ' || count(DISTINCT Terrain) || ' terrains (10 wanted)' FROM Monster HAVING count(DISTINCT Terrain) < 10;
SELECT 'Monster.Climate', 'only ' || count(DISTINCT Climate) || ' climates (5 wanted)' FROM Monster HAVING count(DISTINCT Climate) < 5;
SELECT 'Monster.Terrain', '"Any" missing' WHERE NOT EXISTS (SELECT 1 FROM Monster WHERE Terrain = 'Any');
SELECT 'Monster.Climate', '"Any" missing' WHERE NOT EXISTS (SELECT 1 FROM Monster WHERE Climate = 'Any');
-- texts
SELECT 'Monster row ' || ID, 'Creature "' || Creature || '" repeats another name' FROM Monster m
 WHERE EXISTS (SELECT 1 FROM Monster o WHERE o.ID < m.ID AND lower(o.Creature) = lower(m.Creature));
SELECT 'Monster row ' || ID, 'no Description' FROM Monster WHERE Description IS NULL OR trim(Description) = '';
SELECT 'Monster row ' || ID, 'blank or padded name' FROM Monster WHERE Creature <> trim(Creature) OR Creature = '';
SELECT 'Monster row ' || ID, 'brace or backslash in a text' FROM Monster
 WHERE (Creature || Terrain || ifnull(Climate,'') || AC || [Att #] || ifnull(Damage,'') || ifnull(Move,'') ||
        ifnull(Size,'') || ifnull(Treasure,'') || ifnull(Align,'') || ifnull(Description,'') ||
        ifnull(Remarks,'') || ifnull(Notes,'')) GLOB '*[{}\]*';
SELECT 'Monster row ' || ID, 'HDSides ' || HDSides || ' is not a die' FROM Monster WHERE HDSides NOT IN (4, 6, 8, 10, 12);
SELECT 'Monster row ' || ID, 'HD 0 without a hit-point bonus' FROM Monster WHERE HD = 0 AND ifnull([hd+], 0) <= 0;
-- treasure links
SELECT 'M2Treas row ' || ID, 'MonsterID ' || MonsterID || ' names no monster' FROM M2Treas WHERE MonsterID NOT IN (SELECT ID FROM Monster);
SELECT 'M2Treas row ' || ID, 'Treasure "' || Treasure || '" names no treasure type' FROM M2Treas WHERE Treasure NOT IN (SELECT Type FROM TreasureTypes);
SELECT 'M2Treas row ' || ID, 'link repeated' FROM M2Treas a WHERE EXISTS (SELECT 1 FROM M2Treas b WHERE b.ID < a.ID AND b.MonsterID = a.MonsterID AND b.Treasure = a.Treasure);
SELECT 'Monster row ' || m.ID, 'Treasure "' || ifnull(m.Treasure, '') || '" differs from its links "' || ifnull(l.codes, '') || '"'
  FROM Monster m LEFT JOIN (SELECT MonsterID, group_concat(Treasure, ', ') codes FROM (SELECT * FROM M2Treas ORDER BY ID) GROUP BY MonsterID) l
    ON l.MonsterID = m.ID
 WHERE ifnull(l.codes, 'Nil') <> ifnull(m.Treasure, 'Nil');
-- treasure types
SELECT 'TreasureTypes row ' || ID, 'Type ' || Type || ' with InLair ' || InLair || ' repeated' FROM TreasureTypes a
 WHERE EXISTS (SELECT 1 FROM TreasureTypes b WHERE b.ID < a.ID AND lower(b.Type) = lower(a.Type) AND b.InLair = a.InLair);
SELECT 'TreasureTypes row ' || ID, 'InLair ' || InLair || ' is not 0 or 1' FROM TreasureTypes WHERE InLair NOT IN (0, 1);
SELECT 'TreasureTypes row ' || ID, k || ' broken: Min ' || mn || ', PCT ' || pct || ', Max ' || mx FROM (
  SELECT ID, 'Copper' k, Copper_Min mn, Copper_PCT pct, Copper_Max mx FROM TreasureTypes UNION ALL
  SELECT ID, 'Silver', Silver_Min, Silver_PCT, Silver_Max FROM TreasureTypes UNION ALL
  SELECT ID, 'Gold', Gold_Min, Gold_PCT, Gold_Max FROM TreasureTypes UNION ALL
  SELECT ID, 'Platinum', Platinum_Min, Platinum_PCT, Platinum_Max FROM TreasureTypes UNION ALL
  SELECT ID, 'Gems', Gems_Min, Gems_PCT, Gems_Max FROM TreasureTypes)
 WHERE mn < 0 OR pct < 0 OR pct > 1 OR (mn > 0 AND (mx <= mn OR pct = 0)) OR (mn = 0 AND (pct <> 0 OR mx <> 0));
SELECT 'TreasureTypes row ' || ID, 'Type ' || Type || ' is linked by no monster' FROM TreasureTypes WHERE Type NOT IN (SELECT Treasure FROM M2Treas);
SQL
)
if [ -n "$findings" ]; then
    printf '%s\n' "$findings"
    exit 1
fi

sqlite3 "$db" <<'SQL'
.mode list
.separator " "
SELECT 'monsters', count(*), 'treasure links', (SELECT count(*) FROM M2Treas), 'treasure rows', (SELECT count(*) FROM TreasureTypes) FROM Monster;
SQL
