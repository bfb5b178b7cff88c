-- Links from room types (Rooms.ID) to the items (Items.ID) found in them. An
-- item may belong to several types; a type without links draws generic items only.
INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES
(1, 1, 20),
(2, 1, 21),
(3, 1, 22),
(4, 2, 23),
(5, 2, 24),
(6, 2, 25),
(7, 3, 26),
(8, 3, 27),
(9, 3, 28),
(10, 4, 29),
(11, 4, 30),
(12, 4, 21),
(13, 5, 31),
(14, 5, 32),
(15, 5, 24),
(16, 6, 33),
(17, 6, 34),
(18, 7, 35),
(19, 7, 36);
