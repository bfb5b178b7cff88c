-- Traps for rooms (Traps.Name of a trap whose Location is Room or Any): the rooms
-- each fits and the sentence the room key gives it. One row per such trap.
-- KeyLine: what the party sees and what sets the trap off, one sentence, naming
-- no door or doorway (the map decides those); the trap appendix has the rest.
INSERT INTO TrapFit (TrapName, Needs, KeyLine) VALUES ('Crushing Bookcase', 'books', 'A laden bookcase stands against a wall with one book worn from handling; pulling any other book brings the case down on the puller.');
INSERT INTO TrapFit (TrapName, Needs, KeyLine) VALUES ('Pit Beneath the Rug', 'built', 'A fine rug lies in the middle of the floor over a trapdoor and a 20-foot pit; the first to cross it falls.');
INSERT INTO TrapFit (TrapName, Needs, KeyLine) VALUES ('Smeared Contact Poison', '', 'A handle, lid or latch in the room is smeared with clear poison; bare skin that touches it calls for a save versus poison.');
