-- How much each container (Containers.Description) holds: one row per container.
-- Size: none (only for "None": the treasure lies loose), small (tiny things and
-- up to 100 coins), medium (tiny and small things and up to 1,000 coins) or
-- large (anything). A hoard goes only into a container that can hold it.
INSERT INTO ContainerTraits (Description, Size) VALUES ('a rotting leather sack.', 'medium');
INSERT INTO ContainerTraits (Description, Size) VALUES ('an iron-bound chest, locked, its key long since lost.', 'large');
INSERT INTO ContainerTraits (Description, Size) VALUES ('a drawstring purse of fine kid leather.', 'small');
