-- Generic items that fit only some rooms.
INSERT INTO ItemFit (ID, ItemID, Needs) VALUES
(1, 4, 'built'),
(2, 7, 'natural');
