-- What a room type is, for the ready-to-run key: one row per room type (Rooms.ID).
-- Nature: built (worked stone, timber, furniture possible) or natural (a cave:
--   no furniture, no masonry). Water: wet when the room holds water a creature
--   can swim in (a pool, cistern, stream or flooded floor); only then may a
--   creature that lives only in water be put there. Holds: what the room keeps,
--   tags separated by spaces: books food drink weapons tools fire beds furniture
--   altar dead prison animals valuables refuse art magic fungus ('' for none).
-- Stocking: normal; lair (monsters twice as likely); empty (never monsters, and
--   little else); vault (always holds treasure). Size: any; small (only rooms of
--   at most 20 squares); large (only rooms of 36 squares or more).
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (1, 'built', 'dry', 'weapons furniture fire', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (2, 'built', 'dry', 'beds weapons furniture', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (3, 'built', 'dry', 'food tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (4, 'built', 'dry', 'weapons furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (5, 'built', 'dry', 'food fire tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (6, 'built', 'dry', 'food furniture', 'normal', 'small');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (7, 'built', 'dry', 'food drink furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (8, 'built', 'wet', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (9, 'built', 'wet', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (10, 'built', 'dry', 'refuse', 'normal', 'small');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (11, 'built', 'dry', 'dead', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (12, 'built', 'wet', 'dead', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (13, 'built', 'dry', 'dead art', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (14, 'built', 'dry', 'dead art', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (15, 'built', 'dry', 'dead tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (16, 'built', 'dry', 'altar art', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (17, 'built', 'dry', 'altar art furniture fire', 'normal', 'large');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (18, 'built', 'dry', 'altar furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (19, 'built', 'dry', 'furniture', 'normal', 'small');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (20, 'built', 'dry', 'books furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (21, 'built', 'dry', 'books tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (22, 'built', 'dry', 'books furniture fire', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (23, 'built', 'dry', 'magic tools fire furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (24, 'built', 'dry', 'tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (25, 'built', 'dry', 'fire tools weapons', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (26, 'built', 'dry', 'tools refuse', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (27, 'built', 'dry', 'prison', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (28, 'built', 'dry', 'prison tools fire', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (29, 'built', 'dry', 'beds furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (30, 'natural', 'dry', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (31, 'natural', 'dry', 'fungus', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (32, 'natural', 'wet', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (33, 'natural', 'dry', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (34, 'built', 'dry', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (35, 'natural', 'dry', 'animals refuse', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (36, 'built', 'dry', 'valuables', 'vault', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (37, 'built', 'dry', 'valuables books furniture', 'vault', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (38, 'built', 'dry', 'art furniture', 'normal', 'large');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (39, 'built', 'dry', 'art furniture', 'normal', 'large');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (40, 'built', 'dry', 'food drink furniture fire', 'normal', 'large');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (41, 'built', 'dry', 'beds furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (42, 'built', 'dry', 'beds furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (43, 'built', 'dry', 'animals refuse', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (44, 'built', 'dry', 'animals tools', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (45, 'built', 'dry', 'animals', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (46, 'built', 'dry', 'art', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (47, 'built', 'wet', 'furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (48, 'built', 'dry', 'drink', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (49, 'built', 'dry', 'food', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (50, 'built', 'dry', '', 'empty', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (51, 'built', 'dry', 'furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (52, 'built', 'dry', 'art weapons', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (53, 'built', 'dry', 'books furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (54, 'built', 'dry', 'books tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (55, 'built', 'dry', 'magic', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (56, 'natural', 'dry', 'animals refuse', 'lair', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (57, 'built', 'dry', 'refuse', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (58, 'built', 'dry', 'weapons', 'normal', 'large');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (59, 'built', 'dry', 'magic books furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (60, 'built', 'dry', 'altar dead art', 'vault', 'any');
