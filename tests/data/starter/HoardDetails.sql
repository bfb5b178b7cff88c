-- What each hoard entry is, for treasure to hand out.
INSERT INTO HoardDetails (ID, Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES
(1, 'copper pieces', 'coins', 'copper pieces', 'tiny', 0.01, NULL, NULL),
(2, 'silver pieces', 'coins', 'silver pieces', 'tiny', 0.1, NULL, NULL),
(3, 'gold pieces', 'coins', 'gold pieces', 'tiny', 1, NULL, NULL),
(4, 'platinum pieces', 'coins', 'platinum pieces', 'tiny', 5, NULL, NULL),
(5, 'dagger', 'gear', 'daggers', 'small', 2, '{bonus} to attack and damage rolls.', '{bonus} to attack and damage rolls; it cannot be thrown away until a remove curse is cast.'),
(6, 'long blade', 'gear', 'long blades', 'large', 15, '{bonus} to attack and damage rolls.', '{bonus} to attack and damage rolls; the wielder attacks the nearest creature, friend or foe, on a 1 on a d6.'),
(7, 'ring of warding', 'magic', 'rings of warding', 'tiny', 800, '{bonus} to armour class and saving throws while worn.', '{bonus} to armour class and saving throws; it cannot be taken off until a remove curse is cast.'),
(8, 'healing draught', 'potion', 'healing draughts', 'tiny', 100, 'Heals 2d4+2 hit points when drunk.', NULL),
(9, 'silver goblet', 'art', 'silver goblets', 'small', 0, NULL, NULL),
(10, 'small gemstone', 'gem', 'small gemstones', 'tiny', 0, NULL, NULL),
(11, 'chain shirt', 'gear', 'chain shirts', 'large', 75, '{bonus} to armour class while worn.', '{bonus} to armour class; the wearer moves at half speed until a remove curse is cast.'),
(12, 'bolt of fine cloth', 'goods', 'bolts of fine cloth', 'large', 0, NULL, NULL),
(13, 'carved ivory comb', 'art', 'carved ivory combs', 'tiny', 0, NULL, NULL),
(14, 'wand of sparks', 'magic', 'wands of sparks', 'small', 1000, 'Shoots sparks for 2d6 points of damage at {bonus} to hit, 10 charges.', 'Each use burns the wielder for 1d6 points of damage at {bonus}; it cannot be let go until a remove curse is cast.');
