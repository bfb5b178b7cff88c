-- Hoard entries: what a room's treasure pile is drawn from.
--
-- Count n = NumHigh * r + level * NumLow (rounded), r uniform in [0, 1).
--   Coins = 1: written once, as an amount: "       n Description,".
--   Coins = 0: the item is listed n times, each copy on its own, so items keep
--   NumLow well below 1 (a fraction keeps deep hoards from listing a dozen
--   identical swords) and NumHigh at 1 or more.
-- Magical: 'Y' always carries a bonus from -4 to +4, written "Description(+2)";
--   'M' carries one 15 times in 100; 'N' never. Potions and scrolls say what they
--   are in their own words and are marked 'N' so that no bonus is tacked on.
-- Value in gold pieces: level * ValueHigh * r, never below ValueLow; 0 and 0
--   for an item that is written without a value.
-- A hoard never repeats a description, nor uses one that is contained in one
--   already listed, so no Description here may contain another.
-- Row order matters a little: the first row turns up half as often again as the
--   others and the last row half as often, hence silver first and diamonds last.

INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('silver pieces', 25, 300, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('copper pieces', 60, 700, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('gold pieces', 10, 150, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('rough-cut garnet', 0.2, 2.2, 0, 'N', 10, 25);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('longsword', 0.15, 1.6, 0, 'M', 10, 25);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('silver circlet set with jet', 0.1, 1.5, 0, 'N', 60, 200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('potion of healing', 0.15, 1.8, 0, 'N', 50, 150);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('electrum pieces', 8, 120, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('polished bloodstone', 0.2, 2.2, 0, 'N', 20, 50);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('short sword', 0.15, 1.6, 0, 'M', 8, 15);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('ring of protection', 0.08, 1.45, 0, 'Y', 400, 1200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('gold signet ring bearing a heron crest', 0.1, 1.5, 0, 'N', 50, 150);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('vial of clear oil', 0.2, 2.5, 0, 'N', 1, 5);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('banded agate', 0.2, 2.2, 0, 'N', 8, 20);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('battle axe', 0.15, 1.6, 0, 'M', 5, 15);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('square-holed copper coins threaded on hemp cord', 30, 400, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('copper armband etched with running hounds', 0.1, 1.5, 0, 'N', 5, 15);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('scroll of protection from the undead', 0.1, 1.5, 0, 'N', 150, 400);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('cloak of warding', 0.08, 1.45, 0, 'Y', 300, 1000);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('moonstone cabochon', 0.2, 2.2, 0, 'N', 25, 60);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('flanged mace', 0.15, 1.6, 0, 'M', 8, 15);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('silver candelabrum', 0.1, 1.5, 0, 'N', 30, 90);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('pair of pearl-drop earrings', 0.1, 1.5, 0, 'N', 80, 250);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('worn silver marks stamped with a crowned owl', 10, 120, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('flake of clear rock crystal', 0.2, 2.2, 0, 'N', 5, 15);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('war hammer', 0.15, 1.6, 0, 'M', 2, 10);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('sword of the drowned knight', 0.05, 1.45, 0, 'Y', 800, 2500);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('stoppered flask of pale green liquid', 0.1, 1.5, 0, 'N', 10, 50);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('twisted electrum torc', 0.1, 1.5, 0, 'N', 100, 300);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('lump of amber holding a trapped wasp', 0.2, 2.2, 0, 'N', 30, 80);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('boar spear', 0.15, 1.6, 0, 'M', 1, 5);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('map to a flooded shrine', 0.05, 1.45, 0, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('platinum pieces', 1, 25, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('necklace of carved bone beads', 0.1, 1.5, 0, 'N', 5, 20);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('shield of the silent order', 0.08, 1.45, 0, 'Y', 400, 1200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('smoky quartz the size of a thumb', 0.2, 2.2, 0, 'N', 10, 25);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('dagger', 0.2, 2, 0, 'M', 2, 5);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('ivory chess set missing one knight', 0.05, 1.45, 0, 'N', 80, 250);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('platinum brooch shaped like a coiled serpent', 0.1, 1.5, 0, 'N', 200, 600);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('bracers of defence', 0.08, 1.45, 0, 'Y', 500, 1500);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('violet amethyst', 0.2, 2.2, 0, 'N', 60, 120);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('short bow', 0.15, 1.6, 0, 'M', 15, 30);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('bolt of crimson silk', 0.1, 1.5, 0, 'N', 20, 60);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('bronze trade tokens of the river guilds', 20, 250, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('jewelled hilt without its blade', 0.1, 1.5, 0, 'N', 150, 400);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('pale yellow topaz', 0.2, 2.2, 0, 'N', 50, 100);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('maul of the ninth forge', 0.08, 1.45, 0, 'Y', 600, 1800);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('potion of climbing', 0.1, 1.5, 0, 'N', 40, 100);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('chain mail', 0.15, 1.6, 0, 'M', 40, 75);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('ivory comb inlaid with mother-of-pearl', 0.1, 1.5, 0, 'N', 30, 90);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('polished sliver of jet', 0.2, 2.2, 0, 'N', 10, 30);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('sealed letter addressed to a baroness', 0.05, 1.45, 0, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('bone-handled war pick', 0.08, 1.45, 0, 'Y', 300, 900);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('light crossbow', 0.15, 1.6, 0, 'M', 20, 35);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('gold crowns of a forgotten kingdom', 2, 60, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('gold anklet hung with tiny bells', 0.1, 1.5, 0, 'N', 60, 160);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('turquoise nugget', 0.2, 2.2, 0, 'N', 10, 30);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('painted icon of a weeping saint', 0.1, 1.5, 0, 'N', 40, 150);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('sheaf of owl-fletched arrows', 0.08, 1.45, 0, 'Y', 100, 400);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('scale mail', 0.15, 1.6, 0, 'M', 30, 45);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('freshwater pearl', 0.2, 2.2, 0, 'N', 15, 40);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('chain of office in gilded silver', 0.1, 1.5, 0, 'N', 150, 500);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('brass astrolabe', 0.05, 1.45, 0, 'N', 60, 200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('wand of sparks', 0.08, 1.45, 0, 'Y', 500, 1500);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('leather armour', 0.15, 1.6, 0, 'M', 5, 10);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('branch of pink coral', 0.2, 2.2, 0, 'N', 30, 80);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('scroll bearing three wizard spells', 0.1, 1.5, 0, 'N', 200, 600);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('bracelet of braided gold wire', 0.1, 1.5, 0, 'N', 40, 120);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('thin electrum wafers pressed with a temple seal', 4, 50, 1, 'N', 0, 0);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('helm of the watchful eye', 0.08, 1.45, 0, 'Y', 400, 1200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('round shield', 0.15, 1.6, 0, 'M', 5, 10);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('chip of black opal', 0.2, 2.2, 0, 'N', 80, 200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('book of hours with gilded pages', 0.05, 1.45, 0, 'N', 80, 300);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('amber prayer beads on a silk cord', 0.1, 1.5, 0, 'N', 25, 70);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('gauntlets of the stone fist', 0.08, 1.45, 0, 'Y', 400, 1200);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('steel breastplate', 0.15, 1.6, 0, 'M', 60, 150);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('fire opal', 0.1, 1.5, 0, 'N', 200, 450);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('porcelain mask of a smiling child', 0.1, 1.5, 0, 'N', 25, 80);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('jade hairpin carved as a dragonfly', 0.1, 1.5, 0, 'N', 40, 110);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('spear of the hunting moon', 0.08, 1.45, 0, 'Y', 600, 1800);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('potion of water breathing', 0.1, 1.5, 0, 'N', 60, 160);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('flawless blue sapphire', 0.1, 1.5, 0, 'N', 400, 900);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('staff of the winter moon', 0.05, 1.45, 0, 'Y', 1000, 3000);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('silver locket holding a curl of red hair', 0.1, 1.5, 0, 'N', 20, 60);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('holy symbol of a forgotten god', 0.1, 1.5, 0, 'N', 5, 25);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('amulet against the evil eye', 0.08, 1.45, 0, 'Y', 300, 900);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('star ruby', 0.1, 1.5, 0, 'N', 500, 1000);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('small cask of fine brandy', 0.1, 1.5, 0, 'N', 10, 40);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('deep green emerald', 0.1, 1.5, 0, 'N', 500, 1100);
INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES ('square-cut diamond', 0.1, 1.3, 0, 'N', 800, 2000);
