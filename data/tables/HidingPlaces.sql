-- Where treasure is hidden in a room that nothing guards, read after "Hidden ":
-- a place every room of the Needs has; name no door, doorway or shape.
INSERT INTO HidingPlaces (Text, Needs) VALUES ('under a loose flagstone in the middle of the floor', 'built');
INSERT INTO HidingPlaces (Text, Needs) VALUES ('in a crack high in the rock, behind a wedged stone', 'natural');
INSERT INTO HidingPlaces (Text, Needs) VALUES ('inside a hollowed-out book on the lowest shelf', 'books');
