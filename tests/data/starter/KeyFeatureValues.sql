-- More feature values for the ready-to-run key.
INSERT INTO KeyFeatureValues (ID, FeatureName, Name, Needs) VALUES
(1, 'Smell', 'smell of old parchment', 'books'),
(2, 'Smell', 'reek of burnt fat', 'food'),
(3, 'Smell', 'tang of rust', ''),
(4, 'Smell', 'smell of wet ash', ''),
(5, 'Noise', 'a distant rattle of chains', ''),
(6, 'Noise', 'a low hum', ''),
(7, 'Draft', 'breath of stale air', ''),
(8, 'Stain', 'a ring of candle soot', ''),
(9, 'Webs', 'Old, broken webs', ''),
(10, 'Temperature', 'dry and warm', '');
