// Faults of the reference database, each planted in a copy of the shipped
// one: a run that meets the fault ends with exit 1 and a message naming the
// table or value and what to do, and writes nothing (an earlier document
// stays as it was; no JSON, no map folder, no temporary is left), and
// --check-database reports the fault before any run meets it. The shipped
// data taken to every limit the check allows passes the check and generates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "refdata/DatabaseFixture.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;
using test::TempDir;
using ::testing::HasSubstr;

std::string Cli(const std::string& arguments) {
    return Quote(MIRVEX_CLI_PATH) + " " + arguments;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Fault {
    const char* Name;
    const char* Sql;
    const char* Run;    // in the run's message
    const char* Check;  // in the check's findings
    const char* Levels = "3";
    const char* Seed = "7";
};

// A run with every room an encounter of monsters of hit dice 1 to 10, and
// every output.
std::string FaultyRun(const std::string& database, const Fault& fault) {
    return Cli("--database " + Quote(database) +
               " -o dungeon.rtf --json dungeon.json --maps maps --map-formats svg --levels " +
               fault.Levels + " --seed " + fault.Seed +
               " --all-monsters --from-level 1 --to-level 10 --every-room-encounter");
}

TEST(DatabaseFaultCli, EachFaultEndsTheRunWithNothingWrittenAndTheCheckFindsIt) {
    // Ten word lists, each item naming the next list ten times.
    std::string exponential =
        "DELETE FROM RoomDescriptions; INSERT INTO RoomDescriptions (Description) VALUES ('A <X0> "
        "room.'); INSERT INTO Lists (Name, Item) VALUES ('X9', 'dust');";
    for (int list = 0; list < 9; ++list) {
        exponential += "INSERT INTO Lists (Name, Item) VALUES ('X" + std::to_string(list) +
                       "', replace(printf('%.10c', '*'), '*', '<X" + std::to_string(list + 1) +
                       ">'));";
    }
    const Fault faults[] = {
        {"a missing table", "DROP TABLE M2Treas;", "no table M2Treas",
         "M2Treas: there is no such table"},
        {"HDSides at 2^63", "UPDATE Monster SET HDSides = 9223372036854775807;",
         "column HDSides: the number 9.22337203685478E+18 is outside", "column HDSides"},
        {"hd+ at -2^63", "UPDATE Monster SET [hd+] = -9223372036854775808;",
         "column hd+: the number -9.22337203685478E+18 is outside", "column hd+"},
        {"hit points beyond 32 bits", "UPDATE Monster SET [hd+] = 2147483647;",
         "column hd+: with hd+ 2147483647 the hit points reach", "the hit points reach"},
        {"lists naming themselves", "UPDATE Lists SET Item = Item || ' <' || Name || '>';",
         "cannot be expanded: its text grows past 4000 bytes", "reaches itself"},
        {"lists naming lists ten times over", exponential.c_str(),
         "cannot be expanded: its word lists name further lists more than 1000 times",
         "can take 1110 replacements of a placeholder"},
        {"a tag line without its placeholder", "UPDATE Features SET TagLine = 'It is quiet.';",
         "The tag line (table Features) \"It is quiet.\" cannot be expanded: it does not hold <",
         "column TagLine: the tag line does not hold its placeholder"},
        {"an unknown list", "UPDATE RoomDescriptions SET Description = 'A <Nowhere> room.';",
         "table Lists has no word list named \"Nowhere\"", "<Nowhere> names no word list"},
        {"empty Lists", "DELETE FROM Lists;", "table Lists has no word list named",
         "names no word list"},
        {"empty FeatureValues", "DELETE FROM FeatureValues;",
         "table FeatureValues has no values for <", "has no values in table FeatureValues"},
        {"empty Hoard", "DELETE FROM Hoard;", "Table Hoard is empty", "Hoard: the table is empty"},
        {"empty Containers", "DELETE FROM Containers;", "Table Containers is empty",
         "Containers: the table is empty"},
        {"hoard values beyond numbers", "UPDATE Hoard SET ValueLow = 1e300, ValueHigh = 1e308;",
         "column ValueHigh: ValueLow 1E+300 and ValueHigh 1E+308 make a piece worth",
         "column ValueHigh: ValueLow 1E+300"},
        {"hoard counts in the millions", "UPDATE Hoard SET NumHigh = 1e6, NumLow = 1e5;",
         "column NumLow: NumLow 100000 and NumHigh 1000000 count up to",
         "column NumLow: NumLow 100000"},
        {"an infinite amount", "UPDATE TreasureTypes SET Gold_Max = 1e999;",
         "column Gold_Max: the number Inf is too large to compute with",
         "column Gold_Max: the number Inf is too large"},
        // One creature of hit dice 7 with too many hit points: this seed first
        // draws it on level 4, after the levels before it have their maps.
        {"a fault met deep down",
         "UPDATE Monster SET [hd+] = 2147483647 WHERE ID = (SELECT ID FROM Monster WHERE HD = 7 "
         "LIMIT 1);",
         "Level 4, room 12: ", "the hit points reach", "20", "3"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        TempDir dir;
        const std::string database =
            test::AlteredCopy(dir, MIRVEX_DATABASE_PATH, fault.Sql, "faulty.mdb");
        const std::filesystem::path work = dir.Path() / "work";
        std::filesystem::create_directory(work);
        test::WriteFile((work / "dungeon.rtf").string(), "an earlier document\n");

        const auto run =
            RunCommand("cd " + Quote(work.string()) + " && " + FaultyRun(database, fault));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(fault.Run));
        EXPECT_THAT(run.output, HasSubstr("Mend the reference database; mirvex-cli "
                                          "--check-database lists every fault it finds in it."));
        EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Wrote")));
        EXPECT_EQ(FileNames(work), std::vector<std::string>{"dungeon.rtf"});
        EXPECT_EQ(test::ReadFile((work / "dungeon.rtf").string()), "an earlier document\n");

        const auto check = RunCommand(Cli("--check-database " + Quote(database)));
        EXPECT_EQ(check.exitCode, 1) << check.output;
        EXPECT_THAT(check.output, HasSubstr(fault.Check));
    }
}

TEST(DatabaseFaultCli, DataAtEveryLimitPassesTheCheckAndGenerates) {
    TempDir dir;
    const std::string database = test::AlteredCopy(
        dir, MIRVEX_DATABASE_PATH,
        test::ReadFile(MIRVEX_SOURCE_DIR "/tests/data/worst-passing.sql"), "limits.mdb");
    const auto check = RunCommand(Cli("--check-database " + Quote(database)));
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const auto run =
        RunCommand(Cli("--database " + Quote(database) + " -o " + Quote(dir.File("limits.rtf")) +
                       " --json " + Quote(dir.File("limits.json")) +
                       " --levels 2 --seed 3 --all-monsters --from-level 1 "
                       "--to-level 10 --every-room-encounter"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(test::ReadFile(dir.File("limits.rtf")), HasSubstr("relic "));
}

}  // namespace
}  // namespace mirvex
