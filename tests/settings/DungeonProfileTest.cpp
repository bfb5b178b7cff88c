// Dungeon profiles: the exact file a save writes, a profile written on Windows or
// by hand (without its "[]" line, or under "[General]"), a save that replaces
// the monster list, and a file that is no profile refused, naming it. What the
// entries may hold is the answer rules' (generator/AnswerRulesTest).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/Error.h"
#include "settings/DungeonProfile.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using Names = std::vector<std::string>;

// Runs action and returns the description of any MirvexError it throws, or an empty string when
// nothing is thrown; other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MirvexError& error) {
        return error.Description();
    }
    return "";
}

// A full set of answers; Subterranean false is saved as chkSub=0 and the two true flags as 1.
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
    answers.ReadyToRun = true;
    return answers;
}

TEST(DungeonProfile, ASaveWritesTwoSectionsAndElevenEntriesInTheirOrder) {
    test::TempDir dir;
    const std::string path = dir.File("keep.mvx");
    // The save writes the unnamed "[]" section with its entries in a fixed order, then [Monsters]
    // with names numbered from 1, every line ending in CR LF.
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
              "ReadyToRun=1\r\n"
              "[Monsters]\r\n"
              "1=Goblin\r\n"
              "2=Orc\r\n"
              "3=Troll\r\n");

    // Reading returns each entry as text, so the flags come back as "0" and "1" rather than as
    // bools.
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
    EXPECT_EQ(opened.ReadyToRun, "1");
    EXPECT_EQ(opened.Monsters, Sample().Monsters);
}

