-- Hoard entries. The count is NumHigh times a draw plus the level times NumLow.
-- Coins = 1 writes the count and the description; other entries are listed one
-- by one: Magical 'Y' always has a bonus, 'M' has one 15 times in 100. An item
-- with a value range is worth the level times up to ValueHigh, at least ValueLow.
INSERT INTO Hoard (ID, Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES
(1, 'copper pieces', 10, 100, 1, 'N', 0, 0),
(2, 'silver pieces', 5, 60, 1, 'N', 0, 0),
(3, 'gold pieces', 2, 30, 1, 'N', 0, 0),
(4, 'platinum pieces', 0, 6, 1, 'N', 0, 0),
(5, 'dagger', 0, 2, 0, 'M', 2, 10),
(6, 'long blade', 0, 1, 0, 'M', 10, 25),
(7, 'ring of warding', 0, 1, 0, 'Y', 50, 200),
(8, 'healing draught', 1, 1, 0, 'Y', 25, 75),
(9, 'silver goblet', 0, 2, 0, 'N', 15, 40),
(10, 'small gemstone', 1, 3, 0, 'N', 10, 100),
(11, 'chain shirt', 0, 1, 0, 'M', 0, 0),
(12, 'bolt of fine cloth', 0, 2, 0, 'N', 5, 20),
(13, 'carved ivory comb', 0, 1, 0, 'N', 8, 30),
(14, 'wand of sparks', 0, 1, 0, 'Y', 100, 300);
