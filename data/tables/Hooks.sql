-- Hooks that tie a level's rooms together. Kind and the placeholders it allows
-- (each must appear once): key: {first}, {first_room}, {place_room} (a locked
-- hoard in a room nobody guards); prisoner: {first}, {first_room} (the captors),
-- {place_room} (where the prisoner is held); rivalry: {first}, {first_room},
-- {second}, {second_room} (two groups of residents). {first} and {second} read
-- as "the 4 Goblins" or "the Ogre", one creature or many: use verbs that do not
-- change with the number (took, will, would, can) and no pronoun for them.
INSERT INTO Hooks (Kind, Text) VALUES ('key', '{first} in room {first_room} would never part with a heavy brass key: it opens the locked hoard in room {place_room}.');
INSERT INTO Hooks (Kind, Text) VALUES ('prisoner', '{first} in room {first_room} took a merchant''s son captive and chained him in room {place_room}; freed, he offers 100 gp from his father and tells what he overheard of the level below.');
INSERT INTO Hooks (Kind, Text) VALUES ('rivalry', '{first} in room {first_room} and {second} in room {second_room} will each pay the party to drive the other out; the feud is over the level''s only clean water.');