TEST(DungeonProfile, AProfileWrittenOnWindowsOpensWithItsValues) {
    test::TempDir dir;
    const std::string path = dir.File("windows.mvx");
    // Key names match in any case, blanks around keys and values are dropped, double or single
    // quotes are removed while the blanks inside them stay, ; lines are comments, and bytes that
    // are not UTF-8 are read as Windows-1252 and converted.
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
    EXPECT_FALSE(entries.ReadyToRun) << "a profile of an older program lacks it";
    EXPECT_EQ(entries.DMName, "Caf\xC3\xA9 Owner");
    EXPECT_EQ(entries.Adventure, "  Na\xC3\xAFve Quest ") << "quotes keep the blanks";
    EXPECT_EQ(entries.Dungeon, "Under the Caf\xC3\xA9");
    EXPECT_EQ(entries.Levels, "07") << "the texts come as written; the rules judge them";
    EXPECT_FALSE(entries.MonFromLevel) << "a missing entry is told apart from an empty one";
    EXPECT_EQ(entries.ChkSub, "1");
    EXPECT_EQ(entries.Monsters, (Names{"Dwarf", "Gnome"}));

    // Entries absent from the file are empty optionals, so only present ones are dereferenced
    // here; Climate is left as constructed and is saved as Any.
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
    // Saving over the file keeps each existing key's spelling and its single-byte code page, keeps
    // the comment, and adds the missing entries after the others in save order.
    EXPECT_NE(bytes.find("dmname=Caf\xE9 Owner\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("; notes from the game master\r\n"), std::string::npos);
    EXPECT_NE(
        bytes.find(
            "\r\nMonFromLevel=\r\nClimate=Any\r\nJoinEveryRoom=0\r\nReadyToRun=0\r\n[Monsters]\r\n1=Dwarf\r\n"),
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
    // An empty list removes the [Monsters] section altogether, and reading then yields an empty
    // list.
    SaveProfile(path, answers);
    EXPECT_EQ(test::ReadFile(path).find("Monsters"), std::string::npos);
    EXPECT_TRUE(ReadProfileEntries(path).Monsters.empty());

    // A name that reads back empty would end the list there and hide the rest.
    answers.Monsters = {"Orc", "", "   ", "Troll"};
    SaveProfile(path, answers);
    // Empty and all-blank names are left out and the rest written without gaps, so reading, which
    // stops at the first missing number, still reaches Troll.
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
    // Levels appears in all three places and the "[]" value 3 wins; in [Monsters] the first of two
    // 1 keys is kept, and the missing 3 ends the list, so 4=Bear is never read.
    const ProfileEntries entries = ReadProfileEntries(path);
    EXPECT_EQ(entries.DMName, "Ann");
    EXPECT_EQ(entries.Dungeon, "Keep");
    EXPECT_EQ(entries.Adventure, "Deep");
    EXPECT_EQ(entries.Levels, "3");
    EXPECT_EQ(entries.ChkSub, "0");
    EXPECT_EQ(entries.Monsters, (Names{"Orc", "Wolf"})) << "the first of two, up to the first gap";
}

TEST(DungeonProfile, ASaveThatCannotCompleteWritesNothingAndSaysWhy) {
    test::TempDir dir;
    const std::string path = dir.File("keep.mvx");
    SaveProfile(path, Sample());
    const std::string before = test::ReadFile(path);

    ProfileAnswers broken = Sample();
    // The error must name the file and the reason while the file keeps its earlier bytes, so every
    // entry is checked before anything reaches the path.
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
        // A save into a folder that does not exist also fails naming the path, and afterwards the
        // folder holds only keep.mvx.
        SaveProfile(dir.File("missing/keep.mvx"), Sample());
        ADD_FAILURE();
    } catch (const MirvexError& error) {
        EXPECT_NE(error.Description().find(dir.File("missing/keep.mvx")), std::string::npos);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary left";
}

TEST(DungeonProfile, EveryTextReadsBackAsItWasSaved) {
    test::TempDir dir;
    const std::string path = dir.File("round.mvx");
    ProfileAnswers answers = Sample();
    answers.DMName = "  spaced  ";
    // Blanks at either end, quotes, =, ; and brackets inside values, a tab, and long texts must
    // all read back unchanged.
    answers.Adventure =
        std::string(1000, 'a') + " \xC3\x86r\xC3\xB8 \xE9\xBE\x8D";  // past any buffer
    answers.Dungeon = "\"quoted\"";
    answers.Levels = "'3'";
    answers.MonFromLevel = " =1; [x] ";
    answers.MonToLevel = "\t2";
    answers.Monsters = {std::string(307, 'M'), " Orc", "Troll ", "Caf\xC3\xA9 \"Rat\""};
    SaveProfile(path, answers);
    const ProfileEntries opened = ReadProfileEntries(path);
    EXPECT_EQ(opened.DMName, answers.DMName);
    EXPECT_EQ(opened.Adventure, answers.Adventure);
    EXPECT_EQ(opened.Dungeon, answers.Dungeon);
    EXPECT_EQ(opened.Levels, answers.Levels);
    EXPECT_EQ(opened.MonFromLevel, answers.MonFromLevel);
    EXPECT_EQ(opened.MonToLevel, answers.MonToLevel);
    EXPECT_EQ(opened.Monsters, answers.Monsters);

    // The longest list there is, and a file over the most a profile may hold.
    answers = Sample();
    answers.Monsters.clear();
    // 32767 names is the most a save accepts; one more is refused, naming that limit.
    for (int i = 1; i <= 32767; ++i) answers.Monsters.push_back("Monster " + std::to_string(i));
    SaveProfile(path, answers);
    EXPECT_EQ(ReadProfileEntries(path).Monsters, answers.Monsters);
    const std::string before = test::ReadFile(path);
    answers.Monsters.push_back("One too many");
    EXPECT_NE(ErrorOf([&] { SaveProfile(path, answers); }).find("at most 32767 monsters"),
              std::string::npos);
    answers.Monsters.pop_back();
    // With 30 more bytes per name, the list of about 0.67 MB grows by 32767 × 30 = 983,010 bytes
    // to about 1.65 MB, over the 1 MB limit, so the save is refused and the file keeps its earlier
    // bytes.
    for (std::string& name : answers.Monsters) name += std::string(30, '!');
    const std::string large = ErrorOf([&] { SaveProfile(path, answers); });
    EXPECT_NE(large.find("\"" + path + "\": it would hold "), std::string::npos) << large;
    EXPECT_NE(large.find("more than the 1 MB a profile may hold"), std::string::npos) << large;
    EXPECT_EQ(test::ReadFile(path), before);
}

TEST(DungeonProfile, ASaveReadsItsTargetOnlyWhenItIsAProfile) {
    test::TempDir dir;
    const std::string own = dir.File("own.mvx");
    // own.mvx is a profile with an extra section, and notes.txt holds no profile entry.
    test::WriteFile(own, "[]\r\nDMName=Old\r\n[Custom]\r\nNote=keep me\r\n");
    const std::string notes = dir.File("notes.txt");
    test::WriteFile(notes, "[Custom]\r\nNote=not a profile\r\n");
    const std::string large = dir.File("large.mvx");
    // Over 1 MB of semicolons makes this file too large to be read, so the save replaces it whole.
    test::WriteFile(large, "[]\r\nDMName=Old\r\n[Custom]\r\n" + std::string(1 << 20, ';'));
    for (const std::string& path : {own, notes, large}) SaveProfile(path, Sample());
    EXPECT_NE(test::ReadFile(own).find("\r\n[Custom]\r\nNote=keep me\r\n"), std::string::npos)
        << "a profile keeps its other sections";
    EXPECT_EQ(test::ReadFile(notes).find("Custom"), std::string::npos) << "no profile: replaced";
    EXPECT_EQ(test::ReadFile(large).find("Custom"), std::string::npos) << "too large: replaced";

    // A named pipe is written through and never read: reading it first would
    // wait for a writer that is this very save.
    const std::string pipe = dir.File("pipe.mvx");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = test::ReadFile(pipe); });
    // The reader thread must already be running, because the save opens the FIFO for writing and
    // that open blocks until a reader opens it; the path stays a FIFO afterwards.
    SaveProfile(pipe, Sample());
    reader.join();
    EXPECT_EQ(received.substr(0, 20), "[]\r\nDMName=Ann Smith");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(DungeonProfile, AProfilePipedInOpensAndAFileThatCannotBeReadIsNamed) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // These few bytes fit in the pipe's buffer, so write returns before anything reads them.
    const std::string bytes = "[]\r\nDMName=Piped\r\nchkSub=1\r\n[Monsters]\r\n1=Orc\r\n";
    ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(ends[1]);
    // The write end is already closed, so reading through /dev/fd sees all the bytes and then the
    // end of the pipe.
    const ProfileEntries piped = ReadProfileEntries("/dev/fd/" + std::to_string(ends[0]));
    ::close(ends[0]);
    EXPECT_EQ(piped.DMName, "Piped");
    EXPECT_EQ(piped.Monsters, (Names{"Orc"}));

    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.mvx").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.mvx"));
    // A named FIFO and a folder are both refused by path, with a message saying what kind of file
    // the path is.
    for (const std::string& path : {dir.File("fifo.mvx"), dir.File("folder.mvx")}) {
        const std::string error = ErrorOf([&] { ReadProfileEntries(path); });
        EXPECT_NE(error.find("Cannot read the profile \"" + path + "\": it is a "),
                  std::string::npos)
            << error;
    }
}

TEST(DungeonProfile, AFileThatIsNoProfileIsRefusedNamingIt) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
        const char* why;    // nullptr: it passes as a profile
    };
    // Binary bytes are refused as not text, and a text without any profile entry is refused as
    // such, while one entry in either section is enough to pass.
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
        // The loop goes by name, not by empty bytes: empty.mvx is written as an empty file,
        // folder.mvx becomes a folder, and missing.mvx is never created.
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
            // Each refusal must name the path and give its reason in what().
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(with.why), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mirvex
