-- What a group of monsters is doing when the party arrives, read after "4 Goblins, "
-- or "1 Goblin, ": it must read right for one creature and for many. Mind: any,
-- animal, mindless or thinking (the creatures it suits). Water: any, or wet for a
-- group in water (creatures that live only in water get only these, and they say so).
INSERT INTO Activities (Mind, Water, Text) VALUES ('any', 'any', 'asleep; a careful party can surprise them on 1-4 on a d6');
INSERT INTO Activities (Mind, Water, Text) VALUES ('animal', 'any', 'tearing at a fresh carcass and slow to notice anything else');
INSERT INTO Activities (Mind, Water, Text) VALUES ('thinking', 'any', 'playing at knucklebones for copper stakes, weapons set aside');
INSERT INTO Activities (Mind, Water, Text) VALUES ('mindless', 'any', 'standing motionless until something living comes within 10 feet');
INSERT INTO Activities (Mind, Water, Text) VALUES ('any', 'wet', 'hidden under the surface of the water; only ripples give them away');
