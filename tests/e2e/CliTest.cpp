/*
 * Runs the built mirvex-cli binary through the shell and checks its exit codes, messages and
 * written files end to end. A good run reports the output path and seed, writes a well-formed RTF
 * document whose level and appendix headings come in order, and gives the same bytes for the same
 * seed and options. Bad values exit 1 with one line and write nothing, while flag mistakes exit 2.
 * Outside text holding control bytes is escaped, so pandoc and LibreOffice read the document back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// The binary path is quoted so a build path with spaces stays one shell word.
std::string Cli(const std::string& arguments) { return Quote(MIRVEX_CLI_PATH) + " " + arguments; }

TEST(Cli, WritesTheDocumentAndReportsTheSeed) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    const auto result = RunCommand(Cli("-o " + Quote(out) + " --levels 2 --seed 31 --dungeon 'The Pit' --dm Ann"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(out), std::string::npos);
    EXPECT_NE(result.output.find("2 level(s), seed 31"), std::string::npos) << result.output;

    const std::string raw = test::ReadFile(out);
    // rfind(prefix, 0) == 0 is a starts-with test: the document must open with the RTF header for
    // code page 1252.
    EXPECT_EQ(raw.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    // The last 9 bytes close the final paragraph and the document, then end the line with CRLF.
    EXPECT_EQ(raw.substr(raw.size() - 9), "}\\par }\r\n");
    EXPECT_TRUE(test::BracesBalanced(raw));
    const auto lines = test::TextLines(raw);
    // Gives a line's index among the text lines, or lines.size() when the line is absent.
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
    // Each case pairs its arguments with text the error must hold. A non-number and a value below
    // 5 for --max-rooms both name the field label, while an output in a missing folder or on an
    // existing directory names the path.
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
        // Exactly one newline means the error is reported on a single line.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << "one line";
    }
    // The temporary directory must still be empty: no case leaves a partial document.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}

TEST(Cli, UsageErrorsExitTwoAndVersionPrints) {
    // Exit 2 marks a mistake in the flags, kept apart from exit 1 for bad values and unusable
    // output.
    EXPECT_EQ(RunCommand(Cli("")).exitCode, 2) << "the output is required";
    EXPECT_EQ(RunCommand(Cli("-o x.rtf --no-such-flag")).exitCode, 2);
    const auto help = RunCommand(Cli("--help"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--max-rooms"), std::string::npos);
    const auto version = RunCommand(Cli("--version"));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("mirvex-cli ") + MIRVEX_VERSION + "\n") << "one line, as GNU programs";
}

TEST(Cli, ASeedOutsideSixtyFourBitsIsRefusedAsAMistakeInTheFlags) {
    // A negative, 2^64 (one past the largest), an exponent, empty text, a leading plus and a
    // leading space are each refused; Quote keeps the empty and space-led values as one argument.
    for (const std::string seed : {"-1", "18446744073709551616", "1e3", "", "+5", " 7"}) {
        const auto result = RunCommand(Cli("-o x.rtf --seed " + Quote(seed)));
        EXPECT_EQ(result.exitCode, 2) << seed << ": " << result.output;
        EXPECT_NE(result.output.find("The seed \"" + seed + "\" is not a whole number from 0 to "
                                     "18446744073709551615."),
                  std::string::npos)
            << result.output;
    }
    test::TempDir dir;
    // 2^64 - 1 is the largest seed accepted, and --levels 0 keeps the run short.
    const auto largest = RunCommand(Cli("-o " + Quote(dir.File("d.rtf")) +
                                        " --levels 0 --seed 18446744073709551615"));
    EXPECT_EQ(largest.exitCode, 0) << largest.output;
    EXPECT_NE(largest.output.find("seed 18446744073709551615\n"), std::string::npos);
}

TEST(Cli, ControlCharactersOfOutsideTextArriveEscaped) {
    test::TempDir dir;
    const std::string out = dir.File("d.rtf");
    // bash -c is used so that $'...' quoting turns the escapes into the raw bytes 0x01, ESC, tab
    // and DEL in the dungeon name.
    const auto result = RunCommand("bash -c " + Quote(Cli("-o " + Quote(out) +
                                                          " --levels 1 --seed 2 --no-monsters "
                                                          "--dungeon $'Keep\\x01\\x1b[31m\\tX\\x7f'")));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string rtf = test::ReadFile(out);
    // Control bytes appear as \'hh hex escapes and the tab as the \tab control word.
    EXPECT_NE(rtf.find("Keep\\'01\\'1b[31m\\tab X\\'7f"), std::string::npos);
    EXPECT_EQ(rtf.find_first_of("\x01\x1b\x7f"), std::string::npos) << "no raw control byte";
    // A reader gets the text back, the escaped characters as they were typed.
    const auto plain = RunCommand("pandoc -f rtf -t plain " + Quote(out));
    // The plain text must begin with the original bytes, with the tab coming back as a space.
    EXPECT_EQ(plain.output.rfind("Keep\x01\x1b[31m X\x7f\n", 0), 0u) << plain.output;
}

TEST(Cli, LibreOfficeOpensTheDocument) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    ASSERT_EQ(RunCommand(Cli("-o " + Quote(out) + " --levels 2 --seed 5 --dungeon Deep")).exitCode, 0);
    // An empty path means the conversion produced no file.
    const std::string odt = test::ConvertWithLibreOffice(out, "odt", dir.Path());
    ASSERT_FALSE(odt.empty()) << "LibreOffice could not open the document";
    const std::string content = test::OdtContent(odt);
    EXPECT_NE(content.find("Level 2"), std::string::npos);
    EXPECT_NE(content.find("Appendix 2: Traps"), std::string::npos);
}

}  // namespace
}  // namespace mirvex
