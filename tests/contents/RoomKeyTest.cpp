/*
 * Checks the room key pieces: UsedTexts, the incremental record of which candidate texts the
 * written output already contains, against a plain search; the room type picker's rounding,
 * redraws, per-level limits and weights; and WriteRoomKey's headings, bookmarks and entry layout,
 * including where it stops on an error.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "base/Error.h"
#include "contents/RoomKey.h"
#include "contents/RoomTypePicker.h"
#include "contents/UsedText.h"
#include "support/ContentsFixture.h"

namespace mirvex {
namespace {

// IDs run from 1 in list order, matching what PickRoomType returns; the limit fills the second
// field.
std::vector<RoomType> Types(const std::vector<std::pair<std::string, int>>& namesAndLimits) {
    std::vector<RoomType> types;
    int id = 1;
    for (const auto& [name, limit] : namesAndLimits) types.push_back({name, limit, 0, id++, {}});
    return types;
}

// The kept-up-to-date test must say what searching everything written says,
// including texts that occur only across two appended pieces ("ab" in "a"+"b"),
// inside a longer one, or empty.
TEST(UsedTexts, AgreesWithSearchingEverythingWritten) {
    const std::vector<std::string> candidates = {"a", "b", "ab", "ba", "abc", "cab", "", "bb", "cc", "abcabc"};
    const std::vector<std::string> pieces = {"a", "b", "c", "ab", "", "ca", "bc"};
    // A fixed seed keeps the random piece sequence the same on every run.
    std::mt19937 random(7);
    for (int run = 0; run < 200; ++run) {
        std::vector<std::string_view> views(candidates.begin(), candidates.end());
        UsedTexts used(views);
        std::string written;
        for (int step = 0; step < 8; ++step) {
            bool anyUnused = false;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                // The check precedes each append, so the empty start and every prefix of the
                // written text are compared.
                ASSERT_EQ(used.Used(i), AlreadyUsed(written, candidates[i]))
                    << "\"" << candidates[i] << "\" in \"" << written << "\"";
                anyUnused = anyUnused || !AlreadyUsed(written, candidates[i]);
            }
            ASSERT_EQ(used.AnyUnused(), anyUnused) << written;
            const std::string& piece = pieces[random() % pieces.size()];
            used.Append(piece);
            written += piece;
        }
    }
}

TEST(RoomTypePicker, DrawsOfZeroAreRepeatedAndLimitsAllowOneMore) {
    const auto one = Types({{"Storage", 100}});
    RoomTypePicker single(one);
    ScriptedRandomSource zeroThenOne({0.1f, 0.4f, 0.6f});
    // With one type the draw rounds to 0 or 1, and only 1 is a type.
    EXPECT_EQ(single.PickRoomType(zeroThenOne), 1);
    EXPECT_EQ(zeroThenOne.Remaining(), 0u) << "0.1 and 0.4 round to 0 and are drawn again";

    const auto limited = Types({{"Shrine", 0}, {"Barracks", 2}, {"Hall", 100}});
    RoomTypePicker picker(limited);
    // 0.3 * 3 = 0.9 -> type 1; 0.6 * 3 = 1.8 -> type 2.
    ScriptedRandomSource random({0.3f, 0.3f, 0.6f, 0.6f, 0.6f, 0.6f, 0.9f});
    EXPECT_EQ(picker.PickRoomType(random), 1);
    EXPECT_EQ(picker.PickRoomType(random), 2) << "MaxPerLevel 0: accepted once, then refused";
    EXPECT_EQ(picker.PickRoomType(random), 2);
    EXPECT_EQ(picker.PickRoomType(random), 2) << "MaxPerLevel 2: accepted three times";
    EXPECT_EQ(picker.PickRoomType(random), 3);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(RoomTypePicker, LastRowHasHalfTheWeightAndExhaustionDoesNotHang) {
    // Limits of 1 << 30 are never reached, so only weight decides.
    const auto types = Types({{"A", 1 << 30}, {"B", 1 << 30}, {"C", 1 << 30}, {"D", 1 << 30}});
    RoomTypePicker picker(types);
    SeededRandomSource random(5);
    std::map<int, int> counts;
    for (int i = 0; i < 70000; ++i) ++counts[picker.PickRoomType(random)];
    // Rounding draw * 4 gives type 4 only from 3.5 up, a width of 0.125 against 0.25 for types 1
    // to 3 (type 1 from 0.5 to 1.5 over 4); below 0.125 it rounds to 0 and is redrawn.
    EXPECT_NEAR(counts[4] / double(counts[1]), 0.5, 0.04);
    EXPECT_NEAR(counts[2] / double(counts[1]), 1.0, 0.05);

    const auto tight = Types({{"Shrine", 0}, {"Vault", 0}});
    RoomTypePicker exhausted(tight);
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) ++seen[exhausted.PickRoomType(random)];
    EXPECT_GT(seen[1], 300);
    EXPECT_GT(seen[2], 300) << "once every type is spent, any type, uniformly";
    exhausted.ResetRoomTypeCounts();
    EXPECT_EQ(exhausted.UsedCount(1), 0);
}

test::RoomFixture StorageFixture() {
    test::RoomFixture fixture;
    // One type with a high limit, one template and one generic item, so every room gets the same
    // heading type, description and contents line.
    fixture.Data.RoomTypes = Types({{"Storage", 100}});
    fixture.Data.DescTemplates = {"A plain room."};
    fixture.Data.ItemNames.Add("a broken crate", "1");
    fixture.Data.GenericItemIDs = {1};
    return fixture;
}

TEST(RoomKey, HeadingsBookmarksAndTheEntryWithoutEncounter) {
    auto fixture = StorageFixture();
    SeededRandomSource random(1);
    RoomTypePicker picker(fixture.Data.RoomTypes);
    HoardState hoard;
    // Level 3, five rooms: the bookmark names come out as x3_1 to x3_5, as BookmarkName(level,
    // room) writes them.
    const auto lines = fixture.RunKey(
        random, [&](RoomContext& room, std::vector<RoomEntry>& key) { WriteRoomKey(room, picker, hoard, 3, 5, key); });
    std::vector<std::string> headings;
    for (const auto& line : lines) {
        if (line.rfind("{\\b\\fs24 Room # ", 0) == 0) headings.push_back(line);
    }
    ASSERT_EQ(headings.size(), 5u);
    for (int room = 1; room <= 5; ++room) {
        const std::string b = "x3_" + std::to_string(room);
        EXPECT_EQ(headings[room - 1], "{\\b\\fs24 Room # {\\*\\bkmkstart " + b + "}" + std::to_string(room) +
                                          "{\\*\\bkmkend " + b + "} - Storage \\par }");
    }
    // Heading, description, empty, contents, items, empty, empty: no encounter, no hoard.
    const std::vector<std::string> entry(lines.begin(), lines.begin() + 7);
    const std::vector<std::string> expected = {
        headings[0],
        "{\\fs20      A plain room. \\par }",
        "{\\par }",
        "{\\b\\fs20    Contents: \\par }",
        "{\\fs16        Items in this room:  a broken crate \\par }",
        "{\\par }",
        "{\\par }",
    };
    EXPECT_EQ(entry, expected);
    // Five entries of seven lines each: 5 * 7 = 35.
    EXPECT_EQ(lines.size(), 35u);
    EXPECT_EQ(BookmarkName(1, 3), "x1_3");
}

// The generator ends the run on the error (GeneratorTest); the key stops at
// the entry being made.
TEST(RoomKey, AnErrorStopsTheRoomKeyAtTheEntryBeingMade) {
    auto fixture = StorageFixture();
    // The template names a word list the fixture lacks, so expanding the first description throws.
    fixture.Data.DescTemplates = {"A room with <Nowhere> in it."};
    SeededRandomSource random(1);
    RoomTypePicker picker(fixture.Data.RoomTypes);
    HoardState hoard;
    std::vector<RoomEntry> key;
    fixture.RunKey(
        random,
        [&](RoomContext& room, std::vector<RoomEntry>& made) {
            try {
                WriteRoomKey(room, picker, hoard, 1, 3, made);
                FAIL();
            } catch (const MirvexError& error) {
                EXPECT_EQ(error.Description(),
                          "The room description (table RoomDescriptions) \"A room with <Nowhere> "
                          "in it.\" "
                          "cannot be expanded: table Lists has no word list named \"Nowhere\".");
            }
        },
        &key);
    // The entry being made is already in the key, with its description still empty.
    ASSERT_EQ(key.size(), 1u);
    EXPECT_FALSE(key[0].Description.has_value());
}

}  // namespace
}  // namespace mirvex
