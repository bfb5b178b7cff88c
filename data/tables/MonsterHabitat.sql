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
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (2, 'Ember Beetles', 'land', 'natural', 2, 8, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (3, 'Hangman''s Moths', 'fly', 'any', 3, 12, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (4, 'Tunnel Kobolds', 'land', 'any', 4, 12, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (5, 'Mire Sprites', 'fly', 'natural', 1, 4, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (6, 'Crypt Ticks', 'land', 'built', 3, 10, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (7, 'Knockers', 'land', 'natural', 1, 4, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (8, 'Glass Newts', 'amphibious', 'natural', 4, 12, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (9, 'Puddle Drakes', 'fly', 'built', 1, 3, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (10, 'Goblins', 'land', 'any', 3, 8, 'thinking', 60, 'who takes the best of every haul and keeps the rest in line with a cudgel');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (11, 'Skeletons', 'land', 'built', 2, 6, 'mindless', 182, 'who still drills the dead every dawn for a war lost centuries ago');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (12, 'Orc Raiders', 'land', 'any', 3, 10, 'thinking', 78, 'whose drum drives the band into a fury and keeps it from breaking');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (13, 'Brigands', 'land', 'any', 3, 10, 'thinking', 71, 'who pays a fair share of every robbery and hangs anyone who holds back a coin');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (14, 'Jackals', 'land', 'natural', 4, 10, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (15, 'Giant Centipedes', 'land', 'any', 2, 6, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (16, 'Dusk Bats', 'fly', 'natural', 6, 20, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (17, 'Frostfang Foxes', 'land', 'natural', 1, 4, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (18, 'Reedfolk Skirmishers', 'amphibious', 'natural', 3, 8, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (19, 'Alley Cutpurses', 'land', 'built', 2, 4, 'thinking', 166, 'who takes a cut of every purse and sends word to the guild of every stranger');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (20, 'Straw Sentinels', 'land', 'any', 1, 2, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (21, 'Cinder Newts', 'land', 'natural', 2, 6, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (22, 'Pit Vipers', 'land', 'natural', 1, 3, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (23, 'Gullet Crabs', 'amphibious', 'natural', 2, 6, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (24, 'Giant Leeches', 'swim', 'any', 1, 4, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (25, 'Tomb Beetles', 'land', 'built', 1, 4, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (26, 'Thornlings', 'land', 'natural', 2, 6, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (27, 'Acolytes of the Ash Choir', 'land', 'built', 2, 8, 'thinking', 51, 'who sets the chant going and marks the brow of every new convert with ash');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (28, 'Rimehand Goblins', 'land', 'natural', 3, 10, 'thinking', 55, 'whose word outweighs the chief''s and who is first to run when a fight turns');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (29, 'Dune Hoppers', 'land', 'natural', 3, 10, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (30, 'Wracklings', 'amphibious', 'natural', 2, 6, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (31, 'Cinder Monkeys', 'land', 'natural', 4, 12, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (32, 'Lamp-eyed Delvers', 'land', 'natural', 3, 8, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (33, 'Stray Hounds', 'land', 'any', 3, 8, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (34, 'Sellswords', 'land', 'built', 3, 10, 'thinking', 137, 'who keeps the crew loyal with plunder and fear and answers a challenge with an axe');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (35, 'Rubble Crabs', 'land', 'built', 1, 4, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (36, 'Hearth Sprites', 'land', 'built', 1, 2, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (37, 'Blind Cave Crickets', 'land', 'natural', 4, 12, 'animal', 97, 'who drives the flock with a bone flute and can set it stampeding with a single note');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (38, 'Zombies', 'land', 'built', 2, 8, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (39, 'Hobgoblins', 'land', 'built', 2, 6, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (40, 'Wolves', 'land', 'natural', 3, 8, 'animal', 92, 'whose kills feed the pack and whose howl calls it together');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (41, 'Lizard Men', 'amphibious', 'natural', 3, 8, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (42, 'Bone Wardens', 'land', 'built', 1, 4, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (43, 'Giant Frogs', 'amphibious', 'natural', 1, 4, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (44, 'Grave Hounds', 'land', 'built', 2, 6, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (45, 'Cave Bear Cubs', 'land', 'natural', 1, 2, 'animal', 129, 'the mother of the litter, who charges anything that makes a cub cry out');
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (46, 'Mudshapers', 'land', 'natural', 1, 3, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (47, 'Ghoulish Scavengers', 'land', 'built', 2, 6, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (48, 'Grey Kin Pickpockets', 'land', 'built', 1, 4, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (49, 'Carrion Jays', 'fly', 'natural', 2, 6, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (50, 'Giant Wasps', 'fly', 'natural', 3, 8, 'mindless', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (60, 'Goblin Bosses', 'land', 'any', 1, 1, 'thinking', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (77, 'Reef Eels', 'swim', 'any', 1, 3, 'animal', NULL, NULL);
INSERT INTO MonsterHabitat (MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES (167, 'Giant Octopuses', 'swim', 'any', 1, 1, 'animal', NULL, NULL);
