-- Strange features, tricks and puzzles: what is there and how it plays at the
-- table, one to three sentences. Needs as in RoomTraits.
INSERT INTO Specials (Text, Needs) VALUES ('A basin of still water shows each onlooker as they will be in forty years. Whoever drinks from it ages 1d4 years and gains 1 point of Wisdom, once only.', '');
INSERT INTO Specials (Text, Needs) VALUES ('Chalked on the floor is a game of squares, half played. A player who wins it (a contest of Intelligence against 14) hears a click in the wall, where a niche opens holding 2d6 gp.', 'built');
INSERT INTO Specials (Text, Needs) VALUES ('A pale fungus on the rock glows when anyone speaks near it, brighter the louder the voice; scraped into a jar it glows for a week.', 'natural');
