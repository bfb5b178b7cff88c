-- Traps. Location is Room, Hall, Door or Any (letter case aside). A line break
-- in Name, Context or Description is printed as a space.
INSERT INTO Traps (ID, Name, Context, Location, Description) VALUES
(1, 'Pit Trap', NULL, 'Room',
 'A section of floor three paces across gives way over a pit ten feet deep. Anyone on it falls for 1d6 damage unless a save is made.'),
(2, 'Swinging Blade', 'Set off by a tripwire at ankle height.', 'Hall',
 'A curved blade swings down from a slot in the ceiling, striking the first in line for 1d8 damage.'),
(3, 'Poison Needle', 'Hidden in the lock.', 'Door',
 'A needle springs from the keyhole when the lock is worked without its key. Its venom causes sleep for 2d4 turns.'),
(4, 'Falling Net', NULL, 'Any',
 'A weighted net drops from above and entangles everyone beneath it until they cut or wriggle free.'),
(5, 'Dart Volley', 'Pressure plate in the middle of the passage.', 'hall',
 'Small holes in both walls loose a volley of darts: 1d4 darts hit, each for 1d3 damage.'),
(6, 'Glyph of Sparks', 'Drawn in faint chalk; a careful search finds it.', 'any',
 'Whoever crosses the glyph is showered with sparks for 2d4 fire damage.'),
(7, 'Collapsing Ceiling', 'The supports have been sawn through.', 'Room',
 'Loose stones rain down on the middle of the room.' || char(13) || char(10) || 'Everyone there takes 2d6 damage; a save halves it.'),
(8, 'Scything Door', NULL, 'Door',
 'The door swings open violently when its handle is turned, knocking whoever stands before it down the hall for 1d4 damage.'),
(9, 'Alarm Bell', 'A thin wire runs along the floor.', 'Any',
 'A bell rings somewhere far off. Wandering monsters are drawn to the place within 1d6 turns.');
