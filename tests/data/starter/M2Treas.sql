-- Which treasure types each monster (Monster.ID) may have.
INSERT INTO M2Treas (ID, MonsterID, Treasure, Multiplier, Roll) VALUES
(1, 1, 'Pocket', 1, NULL),
(2, 1, 'Stash', 1, NULL),
(3, 2, 'Pocket', 1, NULL),
(4, 4, 'Pocket', 1, NULL),
(5, 4, 'Den', 1, NULL),
(6, 5, 'Purse', 1, NULL),
(7, 5, 'Den', 1, NULL),
(8, 6, 'Purse', 2, NULL),
(9, 6, 'Vault', 1, NULL),
(10, 11, 'Pocket', 1, NULL),
(11, 12, 'Purse', 1, NULL),
(12, 12, 'Vault', 1, NULL),
(13, 13, 'Pocket', 1, NULL),
(14, 13, 'Den', 1, NULL),
(15, 14, 'Den', 1, NULL),
(16, 15, 'Purse', 1, NULL),
(17, 7, 'Stash', 1, NULL);
