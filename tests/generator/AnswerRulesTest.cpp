// The one rule for every answer: what each answer may be, the words that
// refuse it, and what a profile brings (over the starter database's lists and
// creatures). The same rules seen through the three front ends are held by
// tests/frontends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "generator/AnswerRules.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using Names = std::vector<std::string>;

// Every accepted text reads as a value from 0 to 100, whatever its padding.
// "0000000000000000000001" passes because its value is 1, however long it is, and " 3 " passes
// despite its spaces.
TEST(AnswerRules, LevelsAreAWholeNumberFromZeroToAHundred) {
    for (const char* fine : {"0", "1", "07", " 3 ", "100", "0000000000000000000001"})
        EXPECT_EQ(LevelsProblem(fine), "") << fine;
    // Every refusal ends with this same sentence, so the tests below build each expected message
    // from it.
    const std::string range = "; enter a whole number from 0 to 100.";
    // Each of these texts gets the same message, quoting the text exactly as typed: the empty
    // text, a decimal, trailing letters, either sign, two numbers, "NaN", "inf", the "&H" form and
    // an exponent.
    for (const char* text : {"", "abc", "2.5", "3abc", "-3", "+3", "1 2", "NaN", "inf", "&H10", "1e2"}) {
        EXPECT_EQ(LevelsProblem(text),
                  "Levels in Dungeon: \"" + std::string(text) + "\" is not a number of levels" + range)
            << text;
    }
    // A number over 100 is named without quotes and called too many, not "not a number".
    EXPECT_EQ(LevelsProblem("101"), "Levels in Dungeon: 101 levels is too many" + range);
    // Twenty nines is past the largest unsigned 64-bit value, yet it is still reported as too many
    // rather than as unreadable.
    EXPECT_EQ(LevelsProblem("99999999999999999999"),
              "Levels in Dungeon: 99999999999999999999 levels is too many" + range);
}

// Unlike Levels, a monster level takes a sign, decimals, spaces, the "&H" form and an exponent
// such as "1E+2".
TEST(AnswerRules, MonsterLevelsAreNumbersWhoseDecimalsStay) {
    // The second argument only chooses which end of the range the message names, so any value
    // suits a text that passes.
    for (const char* fine : {"0.5", "-1", "-3", "2.5", "&H10", " 4 ", "1E+2"})
        EXPECT_EQ(MonsterLevelProblem(fine, true), "") << fine;
    // With false the message names the upper level. Forms that pass above are refused here when
    // their value is too large, as with "1e999" and the long "&H" text, or when they are not
    // finite, as with "inf" and "nan".
    for (const char* text : {"", "x", "3abc", "inf", "nan", "1e999", "&HFFFFFFFFFFFFFFFFFF"}) {
        EXPECT_EQ(MonsterLevelProblem(text, false),
                  "Monster Level: the upper level \"" + std::string(text) +
                      "\" is not a number; enter a level such as 1, 4 or 0.5.")
            << text;
    }
    // What a level box shows once left: its leading number, canonical.
    const std::pair<const char*, const char*> shown[] = {
        {"0.5", "0.5"}, {"0.50", "0.5"}, {"07", "7"}, {"12abc", "12"}, {"x", "0"}, {"", "0"}, {"&H10", "16"}};
    // The shown text keeps only the leading number, in shortest form. "0.50" shows as "0.5",
    // "12abc" as "12", "&H10" as "16", and a text with no leading number shows as "0".
    for (const auto& [text, box] : shown) EXPECT_EQ(MonsterLevelText(text), box) << text;

    // Equal ends and a negative lower end both pass; only a range whose first level is above its
    // second is refused.
    EXPECT_EQ(MonsterRangeProblem("0.5", "0.5"), "");
    EXPECT_EQ(MonsterRangeProblem("-3", "1"), "");
    EXPECT_EQ(MonsterRangeProblem("10", "1"),
              "Monster Level: the levels run from 10 down to 1, which chooses no monster; enter "
              "the lower level first.");
}

