-- Settings of the ready-to-run key. FeetPerSquare: feet a map square stands for.
INSERT INTO KeySettings (Name, Value) VALUES ('FeetPerSquare', '10');
