-- Room types. A type is chosen while it has been used at most MaxPerLevel times.
INSERT INTO Rooms (ID, Description, MaxPerLevel, MaxPerDungeon) VALUES
(1, 'Guard Post', 2, 6),
(2, 'Storeroom', 3, 10),
(3, 'Shrine', 1, 2),
(4, 'Barracks', 1, 3),
(5, 'Kitchen', 1, 3),
(6, 'Library', 0, 1),
(7, 'Cell Block', 2, 5),
(8, 'Empty Chamber', 5, 20);
