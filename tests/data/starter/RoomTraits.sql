-- What each room type is, for the ready-to-run key (see data/tables/RoomTraits.sql).
INSERT INTO RoomTraits (ID, RoomID, Nature, Water, Holds, Stocking, Size) VALUES
(1, 1, 'built', 'dry', 'weapons furniture', 'lair', 'any'),
(2, 2, 'built', 'dry', 'food drink', 'normal', 'any'),
(3, 3, 'built', 'dry', 'altar', 'normal', 'any'),
(4, 4, 'built', 'dry', 'beds weapons', 'lair', 'any'),
(5, 5, 'built', 'dry', 'food fire tools', 'normal', 'any'),
(6, 6, 'built', 'dry', 'books furniture', 'vault', 'any'),
(7, 7, 'built', 'dry', 'prison', 'normal', 'any'),
(8, 8, 'built', 'dry', '', 'empty', 'any');
