-- How much each container holds.
INSERT INTO ContainerTraits (ID, Description, Size, Lockable) VALUES
(1, 'None', 'none', 'no'),
(2, 'a rotting wooden chest', 'large', 'yes'),
(3, 'a clay urn', 'medium', 'no'),
(4, 'a leather sack', 'medium', 'no'),
(5, 'an iron-bound coffer', 'large', 'yes'),
(6, 'a hollow behind a loose stone', 'small', 'no');
