-- Treasure types. Each type has a row for creatures met away from their lair
-- (InLair 0) and one for their lair (InLair 1); T and U exist only in lairs.
-- Per kind: _Min and _Max bound the amount (drawn from _Min to _Max - 1) and
-- _PCT is the chance as a fraction of 1. A kind with _Min 0 never occurs.

-- A: war-band chest of humanoid tribes
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (1, 'A', 0, 5, 0.5, 30, 3, 0.4, 20, 1, 0.2, 6, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (2, 'A', 1, 200, 0.5, 1000, 100, 0.5, 600, 50, 0.4, 300, 0, 0, 0, 1, 0.25, 8);
-- B: raiders' and bandits' cache
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (3, 'B', 0, 0, 0, 0, 5, 0.5, 25, 2, 0.4, 15, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (4, 'B', 1, 100, 0.4, 500, 100, 0.5, 500, 100, 0.4, 400, 5, 0.1, 30, 2, 0.3, 10);
-- C: beast's den, strewn with the leavings of old kills
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (5, 'C', 0, 1, 0.1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (6, 'C', 1, 50, 0.4, 300, 30, 0.3, 200, 0, 0, 0, 0, 0, 0, 1, 0.15, 4);
-- D: gold-heavy lair of a greedy monster
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (7, 'D', 0, 0, 0, 0, 0, 0, 0, 2, 0.3, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (8, 'D', 1, 0, 0, 0, 100, 0.3, 500, 200, 0.5, 800, 0, 0, 0, 2, 0.3, 8);
-- E: grave goods and tomb offerings
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (9, 'E', 0, 0, 0, 0, 1, 0.3, 10, 1, 0.3, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (10, 'E', 1, 100, 0.3, 600, 100, 0.3, 600, 100, 0.4, 500, 10, 0.15, 60, 2, 0.3, 12);
-- F: hoard of clever and magical creatures
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (11, 'F', 0, 0, 0, 0, 0, 0, 0, 5, 0.4, 30, 2, 0.3, 12, 1, 0.2, 3);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (12, 'F', 1, 0, 0, 0, 0, 0, 0, 300, 0.4, 1200, 50, 0.3, 250, 4, 0.4, 20);
-- G: giant's sack and hall
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (13, 'G', 0, 20, 0.4, 100, 10, 0.4, 60, 5, 0.4, 40, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (14, 'G', 1, 0, 0, 0, 500, 0.3, 2000, 500, 0.5, 2500, 50, 0.3, 300, 5, 0.3, 25);
-- H: dragon's hoard
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (15, 'H', 0, 0, 0, 0, 0, 0, 0, 20, 0.3, 100, 0, 0, 0, 1, 0.3, 5);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (16, 'H', 1, 1000, 0.4, 6000, 1000, 0.5, 5000, 1000, 0.6, 6000, 100, 0.4, 600, 10, 0.5, 50);
-- I: gems and platinum of the deep places
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (17, 'I', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.3, 4);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (18, 'I', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0.3, 200, 5, 0.6, 30);
-- J: copper pocket change
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (19, 'J', 0, 3, 0.9, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (20, 'J', 1, 20, 0.8, 120, 5, 0.3, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- K: silver pocket change
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (21, 'K', 0, 2, 0.4, 12, 3, 0.8, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (22, 'K', 1, 0, 0, 0, 20, 0.7, 100, 2, 0.2, 12, 0, 0, 0, 1, 0.05, 2);
-- L: gold purse
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (23, 'L', 0, 0, 0, 0, 2, 0.5, 12, 2, 0.7, 13, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (24, 'L', 1, 0, 0, 0, 0, 0, 0, 15, 0.7, 80, 0, 0, 0, 1, 0.15, 3);
-- M: gem pouch
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (25, 'M', 0, 0, 0, 0, 0, 0, 0, 1, 0.3, 8, 0, 0, 0, 1, 0.4, 3);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (26, 'M', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0.2, 10, 1, 0.6, 5);
-- N: rich purse with platinum
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (27, 'N', 0, 0, 0, 0, 0, 0, 0, 3, 0.6, 20, 1, 0.5, 7, 1, 0.1, 2);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (28, 'N', 1, 0, 0, 0, 0, 0, 0, 40, 0.6, 150, 10, 0.5, 40, 1, 0.3, 4);
-- O: cult offering bowl
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (29, 'O', 0, 0, 0, 0, 3, 0.3, 18, 2, 0.3, 12, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (30, 'O', 1, 100, 0.5, 400, 100, 0.5, 400, 50, 0.4, 300, 0, 0, 0, 1, 0.25, 6);
-- P: scattered remains of victims
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (31, 'P', 0, 1, 0.3, 10, 1, 0.2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (32, 'P', 1, 20, 0.5, 200, 10, 0.4, 90, 5, 0.3, 40, 0, 0, 0, 1, 0.1, 3);
-- Q: a few glittering stones
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (33, 'Q', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.25, 2);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (34, 'Q', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 6);
-- R: sea and river wrack
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (35, 'R', 0, 0, 0, 0, 1, 0.2, 10, 1, 0.2, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (36, 'R', 1, 0, 0, 0, 30, 0.3, 200, 30, 0.3, 200, 5, 0.1, 30, 1, 0.3, 8);
-- S: sovereign's hoard
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (37, 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0.4, 30, 2, 0.4, 8);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (38, 'S', 1, 0, 0, 0, 0, 0, 0, 2000, 0.5, 8000, 300, 0.4, 1500, 10, 0.5, 40);
-- T: buried smugglers' cache (lair only)
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (39, 'T', 1, 300, 0.5, 1500, 200, 0.4, 1000, 50, 0.3, 250, 0, 0, 0, 0, 0, 0);
-- U: hunters' trophy cache (lair only)
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES (40, 'U', 1, 0, 0, 0, 0, 0, 0, 20, 0.3, 120, 0, 0, 0, 1, 0.3, 6);
