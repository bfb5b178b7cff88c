-- Hooks that tie a level's rooms together.
INSERT INTO Hooks (ID, Kind, Text) VALUES
(1, 'key', '{first} in room {first_room} would never part with an iron key: it opens the locked hoard in room {place_room}.'),
(2, 'prisoner', '{first} in room {first_room} took a lost pedlar captive; he is held in room {place_room}, and freed he pays 20 gp.'),
(3, 'rivalry', '{first} in room {first_room} and {second} in room {second_room} would each pay the party to be rid of the other.');
