-- Generic items (Items.ID, Generic = 1) that fit only some rooms in the
-- ready-to-run key; a generic item without a row fits every room.
INSERT INTO ItemFit (ItemID, Needs) VALUES (27, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (48, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (50, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (53, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (64, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (11, 'dry');
INSERT INTO ItemFit (ItemID, Needs) VALUES (26, 'dry');
INSERT INTO ItemFit (ItemID, Needs) VALUES (31, 'dry');
INSERT INTO ItemFit (ItemID, Needs) VALUES (33, 'dry');
INSERT INTO ItemFit (ItemID, Needs) VALUES (34, 'dry');
INSERT INTO ItemFit (ItemID, Needs) VALUES (49, 'dry');
