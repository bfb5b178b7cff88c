// mirvex-cli with the reference database: the lists it prints, the monster
// flags, and the refusal of unusable databases before any document is begun.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "refdata/DatabaseFixture.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;
using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

// Joins the quoted program path to the arguments with one space. The arguments go in as they are,
// so callers quote any path they pass.
std::string Cli(const std::string& arguments) {
    return Quote(MIRVEX_CLI_PATH) + " " + arguments;
}

// Counts the entries directly inside the directory, files and subdirectories alike, without
// recursing. The test compares the count before and after a run to show that a run wrote nothing.
std::size_t FilesIn(const TempDir& dir) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
}

// Rows added on top of the minimal rows. The doubled quote stores the name Ogre's Hound. The hit
// dice 2, 1, 0.5 and -1 spread the monsters over the level ranges the listing tests ask for. Rat
// is not here, so it comes from the minimal rows.
constexpr const char* kMonsters = R"sql(
    INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, AC, [Att #]) VALUES
        (2, 'Boar', 'Forest', 'Temperate', 2, 8, '7', '1'),
        (3, 'Ogre''s Hound', 'Forest', 'Cold', 1, 8, '6', '1'),
        (4, 'Mole', 'Subterranean', 'Cold', 0.5, 8, '7', '1'),
        (5, 'Wisp', 'Any', 'Any', -1, 8, '2', '1');
    -- What a room with monsters may hold.
    INSERT INTO Hoard (ID, Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh)
        VALUES (1, 'gold pieces', 10, 100, 1, 'N', 0, 0);
    INSERT INTO Containers (ID, Description) VALUES (1, 'None');
)sql";

// The shipped database may hold more terrains than these, so the test only asks for a superset.
TEST(ReferenceDataCli, ShippedDatabaseListsAnyAndItsTerrains) {
    const auto terrains = RunCommand(Cli("--list-terrains"));
    ASSERT_EQ(terrains.exitCode, 0) << terrains.output;
    std::vector<std::string> lines;
    // Splits the output at each newline. Text after the last newline is dropped, so a final line
    // without a newline would not be counted.
    for (std::size_t start = 0, end; (end = terrains.output.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(terrains.output.substr(start, end - start));
    }
    EXPECT_THAT(lines,
                IsSupersetOf({"Any", "Forest", "Hills", "Mountains", "Subterranean", "Swamp"}));
    const auto climates = RunCommand(Cli("--list-climates"));
    ASSERT_EQ(climates.exitCode, 0) << climates.output;
    EXPECT_THAT(climates.output, HasSubstr("Any\n"));
    EXPECT_THAT(climates.output, HasSubstr("Temperate\n"));
}

// The databases are built in a fresh temporary directory, so the exact, alphabetically ordered
// outputs below depend only on the schema, the minimal rows and kMonsters.
TEST(ReferenceDataCli, ListsCandidatesAndRefusesUnknownNames) {
    TempDir dir;
    const std::string database =
        test::MakeDatabase(dir, test::SchemaSql() + test::MinimalRowsSql() + kMonsters);
    const std::string use = "--database " + Quote(database) + " ";

    EXPECT_EQ(RunCommand(Cli(use + "--list-terrains")).output, "Any\nForest\nSubterranean\n");
    EXPECT_EQ(RunCommand(Cli(use + "--list-climates")).output, "Any\nCold\nTemperate\n");
    EXPECT_EQ(RunCommand(Cli(use + "--list-monsters")).output, "Ogre's Hound\nRat\n")
        << "levels 1 to 1, every terrain and climate";
    // Mole's terrain is Subterranean, yet it is listed under --terrain Forest. The next case adds
    // --no-subterranean, and that drops it.
    EXPECT_EQ(RunCommand(Cli(use + "--list-monsters --terrain Forest --from-level 0 --to-level 2"))
                  .output,
              "Boar\nMole\nOgre's Hound\n");
    // --no-subterranean removes Mole and --climate Cold removes the Temperate Boar, which leaves
    // only Ogre's Hound.
    EXPECT_EQ(RunCommand(Cli(use + "--list-monsters --terrain Forest --no-subterranean "
                                   "--climate Cold --from-level 0 --to-level 2"))
                  .output,
              "Ogre's Hound\n");
    // A negative level range is accepted: Wisp, with hit dice -1, is the only monster at level -1.
    EXPECT_EQ(RunCommand(Cli(use + "--list-monsters --from-level -1 --to-level -1")).output,
              "Wisp\n");

    const std::string out = dir.File("dungeon.rtf");
    // The monster name is matched whatever its case, as "ogre's hound" shows. --monster combined
    // with --all-monsters still exits 0.
    const auto chosen = RunCommand(
        Cli(use + "-o " + Quote(out) + " --monster \"ogre's hound\" --monster Rat --all-monsters"));
    EXPECT_EQ(chosen.exitCode, 0) << chosen.output;

    // Each message is checked as a substring. The terrain and climate lists are checked only up to
    // their first entry, "Any, ". "any" is refused as a climate, so climate names must match their
    // case, unlike monster names.
    const std::pair<std::string, std::string> refused[] = {
        {"--monster Rat --monster Nobody",
         "The monster \"Nobody\" is not in the reference database"},
        {"--terrain Desert", "The terrain \"Desert\" is not one of the reference database's terrains: Any, "},
        {"--climate any", "The climate \"any\" is not one of the reference database's climates: Any, "},
    };
    for (const auto& [arguments, message] : refused) {
        const std::string document = dir.File("refused.rtf");
        const auto result = RunCommand(Cli(use + "-o " + Quote(document) + " " + arguments));
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_THAT(result.output, HasSubstr(message));
        // Each refusal is exactly one line, and no document is left at the -o path.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
        EXPECT_FALSE(std::filesystem::exists(document));
    }
}

// Each case breaks the database in one way. The null TagLine case is built on LooseSchemaSql
// rather than SchemaSql.
TEST(ReferenceDataCli, UnusableDatabaseFailsBeforeAnyDocument) {
    TempDir dir;
    test::WriteFile(dir.File("text.mdb"), "not a database\n");
    const std::string fine = test::SchemaSql() + test::MinimalRowsSql();
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("missing.mdb"), "is missing"},
        {dir.File("text.mdb"), "is not an SQLite database"},
        {test::MakeDatabase(dir, fine + "DROP TABLE Quillbook;", "noquill.mdb"),
         "no table Quillbook"},
        {test::MakeDatabase(dir, fine + "DELETE FROM Traps;", "notraps.mdb"),
         "table Traps: the table is empty"},
        {test::MakeDatabase(dir,
                            test::LooseSchemaSql() + test::MinimalRowsSql() +
                                "UPDATE Features SET TagLine = NULL;",
                            "nulltag.mdb"),
         "table Features, the row with ID 1, column TagLine: Null"},
    };
    // Taken after every database file has been made, so the final count covers only what the runs
    // themselves could add.
    const std::size_t before = FilesIn(dir);
    for (const auto& [database, problem] : cases) {
        const auto result = RunCommand(
            Cli("--database " + Quote(database) + " -o " + Quote(dir.File("dungeon.rtf"))));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        // The message names the database path in double quotes, besides stating the problem.
        EXPECT_THAT(result.output, HasSubstr("\"" + database + "\""));
        EXPECT_THAT(result.output, HasSubstr(problem));
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
    EXPECT_EQ(FilesIn(dir), before) << "no document, and nothing else, was written";
}

