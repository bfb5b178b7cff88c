-- How much each container (Containers.Description) holds: one row per container.
-- Size: none (only for "None": the treasure lies loose), small (tiny things and
-- up to 100 coins), medium (tiny and small things and up to 1,000 coins) or
-- large (anything). A hoard goes only into a container that can hold it.
-- Lockable: yes when it shuts with a lock, hasp or chain whose key a resident of
-- the level could carry (a hook may lock it); no for a sack, a hollow, a nest,
-- or a chest whose key the text says is lost.
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a rotting leather sack.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('an iron-bound chest, locked, its key long since lost.', 'large', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a cracked clay urn sealed with a plug of black wax.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a small coffer of dark oak with brass corners.', 'medium', 'yes');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a shallow hole scraped out beneath a loose flagstone.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a mouldering wooden crate stencilled with a merchant''s mark.', 'large', 'yes');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a hollow in the wall behind a loose brick.', 'small', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('None', 'none', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a dead adventurer''s backpack, still buckled shut.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a lead-lined box that no spell of detection can see into.', 'medium', 'yes');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a wicker basket lashed closed with twine.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a brass-bound sea chest that smells of tar and salt.', 'large', 'yes');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('an ornate reliquary of gilded wood, its glass panel smashed.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a nest of rags, straw and gnawed bones in the corner.', 'large', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a stone sarcophagus whose lid must be levered off by two strong backs.', 'large', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a row of earthenware jars, most of them empty.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('the false bottom of a broken rain barrel.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a locked strongbox whose hasp hides a poisoned needle (save versus poison or take 1d6 points of damage).', 'medium', 'yes');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('an oilcloth bundle sunk at the bottom of a water butt.', 'medium', 'no');
INSERT INTO ContainerTraits (Description, Size, Lockable) VALUES ('a drawstring purse of fine kid leather.', 'small', 'no');