// A seed spans the whole unsigned 64-bit range. SeedFromText gives an empty result for anything
// outside it, and SeedProblem quotes the text and names both bounds.
TEST(AnswerRules, SeedsAndCheckStates) {
    EXPECT_EQ(SeedFromText("0"), 0u);
    // The largest unsigned 64-bit value is taken exactly, with no loss of digits.
    EXPECT_EQ(SeedFromText("18446744073709551615"), 18446744073709551615u);
    for (const char* text : {"", "-1", "18446744073709551616", "12x", "+1"}) {
        EXPECT_FALSE(SeedFromText(text)) << text;
        EXPECT_EQ(SeedProblem(text), "The seed \"" + std::string(text) +
                                         "\" is not a whole number from 0 to 18446744073709551615.");
    }
    // A check state is read as a number. "1.0", "+1" and "&H1" tick the box, "0.5" leaves it
    // unticked, and padding spaces are allowed.
    for (const auto& [text, state] : std::vector<std::pair<const char*, bool>>{
             {"0", false}, {" 1 ", true}, {"1.0", true}, {"0.5", false}, {"&H1", true}, {"+1", true}}) {
        EXPECT_EQ(CheckStateFromText(text), state) << text;
    }
    // Words, "2" and trailing letters are refused even where a number leads the text, as in "1x".
    for (const char* text : {"", "yes", "2", "1x", "true"}) {
        EXPECT_FALSE(CheckStateFromText(text)) << text;
        // The first argument is the label the message opens with, so one rule serves every check
        // box.
        EXPECT_EQ(CheckStateProblem("+ Subterranean", text),
                  "+ Subterranean: \"" + std::string(text) + "\" is not 0 (not ticked) or 1 (ticked).");
    }
}

// The rules are built over the starter database's connection and its terrain and climate lists, so
// every name tested below must be one the starter data holds.
class AnswerRulesOverData : public ::testing::Test {
  protected:
    test::BuiltDatabase& starter = test::Starter();
    // rules is declared after starter, so it is built after starter has been bound.
    AnswerRules rules{starter.Connection, starter.Data.Terrains, starter.Data.Climates};
    test::TempDir dir;

    // Every profile goes to the same file, p.mvx, so each call replaces the last one, and the
    // refusal tests below can build the expected path once.
    std::string Profile(const std::string& text) {
        const std::string path = dir.File("p.mvx");
        test::WriteFile(path, text);
        return path;
    }
    // The message a profile is refused with, or "" when it opens.
    std::string Refusal(const std::string& text) {
        // Only MirvexError is caught; any other exception escapes and fails the test.
        try {
            rules.OpenProfile(Profile(text));
            return "";
        } catch (const MirvexError& error) {
            return error.Description();
        }
    }
};

TEST_F(AnswerRulesOverData, TerrainsClimatesAndMonstersMustBeTheDatabases) {
    EXPECT_EQ(rules.TerrainProblem("Forest"), "");
    EXPECT_EQ(rules.ClimateProblem("Any"), "");
    // The message lists the whole terrain list after the refused name, and "Any" comes first in
    // it.
    const std::string problem = rules.TerrainProblem("Nowhere");
    EXPECT_EQ(problem.rfind("The terrain \"Nowhere\" is not one of the reference database's terrains: Any, ", 0), 0u)
        << problem;
    EXPECT_NE(problem.find("Forest"), std::string::npos);
    // Unlike monster names, list choices are matched case for case, so "forest" is refused.
    EXPECT_NE(rules.ClimateProblem("forest").find("The climate \"forest\""), std::string::npos)
        << "a choice of a list is matched exactly";

    // Spelt as stored, sorted, once; every unknown name named.
    EXPECT_EQ(rules.ChosenMonsters({"moss creeper", "Gloom Rat", "Gloom Rat"}), (Names{"Gloom Rat", "Moss Creeper"}));
    // A known name in the list does not save it. The unknown names are each named once, in the
    // order first met, and the plural wording joins them with "and".
    try {
        rules.ChosenMonsters({"Gloom Rat", "Nobody", "Gobbo", "Nobody"});
        ADD_FAILURE();
    } catch (const MirvexError& error) {
        EXPECT_EQ(error.Description(), "The monsters \"Nobody\" and \"Gobbo\" are not in the reference database.");
    }
}

TEST_F(AnswerRulesOverData, TheCandidatesLeaveOutTheChosenAndARangeRunningDown) {
    // Both lists set to "Any", with a level range of 0 to 1; at least three starter monsters must
    // match for the indexes below to exist.
    const MonsterFilter filter{"Any", "Any", true, "0", "1"};
    const Names all = rules.Candidates(filter);
    ASSERT_GE(all.size(), 3u);
    // The second argument removes names from the result; the count falls by exactly two, so each
    // of the two removed names occurred once in the full list.
    Names without = rules.Candidates(filter, {all[0], all[2]});
    EXPECT_EQ(without.size(), all.size() - 2);
    EXPECT_EQ(std::count(without.begin(), without.end(), all[0]), 0);
    // A range running down throws with exactly the text MonsterRangeProblem gives for it.
    try {
        rules.Candidates({"Any", "Any", true, "10", "1"});
        ADD_FAILURE();
    } catch (const MirvexError& error) {
        EXPECT_EQ(error.Description(), MonsterRangeProblem("10", "1"));
    }
}

