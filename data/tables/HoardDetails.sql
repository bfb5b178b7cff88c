-- What each hoard entry (Hoard.Description) is, for treasure a game master can
-- hand out: one row per hoard entry. Kind: coins, gem, jewellery, art, goods
-- (trade goods), gear (plain weapons, armour and tools), potion, scroll, magic
-- (a named magic item) or document. Plural: the Description for more than one.
-- Bulk: tiny (fits a purse), small (fits a sack or box) or large (needs a chest).
-- ListPrice: gold pieces for one, the same at every depth: the price of plain
-- gear, a potion or a scroll, and of a named magic item at +1 (each further plus
-- adds half of it); 0 for coins, documents and what Hoard's value range prices
-- (gems, jewellery, art, goods). Effect: what a magic item does, one line, with
-- {bonus} where its bonus goes ("+2"); every potion, scroll and magic item needs
-- one, and so does gear that can be magical (Hoard.Magical M). Curse: what the
-- cursed form does, one line with {bonus} ("-1"), for gear marked M and magic.
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('silver pieces', 'coins', 'silver pieces', 'tiny', 0, NULL, NULL);
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('rough-cut garnet', 'gem', 'rough-cut garnets', 'tiny', 0, NULL, NULL);
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('longsword', 'gear', 'longswords', 'large', 15, '{bonus} to attack and damage rolls.', '{bonus} to attack and damage rolls; once drawn in anger it cannot be let go of until a remove curse is cast.');
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('potion of healing', 'potion', 'potions of healing', 'tiny', 100, 'Drunk whole, heals 2d4+2 hit points at once.', NULL);
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('ring of protection', 'magic', 'rings of protection', 'tiny', 1000, '{bonus} to armour class and to every saving throw while worn.', 'Worn, it gives {bonus} to armour class and saving throws and will not come off until a remove curse is cast.');
INSERT INTO HoardDetails (Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES ('map to a flooded shrine', 'document', 'maps to a flooded shrine', 'small', 0, NULL, NULL);
