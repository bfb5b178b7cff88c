// Our INI files against the rules the Windows private-profile functions follow:
// a file typed on Windows reads with the right values, and a change rewrites only
// its own line, in the file's own encoding.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/Error.h"
#include "settings/PrivateProfile.h"
#include "settings/ProfileDocument.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

// Windows-1252 bytes, CR LF, comments, odd spacing and letter case, quotes,
// duplicates and lines before the first header, as people and Windows write them.
const std::string kWindowsFile =
    "; written on Windows\r\n"
    "Stray=before any section\r\n"
    "[]\r\n"
    "dmname  =  Caf\xE9 Owner  \r\n"
    "Quoted='  kept blanks  '\r\n"
    "Double=\"x\"\r\n"
    "Lonely='\r\n"
    "Equation=a=b\r\n"
    "NoValue\r\n"
    "; Key=not an entry\r\n"
    "\r\n"
    "[ MONSTERS ]\r\n"
    "1=Orc\r\n"
    "1=Second orc, never seen\r\n"
    "[monsters]\r\n"
    "2=In the second copy, never seen\r\n";

// Every case below reads one quirk of the Windows file: names match without regard to letter case
// or the blanks around them, one pair of matching quotes is removed, a lone quote stays, the value
// runs from the first '=' to the end of the line, and only the first copy of a repeated section or
// entry counts.
TEST(ProfileDocument, AWindowsFileReadsAsWindowsReadsIt) {
    // FromBytes takes the raw file bytes, but Get returns UTF-8, so the single Windows-1252 byte
    // in the first value comes back as the two bytes C3 A9.
    const ProfileDocument document = ProfileDocument::FromBytes(kWindowsFile);
    struct Case {
        std::string section, entry;
        // nullopt means the entry must not be found at all, which differs from NoValue, whose line
        // has no '=' and reads as an empty value.
        std::optional<std::string> value;
    };
    // The lines before the "[]" header and the lines starting with ';' are not entries of the
    // empty section, and an empty entry name or an unknown section finds nothing.
    const std::vector<Case> cases = {
        {"", "DMName", "Caf\xC3\xA9 Owner"},
        {"", "quoted", "  kept blanks  "},
        {"", "Double", "x"},
        {"", "Lonely", "'"},
        {"", "Equation", "a=b"},
        {"", "NoValue", ""},
        {"", "; Key", std::nullopt},
        {"", "Stray", std::nullopt},
        {"", "", std::nullopt},
        {"Monsters", "1", "Orc"},
        {"Monsters", "2", std::nullopt},
        {"Nowhere", "1", std::nullopt},
    };
    for (const Case& c : cases) {
        // The section and entry are streamed so that a failing case names itself.
        EXPECT_EQ(document.Get(c.section, c.entry), c.value) << "[" << c.section << "] " << c.entry;
    }
}

