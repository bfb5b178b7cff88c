-- What the players see on entering a room of a type (Rooms.ID): one or two
-- sentences, present tense, read aloud as they stand. Claim no shape (every room
-- is a rectangle on the map), no door, doorway or entrance, no exit, creature or
-- treasure: the key adds those from the map and the stocking. A wet type's looks
-- say where its water is; a natural type's looks show no furniture or masonry.
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'A trestle table and two benches stand under a rack of notched spears; a brazier of cold ash sits against one wall.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'Stools ring an upturned crate used as a table, and a horn hangs from a peg beside a duty board of chalked names.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'Black water fills the floor of the room to within a foot of its stone rim, still and very cold.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'Steps lead down into a broad tank of green water; a chain hangs from a ring in the ceiling into its depths.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (20, 'Shelves of swollen, mouldering books line the walls from floor to ceiling, and a reading desk stands under a hanging lamp.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (20, 'Scroll cases fill pigeonholes along every wall; a ladder on rails leans against the highest shelves.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (30, 'Rough rock walls glisten with seep, and the floor is a slope of broken stone and grit.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (30, 'Stalactites hang from a low, uneven roof, and the air tastes of wet limestone.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (36, 'Iron strapping reinforces the walls, and empty iron racks stand in rows, their shelves scored by heavy chests.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (50, 'Bare stone walls, a bare stone floor and the dust of long neglect: nothing more.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (56, 'Gnawed bones and matted fur carpet the floor, and the air is thick with the musk of a large beast.');