// Both the bytes and the modification time must be unchanged. The wide level range -3 to 20 with
// --all-monsters reads monsters of every level.
TEST(ReferenceDataCli, ShippedDatabaseIsUnchangedByARun) {
    const std::string before = test::ReadFile(MIRVEX_DATABASE_PATH);
    const auto modified = std::filesystem::last_write_time(MIRVEX_DATABASE_PATH);
    TempDir dir;
    const auto result = RunCommand(Cli("-o " + Quote(dir.File("d.rtf")) +
                                       " --levels 2 --all-monsters --from-level -3 --to-level 20"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(test::ReadFile(MIRVEX_DATABASE_PATH), before);
    EXPECT_EQ(std::filesystem::last_write_time(MIRVEX_DATABASE_PATH), modified);
}

// With no file given, --check-database checks the shipped database, which must have no findings
// and exit 0.
TEST(ReferenceDataCli, CheckDatabaseListsEachFindingAndExitsOneWhenThereIsAny) {
    const auto shipped = RunCommand(Cli("--check-database"));
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
    EXPECT_EQ(shipped.output, "No findings: the reference database \"" +
                                  std::string(MIRVEX_DATABASE_PATH) + "\" is fit for use.\n");

    TempDir dir;
    // Containers gets a row so that it raises no finding. Hoard is left empty, and the Ceiling
    // location and the ItemID 7 of a missing item add one finding each.
    const std::string broken =
        test::MakeDatabase(dir,
                           test::SchemaSql() + test::MinimalRowsSql() + test::MinimalKeyRowsSql() +
                               "INSERT INTO Containers (ID, Description) VALUES (1, 'None');"
                               "UPDATE Traps SET Location = 'Ceiling';"
                               "INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (2, 1, 7);",
                           "broken.mdb");
    // The findings are compared in exactly this order, one line each, followed by a summary line
    // that gives their count.
    const std::string expected =
        "RoomToItems, the row with ID 2, column ItemID: no item of table Items has the ID 7\n"
        "Hoard: the table is empty; a room's hoard draws its entries from it\n"
        "Traps, the row with ID 1, column Location: the location \"Ceiling\" is none of Room, "
        "Hall, Door and Any, so the trap is never placed\n"
        "mirvex-cli: 3 findings in the reference database \"" +
        broken + "\".\n";
    // The file given, else the one --database names.
    for (const std::string& arguments : {"--check-database " + Quote(broken),
                                         "--database " + Quote(broken) + " --check-database"}) {
        const auto result = RunCommand(Cli(arguments));
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_EQ(result.output, expected) << arguments;
    }

    // A missing file is reported and exits 1, like a database with findings.
    const auto missing = RunCommand(Cli("--check-database " + Quote(dir.File("none.mdb"))));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, HasSubstr("none.mdb\" is missing"));
    // The check makes nothing: no document, list or profile beside it.
    for (const char* other : {"-o x.rtf", "--list-monsters", "--save-profile x.mvx"}) {
        // Combining the check with output, listing or profile saving is a usage error, exit 2.
        EXPECT_EQ(RunCommand(Cli(std::string("--check-database ") + other)).exitCode, 2) << other;
    }
}

// Usage errors exit 2. A filter with nothing to list and no document is one, and so is --monster
// without its value.
TEST(ReferenceDataCli, UsageErrors) {
    EXPECT_EQ(RunCommand(Cli("--terrain Forest")).exitCode, 2) << "no document and nothing to list";
    EXPECT_EQ(RunCommand(Cli("--list-monsters --monster")).exitCode, 2);
    const auto help = RunCommand(Cli("--help"));
    for (const char* flag :
         {"--database", "--list-terrains", "--list-climates", "--list-monsters", "--from-level",
          "--to-level", "--terrain", "--climate", "--no-subterranean", "--monster",
          "--all-monsters", "--check-database"}) {
        // Every flag of the reference-data features must be named in the --help text.
        EXPECT_THAT(help.output, HasSubstr(flag));
    }
}

}  // namespace
}  // namespace mirvex
