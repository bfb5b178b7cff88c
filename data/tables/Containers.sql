-- What holds a hoard. Each Description completes the sentence
-- "The treasure is contained in ..." and carries its own full stop.
-- The row "None" (exactly so) writes no container sentence at all.
-- The first row turns up half as often again as the others, the last half as often.

INSERT INTO Containers (Description) VALUES ('a rotting leather sack.');
INSERT INTO Containers (Description) VALUES ('an iron-bound chest, locked, its key long since lost.');
INSERT INTO Containers (Description) VALUES ('a cracked clay urn sealed with a plug of black wax.');
INSERT INTO Containers (Description) VALUES ('a small coffer of dark oak with brass corners.');
INSERT INTO Containers (Description) VALUES ('a shallow hole scraped out beneath a loose flagstone.');
INSERT INTO Containers (Description) VALUES ('a mouldering wooden crate stencilled with a merchant''s mark.');
INSERT INTO Containers (Description) VALUES ('a hollow in the wall behind a loose brick.');
INSERT INTO Containers (Description) VALUES ('None');
INSERT INTO Containers (Description) VALUES ('a dead adventurer''s backpack, still buckled shut.');
INSERT INTO Containers (Description) VALUES ('a lead-lined box that no spell of detection can see into.');
INSERT INTO Containers (Description) VALUES ('a wicker basket lashed closed with twine.');
INSERT INTO Containers (Description) VALUES ('a brass-bound sea chest that smells of tar and salt.');
INSERT INTO Containers (Description) VALUES ('an ornate reliquary of gilded wood, its glass panel smashed.');
INSERT INTO Containers (Description) VALUES ('a nest of rags, straw and gnawed bones in the corner.');
INSERT INTO Containers (Description) VALUES ('a stone sarcophagus whose lid must be levered off by two strong backs.');
INSERT INTO Containers (Description) VALUES ('a row of earthenware jars, most of them empty.');
INSERT INTO Containers (Description) VALUES ('the false bottom of a broken rain barrel.');
INSERT INTO Containers (Description) VALUES ('a locked strongbox whose hasp hides a poisoned needle (save versus poison or take 1d6 points of damage).');
INSERT INTO Containers (Description) VALUES ('an oilcloth bundle sunk at the bottom of a water butt.');
INSERT INTO Containers (Description) VALUES ('a drawstring purse of fine kid leather.');
