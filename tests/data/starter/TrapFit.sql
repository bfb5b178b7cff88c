-- Traps for rooms: where each fits and its line in the key.
INSERT INTO TrapFit (ID, TrapName, Needs, KeyLine) VALUES
(1, 'Pit Trap', 'built', 'Three paces of floor give way over a pit ten feet deep.'),
(2, 'Falling Net', '', 'A weighted net drops on whoever crosses the middle of the room.'),
(3, 'Glyph of Sparks', '', 'A faint chalk glyph on the floor showers whoever crosses it with sparks.'),
(4, 'Collapsing Ceiling', 'built', 'Sawn supports let loose stones rain on the middle of the room.'),
(5, 'Alarm Bell', '', 'A thin wire across the floor rings a bell somewhere far off.');
