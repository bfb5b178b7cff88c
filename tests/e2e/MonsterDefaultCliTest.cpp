// mirvex-cli's monsters when none is named: every monster the terrain, climate
// and levels select lives in the dungeon, as with --all-monsters, and the run
// says so; --no-monsters keeps the dungeon empty, and then no room description
// holds the gap a monster's name would fill.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// The notice mirvex-cli prints when it picks the monsters itself. The tests expect it on a default
// run and not after --all-monsters, --no-monsters or a profile that names monsters.
const std::string kNotice = "mirvex-cli: no monster chosen";

std::string Cli(const std::string& arguments) { return Quote(MIRVEX_CLI_PATH) + " " + arguments; }
// Adds the starter database to the command line. The five monsters the profile test expects come
// from that database.
std::string StarterCli(const std::string& arguments) {
    return Cli("--database " + Quote(MIRVEX_STARTER_DATABASE_PATH) + " " + arguments);
}

// The names the monster appendix describes, in order.
std::vector<std::string> AppendixMonsters(const std::string& rtf) {
    // Collects names only between the Appendix 1 heading and the Appendix 2 heading, so trap
    // entries of the same form are never taken. The Appendix 1 heading itself starts with fs28 and
    // is not collected.
    std::vector<std::string> names;
    bool inAppendix = false;
    for (const std::string& line : test::SplitLines(rtf)) {
        if (line == "{\\b\\fs28 Appendix 1: Monsters \\par }") inAppendix = true;
        if (line == "{\\b\\fs28 Appendix 2: Traps \\par }") break;
        const std::string open = "{\\b\\fs20 ";
        const std::string close = " \\par }";
        // The open prefix is 9 characters and the close suffix is 7. For "{\b\fs20 Gloom Rat \par
        // }" (25 characters), substr(9, 25 - 16) gives "Gloom Rat". The size check skips a line
        // with nothing between the two.
        if (inAppendix && line.rfind(open, 0) == 0 && line.size() > open.size() + close.size()) {
            names.push_back(line.substr(open.size(), line.size() - open.size() - close.size()));
        }
    }
    return names;
}

// Counts every RTF table row start in the document, so zero means the document has no table at
// all.
std::size_t EncounterRows(const std::string& rtf) { return test::CountOccurrences(rtf, "\\trowd "); }

TEST(MonsterDefault, WithNoMonsterNamedEveryCandidateLivesInTheDungeonAndTheRunSaysSo) {
    test::TempDir dir;
    const std::string selection =
        "--terrain Forest --climate Temperate --from-level 0 --to-level 3 --levels 2 --seed 21";
    // --list-monsters prints the names the same selection picks, one per line, and these become
    // the expected set.
    const auto listed = RunCommand(Cli(selection + " --list-monsters"));
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    std::set<std::string> candidates;
    std::istringstream names(listed.output);
    for (std::string name; std::getline(names, name);) candidates.insert(name);
    ASSERT_GT(candidates.size(), 3u);

    const std::string byDefault = dir.File("default.rtf");
    const auto result = RunCommand(Cli(selection + " -o " + Quote(byDefault)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The notice must give the exact number of candidates and repeat the selection it was made
    // from.
    EXPECT_NE(result.output.find(kNotice + ", so all " + std::to_string(candidates.size()) +
                                 " monsters that terrain Forest, climate Temperate and levels 0 to "
                                 "3 select live in the dungeon (--no-monsters for none).\n"),
              std::string::npos)
        << result.output;

    const std::string all = dir.File("all.rtf");
    const auto allResult = RunCommand(Cli(selection + " --all-monsters -o " + Quote(all)));
    ASSERT_EQ(allResult.exitCode, 0) << allResult.output;
    EXPECT_EQ(allResult.output.find(kNotice), std::string::npos) << "a chosen pick is not told";
    const std::string rtf = test::ReadFile(byDefault);
    // The two runs share a seed, so the default pick must give a byte-for-byte identical document.
    EXPECT_EQ(rtf, test::ReadFile(all)) << "the same document as --all-monsters";

    EXPECT_GT(EncounterRows(rtf), 0u);
    const auto described = AppendixMonsters(rtf);
    EXPECT_EQ(std::set<std::string>(described.begin(), described.end()), candidates);
    // The set comparison ignores duplicates, so the size check catches a monster described twice.
    EXPECT_EQ(described.size(), candidates.size());
}

TEST(MonsterDefault, NoMonstersKeepsTheDungeonEmptyAndItsDescriptionsWhole) {
    test::TempDir dir;
    // "the <monster>" with no monster read "the , score the walls" or "the  has
    // passed"; a word list's item is never empty.
    const std::regex gap(R"(\bthe [ ,.;:"]|, ,)");
    // Counted over all four seeds; the final check needs more than 150 so that templates naming a
    // monster are likely to have been met.
    std::size_t descriptions = 0;
    for (const int seed : {1, 2, 3, 4}) {
        const std::string out = dir.File("empty" + std::to_string(seed) + ".rtf");
        const auto result = RunCommand(Cli("--no-monsters --levels 3 --max-rooms 30 --seed " +
                                           std::to_string(seed) + " -o " + Quote(out)));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find(kNotice), std::string::npos) << result.output;
        const std::string rtf = test::ReadFile(out);
        EXPECT_EQ(EncounterRows(rtf), 0u);
        EXPECT_TRUE(AppendixMonsters(rtf).empty());
        for (const std::string& line : test::SplitLines(rtf)) {
            // Room descriptions are the lines that open with "{\fs20" followed by five spaces;
            // every other line is skipped.
            if (line.rfind("{\\fs20      ", 0) != 0) continue;
            ++descriptions;
            EXPECT_FALSE(std::regex_search(line, gap)) << "seed " << seed << ": " << line;
        }
    }
    EXPECT_GT(descriptions, 150u) << "enough descriptions to meet the templates naming a monster";
}

