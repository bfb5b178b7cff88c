-- Settings of the ready-to-run key.
INSERT INTO KeySettings (ID, Name, Value) VALUES (1, 'FeetPerSquare', '10');
