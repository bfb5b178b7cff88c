-- How each creature lives, for the ready-to-run key.
INSERT INTO MonsterHabitat (ID, MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind, LeaderID, LeaderNote) VALUES
(1, 1, 'Gloom Rats', 'land', 'any', 3, 8, 'animal', NULL, NULL),
(2, 2, 'Moss Creepers', 'land', 'natural', 1, 3, 'animal', NULL, NULL),
(3, 3, 'Bramble Sprites', 'fly', 'natural', 2, 6, 'thinking', NULL, NULL),
(4, 4, 'Hollow Hounds', 'land', 'any', 2, 5, 'animal', 11, 'trained to follow it'),
(5, 5, 'Tarn Lurkers', 'amphibious', 'natural', 1, 2, 'animal', NULL, NULL),
(6, 6, 'Crag Hulks', 'land', 'natural', 1, 2, 'thinking', NULL, NULL),
(7, 7, 'Cave Skitterers', 'land', 'natural', 2, 6, 'animal', NULL, NULL),
(8, 8, 'Ember Wisps', 'fly', 'any', 1, 3, 'mindless', NULL, NULL),
(9, 9, 'Shifting Oozes', 'land', 'any', 1, 1, 'mindless', NULL, NULL),
(10, 10, 'Mirror Stalkers', 'land', 'built', 1, 1, 'thinking', NULL, NULL),
(11, 11, 'Warden''s Hounds', 'land', 'built', 2, 4, 'animal', 15, 'who feeds them and holds their leashes'),
(12, 12, 'Fen Wraiths', 'fly', 'any', 1, 2, 'thinking', NULL, NULL),
(13, 13, 'Pale Burrowers', 'land', 'natural', 1, 3, 'animal', NULL, NULL),
(14, 14, 'Thornback Boars', 'land', 'natural', 1, 4, 'animal', NULL, NULL),
(15, 15, 'Grey Wardens', 'land', 'built', 2, 6, 'thinking', NULL, NULL);
