/*
 * Drives the encounter, monster treasure and hoard writers through a room fixture whose database
 * answers are stubbed per test. Scripted random sources hand out their floats in order, so each
 * comment traces which draw decides what, and a Remaining() of 0 proves no draw was skipped or
 * added. Seeded sources check properties over many rooms instead. Output is compared as RTF lines.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "contents/Encounter.h"
#include "contents/Treasure.h"
#include "generator/RoomKeyParagraphs.h"
#include "support/ContentsFixture.h"

namespace mirvex {
namespace {

// The last argument is what the treasure stubs key on, together with a lair flag: Stats(..., 9)
// pairs with Treasure[{9, false}].
EncounterMonster Stats(const std::string& name, std::int16_t hd, std::int16_t sides, std::optional<std::int32_t> plus,
                       std::int32_t id) {
    EncounterMonster monster;
    monster.Creature = name;
    monster.AC = "6";
    monster.HD = hd;
    monster.HDSides = sides;
    monster.HdPlus = plus;
    monster.Attacks = "1";
    monster.Damage = "1d6";
    monster.XP = "20";
    monster.ID = id;
    return monster;
}

// Keeps the lines that begin with \trowd, one per table row, header included.
std::vector<std::string> TableRows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const auto& line : lines) {
        if (line.rfind("\\trowd", 0) == 0) rows.push_back(line);
    }
    return rows;
}

TEST(Encounter, NoChosenMonstersNoEncounterNoDraws) {
    test::RoomFixture fixture;
    // An empty script: the writer must reach its result without a single draw.
    ScriptedRandomSource random({});
    bool had = true;
    const auto lines = fixture.Run(random, [&](RoomContext& room, RoomEntry& entry) {
        WriteEncounter(room, entry);
        had = room.RoomHasEncounter;
    }, true);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(had);
}

TEST(Encounter, ThreeIndividualsWithTheirOwnHitPointsAndTreasure) {
    test::RoomFixture fixture;
    fixture.Monsters = {"Gnoll"};
    fixture.Queries.Encounter["Gnoll"] = {Stats("Gnoll", 2, 8, std::nullopt, 9)};
    TreasureRow pocket;
    // Only the third slot, gold, has a chance, of 1.0, with 10 and 12 as its bounds.
    pocket.Min = {0, 0, 10, 0, 0};
    pocket.PCT = {0, 0, 1.0, 0, 0};
    pocket.Max = {0, 0, 12, 0, 0};
    fixture.Queries.Treasure[{9, false}] = {pocket};
    // groups: 0.0 -> 1; present: 0.5 (*100 = 50 < 80); individuals: 0.6 * 7 = 4.2 -> 4 - 1 = 3;
    // monster: 1 * 0.2 rounds to 0 -> Gnoll. Per individual: lair 0.5 (not), gold chance 0.1,
    // amount 0.95 * 12 -> 11, then two hit dice.
    ScriptedRandomSource random({0.0f, 0.5f, 0.6f, 0.2f,
                                 0.5f, 0.1f, 0.95f, 0.0f, 0.99f,
                                 0.5f, 0.1f, 0.9f, 0.5f, 0.5f,
                                 0.05f, 0.99f, 0.3f});
    bool had = false;
    const auto lines = fixture.Run(random, [&](RoomContext& room, RoomEntry& entry) {
        WriteEncounter(room, entry);
        had = room.RoomHasEncounter;
    });
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_TRUE(had);
    EXPECT_EQ(lines[0], "{\\b\\fs20    Encounter: \\par }");
    const auto rows = TableRows(lines);
    // A header row and one row per individual: 1 + 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[0].find("{\\b\\fs16 Monster\\cell XP\\cell Treasure\\cell AC\\cell Att#\\cell Move\\cell "
                           "Damage\\cell THAC0\\cell HD\\cell HP\\cell }"),
              std::string::npos);
    // Hit points: 1 + 8 = 9; 5 + 5 = 10; the lair draw 0.05 -> 5: in lair, no lair rows, 8 + 3 = 11.
    EXPECT_NE(rows[1].find("{\\fs16 Gnoll\\cell 20\\cell 11gp\\cell 6\\cell 1\\cell \\cell 1d6\\cell \\cell 2\\cell 9\\cell }"),
              std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("\\cell 10gp\\cell 6\\cell 1\\cell \\cell 1d6\\cell \\cell 2\\cell 10\\cell }"), std::string::npos)
        << rows[2];
    EXPECT_NE(rows[3].find("\\cell 20\\cell In Lair\\cell 6\\cell "), std::string::npos)
        << "in lair with nothing else: In Lair alone, no line break before it";
    EXPECT_EQ(lines.back(), "\\pard \\widctlpar\\adjustright { \\par }");
}

TEST(EncounterTable, TheLairTreasureIsALineOfItsOwn) {
    EncounterRow lair;
    lair.Monster = "Rat {grey}";
    lair.Treasure = "5 gems";
    lair.InLair = true;
    lair.HitDice = "Special";
    // plain differs only in treasure, lair flag and hit dice, so the two table rows can be told
    // apart by those cells.
    EncounterRow plain = lair;
    plain.Treasure = "12gp";
    plain.InLair = false;
    plain.HitDice = "2+1";
    const TextTable table = EncounterTable({lair, plain});
    EXPECT_EQ(table.At(1, 1), "Monster");
    EXPECT_EQ(table.At(1, 2), "Rat \\{grey\\}");
    EXPECT_EQ(table.At(3, 2), "5 gems\\line In Lair") << "a line break readers show";
    EXPECT_EQ(table.At(3, 3), "12gp");
    EXPECT_EQ(table.At(9, 2), "Special\r\n") << "the code words keep their trailing break, which shows nothing";
    EXPECT_EQ(table.At(9, 3), "2+1");
}

TEST(Encounter, HitDiceTextsAndTheCodes) {
    // A bonus is appended with a plus even when negative, and a zero or missing bonus is left out;
    // the negative hit dice codes become words and ignore any bonus.
    EXPECT_EQ(HitDiceText(Stats("a", 4, 8, 1, 1)), "4+1");
    EXPECT_EQ(HitDiceText(Stats("a", 3, 8, -1, 1)), "3+-1");
    EXPECT_EQ(HitDiceText(Stats("a", 2, 8, 0, 1)), "2");
    EXPECT_EQ(HitDiceText(Stats("a", 2, 8, std::nullopt, 1)), "2");
    EXPECT_EQ(HitDiceText(Stats("a", -1, 8, std::nullopt, 1)), "Special");
    EXPECT_EQ(HitDiceText(Stats("a", -2, 8, std::nullopt, 1)), "Varies");
    EXPECT_EQ(HitDiceText(Stats("a", -3, 8, 2, 1)), "Same as Level");
}

TEST(Encounter, EveryRoomHasATableOfOneToNineRowsAndCodesRollNoDice) {
    test::RoomFixture fixture;
    fixture.Monsters = {"Shade", "Wisp"};
    fixture.Queries.Encounter["Shade"] = {Stats("Shade", -1, 8, std::nullopt, 1)};
    fixture.Queries.Encounter["Wisp"] = {Stats("Wisp", -3, 8, 4, 2)};
    SeededRandomSource random(21);
    // 300 rooms from one seeded source, so the group and individual counts vary across many draws.
    for (int room = 0; room < 300; ++room) {
        const auto lines = fixture.Run(random, [&](RoomContext& r, RoomEntry& entry) { WriteEncounter(r, entry); }, true);
        const auto rows = TableRows(lines);
        // Between 2 and 10 rows: the header plus 1 to 9 monsters.
        ASSERT_GE(rows.size(), 2u);
        ASSERT_LE(rows.size(), 10u);
        // The codes roll no dice: a Null bonus gives 0 hit points, a bonus of 4 gives 4.
        std::string joined;
        for (const auto& line : lines) joined += line + "\r\n";
        // Each row of a monster must end in its code word and fixed hit points, so the two counts
        // match.
        EXPECT_EQ(test::CountOccurrences(joined, "{\\fs16 Shade\\cell"),
                  test::CountOccurrences(joined, "\\cell Special\r\n\\cell 0\\cell }"));
        EXPECT_EQ(test::CountOccurrences(joined, "{\\fs16 Wisp\\cell"),
                  test::CountOccurrences(joined, "\\cell Same as Level\r\n\\cell 4\\cell }"));
    }
}

TEST(Encounter, AChosenNameMissingFromTheDatabaseIsAnError) {
    test::RoomFixture fixture;
    fixture.Monsters = {"Nobody"};
    SeededRandomSource random(1);
    // No Encounter stub exists for Nobody, so the monster lookup finds nothing and WriteEncounter
    // throws.
    fixture.Run(random, [&](RoomContext& room, RoomEntry& entry) { EXPECT_THROW(WriteEncounter(room, entry), MirvexError); }, true);
}

TEST(MonsterTreasure, TextsInKindOrderAndAmountsBelowTheMaximum) {
    test::RoomFixture fixture;
    TreasureRow row;
    // Slots 0, 2 and 4 give copper, gold and gems, written in that order; each maximum is one
    // above its minimum, so only the minima can come out.
    row.Min = {5, 0, 30, 0, 2};
    row.PCT = {1, 1, 1, 1, 1};
    row.Max = {6, 0, 31, 0, 3};
    fixture.Queries.Treasure[{1, false}] = {row};
    TreasureRow stuck;
    stuck.Min = {0, 0, 10, 0, 0};
    stuck.PCT = {0, 0, 1, 0, 0};
    stuck.Max = {0, 0, 10, 0, 0};
    fixture.Queries.Treasure[{2, true}] = {stuck};
    MonsterTreasureText text;
    // 0.5 is the lair draw, out of the lair; the other six draws serve copper, gold and gems.
    ScriptedRandomSource random({0.5f, 0.0f, 0.99f, 0.0f, 0.99f, 0.0f, 0.99f});
    fixture.Run(random, [&](RoomContext& room, RoomEntry&) { text = MonsterTreasure(room, 1); });
    EXPECT_EQ(text.Text, "5cp, 30gp, 2 gems");
    EXPECT_FALSE(text.InLair);
    EXPECT_EQ(random.Remaining(), 0u);

    // In the lair (0.05 -> 5), a range whose maximum is not above its minimum gives the minimum.
    ScriptedRandomSource lair({0.05f, 0.0f});
    fixture.Run(lair, [&](RoomContext& room, RoomEntry&) { text = MonsterTreasure(room, 2); });
    EXPECT_EQ(text.Text, "10gp");
    EXPECT_TRUE(text.InLair);

    ScriptedRandomSource nothing({0.5f});
    // No treasure rows are stubbed for 3: one lair draw, then nothing.
    fixture.Run(nothing, [&](RoomContext& room, RoomEntry&) { text = MonsterTreasure(room, 3); });
    EXPECT_EQ(text.Text, "");
    EXPECT_FALSE(text.InLair);

    // K_Min 10 and K_Max 12 give 10 or 11, never 12.
    fixture.Queries.Treasure[{4, false}] = {TreasureRow{{10, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {12, 0, 0, 0, 0}}};
    SeededRandomSource random2(3);
    for (int i = 0; i < 500; ++i) {
        fixture.Run(random2, [&](RoomContext& room, RoomEntry&) { text = MonsterTreasure(room, 4); });
        ASSERT_TRUE(text.Text == "10cp" || text.Text == "11cp" || (text.Text.empty() && text.InLair)) << text.Text;
    }
}

TEST(Hoard, PiecesBonusesValuesAndTheContainer) {
    test::RoomFixture fixture;
    fixture.Queries.Hoard = {
        {"gold pieces", 0, 100, true, "N", 0, 0},
        {"sword", 1, 0, false, "Y", 0, 0},
        {"ring {jet}", 1, 0, false, "Y", 10, 50},
    };
    fixture.Queries.Containers = {"an oak chest", "None"};
    HoardState state;
    // roll 0.1 (< 30); container 0.0 -> first; r1 0.0, r2 0.99 at level 1: (0.99 + 1) * 1 = 2 entries.
    // entry 1: pick 0.0 -> gold, n = 100 * 0.5 = 50. entry 2: pick 0.5 * 3 - 1 = 0.5 -> 0 (gold,
    // used) again 0.6 -> 0.8 -> 1: sword, n = 1; bonus r1 0.0, r2 0.0: (1) * (-1) = -1.
    ScriptedRandomSource random({0.1f, 0.0f, 0.0f, 0.99f, 0.0f, 0.5f, 0.5f, 0.6f, 0.0f, 0.0f, 0.0f});
    const auto lines = fixture.RunHoard(random, state, true);
    EXPECT_EQ(random.Remaining(), 0u);
    const std::vector<std::string> expected = {
        "{\\b\\fs20    Treasure: \\par }",
        "{\\fs16        50 gold pieces,       sword(-1) \\par }",
        "{\\fs16        The treasure is contained in an oak chest \\par }",
        "{\\par }",
    };
    // Two entries share one line, each padded by spaces; the container sentence follows and an
    // empty paragraph closes the hoard.
    EXPECT_EQ(lines, expected);

    // Bonuses 0 and +3, a value, and the "None" container; level 2.
    // roll 0.0; container 0.9 * 2 - 1 = 0.8 -> 1: None; r1 0.0, r2 0.0 -> 1 entry; pick 0.99 -> ring,
    // n = 0 + 2 * 1 = 2: bonus (0.5, 0.5): (2.5) * (0) = 0; value 2 * 50 * 0.5 = 50;
    // bonus (0.9, 0.85): 3.55 * 0.8 = 2.84 -> +3; value 2 * 50 * 0.05 = 5, below ValueLow 10 -> 10.
    ScriptedRandomSource second({0.0f, 0.9f, 0.0f, 0.0f, 0.99f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.85f, 0.05f});
    const auto more = fixture.RunHoard(second, state, true, 2);
    EXPECT_EQ(second.Remaining(), 0u);
    ASSERT_EQ(more.size(), 3u);
    // The same description can appear twice in one hoard with different bonuses and values, and
    // its braces are escaped.
    EXPECT_EQ(more[1], "{\\fs16        ring \\{jet\\}(0) (50 gp),       ring \\{jet\\}(+3) (10 gp) \\par }");
    EXPECT_EQ(more[2], "{\\par }") << "the None container writes no sentence";

    // No encounter: nothing, not even the empty paragraph.
    ScriptedRandomSource none({});
    EXPECT_TRUE(fixture.RunHoard(none, state, false).empty());
}

TEST(Hoard, StopsWhenNoUnusedDescriptionRemains) {
    test::RoomFixture fixture;
    // silver is contained in silver pieces; with level 20 asking for many entries, the hoard must
    // stop once both are used instead of repeating either.
    fixture.Queries.Hoard = {{"silver pieces", 0, 10, true, "N", 0, 0}, {"silver", 0, 10, true, "N", 0, 0}};
    fixture.Queries.Containers = {"a sack"};
    HoardState state;
    SeededRandomSource random(9);
    for (int i = 0; i < 200; ++i) {
        const auto lines = fixture.RunHoard(random, state, true, 20);
        // At most two occurrences: one inside silver pieces and one for silver itself.
        if (lines.size() > 1) {
            EXPECT_LE(test::CountOccurrences(lines[1], "silver"), 2u);
        }
    }
}

}  // namespace
}  // namespace mirvex
