-- The shipped reference data taken to the limits the database check allows
-- (src/refdata/DataLimits.h), run on a copy of Mirvex.mdb. The check passes
-- it; the tests generate from it and the benchmarks measure the time and the
-- peak memory of the largest dungeon over it.

-- Hoards: 500 entries that are not coins (more than the 404 a hoard on level
-- 100 can draw), each counting up to 200 magical pieces there worth up to 1e9
-- gp, with descriptions of 100 bytes, none holding another.
DELETE FROM Hoard;
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
    SELECT printf('relic %03d ', i) || printf('%.90c', 'x'), 1.5, 50, 0, 'Y', 0, 1e7 FROM n;
-- What each entry is, for the ready-to-run key: the shipped details name the
-- entries gone now.
DELETE FROM HoardDetails;
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse)
    SELECT Description, 'magic', Description, 'small', 1e7, 'Grants a +{bonus} to every roll.',
           'Takes {bonus} from every roll.'
    FROM Hoard;

-- Room descriptions: every room's expands with 1000 replacements, from 4000
-- bytes.
DELETE FROM RoomDescriptions;
INSERT INTO RoomDescriptions (Description)
    VALUES (replace(printf('%.1000c', '*'), '*', '<E>') || printf('%.1000c', 'x'));
INSERT INTO Lists (Name, Item) VALUES ('E', 'ab');

-- Hit points up to the largest 32-bit number, and treasure amounts up to 1e9.
UPDATE Monster SET [hd+] = 2147483647 - max(round(HD), 0) * max(HDSides, 1);
UPDATE TreasureTypes SET Gold_Max = 1e9 WHERE Gold_Min > 0;
