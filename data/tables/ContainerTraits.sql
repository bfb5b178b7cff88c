-- How much each container (Containers.Description) holds: one row per container.
-- Size: none (only for "None": the treasure lies loose), small (tiny things and
-- up to 100 coins), medium (tiny and small things and up to 1,000 coins) or
-- large (anything). A hoard goes only into a container that can hold it.
INSERT INTO ContainerTraits (Description, Size) VALUES ('a rotting leather sack.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('an iron-bound chest, locked, its key long since lost.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a cracked clay urn sealed with a plug of black wax.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a small coffer of dark oak with brass corners.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a shallow hole scraped out beneath a loose flagstone.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a mouldering wooden crate stencilled with a merchant''s mark.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a hollow in the wall behind a loose brick.', 'small');
INSERT INTO ContainerTraits (Description, Size) VALUES ('None', 'none');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a dead adventurer''s backpack, still buckled shut.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a lead-lined box that no spell of detection can see into.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a wicker basket lashed closed with twine.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a brass-bound sea chest that smells of tar and salt.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('an ornate reliquary of gilded wood, its glass panel smashed.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a nest of rags, straw and gnawed bones in the corner.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a stone sarcophagus whose lid must be levered off by two strong backs.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a row of earthenware jars, most of them empty.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('the false bottom of a broken rain barrel.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a locked strongbox whose hasp hides a poisoned needle (save versus poison or take 1d6 points of damage).', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('an oilcloth bundle sunk at the bottom of a water butt.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a drawstring purse of fine kid leather.', 'small');
