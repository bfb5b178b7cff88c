-- The rooms each feature (Features.FeatureName) fits, in the ready-to-run key:
-- one row per feature; Needs as in RoomTraits ('' fits every room).
INSERT INTO FeatureFit (FeatureName, Needs) VALUES ('Smell', '');
INSERT INTO FeatureFit (FeatureName, Needs) VALUES ('Furniture', 'built !furniture');
INSERT INTO FeatureFit (FeatureName, Needs) VALUES ('Dust', 'dry');
INSERT INTO FeatureFit (FeatureName, Needs) VALUES ('Tracks', 'dry');
