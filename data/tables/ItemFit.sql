-- Generic items (Items.ID, Generic = 1) that fit only some rooms in the
-- ready-to-run key; a generic item without a row fits every room.
INSERT INTO ItemFit (ItemID, Needs) VALUES (27, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (50, 'built');
INSERT INTO ItemFit (ItemID, Needs) VALUES (53, 'built');
