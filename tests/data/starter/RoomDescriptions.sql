-- Room description templates. <Name> is replaced by a random item of the word
-- list Name (letter case aside); items may hold placeholders of their own.
-- <monster> (in lower case) is replaced by one of the chosen monsters.
INSERT INTO RoomDescriptions (ID, Description) VALUES
(1, 'The air here is <Air>, and the walls are <Wall>.'),
(2, '<Light> light falls across a floor of <Floor>.'),
(3, 'Someone has scratched a warning into the wall: "Beware the <monster>."'),
(4, 'A <Adjective> chamber, its floor strewn with <Debris>.'),
(5, 'The room smells of <monster>, and <Debris> lies in the corners.'),
(6, 'Nothing here but <Debris> and a long silence.'),
(7, 'The ceiling is low and <Wall>; you hear <Sound> from somewhere above.');
