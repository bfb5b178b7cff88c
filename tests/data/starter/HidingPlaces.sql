-- Where unguarded treasure is hidden.
INSERT INTO HidingPlaces (ID, Text, Needs) VALUES
(1, 'under a loose flagstone in the middle of the floor', 'built'),
(2, 'behind a loose stone low in one wall', 'built'),
(3, 'in a crack high in the rock', 'natural'),
(4, 'inside a hollowed-out book', 'books'),
(5, 'in the ashes of the hearth', 'fire');
