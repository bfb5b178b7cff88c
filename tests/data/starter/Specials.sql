-- Strange features and how they play.
INSERT INTO Specials (ID, Text, Needs) VALUES
(1, 'A bowl of clear water shows the face of whoever looks in as it will be in forty years.', ''),
(2, 'A painted eye on the ceiling follows whoever moves; it does nothing else.', 'built'),
(3, 'A ring of pale toadstools hums when stepped into; whoever does so is healed of 1 hit point, once.', 'natural'),
(4, 'A voice from the walls asks a riddle; the right answer opens a niche holding 1d6 gp.', 'built');