TEST(ProfileDocument, AChangeRewritesOnlyItsLineInTheFilesEncoding) {
    ProfileDocument document = ProfileDocument::FromBytes(kWindowsFile);
    // Set returns true when the document changed; it finds the line under its other spelling
    // "dmname".
    EXPECT_TRUE(document.Set("", "DMNAME", "Cr\xC3\xA8me"));
    EXPECT_TRUE(document.Set("", "Added", "new"));
    // "Monsters" matches the first copy, "[ MONSTERS ]", so the new entry goes at the end of that
    // copy, before the "[monsters]" header.
    EXPECT_TRUE(document.Set("Monsters", "3", "Troll"));
    // A missing section is added at the end of the file, with its header spelled as given.
    EXPECT_TRUE(document.Set("Traps", "1", "Pit"));
    // Setting the value already stored returns false.
    EXPECT_FALSE(document.Set("Monsters", "1", "Orc")) << "an unchanged value changes nothing";
    std::string expected = kWindowsFile;
    const std::string oldLine = "dmname  =  Caf\xE9 Owner  ";
    // The rewritten line keeps the file's spelling of the name but drops the blanks around '='.
    // Its value is in Windows-1252, as the rest of the file is.
    expected.replace(expected.find(oldLine), oldLine.size(), "dmname=Cr\xE8me");
    // 20 is the length of "; Key=not an entry" with its CR LF, so the new entry goes after the
    // section's last non-blank line, even a comment, and before the blank line.
    expected.replace(expected.find("; Key=not an entry\r\n") + 20, 0, "Added=new\r\n");
    expected.replace(expected.find("[monsters]"), 0, "3=Troll\r\n");
    expected += "[Traps]\r\n1=Pit\r\n";
    // The whole byte string is compared, so any other line that changed would fail here.
    EXPECT_EQ(document.ToBytes(), expected);

    // A character Windows-1252 lacks turns the whole file into UTF-8 rather than
    // losing it; every other text survives the change of encoding.
    EXPECT_TRUE(document.Set("", "Adventure", "\xE6\x97\xA5\xE6\x9C\xAC"));
    // Reading the output back shows that the new text and the earlier accented value both survive
    // the switch to UTF-8.
    const ProfileDocument reread = ProfileDocument::FromBytes(document.ToBytes());
    EXPECT_EQ(reread.Get("", "Adventure"), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(reread.Get("", "DMName"), "Cr\xC3\xA8me");
    // After the switch, the earlier value is stored as its UTF-8 bytes.
    EXPECT_NE(document.ToBytes().find("dmname=Cr\xC3\xA8me\r\n"), std::string::npos);
}

TEST(ProfileDocument, OtherEncodingsAndLineEndsReadAndKeepTheirForm) {
    // LF and a lone CR each end a line, and the last line needs no line end.
    const ProfileDocument lf = ProfileDocument::FromBytes("[]\nDMName=Ann\n[Monsters]\r1=Orc");
    EXPECT_EQ(lf.Get("", "DMName"), "Ann");
    EXPECT_EQ(lf.Get("Monsters", "1"), "Orc");
    // Writing uses CR LF throughout and ends the last line too.
    EXPECT_EQ(lf.ToBytes(), "[]\r\nDMName=Ann\r\n[Monsters]\r\n1=Orc\r\n")
        << "written back with CR LF";

    // A UTF-8 byte-order mark makes the file read as UTF-8, and ToBytes keeps both the mark and
    // the encoding.
    ProfileDocument marked = ProfileDocument::FromBytes("\xEF\xBB\xBF[]\r\nDMName=Caf\xC3\xA9\r\n");
    EXPECT_EQ(marked.Get("", "DMName"), "Caf\xC3\xA9");
    marked.Set("", "Dungeon", "Keep");
    EXPECT_EQ(marked.ToBytes(), "\xEF\xBB\xBF[]\r\nDMName=Caf\xC3\xA9\r\nDungeon=Keep\r\n");

    // A new file is written in the Windows code page whenever its text fits, so
    // that Windows reads it as its own.
    ProfileDocument fresh;
    fresh.Set("", "DMName", "Caf\xC3\xA9");
    // In an empty document, Set first adds the "[]" header, then writes the value as the single
    // Windows-1252 byte.
    EXPECT_EQ(fresh.ToBytes(), "[]\r\nDMName=Caf\xE9\r\n");

    // Unless its code-page bytes would read as UTF-8: "Ã©" in Windows-1252 is
    // C3 A9, which reads as "é"; such a file is written in UTF-8.
    for (const std::string value : {"\xC3\x83\xC2\xA9", "x\xC3\x82\xC2\xA0y"}) {
        // The starting file is plain ASCII, so the encoding is chosen by the new value alone.
        ProfileDocument ambiguous = ProfileDocument::FromBytes("[]\r\nDMName=Ann\r\n");
        ambiguous.Set("", "Dungeon", value);
        const ProfileDocument reread = ProfileDocument::FromBytes(ambiguous.ToBytes());
        EXPECT_EQ(reread.Get("", "Dungeon"), value);
        // Lines is compared as well, to show that the rest of the text reads back unchanged.
        EXPECT_EQ(reread.Lines(), ambiguous.Lines());
    }

    // UTF-16 with a byte-order mark. The explicit length of 20 is needed because the literal holds
    // NUL bytes, and without it the string would end at the first one.
    const std::string utf16("\xFF\xFE[\0]\0\r\0\n\0D\0=\0\xE9\0\r\0\n\0", 20);
    ProfileDocument wide = ProfileDocument::FromBytes(utf16);
    EXPECT_EQ(wide.Get("", "D"), "\xC3\xA9");
    wide.Set("", "E", "x");
    // The new line is appended in UTF-16 with CR LF: 10 bytes for its 5 characters.
    EXPECT_EQ(wide.ToBytes(), utf16 + std::string("E\0=\0x\0\r\0\n\0", 10));
}

TEST(ProfileDocument, ValuesThatWouldNotReadBackAreQuotedAndDeletesTakeEveryCopy) {
    ProfileDocument document;
    // Each of these values would lose its blanks or quotes if written bare, so Set must quote it;
    // reading each one back proves the round trip.
    for (const std::string value : {"  blanks  ", "'quoted'", "\"x\"", "plain 'inner' text", "'"}) {
        document.Set("", "V", value);
        EXPECT_EQ(ProfileDocument::FromBytes(document.ToBytes()).Get("", "V"), value);
    }
    // Only the last value remains, and a lone quote is written bare because it reads back as
    // itself.
    EXPECT_EQ(document.ToBytes(), "[]\r\nV='\r\n");

    document = ProfileDocument::FromBytes(kWindowsFile);
    // The section matches "[ MONSTERS ]" despite the different letter case.
    EXPECT_TRUE(document.DeleteEntry("MONSTERS", "1"));
    EXPECT_EQ(document.Get("Monsters", "1"), std::nullopt) << "the duplicate does not come forward";
    // Both "[ MONSTERS ]" and "[monsters]" are removed, with all their entries.
    EXPECT_TRUE(document.DeleteSection("Monsters"));
    EXPECT_EQ(document.ToBytes().find("onsters"), std::string::npos)
        << "both copies of the section go";
    // DeleteSection returns false when there is nothing left to remove.
    EXPECT_FALSE(document.DeleteSection("Monsters"));
    // The lines before the first header stay where they were.
    EXPECT_EQ(document.Lines().front(), "; written on Windows");
}

TEST(ProfileDocument, NamesAndValuesALineCannotHoldAreNamedAsProblems) {
    // An empty result means the text fits; '=', ';' and brackets are all allowed inside a value.
    EXPECT_EQ(ProfileTextProblem("Sec", "Key", "any = value; [x]"), "");
    // The cases are a line break in a section name, an empty or blank entry name, an entry name
    // with '=', brackets or a leading ';', and a line break in a value.
    for (const auto& [section, entry, value] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"a\nb", "k", "v"},
             {"s", "", "v"},
             {"s", "   ", "v"},
             {"s", "a=b", "v"},
             {"s", "[k]", "v"},
             {"s", ";k", "v"},
             {"s", "k", "line\r\nbreak"}}) {
        EXPECT_NE(ProfileTextProblem(section, entry, value), "")
            << section << "|" << entry << "|" << value;
        ProfileDocument document;
        EXPECT_THROW(document.Set(section, entry, value), MirvexError);
        // A refused Set leaves the document as it was, without even the "[]" header.
        EXPECT_TRUE(document.Lines().empty());
    }
}

