// File names from dungeon names: safe in any folder, readable, stable.
#include <gtest/gtest.h>

#include <tuple>

#include "export/MapFileNames.h"

namespace mirvex {
namespace {

// DungeonSlug lower-cases letters and turns each run of anything else into a single hyphen, with
// none left at either end. Apostrophes, straight or curly, join their words instead of splitting
// them ("morgans"). Latin letters fold to ASCII: Æ gives "ae", ø gives "oe", ß gives "ss", but ö
// and é give plain "o" and "e", and a combining accent is dropped. Characters with no ASCII
// spelling vanish, as do bytes that are not UTF-8. A name left empty becomes "dungeon".
TEST(MapFileNames, DungeonNamesBecomeSafeLowerCaseWords) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"The Sunken Crypt", "the-sunken-crypt"},
        {"", "dungeon"},
        {"   ", "dungeon"},
        {"../../etc/passwd", "etc-passwd"},
        {".hidden", "hidden"},
        {"C:\\Windows\\Temp", "c-windows-temp"},
        {"--Crypt!!  of   Doom--", "crypt-of-doom"},
        {"Morgan's Keep", "morgans-keep"},
        {"Morgan\u2019s Keep", "morgans-keep"},
        {"\u00c6r\u00f8sk\u00f8bing", "aeroeskoebing"},
        {"Stra\u00dfe der K\u00f6nige", "strasse-der-konige"},
        {"Cit\u00e9 \u00c9ternelle", "cite-eternelle"},
        {"\u041f\u043e\u0434\u0437\u0435\u043c\u0435\u043b\u044c\u0435", "dungeon"},
        {"Keep \u041f\u043e\u0434 7", "keep-7"},
        {"Bad \xff\xfe bytes", "bad-bytes"},
        {"Crypte d'\u00c9lo\u00efse \u00abnoire\u00bb", "crypte-deloise-noire"},
        {"\U0001F409 Drachenh\u00f6hle \u2122 \u4e2d\u6587", "drachenhohle-tm"},
        {"Cre\u0301pe Caves", "crepe-caves"},
    };
    // The name is streamed after a failure so the report shows which case broke.
    for (const auto& [name, slug] : cases) EXPECT_EQ(DungeonSlug(name), slug) << name;
}

// Slugs are capped at 60 characters. "aaa…-bbb…" slugs to 81 characters, so it is cut at its
// hyphen, leaving the 50 a's. A hundred x's have no hyphen and are cut hard at 60. In "ab-xxx…"
// the only hyphen would leave two letters, so the cut falls at 60 instead, and the result must not
// end on a hyphen.
TEST(MapFileNames, LongNamesAreCutAtAWordWhereOneIsNear) {
    const std::string words = DungeonSlug(std::string(50, 'a') + " " + std::string(30, 'b'));
    EXPECT_EQ(words, std::string(50, 'a'));
    const std::string one = DungeonSlug(std::string(100, 'x'));
    EXPECT_EQ(one, std::string(60, 'x'));
    const std::string early = DungeonSlug("ab " + std::string(100, 'x'));
    EXPECT_EQ(early.size(), 60u);
    EXPECT_NE(early.back(), '-');
}

// The level number is zero-padded to two digits, a wider number is kept whole, and the extension
// follows a dot.
TEST(MapFileNames, LevelsHaveAtLeastTwoDigits) {
    EXPECT_EQ(MapFileName("the-crypt", 1, "png"), "the-crypt-level-01.png");
    EXPECT_EQ(MapFileName("dungeon", 12, "dd2vtt"), "dungeon-level-12.dd2vtt");
    EXPECT_EQ(MapFileName("dungeon", 100, "svg"), "dungeon-level-100.svg");
}

