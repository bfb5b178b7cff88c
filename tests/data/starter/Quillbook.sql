-- Contributed room descriptions, credited to their authors in every level.
INSERT INTO Quillbook (ID, Author, Description) VALUES
(1, 'Hesper Vane',
 'The chamber was once a chapel. Three rows of benches face a bare niche where something was carved out of the wall with great care. The dust before the niche is disturbed, as if someone kneels there often.'),
(2, 'Odo Marchbank',
 'A long table runs down the middle of this room, set for twelve. The plates hold the remains of a meal long since turned to grey powder, but one chair has been pushed back and the goblet before it is still wet.'),
(3, 'Ilse Caradoc',
 'Water drips from a crack in the ceiling into a basin carved to catch it. The basin has overflowed for years; a thin channel worn into the floor leads the water to a grate in the far corner, through which a faint green light shows.'),
(4, 'Tamsin Roe',
 'Cages of every size hang from chains along the walls. All of them are empty, and all of their doors have been bent outward.');
