// Dungeon profiles: the exact file a save writes, a profile written on Windows or
// by hand (without its "[]" line, or under "[General]"), a save that replaces
// the monster list, and a file that is no profile refused, naming it. What the
// entries may hold is the answer rules' (generator/AnswerRulesTest).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Error.h"
#include "settings/DungeonProfile.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using Names = std::vector<std::string>;

ProfileAnswers Sample() {
    ProfileAnswers answers;
    answers.DMName = "Ann Smith";
    answers.Adventure = "The Sunken Keep";
    answers.Dungeon = "Keep";
    answers.Levels = "3";
    answers.MonToLevel = "5";
    answers.MonFromLevel = "2";
    answers.Terrain = "Forest";
    answers.Climate = "Temperate";
    answers.Subterranean = false;
    answers.Monsters = {"Goblin", "Orc", "Troll"};
    answers.JoinEveryRoom = true;
    return answers;
}

TEST(DungeonProfile, ASaveWritesTwoSectionsAndTenEntriesInTheirOrder) {
    test::TempDir dir;
    const std::string path = dir.File("keep.mvx");
    SaveProfile(path, Sample());
    EXPECT_EQ(test::ReadFile(path),
              "[]\r\n"
              "DMName=Ann Smith\r\n"
              "Adventure=The Sunken Keep\r\n"
              "Dungeon=Keep\r\n"
              "Levels=3\r\n"
              "MonToLevel=5\r\n"
              "MonFromLevel=2\r\n"
              "Terrain=Forest\r\n"
              "Climate=Temperate\r\n"
              "chkSub=0\r\n"
              "JoinEveryRoom=1\r\n"
              "[Monsters]\r\n"
              "1=Goblin\r\n"
              "2=Orc\r\n"
              "3=Troll\r\n");

    const ProfileEntries opened = ReadProfileEntries(path);
    EXPECT_EQ(opened.DMName, "Ann Smith");
    EXPECT_EQ(opened.Adventure, "The Sunken Keep");
    EXPECT_EQ(opened.Levels, "3");
    EXPECT_EQ(opened.MonFromLevel, "2");
    EXPECT_EQ(opened.MonToLevel, "5");
    EXPECT_EQ(opened.Terrain, "Forest");
    EXPECT_EQ(opened.Climate, "Temperate");
    EXPECT_EQ(opened.ChkSub, "0");
    EXPECT_EQ(opened.JoinEveryRoom, "1");
    EXPECT_EQ(opened.Monsters, Sample().Monsters);
}

