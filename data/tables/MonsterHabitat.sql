-- How each creature (Monster.ID) lives, for the ready-to-run key: one row per
-- creature. Plural: its name for more than one ("Giant Octopuses"). Habitat:
-- land; swim (lives only in water: put only in wet rooms); amphibious (either,
-- likes water); fly. Dwelling: any, built or natural, where it likes to lair.
-- GroupMin and GroupMax: how many live together in a lair (1 to 20; a room may
-- hold fewer). Mind: animal, mindless (undead, oozes, constructs, vermin) or
-- thinking (speaks, plans, may take prisoners or bargain). LeaderID: a creature
-- that leads a group of this one when both are chosen, and LeaderNote why, read
-- after "led by a Goblin Boss, " (both Null for none).
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (1, 'Cellar Rats', 'land', 'built', 3, 10, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (10, 'Goblins', 'land', 'any', 3, 8, 'thinking', 60, 'who takes the best of every haul and keeps the rest in line with a cudgel');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (11, 'Skeletons', 'land', 'built', 2, 6, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (39, 'Hobgoblins', 'land', 'built', 2, 6, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (60, 'Goblin Bosses', 'land', 'any', 1, 1, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (77, 'Reef Eels', 'swim', 'any', 1, 3, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (167, 'Giant Octopuses', 'swim', 'any', 1, 1, 'animal', NULL, NULL);
