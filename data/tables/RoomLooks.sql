-- What the players see on entering a room of a type (Rooms.ID): one or two
-- sentences, present tense, read aloud as they stand. Claim no shape (every room
-- is a rectangle on the map), no door, doorway or entrance, no exit, creature or
-- treasure: the key adds those from the map and the stocking. A wet type's looks
-- say where its water is; a natural type's looks show no furniture or masonry.
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'A trestle table and two benches stand under a rack of notched spears; a brazier of cold ash sits against one wall.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'Stools ring an upturned crate used as a table, and a horn hangs from a peg beside a duty board of chalked names.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'A rough bench runs along one wall beneath a row of iron hooks hung with helmets and a dented shield; a brazier glows low in the middle of the floor.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'Dice, a greasy pack of cards and a jug of sour beer lie on a scarred table, and a rack of clubs and short spears stands within easy reach.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'A sturdy chair faces the middle of the room beside a barrel of crossbow bolts, and a signal gong hangs on a wooden frame within arm''s reach.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'A smoky brazier warms a cluster of stools, and a tally of days is scratched in rows across one wall above a weapon rack.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (1, 'Two cots with grubby blankets stand at the back of the room for the men off watch, and a crossbow and a lantern hang from pegs over a small table.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (2, 'Rows of straw pallets line the floor, each with a rolled blanket and a wooden chest at its foot, and the air stinks of sweat and old boots.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (2, 'Double-tiered bunks of rough timber stand against the walls, and washing hangs on a line strung from corner to corner.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (2, 'A long table covered in knife scars runs down the middle of the room between two rows of cots, under a rack of spears and round shields.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (2, 'Hammocks sling between iron rings set in the walls, and kit bags, boots and greasy mess tins litter the floor beneath them.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (2, 'Narrow wooden beds stand in two neat rows with a footlocker at each, and a brazier, a rack of halberds and a whetstone wheel fill the far end.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Crates, barrels and sacks are stacked to the ceiling in untidy rows, and a narrow path winds between them.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Sturdy shelves along every wall hold coils of rope, lamp oil in stoppered jars, candles in bundles and bolts of coarse cloth.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Sacks of grain and beans sag against one wall, some split and spilling, while casks of salt pork stand in a row opposite.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Broken furniture, spare planks, buckets and a handcart with a missing wheel crowd the room, gathered here because no one could throw them away.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Wooden racks hold spare tools, torches bundled in tens, iron spikes by the bucket and a heap of empty sacks.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'Chalked numbers on the walls mark out bays for barrels, crates and sacks, though most of the bays stand half empty and swept.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (3, 'The smell of tallow and damp hemp fills the room; shelves of candles and rope sag under their load, and a stack of empty crates leans in a corner.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (4, 'Weapon racks line the walls, most of them empty, with a few rusted spears and a bent halberd left behind in their brackets.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (4, 'Suits of mail hang on wooden frames like headless men, and a bench for oiling and mending blades stands against one wall.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (4, 'Rows of pegs hold shields painted with a faded device, and barrels of arrows, their fletching gone to dust, stand beneath them.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (4, 'A grindstone and a workbench scattered with rivets and leather straps sit among racks of swords and axes dulled by damp.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (5, 'A great hearth blackened by years of cooking fills one wall, and iron pots, ladles and cleavers hang from a rack above a long chopping table.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (5, 'A bread oven of brick stands beside a stone sink, and sacks of flour and strings of onions hang from hooks in the ceiling beams.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (5, 'A cauldron big enough to bathe in sits on a trivet over the hearth, and the floor is sticky with grease and scattered peelings.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (5, 'Knives, spits and copper pans cover every wall, a butcher''s block stands in the middle of the room, and a smell of old fat hangs over everything.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (6, 'Hams and strings of sausages hang from hooks in the low ceiling, and shelves of crocks and jars crowd the walls.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (6, 'The room is cool and smells of brine; wheels of cheese sit on slatted shelves, and barrels of salted fish stand in a corner.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (6, 'Sacks of turnips and dried peas lean against the walls under shelves of pickling jars, most of them furred with mould.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (6, 'A meat safe of wire mesh stands against one wall, and bunches of dried herbs and strings of garlic hang from the ceiling.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (7, 'Long tables with benches on either side fill the room, their tops scarred with knife marks, and wooden bowls lie stacked at one end.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (7, 'A serving counter of planks runs along one wall beside a row of ale barrels, and tin plates and spoons are scattered across the tables.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (7, 'Benches stand overturned between tables still set with crusts and cups, as if a meal was left in a hurry.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (7, 'A great pot of cold stew sits on a trestle beside a stack of trenchers, and the tables are sticky with spilled ale.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (8, 'A wide stone well with a low parapet stands in the middle of the room, dark water a few feet below its rim, and a bucket on a rope lies beside it.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (8, 'A winch and a frayed rope stand over a square well shaft in the middle of the floor; the water in it is black and cold and reaches almost to the flagstones.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (8, 'The floor slopes gently to a broad well in the middle of the room, brimming with clear water, its stone curb worn smooth by ropes.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (8, 'Buckets, a ladle and a stone trough stand around a well in the middle of the room, and the water in the shaft laps at the top of its mossy lining.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'Black water fills the floor of the room to within a foot of its stone rim, still and very cold.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'Steps lead down into a broad tank of green water; a chain hangs from a ring in the ceiling into its depths.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'A narrow stone walkway runs along one wall above a sheet of dark water that fills the rest of the room; pipes in the far wall drip steadily into it.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (9, 'Pillars rise out of deep, still water that covers the whole floor, and a slimy ledge a few feet wide runs around the walls just above its surface.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (10, 'A plank seat with three holes runs along one wall over a stinking channel, and a bucket of sand stands beside it.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (10, 'Stone seats sit over a gutter that drains into a grating in the floor, and the smell is enough to make eyes water.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (10, 'A wooden screen hides a row of holes cut in a stone bench, and a pile of rags and moss lies in a basket for wiping.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (10, 'Flies drone over a pit covered by a rotten plank seat, and the walls are scratched with crude drawings and names.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (20, 'Shelves of swollen, mouldering books line the walls from floor to ceiling, and a reading desk stands under a hanging lamp.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (20, 'Scroll cases fill pigeonholes along every wall; a ladder on rails leans against the highest shelves.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (30, 'Rough rock walls glisten with seep, and the floor is a slope of broken stone and grit.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (30, 'Stalactites hang from a low, uneven roof, and the air tastes of wet limestone.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (36, 'Iron strapping reinforces the walls, and empty iron racks stand in rows, their shelves scored by heavy chests.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (50, 'Bare stone walls, a bare stone floor and the dust of long neglect: nothing more.');
INSERT INTO RoomLooks (RoomID, Text) VALUES (56, 'Gnawed bones and matted fur carpet the floor, and the air is thick with the musk of a large beast.');
