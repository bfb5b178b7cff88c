-- Room features. TagLine holds <FeatureName> once, followed by one more
-- character (normally a space), which the value replaces with a space of its
-- own. Chance is the percentage of rooms that show the feature.
INSERT INTO Features (ID, FeatureName, TagLine, Chance) VALUES
(1, 'Smell', 'A faint <Smell> hangs in the air.', 30),
(2, 'Noise', 'Every so often you hear <Noise> nearby.', 25),
(3, 'Draft', 'A <Draft> stirs the dust on the floor.', 20),
(4, 'Stain', 'There is <Stain> on the floor by one wall.', 15),
(5, 'Webs', '<Webs> fill the upper corners.', 10),
(6, 'Temperature', 'The stones feel <Temperature> to the touch.', 100);
