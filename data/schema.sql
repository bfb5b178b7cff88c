-- The reference database of Mirvex. The build runs this file and then every file
-- of data/tables/ in name order into a fresh SQLite file, Mirvex.mdb. Edit the
-- tables' files (or the built database with any SQLite tool) to change what the
-- generator draws from; the program reads the file at start-up and names any
-- table, row or column it cannot use.
--
-- Yes/no columns hold 1 for yes and 0 for no (any other number also reads as
-- yes). Column names are matched without regard to case, and so are names that
-- one table uses to refer to another. "NOT NULL" marks the columns the program
-- cannot do without.

CREATE TABLE Monster (
    ID INTEGER PRIMARY KEY,
    Creature TEXT NOT NULL,
    Terrain TEXT NOT NULL,
    Climate TEXT,
    HD REAL NOT NULL,          -- hit dice; -1 special, -2 varies, -3 same as the level
    HDSides INTEGER NOT NULL,
    [hd+] INTEGER,             -- bonus added to the hit dice roll
    AC TEXT NOT NULL,
    [Att #] TEXT NOT NULL,
    Damage TEXT,
    Move TEXT,
    XP TEXT,
    THAC0 TEXT,
    Size TEXT,
    Treasure TEXT,             -- the treasure code as printed
    Align TEXT,
    Description TEXT,
    Remarks TEXT,
    Notes TEXT
);

CREATE TABLE TreasureTypes (
    ID INTEGER PRIMARY KEY,
    Type TEXT NOT NULL,
    InLair INTEGER NOT NULL,   -- 1: applies in the monster's lair
    Copper_Min REAL NOT NULL, Copper_PCT REAL NOT NULL, Copper_Max REAL NOT NULL,
    Silver_Min REAL NOT NULL, Silver_PCT REAL NOT NULL, Silver_Max REAL NOT NULL,
    Gold_Min REAL NOT NULL, Gold_PCT REAL NOT NULL, Gold_Max REAL NOT NULL,
    Platinum_Min REAL NOT NULL, Platinum_PCT REAL NOT NULL, Platinum_Max REAL NOT NULL,
    Gems_Min REAL NOT NULL, Gems_PCT REAL NOT NULL, Gems_Max REAL NOT NULL
    -- _PCT is the chance as a fraction of 1 (0.25 for a quarter); an amount is
    -- drawn from _Min up to, not including, _Max
);

CREATE TABLE M2Treas (
    ID INTEGER PRIMARY KEY,
    MonsterID INTEGER NOT NULL, -- Monster.ID
    Treasure TEXT NOT NULL,     -- TreasureTypes.Type
    Multiplier INTEGER,
    Roll TEXT
);

CREATE TABLE Rooms (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,  -- the room type's name
    MaxPerLevel INTEGER NOT NULL,
    MaxPerDungeon INTEGER NOT NULL
);

CREATE TABLE RoomDescriptions (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL   -- template: <ListName> and <monster> are replaced
);

CREATE TABLE Lists (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,         -- the word list's name, as used between < and >
    Item TEXT NOT NULL
);

CREATE TABLE Features (
    ID INTEGER PRIMARY KEY,
    FeatureName TEXT NOT NULL,
    TagLine TEXT NOT NULL,      -- holds <FeatureName> once, followed by one more character
    Chance INTEGER NOT NULL     -- percent
);

CREATE TABLE FeatureValues (
    ID INTEGER PRIMARY KEY,
    FeatureName TEXT NOT NULL,
    Name TEXT NOT NULL
);

CREATE TABLE Items (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,
    Generic INTEGER NOT NULL    -- 1: may turn up in any room
);

CREATE TABLE RoomToItems (
    ID INTEGER PRIMARY KEY,
    RoomID INTEGER NOT NULL,    -- Rooms.ID
    ItemID INTEGER NOT NULL     -- Items.ID
);

CREATE TABLE Hoard (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,
    NumLow REAL NOT NULL,
    NumHigh REAL NOT NULL,
    Coins INTEGER NOT NULL,     -- 1: coinage, written as an amount
    Magical TEXT NOT NULL,      -- Y always magical, M magical 15 times in 100, else never
    ValueLow REAL NOT NULL,
    ValueHigh REAL NOT NULL
);

CREATE TABLE Containers (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL   -- "None" writes no container sentence
);

CREATE TABLE Traps (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Context TEXT,
    Location TEXT NOT NULL,     -- Room, Hall, Door or Any
    Description TEXT NOT NULL
);

CREATE TABLE Quillbook (
    ID INTEGER PRIMARY KEY,
    Author TEXT NOT NULL,
    Description TEXT NOT NULL
);

-- ---- The ready-to-run key -----------------------------------------------------
-- The tables below are read only when a dungeon is made "ready to run"; the
-- classic key never reads them. A "Needs" column holds room tags separated by
-- spaces, all of which a room must have for the row to fit it; a tag written
-- with a leading "!" must be absent. Room tags are a room type's Nature
-- (built, natural), its Water (dry, wet) and the tags of its Holds: books,
-- food, drink, weapons, tools, fire, beds, furniture, altar, dead, prison,
-- animals, valuables, refuse, art, magic, fungus. An empty Needs fits every room.
-- Placeholders of the key's own texts are written in braces: {bonus}, {first}.

CREATE TABLE RoomTraits (
    ID INTEGER PRIMARY KEY,
    RoomID INTEGER NOT NULL,    -- Rooms.ID; one row per room type
    Nature TEXT NOT NULL,       -- built or natural
    Water TEXT NOT NULL,        -- dry, or wet: water a creature can swim in
    Holds TEXT NOT NULL,        -- what the room keeps: tags of the list above, '' for none
    Stocking TEXT NOT NULL,     -- normal, lair (monsters likelier), empty (no monster,
                                -- little else) or vault (always treasure)
    Size TEXT NOT NULL          -- any, small (at most 20 squares) or large (36 or more)
);

CREATE TABLE RoomLooks (
    ID INTEGER PRIMARY KEY,
    RoomID INTEGER NOT NULL,    -- Rooms.ID
    Text TEXT NOT NULL          -- what the players see on entering a room of the type
);

CREATE TABLE FeatureFit (
    ID INTEGER PRIMARY KEY,
    FeatureName TEXT NOT NULL,  -- Features.FeatureName; one row per feature
    Needs TEXT NOT NULL         -- the rooms the feature fits
);

CREATE TABLE KeyFeatureValues (
    ID INTEGER PRIMARY KEY,
    FeatureName TEXT NOT NULL,  -- Features.FeatureName
    Name TEXT NOT NULL,         -- a value, drawn beside those of FeatureValues
    Needs TEXT NOT NULL         -- the rooms the value fits, besides the feature's own
);

CREATE TABLE ItemFit (
    ID INTEGER PRIMARY KEY,
    ItemID INTEGER NOT NULL,    -- Items.ID; a generic item that fits only some rooms
    Needs TEXT NOT NULL
);

CREATE TABLE MonsterHabitat (
    ID INTEGER PRIMARY KEY,
    MonsterID INTEGER NOT NULL, -- Monster.ID; one row per creature
    Plural TEXT NOT NULL,       -- the creature's name for more than one
    Habitat TEXT NOT NULL,      -- land, swim (lives only in water), amphibious or fly
    Dwelling TEXT NOT NULL,     -- any, built or natural: where it likes to lair
    GroupMin INTEGER NOT NULL,  -- how many live together in a lair
    GroupMax INTEGER NOT NULL,
    Mind TEXT NOT NULL,         -- animal, mindless or thinking
    LeaderID INTEGER,           -- Monster.ID of a creature that may lead a group of it
    LeaderNote TEXT             -- why: read after "led by a Hobgoblin, "
);

CREATE TABLE Activities (
    ID INTEGER PRIMARY KEY,
    Mind TEXT NOT NULL,         -- any, animal, mindless or thinking
    Water TEXT NOT NULL,        -- any, or wet: only for creatures in water (it says so)
    Text TEXT NOT NULL          -- what a group is doing, read after "4 Goblins, "
);

CREATE TABLE HoardDetails (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,  -- Hoard.Description; one row per hoard entry
    Kind TEXT NOT NULL,         -- coins, gem, jewellery, art, goods, gear, potion,
                                -- scroll, magic or document
    Plural TEXT NOT NULL,       -- the Description for more than one
    Bulk TEXT NOT NULL,         -- tiny, small or large
    ListPrice REAL NOT NULL,    -- gold pieces for one (a coin's worth), the same at every depth
    Effect TEXT,                -- what a magic item does, one line; {bonus} for its bonus
    Curse TEXT                  -- what the cursed form does, one line; {bonus} likewise
);

CREATE TABLE ContainerTraits (
    ID INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,  -- Containers.Description; one row per container
    Size TEXT NOT NULL,         -- none (only for "None"), small, medium or large
    Lockable TEXT NOT NULL      -- yes when it shuts with a lock, hasp or chain whose key
                                -- a resident could carry; no otherwise
);

CREATE TABLE HidingPlaces (
    ID INTEGER PRIMARY KEY,
    Text TEXT NOT NULL,         -- where hidden treasure lies, read after "Hidden "
    Needs TEXT NOT NULL
);

CREATE TABLE TrapFit (
    ID INTEGER PRIMARY KEY,
    TrapName TEXT NOT NULL,     -- Traps.Name of a trap for rooms (Location Room or Any)
    Needs TEXT NOT NULL,
    KeyLine TEXT NOT NULL       -- one sentence for the room key: what shows, what sets it off
);

CREATE TABLE Specials (
    ID INTEGER PRIMARY KEY,
    Text TEXT NOT NULL,         -- a strange feature, trick or puzzle, and how it plays
    Needs TEXT NOT NULL
);

CREATE TABLE Hooks (
    ID INTEGER PRIMARY KEY,
    Kind TEXT NOT NULL,         -- key, prisoner or rivalry
    Text TEXT NOT NULL          -- with the placeholders its kind allows
);

CREATE TABLE KeySettings (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,         -- FeetPerSquare
    Value TEXT NOT NULL
);

-- The lookups a document repeats for every encounter: a monster by its name,
-- its treasure links, and the treasure types they name. Without these indexes
-- SQLite scans the tables (and builds a temporary index) on every lookup.
-- A database without them gives the same documents, only more slowly.
CREATE INDEX MonsterByCreature ON Monster (Creature COLLATE NOCASE);
CREATE INDEX M2TreasByMonster ON M2Treas (MonsterID);
CREATE INDEX TreasureTypesByType ON TreasureTypes (Type COLLATE NOCASE);