TEST_F(AnswerRulesOverData, AProfileBringsEveryAnswerItHoldsAndDefaultsTheRest) {
    // A full profile with an empty section line and CRLF line ends. Its values come back in the
    // rules' own form: "2.50" becomes "2.5", the monster names are matched, spelt as stored and
    // sorted, chkSub=0 becomes false, and JoinEveryRoom=1 becomes true.
    const ProfileAnswers full = rules.OpenProfile(Profile(
        "[]\r\nDMName=Ann\r\nAdventure=Deep\r\nDungeon=Keep\r\nLevels=3\r\nMonToLevel=2.50\r\n"
        "MonFromLevel=0.5\r\nTerrain=Forest\r\nClimate=Temperate\r\nchkSub=0\r\nJoinEveryRoom=1\r\n"
        "[Monsters]\r\n1=moss creeper\r\n2=Gloom Rat\r\n"));
    // The fields follow the ProfileAnswers declaration order: name, adventure, dungeon, levels,
    // upper then lower monster level, terrain, climate, subterranean tick, monsters,
    // join-every-room.
    ProfileAnswers expected{"Ann", "Deep", "Keep", "3", "2.5", "0.5", "Forest", "Temperate", false,
                            {"Gloom Rat", "Moss Creeper"}, true};
    EXPECT_EQ(full, expected);

    // Without its section line, under [General], or holding two answers only:
    // what it lacks takes the answer's default, whatever stood before.
    ProfileAnswers partial;
    partial.DMName = "Ann";
    partial.Levels = "2";
    // The three forms are: no section line with LF ends, a [General] section, and an empty section
    // with CRLF ends. All of them must read alike.
    for (const char* text : {"DMName=Ann\nLevels=2\n", "[General]\nDMName=Ann\nLevels=2\n",
                             "[]\r\nDMName=Ann\r\nLevels=2\r\n"}) {
        EXPECT_EQ(rules.OpenProfile(Profile(text)), partial) << text;
    }
}

TEST_F(AnswerRulesOverData, AProfileHoldingAnythingTheRulesRefuseIsNotOpened) {
    // Every refusal opens with the profile's full path; Profile always writes to this same file.
    const std::string opening = "The profile \"" + dir.File("p.mvx") + "\" was not opened. ";
    // Each bad Levels value is refused inside a profile with the very text LevelsProblem gives for
    // it, the empty value included.
    for (const char* levels : {"-1", "NaN", "inf", "&HFFFFFFFFFFFFFFFFFF", "2.5", ""}) {
        EXPECT_EQ(Refusal("[]\r\nLevels=" + std::string(levels) + "\r\n"), opening + LevelsProblem(levels))
            << levels;
    }
    EXPECT_EQ(Refusal("[]\r\nTerrain=Nowhere\r\n"), opening + rules.TerrainProblem("Nowhere"));
    // Every fault in a profile is reported in one message, joined by single spaces. The order is
    // monster level, check box, then monsters, not the order of the lines, since chkSub comes
    // first in the text.
    EXPECT_EQ(Refusal("[]\r\nchkSub=x\r\nMonFromLevel=3abc\r\n[Monsters]\r\n1=Nobody\r\n"),
              opening + MonsterLevelProblem("3abc", true) + " " + CheckStateProblem("+ Subterranean", "x") +
                  " The monster \"Nobody\" is not in the reference database.");
    // Long values are quoted short; a picture is no profile at all.
    EXPECT_NE(Refusal("[]\r\nTerrain=" + std::string(5000, 'x') + "\r\n").find("xxx...\""), std::string::npos);
    // The explicit length of 10 keeps the bytes after the embedded zero bytes in the string, so
    // the whole file header is written.
    EXPECT_NE(Refusal(std::string("\x89PNG\r\n\x1a\n\0\0", 10)).find("not a text file"), std::string::npos);
    // A range running down is the candidates' problem, not the profile's.
    EXPECT_EQ(Refusal("[]\r\nMonFromLevel=10\r\nMonToLevel=1\r\n"), "");
}

}  // namespace
}  // namespace mirvex