TEST(PrivateProfile, CallsCreateWhatIsMissingAndTouchNothingOnNoChange) {
    test::TempDir dir;
    const std::string path = dir.File("p.ini");
    // A missing file reads as an empty string.
    EXPECT_EQ(GetProfileString("", "DMName", path), "");
    DeleteProfileEntry("", "DMName", path);
    DeleteProfileSection("Monsters", path);
    EXPECT_FALSE(std::filesystem::exists(path)) << "deleting from a missing file creates nothing";

    WriteProfileString("", "DMName", "Ann", path);
    WriteProfileString("Monsters", "1", "Orc", path);
    EXPECT_EQ(test::ReadFile(path), "[]\r\nDMName=Ann\r\n[Monsters]\r\n1=Orc\r\n");
    // The file time is set back an hour, so a needless rewrite would show as a changed time.
    const auto written = std::filesystem::last_write_time(path);
    std::filesystem::last_write_time(path, written - std::chrono::hours(1));
    // This is the same value under another letter case of the name, so the file must not be
    // written.
    WriteProfileString("", "dmname", "Ann", path);
    EXPECT_EQ(std::filesystem::last_write_time(path), written - std::chrono::hours(1));

    DeleteProfileEntry("", "DMName", path);
    DeleteProfileSection("monsters", path);
    // Deleting the last entry leaves the "[]" header, while deleting a section takes its header as
    // well.
    EXPECT_EQ(test::ReadFile(path), "[]\r\n");
    // Only p.ini remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary left";
}

TEST(PrivateProfile, AWriteThroughALinkReplacesTheFileItPointsTo) {
    test::TempDir dir;
    test::WriteFile(dir.File("real.ini"), "[]\r\nDMName=Ann\r\n");
    std::filesystem::create_symlink(dir.File("real.ini"), dir.File("link.ini"));
    // The write goes to the link's target, and the link itself stays a link.
    WriteProfileString("", "DMName", "Bo", dir.File("link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
    EXPECT_EQ(test::ReadFile(dir.File("real.ini")), "[]\r\nDMName=Bo\r\n");
}

}  // namespace
}  // namespace mirvex
