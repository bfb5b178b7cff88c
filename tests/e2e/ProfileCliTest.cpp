/*
 * Runs the mirvex command-line program against the starter database to check how profiles behave.
 * A saved profile must reproduce the document its flags make, and flags given beside a profile
 * override it. A missing or broken profile, a bad Levels value, or a monster level range running
 * downward must each end with exit code 1, a message naming the problem, and no output file. Cli
 * builds every command line, and the test support supplies the temporary folders and file reads
 * and writes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// The creatures named below are those of the starter database.
std::string Cli(const std::string& arguments) {
    // Only the program and database paths are quoted here, so callers must quote any value of
    // their own that holds spaces.
    return Quote(MIRVEX_CLI_PATH) + " --database " + Quote(MIRVEX_STARTER_DATABASE_PATH) + " " + arguments;
}

TEST(ProfileCli, AProfileGivesTheSameDocumentAsItsAnswersAndFlagsOverrideIt) {
    test::TempDir dir;
    const std::string profile = dir.File("crypt.mvx");
    const std::string answers = "--dm \"Ann O'Neil\" --dungeon Crypt --levels 2 --monster \"Warden's Hound\" --monster \"gloom rat\"";
    auto saved = RunCommand(Cli(answers + " --save-profile " + Quote(profile)));
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    const std::string text = test::ReadFile(profile);
    // The saved profile uses CRLF line ends and keeps the DM name under a section with an empty
    // name.
    EXPECT_NE(text.find("[]\r\nDMName=Ann O'Neil\r\n"), std::string::npos) << text;
    // The monsters are saved in title case and in a different order from the flags: "gloom rat",
    // given second, becomes 1=Gloom Rat.
    EXPECT_NE(text.find("[Monsters]\r\n1=Gloom Rat\r\n2=Warden's Hound\r\n"), std::string::npos) << text;

    ASSERT_EQ(RunCommand(Cli(answers + " --seed 8 -o " + Quote(dir.File("flags.rtf")))).exitCode, 0);
    // Both runs use seed 8, so the byte comparison holds only if the profile carries every answer
    // the flags gave.
    ASSERT_EQ(RunCommand(Cli("--profile " + Quote(profile) + " --seed 8 -o " + Quote(dir.File("profile.rtf")))).exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir.File("profile.rtf")), test::ReadFile(dir.File("flags.rtf")));

    // --levels 1 and --dm Bo replace the profile's 2 levels and DM name, while its monster list is
    // kept.
    const auto overridden = RunCommand(Cli("--profile " + Quote(profile) + " --levels 1 --dm Bo --seed 8 -o " +
                                           Quote(dir.File("override.rtf"))));
    ASSERT_EQ(overridden.exitCode, 0) << overridden.output;
    EXPECT_NE(overridden.output.find("1 level(s)"), std::string::npos);
    const std::string rtf = test::ReadFile(dir.File("override.rtf"));
    EXPECT_NE(rtf.find("A creation of: Bo "), std::string::npos);
    EXPECT_NE(rtf.find("Warden's Hound"), std::string::npos) << "the profile's monsters stay chosen";
}

TEST(ProfileCli, AMissingOrBrokenProfileIsAnErrorNamingIt) {
    test::TempDir dir;
    const std::string broken = dir.File("broken.mvx");
    // chkSub=maybe is the only bad value in an otherwise well-formed profile.
    test::WriteFile(broken, "[]\r\nDMName=Ann\r\nchkSub=maybe\r\n");
    // A file that is absent and one that is present but unreadable must both fail and name their
    // own path.
    for (const std::string& path : {dir.File("missing.mvx"), broken}) {
        const auto result = RunCommand(Cli("--profile " + Quote(path) + " -o " + Quote(dir.File("out.rtf"))));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(path), std::string::npos) << result.output;
    }
    // This is checked after both runs, so neither of them may leave out.rtf behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.rtf")));
}

// A profile's levels, as the --levels flag's, are a whole number from 0 to 100;
// one without Levels makes the one level a fresh wizard shows.
TEST(ProfileCli, AProfilesLevelsAreRefusedAsTheFlagsAreAndNothingIsWritten) {
    test::TempDir dir;
    const std::string profile = dir.File("levels.mvx");
    // Each value here must fail the same whole-number check that --levels applies, whatever form
    // it takes.
    for (const std::string levels : {"-1", "NaN", "inf", "&HFFFFFFFFFFFFFFFFFF", "2.5", "3abc"}) {
        test::WriteFile(profile, "[]\r\nLevels=" + levels + "\r\n");
        const auto result = RunCommand(Cli("--profile " + Quote(profile) + " -o " + Quote(dir.File("out.rtf"))));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("mirvex-cli: The profile \"" + profile + "\" was not opened. Levels in Dungeon: \"" +
                                     levels + "\" is not a number of levels; enter a whole number from 0 to 100."),
                  std::string::npos)
            << result.output;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.rtf")));
    }
    test::WriteFile(profile, "DMName=Ann\n");
    const auto none = RunCommand(Cli("--profile " + Quote(profile) + " --no-monsters --seed 2 -o " +
                                     Quote(dir.File("out.rtf"))));
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(none.output.find(": 1 level(s), seed 2"), std::string::npos) << none.output;
}

TEST(ProfileCli, AMonsterLevelRangeRunningDownIsToldWhereItChoosesMonsters) {
    test::TempDir dir;
    for (const std::string& choose : {std::string("--all-monsters -o ") + Quote(dir.File("out.rtf")),
                                      std::string("--list-monsters")}) {
        // A range running from 10 down to 1 is refused both when building a document and when only
        // listing monsters.
        const auto result = RunCommand(Cli("--from-level 10 --to-level 1 " + choose));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("Monster Level: the levels run from 10 down to 1, which chooses no monster"),
                  std::string::npos)
            << result.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.rtf")));
}

}  // namespace
}  // namespace mirvex