TEST(DungeonProfile, AProfileWrittenOnWindowsOpensWithItsValues) {
    test::TempDir dir;
    const std::string path = dir.File("windows.mvx");
    test::WriteFile(path,
                    "[]\r\n"
                    "dmname=Caf\xE9 Owner\r\n"
                    "ADVENTURE = \"  Na\xEFve Quest \"\r\n"
                    "Dungeon='Under the Caf\xE9'\r\n"
                    "Levels=07\r\n"
                    "MonToLevel=5\r\n"
                    "Terrain=Hills\r\n"
                    "CHKSUB = 1 \r\n"
                    "; notes from the game master\r\n"
                    "[MONSTERS]\r\n"
                    "1=Dwarf\r\n"
                    "2=Gnome\r\n");
    const ProfileEntries entries = ReadProfileEntries(path);
    EXPECT_FALSE(entries.JoinEveryRoom) << "a profile of an older program lacks it";
    EXPECT_EQ(entries.DMName, "Caf\xC3\xA9 Owner");
    EXPECT_EQ(entries.Adventure, "  Na\xC3\xAFve Quest ") << "quotes keep the blanks";
    EXPECT_EQ(entries.Dungeon, "Under the Caf\xC3\xA9");
    EXPECT_EQ(entries.Levels, "07") << "the texts come as written; the rules judge them";
    EXPECT_FALSE(entries.MonFromLevel) << "a missing entry is told apart from an empty one";
    EXPECT_EQ(entries.ChkSub, "1");
    EXPECT_EQ(entries.Monsters, (Names{"Dwarf", "Gnome"}));

    ProfileAnswers opened;
    opened.DMName = *entries.DMName;
    opened.Adventure = *entries.Adventure;
    opened.Dungeon = *entries.Dungeon;
    opened.Levels = *entries.Levels;
    opened.MonToLevel = *entries.MonToLevel;
    opened.MonFromLevel = "";
    opened.Terrain = *entries.Terrain;
    // Saving into it keeps the Windows code page and the comment.
    opened.Monsters = {"Dwarf"};
    SaveProfile(path, opened);
    const std::string bytes = test::ReadFile(path);
    EXPECT_NE(bytes.find("dmname=Caf\xE9 Owner\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("; notes from the game master\r\n"), std::string::npos);
    EXPECT_NE(
        bytes.find(
            "\r\nMonFromLevel=\r\nClimate=Any\r\nJoinEveryRoom=0\r\n[Monsters]\r\n1=Dwarf\r\n"),
        std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\r\nCHKSUB=1\r\n"), std::string::npos) << bytes;
}

TEST(DungeonProfile, ASaveReplacesTheWholeMonsterList) {
    test::TempDir dir;
    const std::string path = dir.File("keep.mvx");
    ProfileAnswers answers = Sample();
    answers.Monsters = {"A", "B", "C", "D", "E"};
    SaveProfile(path, answers);
    answers.Monsters = {"X", "Y", "Z"};
    SaveProfile(path, answers);
    EXPECT_EQ(ReadProfileEntries(path).Monsters, (Names{"X", "Y", "Z"}))
        << "monsters removed since the last save stay gone";

    answers.Monsters.clear();
    SaveProfile(path, answers);
    EXPECT_EQ(test::ReadFile(path).find("Monsters"), std::string::npos);
    EXPECT_TRUE(ReadProfileEntries(path).Monsters.empty());

    // A name that reads back empty would end the list there and hide the rest.
    answers.Monsters = {"Orc", "", "   ", "Troll"};
    SaveProfile(path, answers);
    EXPECT_EQ(ReadProfileEntries(path).Monsters, (Names{"Orc", "Troll"}));
}

TEST(DungeonProfile, AProfileWrittenByHandHoldsItsAnswersWithoutItsSectionLine) {
    test::TempDir dir;
    const std::string path = dir.File("hand.mvx");
    // Before any section, or under [General]; the "[]" section wins where both are.
    test::WriteFile(path,
                    "DMName=Ann\nLevels=2\nchkSub=0\n"
                    "[General]\nDungeon=Keep\nLevels=9\n"
                    "[]\nAdventure=Deep\nLevels=3\n"
                    "[Monsters]\n1=Orc\n1=Goblin\n2=Wolf\n4=Bear\n");
    const ProfileEntries entries = ReadProfileEntries(path);
    EXPECT_EQ(entries.DMName, "Ann");
    EXPECT_EQ(entries.Dungeon, "Keep");
    EXPECT_EQ(entries.Adventure, "Deep");
    EXPECT_EQ(entries.Levels, "3");
    EXPECT_EQ(entries.ChkSub, "0");
    EXPECT_EQ(entries.Monsters, (Names{"Orc", "Wolf"})) << "the first of two, up to the first gap";
}

TEST(DungeonProfile, AListOfThirtyTwoThousandMonstersReadsWhole) {
    test::TempDir dir;
    const std::string path = dir.File("many.mvx");
    std::string text = "[]\r\nchkSub=1\r\n[Monsters]\r\n";
    Names names;
    for (int i = 1; i <= 32767; ++i) {
        names.push_back("Monster " + std::to_string(i));
        text += std::to_string(i) + "=" + names.back() + "\r\n";
    }
    test::WriteFile(path, text);
    EXPECT_EQ(ReadProfileEntries(path).Monsters, names);
}

TEST(DungeonProfile, ASaveThatCannotCompleteWritesNothingAndSaysWhy) {
    test::TempDir dir;
    const std::string path = dir.File("keep.mvx");
    SaveProfile(path, Sample());
    const std::string before = test::ReadFile(path);

    ProfileAnswers broken = Sample();
    broken.Climate = "Cold\nand wet";  // the eighth entry: the seven before it must not land either
    broken.Monsters = {"Dragon"};
    try {
        SaveProfile(path, broken);
        ADD_FAILURE();
    } catch (const MirvexError& error) {
        EXPECT_NE(error.Description().find(path), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find("line break"), std::string::npos) << error.Description();
    }
    EXPECT_EQ(test::ReadFile(path), before);

    try {
        SaveProfile(dir.File("missing/keep.mvx"), Sample());
        ADD_FAILURE();
    } catch (const MirvexError& error) {
        EXPECT_NE(error.Description().find(dir.File("missing/keep.mvx")), std::string::npos);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary left";
}

TEST(DungeonProfile, AFileThatIsNoProfileIsRefusedNamingIt) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
        const char* why;    // nullptr: it passes as a profile
    };
    const std::vector<Case> cases = {
        {"picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a text file"},
        {"empty.mvx", "", "none of a profile's entries"},
        {"settings.ini", "[General]\r\nTheme=dark\r\n", "none of a profile's entries"},
        {"notes.txt", "Levels of the crypt: three\n", "none of a profile's entries"},
        {"missing.mvx", "", "does not exist"},
        {"folder.mvx", "", "folder"},
        {"levels-only.mvx", "[]\r\nLevels=4\r\n", nullptr},
        {"monsters-only.mvx", "[Monsters]\r\n1=Orc\r\n", nullptr},
    };
    for (const Case& with : cases) {
        const std::string path = dir.File(with.name);
        if (std::string(with.name) == "folder.mvx") {
            std::filesystem::create_directory(path);
        } else if (std::string(with.name) != "missing.mvx") {
            test::WriteFile(path, with.bytes);
        }
        if (!with.why) {
            EXPECT_NO_THROW(ReadProfileEntries(path)) << with.name;
            continue;
        }
        try {
            ReadProfileEntries(path);
            ADD_FAILURE() << with.name << " passed";
        } catch (const MirvexError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(with.why), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mirvex