TEST(MonsterDefault, NoMonstersExcludesAChosenMonsterAndEmptiesAProfile) {
    test::TempDir dir;
    // --no-monsters together with either explicit choice must end with exit code 2.
    for (const std::string conflict : {"--monster \"Gloom Rat\"", "--all-monsters"}) {
        const auto result = RunCommand(StarterCli("--no-monsters " + conflict + " -o " +
                                                  Quote(dir.File("x.rtf"))));
        EXPECT_EQ(result.exitCode, 2) << conflict << "\n" << result.output;
    }
    // Both conflicting runs named x.rtf, and neither may have created it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.rtf")));

    const std::string profile = dir.File("rats.mvx");
    ASSERT_EQ(RunCommand(StarterCli("--monster \"Gloom Rat\" --save-profile " + Quote(profile))).exitCode, 0);
    const std::string out = dir.File("empty.rtf");
    // The profile names Gloom Rat, yet --no-monsters given on the command line must still leave
    // the dungeon empty.
    const auto result = RunCommand(StarterCli("--profile " + Quote(profile) + " --no-monsters --seed 2 -o " + Quote(out)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(EncounterRows(test::ReadFile(out)), 0u);
    EXPECT_TRUE(AppendixMonsters(test::ReadFile(out)).empty());
}

// A profile records the monsters a run chose, so the default choice is saved as
// the list it made; a profile that names no monster is no monster source.
TEST(MonsterDefault, ProfilesSaveTheDefaultPickAndOneWithoutMonstersGetsItToo) {
    test::TempDir dir;
    const std::string saved = dir.File("saved.mvx");
    const auto save = RunCommand(StarterCli("--dm Ann --save-profile " + Quote(saved)));
    ASSERT_EQ(save.exitCode, 0) << save.output;
    // With no monster named, the starter selection holds five monsters, and the run tells so.
    EXPECT_NE(save.output.find(kNotice + ", so all 5 monsters"), std::string::npos) << save.output;
    // The profile stores the pick as a [Monsters] section: numbered keys, CRLF line ends, and the
    // names in the appendix's order.
    EXPECT_NE(test::ReadFile(saved).find("[Monsters]\r\n1=Cave Skitterer\r\n2=Gloom Rat\r\n3=Grey "
                                         "Warden\r\n4=Moss Creeper\r\n5=Warden's Hound\r\n"),
              std::string::npos)
        << test::ReadFile(saved);

    const std::string bare = dir.File("bare.mvx");
    ASSERT_EQ(RunCommand(StarterCli("--dm Ann --no-monsters --save-profile " + Quote(bare))).exitCode, 0);
    // A profile saved with --no-monsters gets no [Monsters] section at all.
    EXPECT_EQ(test::ReadFile(bare).find("[Monsters]"), std::string::npos);
    const auto fromBare = RunCommand(StarterCli("--profile " + Quote(bare) + " --seed 6 -o " + Quote(dir.File("bare.rtf"))));
    ASSERT_EQ(fromBare.exitCode, 0) << fromBare.output;
    EXPECT_NE(fromBare.output.find(kNotice), std::string::npos) << fromBare.output;
    ASSERT_EQ(RunCommand(StarterCli("--dm Ann --all-monsters --seed 6 -o " + Quote(dir.File("all.rtf")))).exitCode, 0);
    // Loading that bare profile falls back to the default pick. With seed 6 on both runs, its
    // document equals the --all-monsters document.
    EXPECT_EQ(test::ReadFile(dir.File("bare.rtf")), test::ReadFile(dir.File("all.rtf")));
}

}  // namespace
}  // namespace mirvex
