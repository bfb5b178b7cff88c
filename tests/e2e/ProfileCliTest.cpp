#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// The creatures named below are those of the starter database.
std::string Cli(const std::string& arguments) {
    return Quote(MIRVEX_CLI_PATH) + " --database " + Quote(MIRVEX_STARTER_DATABASE_PATH) + " " + arguments;
}

TEST(ProfileCli, AProfileGivesTheSameDocumentAsItsAnswersAndFlagsOverrideIt) {
    test::TempDir dir;
    const std::string profile = dir.File("crypt.mvx");
    const std::string answers = "--dm \"Ann O'Neil\" --dungeon Crypt --levels 2 --monster \"Warden's Hound\" --monster \"gloom rat\"";
    auto saved = RunCommand(Cli(answers + " --save-profile " + Quote(profile)));
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    const std::string text = test::ReadFile(profile);
    EXPECT_NE(text.find("[]\r\nDMName=Ann O'Neil\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Monsters]\r\n1=Gloom Rat\r\n2=Warden's Hound\r\n"), std::string::npos) << text;

    ASSERT_EQ(RunCommand(Cli(answers + " --seed 8 -o " + Quote(dir.File("flags.rtf")))).exitCode, 0);
    ASSERT_EQ(RunCommand(Cli("--profile " + Quote(profile) + " --seed 8 -o " + Quote(dir.File("profile.rtf")))).exitCode, 0);
    EXPECT_EQ(test::ReadFile(dir.File("profile.rtf")), test::ReadFile(dir.File("flags.rtf")));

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
    test::WriteFile(broken, "[]\r\nDMName=Ann\r\nchkSub=maybe\r\n");
    for (const std::string& path : {dir.File("missing.mvx"), broken}) {
        const auto result = RunCommand(Cli("--profile " + Quote(path) + " -o " + Quote(dir.File("out.rtf"))));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(path), std::string::npos) << result.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.rtf")));
}

}  // namespace
}  // namespace mirvex
