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

-- The lookups a document repeats for every encounter: a monster by its name,
-- its treasure links, and the treasure types they name. Without these indexes
-- SQLite scans the tables (and builds a temporary index) on every lookup.
-- A database without them gives the same documents, only more slowly.
CREATE INDEX MonsterByCreature ON Monster (Creature COLLATE NOCASE);
CREATE INDEX M2TreasByMonster ON M2Treas (MonsterID);
CREATE INDEX TreasureTypesByType ON TreasureTypes (Type COLLATE NOCASE);
