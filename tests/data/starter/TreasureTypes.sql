-- What a monster carries. _PCT is the chance as a fraction of 1; an amount is
-- drawn from _Min up to, not including, _Max; a kind whose _Min is 0 never comes up.
INSERT INTO TreasureTypes (ID, Type, InLair,
    Copper_Min, Copper_PCT, Copper_Max, Silver_Min, Silver_PCT, Silver_Max,
    Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT, Platinum_Max,
    Gems_Min, Gems_PCT, Gems_Max) VALUES
(1, 'Pocket', 0, 1, 0.5, 21, 1, 0.25, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0),
(2, 'Purse', 0, 0, 0, 0, 5, 0.5, 31, 1, 0.3, 11, 0, 0, 0, 1, 0.1, 4),
(3, 'Den', 1, 50, 0.6, 501, 20, 0.4, 201, 10, 0.3, 101, 1, 0.1, 21, 1, 0.2, 7),
(4, 'Vault', 1, 0, 0, 0, 0, 0, 0, 100, 0.5, 601, 10, 0.25, 61, 2, 0.35, 13),
(5, 'Stash', 1, 10, 0.75, 61, 5, 0.5, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0);
