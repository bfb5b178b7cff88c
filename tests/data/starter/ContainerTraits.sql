-- How much each container holds.
INSERT INTO ContainerTraits (ID, Description, Size) VALUES
(1, 'None', 'none'),
(2, 'a rotting wooden chest', 'large'),
(3, 'a clay urn', 'medium'),
(4, 'a leather sack', 'medium'),
(5, 'an iron-bound coffer', 'large'),
(6, 'a hollow behind a loose stone', 'small');
