#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

std::string Cli(const std::string& arguments) { return Quote(MIRVEX_CLI_PATH) + " " + arguments; }

TEST(Cli, WritesTheDocumentAndReportsTheSeed) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    const auto result = RunCommand(Cli("-o " + Quote(out) + " --levels 2 --seed 31 --dungeon 'The Pit' --dm Ann"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(out), std::string::npos);
    EXPECT_NE(result.output.find("2 level(s), seed 31"), std::string::npos) << result.output;

    const std::string raw = test::ReadFile(out);
    EXPECT_EQ(raw.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_EQ(raw.substr(raw.size() - 9), "}\\par }\r\n");
    EXPECT_TRUE(test::BracesBalanced(raw));
    const auto lines = test::TextLines(raw);
    const auto position = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(position("{\\b\\fs24 Level 1 \\par }"), position("{\\b\\fs24 Level 2 \\par }"));
    EXPECT_LT(position("{\\b\\fs24 Level 2 \\par }"), position("{\\b\\fs28 Appendix 1: Monsters \\par }"));
    EXPECT_LT(position("{\\b\\fs28 Appendix 1: Monsters \\par }"), position("{\\b\\fs28 Appendix 2: Traps \\par }"));

    const std::string again = dir.File("again.rtf");
    ASSERT_EQ(RunCommand(Cli("-o " + Quote(again) + " --levels 2 --seed 31 --dungeon 'The Pit' --dm Ann")).exitCode, 0);
    EXPECT_EQ(test::ReadFile(again), raw) << "the same seed and options give the same bytes";
}

TEST(Cli, BadInputExitsOneAndWritesNothing) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    const std::pair<std::string, std::string> cases[] = {
        {"-o " + Quote(out) + " --max-rooms abc", "Max # Rooms/Level (Min=5)"},
        {"-o " + Quote(out) + " --max-rooms 4", "Max # Rooms/Level (Min=5)"},
        {"-o " + Quote(dir.File("no/such/folder.rtf")), dir.File("no/such/folder.rtf")},
        {"-o " + Quote(dir.Path().string()), dir.Path().string()},
    };
    for (const auto& [arguments, named] : cases) {
        const auto result = RunCommand(Cli(arguments));
        EXPECT_EQ(result.exitCode, 1) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(named), std::string::npos) << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << "one line";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}

TEST(Cli, UsageErrorsExitTwoAndVersionPrints) {
    EXPECT_EQ(RunCommand(Cli("")).exitCode, 2) << "the output is required";
    EXPECT_EQ(RunCommand(Cli("-o x.rtf --no-such-flag")).exitCode, 2);
    const auto help = RunCommand(Cli("--help"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--max-rooms"), std::string::npos);
    const auto version = RunCommand(Cli("--version"));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("mirvex-cli ") + MIRVEX_VERSION + "\n") << "one line, as GNU programs";
}

TEST(Cli, LibreOfficeOpensTheDocument) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    ASSERT_EQ(RunCommand(Cli("-o " + Quote(out) + " --levels 2 --seed 5 --dungeon Deep")).exitCode, 0);
    const std::string odt = test::ConvertWithLibreOffice(out, "odt", dir.Path());
    ASSERT_FALSE(odt.empty()) << "LibreOffice could not open the document";
    const std::string content = test::OdtContent(odt);
    EXPECT_NE(content.find("Level 2"), std::string::npos);
    EXPECT_NE(content.find("Appendix 2: Traps"), std::string::npos);
}

}  // namespace
}  // namespace mirvex
