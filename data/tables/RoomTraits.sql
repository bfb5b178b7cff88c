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
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (5, 'built', 'dry', 'food fire tools furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (9, 'built', 'wet', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (20, 'built', 'dry', 'books furniture', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (30, 'natural', 'dry', '', 'normal', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (36, 'built', 'dry', 'valuables', 'vault', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (50, 'built', 'dry', '', 'empty', 'any');
INSERT INTO RoomTraits (RoomID, Nature, Water, Holds, Stocking, Size) VALUES (56, 'natural', 'dry', 'animals refuse', 'lair', 'any');
