-- What a group is doing when the party arrives.
INSERT INTO Activities (ID, Mind, Water, Text) VALUES
(1, 'any', 'any', 'asleep; a quiet party surprises them on 1-4 on a d6'),
(2, 'any', 'any', 'alert and facing the nearest exit'),
(3, 'animal', 'any', 'gnawing at old bones'),
(4, 'animal', 'any', 'sniffing the air, hungry'),
(5, 'mindless', 'any', 'drifting about the room without aim'),
(6, 'thinking', 'any', 'arguing over a game of dice, weapons set aside'),
(7, 'thinking', 'any', 'on watch, with a horn at hand'),
(8, 'any', 'wet', 'hidden under the surface of the water');
