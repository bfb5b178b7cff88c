-- More values for the features (Features.FeatureName), drawn by the ready-to-run
-- key beside those of FeatureValues so that no feature sentence repeats on a
-- level. A value fills its feature's tag line exactly as a FeatureValues value
-- does; Needs narrows the rooms it fits ('' for all those its feature fits).
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Smell', 'wet ashes', '');
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Smell', 'old parchment and glue', 'books');
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Smell', 'rancid fat', 'food');
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Dust', 'thick and undisturbed', '');
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Dust', 'in grey drifts against the walls', '');
INSERT INTO KeyFeatureValues (FeatureName, Name, Needs) VALUES ('Furniture', 'a bench and a three-legged stool', '');
