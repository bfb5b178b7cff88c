-- What a hoard lies in. "None" (exactly) writes no container sentence.
INSERT INTO Containers (ID, Description) VALUES
(1, 'None'),
(2, 'a rotting wooden chest'),
(3, 'a clay urn'),
(4, 'a leather sack'),
(5, 'an iron-bound coffer'),
(6, 'a hollow behind a loose stone');
