-- The rooms each feature fits.
INSERT INTO FeatureFit (ID, FeatureName, Needs) VALUES
(1, 'Smell', ''),
(2, 'Noise', ''),
(3, 'Draft', 'dry'),
(4, 'Stain', 'built'),
(5, 'Webs', ''),
(6, 'Temperature', '');