// DungeonFilesSlug adds the seed only when the name slugs to nothing. "!!" with the largest 64-bit
// seed prints all twenty digits, and with no seed the result is plain "dungeon". The players flag
// puts "-players" just before the extension.
TEST(MapFileNames, ADungeonWithoutANameTakesItsSeedAndThePlayersMapItsOwnName) {
    EXPECT_EQ(DungeonFilesSlug("", 4017), "dungeon-4017");
    EXPECT_EQ(DungeonFilesSlug("!!", 18446744073709551615u), "dungeon-18446744073709551615");
    EXPECT_EQ(DungeonFilesSlug("", std::nullopt), "dungeon");
    EXPECT_EQ(DungeonFilesSlug("The Crypt", 4017), "the-crypt");
    EXPECT_EQ(MapFileName("the-crypt", 1, "png", true), "the-crypt-level-01-players.png");
}

// IsLevelFileOf accepts only the exact slug followed by "-level-", a level number, an optional
// "-players" and a png, svg or dd2vtt extension. Extra words before "-level-", a one-digit or
// padded number, a missing extension and "-gm" are all refused. The old-keep rows mark the
// accepted range: 00, 001, 101 and 1000 fail, while 01, 99 and 100 pass. A players file ending in
// dd2vtt is refused.
TEST(MapFileNames, ADungeonsLevelFilesAreKnownByName) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"dungeon-level-01.png", "dungeon", true},
        {"dungeon-level-12-players.svg", "dungeon", true},
        {"dungeon-level-100.dd2vtt", "dungeon", true},
        {"dungeon-4017-level-01.png", "dungeon", false},
        {"dungeon-level-01.png", "dungeon-4017", false},
        {"dungeon-level-1.png", "dungeon", false},
        {"dungeon-level-01.rtf", "dungeon", false},
        {"dungeon-level-01-players", "dungeon", false},
        {"dungeon-level--players.png", "dungeon", false},
        {"dungeon-level-01-gm.png", "dungeon", false},
        {"the-crypt-level-02.svg", "the-crypt", true},
        {"the-crypt-annex-level-02.svg", "the-crypt", false},
        // Near the program's own names, never written by it.
        {"old-keep-level-00.png", "old-keep", false},
        {"old-keep-level-001.png", "old-keep", false},
        {"old-keep-level-0001.svg", "old-keep", false},
        {"old-keep-level-101.png", "old-keep", false},
        {"old-keep-level-1000.svg", "old-keep", false},
        {"old-keep-level-99999999999999999999.png", "old-keep", false},
        {"old-keep-level-01-players.dd2vtt", "old-keep", false},
        {"old-keep-level-99.svg", "old-keep", true},
    };
    for (const auto& [name, slug, ours] : cases)
        EXPECT_EQ(IsLevelFileOf(slug, name), ours) << name;
}

}  // namespace
}  // namespace mirvex

namespace mirvex {
namespace {

// After the slug, the rest must be a single level suffix and nothing more. A longer dungeon name
// that itself ends in "level-01", anything put before the slug, a trailing ".bak", and a hidden
// partial-download name all belong to something else.
TEST(MapFileNames, LevelFilesAreKnownByTheirDungeon) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"the-crypt-level-01.png", true},
        {"the-crypt-level-100.svg", true},
        {"the-crypt-level-07-players.png", true},
        {"the-crypt-level-02.dd2vtt", true},
        {"the-crypt-level-1.png", false},              // not a name the program writes
        {"the-crypt-level-01.png.bak", false},
        {"the-crypt-level-01.txt", false},
        {"the-crypt-level-01-level-01.png", false},    // the dungeon "The Crypt Level 01"
        {"the-crypt-2-level-01.png", false},
        {"other-the-crypt-level-01.png", false},
        {".the-crypt-level-01.png.1-1.part", false},
    };
    for (const auto& [name, ofTheCrypt] : cases) EXPECT_EQ(IsLevelFileOf("the-crypt", name), ofTheCrypt) << name;
}

}  // namespace
}  // namespace mirvex
