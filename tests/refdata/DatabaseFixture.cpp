/*
 * Builds SQLite database files from SQL text for the reference-data tests. MakeDatabase writes a
 * file in a TempDir, and AlteredCopy first copies an existing file and then changes it; both run
 * their script through RunSql as one transaction. SchemaSql reads the project's schema,
 * LooseSchemaSql drops its NOT NULL and PRIMARY KEY constraints, and MinimalRowsSql adds one row
 * to each of ten tables, so any script must put the schema text before the rows.
 */
#include "refdata/DatabaseFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <regex>
#include <stdexcept>

namespace mirvex::test {

namespace {

// Runs the SQL text on the file, made if missing; fails with SQLite's message.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed open can still hand back a connection, so it is closed before throwing.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    char* message = nullptr;
    // One transaction without syncing: a test's file needs no durability.
    const std::string script = "PRAGMA synchronous = OFF; BEGIN;\n" + sql + "\nCOMMIT;";
    // sqlite3_exec stops at the first failing statement, so COMMIT is never reached and closing
    // the connection rolls the open transaction back.
    const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + error);
}

}  // namespace

std::string MakeDatabase(const TempDir& dir, const std::string& sql, const std::string& name) {
    const std::string path = dir.File(name);
    RunSql(path, sql);
    return path;
}

std::string AlteredCopy(const TempDir& dir, const std::string& source, const std::string& sql,
                        const std::string& name) {
    const std::string path = dir.File(name);
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    RunSql(path, sql);
    return path;
}

std::string SchemaSql() {
    return ReadFile(MIRVEX_SOURCE_DIR "/data/schema.sql");
}

std::string LooseSchemaSql() {
    // Each constraint is removed with its leading space, so tests can store Null values and
    // repeated IDs that the full schema would reject.
    return std::regex_replace(SchemaSql(), std::regex(" (NOT NULL|PRIMARY KEY)"), "");
}

std::string MinimalRowsSql() {
    return R"sql(
INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, AC, [Att #])
    VALUES (1, 'Rat', 'Any', 'Any', 1, 8, '7', '1');
INSERT INTO Rooms (ID, Description, MaxPerLevel, MaxPerDungeon) VALUES (1, 'Cellar', 1, 2);
INSERT INTO Items (ID, Description, Generic) VALUES (1, 'a bucket', 1);
INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (1, 1, 1);
INSERT INTO RoomDescriptions (ID, Description) VALUES (1, 'A <Air> room.');
INSERT INTO Lists (ID, Name, Item) VALUES (1, 'Air', 'damp');
INSERT INTO Quillbook (ID, Author, Description) VALUES (1, 'Ann', 'A quiet room.');
INSERT INTO Features (ID, FeatureName, TagLine, Chance) VALUES (1, 'Smell', 'A <Smell> smell.', 50);
INSERT INTO FeatureValues (ID, FeatureName, Name) VALUES (1, 'Smell', 'sour');
INSERT INTO Traps (ID, Name, Context, Location, Description) VALUES (1, 'Pit', NULL, 'Room', 'A pit.');
)sql";
}

}  // namespace mirvex::test
