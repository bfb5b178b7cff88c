/*
 * Checks how templates and word lists expand into room text, how feature tag lines take their
 * values, and how a room's item list is drawn. ScriptedRandomSource feeds fixed draws in order, so
 * each expected string can be traced from them; SeededRandomSource gives repeatable runs for
 * frequency and many-sample checks. ExpandTemplate and ResolveToken work on the ReferenceData word
 * lists and a list of chosen monsters. RandomRoomDescription picks among DescTemplates before
 * expanding, and RoomFixture runs a room writer and returns its RTF lines. The expansion limits of
 * 1000 replacements and 4000 bytes are tested exactly at each bound and one past it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/Error.h"
#include "contents/RoomItems.h"
#include "contents/Templates.h"
#include "support/ContentsFixture.h"

namespace mirvex {
namespace {

using ::testing::HasSubstr;

TEST(Templates, PlaceholdersExpandFromTheStartAgainAndNest) {
    ReferenceData data;
    // The lists are named in another case than the templates use, so these expansions work only
    // because list lookup ignores case; the exact lowercase token "monster" is taken before any
    // list.
    test::AddWordList(data, "Colour", {"red", "grey <Shade>"});
    test::AddWordList(data, "shade", {"ash"});
    test::AddWordList(data, "Monster", {"statue"});
    const std::vector<std::string> monsters = {"Ogre", "Goblin"};
    const std::vector<std::string> none;

    ScriptedRandomSource plain({});
    // Text with no '<' comes back unchanged.
    EXPECT_EQ(ExpandTemplate("Nothing to replace.", plain, data, none), "Nothing to replace.");

    // 0.9 picks the second colour, which names the list "shade" in another case; 0.0 its one item.
    ScriptedRandomSource nested({0.9f, 0.0f});
    EXPECT_EQ(ExpandTemplate("A <colour> door.", nested, data, none), "A grey ash door.");

    // "monster" picks from the chosen monsters; "Monster" is a word list.
    ScriptedRandomSource tokens({0.0f, 0.9f, 0.5f});
    EXPECT_EQ(ExpandTemplate("<monster>, <monster> and a <Monster>.", tokens, data, monsters),
              "Ogre, Goblin and a statue.");
    ScriptedRandomSource noMonsters({0.5f});
    // With no monster chosen, the placeholder becomes empty text, and both spaces that stood
    // around it remain.
    EXPECT_EQ(ExpandTemplate("You see <monster> tracks.", noMonsters, data, none), "You see  tracks.");

    // With two chosen monsters the first comes up a quarter of the time.
    SeededRandomSource random(8);
    // Seed 8 makes the 40000 draws repeatable, so the 0.01 tolerance around 0.25 is checked
    // against the same sample on every run.
    int first = 0;
    for (int i = 0; i < 40000; ++i) first += ResolveToken("monster", random, data, monsters) == "Ogre";
    EXPECT_NEAR(first / 40000.0, 0.25, 0.01);
}

TEST(Templates, WithNoMonsterChosenNoTemplateNamingOneIsOffered) {
    ReferenceData data;
    // Two of the four templates name <monster>, and the filter keys on that placeholder.
    data.DescTemplates = {"The marks of the <monster> score the walls.", "A bare room.",
                          "Bones of a <monster>.", "A damp room."};
    const std::vector<std::string> monsters = {"Ogre"};
    const std::vector<std::string> none;

    // The draw falls among the two plain templates: 0.1 of two is the first, 0.6 the second.
    ScriptedRandomSource plain({0.1f, 0.6f});
    EXPECT_EQ(RandomRoomDescription(plain, data, none), "A bare room.");
    EXPECT_EQ(RandomRoomDescription(plain, data, none), "A damp room.");
    SeededRandomSource random(3);
    // Each call draws again, so the loop checks 400 descriptions; none may keep a '<' or the "of a
    // ." left when <monster> expands to nothing.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomRoomDescription(random, data, none).find("<"), std::string::npos);
        EXPECT_EQ(RandomRoomDescription(random, data, none).find("of a ."), std::string::npos);
    }

    // With a monster chosen every template is offered, drawn as before: 0.1 of
    // four is the first, 0.6 the third.
    ScriptedRandomSource chosen({0.1f, 0.0f, 0.6f, 0.0f});
    EXPECT_EQ(RandomRoomDescription(chosen, data, monsters), "The marks of the Ogre score the walls.");
    EXPECT_EQ(RandomRoomDescription(chosen, data, monsters), "Bones of a Ogre.");

    // Should every template name a monster, one is drawn all the same.
    data.DescTemplates = {"Bones of a <monster>."};
    ScriptedRandomSource only({0.0f, 0.5f});
    // With no monster chosen, the placeholder in the only template expands to empty text, which
    // leaves the "of a ." that the seeded loop above never saw.
    EXPECT_EQ(RandomRoomDescription(only, data, none), "Bones of a .");
}

TEST(Templates, BrokenTemplatesAndSelfNamingListsEndWithAnErrorNamingTheTemplate) {
    ReferenceData data;
    test::AddWordList(data, "Loop", {"again <Loop>"});
    const std::vector<std::string> none;
    SeededRandomSource random(1);
    // A list naming itself, an unknown list, a '<' never closed, a '>' before any '<', and an
    // empty name all throw, and each message must quote the whole template.
    for (const std::string text : {"A <Loop> room.", "A <Missing> room.", "A <broken room.", "A > before <x>.", "An <> room."}) {
        try {
            ExpandTemplate(text, random, data, none);
            // Reached only if ExpandTemplate returns instead of throwing; the template is streamed
            // into the failure message.
            FAIL() << text;
        } catch (const MirvexError& error) {
            EXPECT_NE(error.Description().find(text), std::string::npos) << error.Description();
        }
    }
}

// A description may take 1000 replacements and be 4000 bytes at any step,
// and no more: the database check holds a database to the same limits.
TEST(Templates, ExpansionStopsAtTheLimitsAndNotBefore) {
    ReferenceData data;
    test::AddWordList(data, "E", {"ab"});
    test::AddWordList(data, "Loop", {"again <Loop>"});
    const std::vector<std::string> none;
    SeededRandomSource random(1);
    std::string atLimits;
    // 1000 placeholders of 3 bytes plus 1000 x's make exactly 4000 bytes; each <E> becoming "ab"
    // shrinks the text by one, so it ends at 2000 + 1000 = 3000.
    for (int i = 0; i < 1000; ++i) atLimits += "<E>";
    atLimits += std::string(1000, 'x');
    EXPECT_EQ(ExpandTemplate(atLimits, random, data, none).size(), 3000u);

    // The expanded text, or the message refusing it.
    const auto refusal = [&](const std::string& text) {
        try {
            return ExpandTemplate(text, random, data, none);
        } catch (const MirvexError& error) {
            return error.Description();
        }
    };
    // One more <E> in front with the last 3 x's cut keeps 4000 bytes but needs 1001 replacements,
    // so only the count limit is broken.
    EXPECT_THAT(refusal("<E>" + atLimits.substr(0, atLimits.size() - 3)),
                HasSubstr("its word lists name further lists more than 1000 times"));
    // 4001 bytes with 1000 replacements, so only the size limit is broken.
    EXPECT_THAT(refusal(atLimits + "x"),
                HasSubstr("its text grows past 4000 bytes, the most a room description may have"));
    test::AddWordList(data, "Long", {std::string(4000, 'y')});
    // "<Long>." becomes 4000 y's plus '.', which is 4001 bytes; the bare "<Long>" lands on exactly
    // 4000 and is accepted.
    EXPECT_THAT(refusal("<Long>."), HasSubstr("grows past 4000 bytes")) << "4000 and one";
    EXPECT_EQ(refusal("<Long>"), std::string(4000, 'y'));
    // Each step turns "<Loop>" into "again <Loop>", adding 6 bytes to the 14 of "A <Loop> room.",
    // so the text passes 4000 after 665 replacements, well before 1000.
    EXPECT_THAT(refusal("A <Loop> room."), HasSubstr("grows past 4000 bytes"))
        << "before 1000 replacements";
    // The refusal quotes the template by its opening characters.
    EXPECT_THAT(refusal(atLimits + "x"), HasSubstr("\"<E><E>"))
        << "the start of a long text names it";
}

// The placeholder and the one character right after its '>' are replaced by the value and a space:
// a following space stays single, while a comma turns into a second space.
TEST(FeatureText, TheCharacterAfterThePlaceholderGivesWayToASpace) {
    ReferenceData data;
    data.FeatureValueLists.Add({"musty odour", "smoke"}, "Smell");
    data.FeatureValueLists.Add({}, "Sound");
    // 0.0 picks "musty odour", and each later 0.9 picks "smoke".
    ScriptedRandomSource random({0.0f, 0.9f, 0.9f, 0.9f});
    EXPECT_EQ(FeatureText("Smell", "A faint <Smell> hangs in the air.", random, data),
              "A faint musty odour hangs in the air.");
    EXPECT_EQ(FeatureText("Smell", "<Smell> fills the room.", random, data), "smoke fills the room.");
    EXPECT_EQ(FeatureText("Smell", "It smells of <Smell>, faintly.", random, data), "It smells of smoke  faintly.");
    // A tag line must hold its placeholder with a character after it, so both lines throw.
    for (const std::string tagLine : {"No placeholder here.", "Ends with <Smell>"}) {
        EXPECT_THROW(FeatureText("Smell", tagLine, random, data), MirvexError) << tagLine;
    }
    ScriptedRandomSource twice({0.5f, 0.5f});
    EXPECT_THROW(FeatureText("Sound", "A <Sound> echoes.", twice, data), MirvexError);
    EXPECT_EQ(twice.Remaining(), 0u) << "a feature without values is drawn twice, then fails";
}

TEST(Features, ChanceDecidesEachFeatureLine) {
    test::RoomFixture fixture;
    fixture.Data.DescTemplates = {"Bare stone."};
    // Each definition is a name, a tag line and a chance: 100 always adds its line and 0 never
    // does, so all 20 seeded runs give the same two lines.
    fixture.Data.FeatureDefs = {{"Smell", "A <Smell> lingers.", 100}, {"Sound", "A <Sound> echoes.", 0}};
    fixture.Data.FeatureValueLists.Add({"reek"}, "Smell");
    fixture.Data.FeatureValueLists.Add({"drip"}, "Sound");
    SeededRandomSource random(2);
    for (int i = 0; i < 20; ++i) {
        const auto lines = fixture.Run(random, [](RoomContext& room, RoomEntry& entry) { WriteDescriptionAndFeatures(room, entry); });
        EXPECT_EQ(lines, (std::vector<std::string>{"{\\fs20      Bare stone. \\par }", "{\\fs20      A reek lingers. \\par }"}));
    }
}

// The Remaining check means each test's draw list is exactly what WriteRoomItems takes; the items
// line is returned.
std::string ItemsLine(test::RoomFixture& fixture, const RoomType& type, std::vector<float> draws) {
    ScriptedRandomSource random(std::move(draws));
    const auto lines = fixture.Run(random, [&](RoomContext& room, RoomEntry& entry) { WriteRoomItems(room, type, entry); });
    EXPECT_EQ(lines[0], "{\\b\\fs20    Contents: \\par }");
    EXPECT_EQ(random.Remaining(), 0u);
    return lines[1];
}

TEST(RoomItems, DistinctItemsRefusingContainedTexts) {
    test::RoomFixture fixture;
    fixture.Data.ItemNames.Add("rope", "1");
    fixture.Data.ItemNames.Add("coil of rope", "2");
    fixture.Data.ItemNames.Add("lantern", "3");
    fixture.Data.ItemNames.Add("bucket {tin}", "7");
    fixture.Data.GenericItemIDs = {1, 3};
    // Generic items 1 and 3 plus the Cellar's own 2 and 7 give four faces, ordered rope, lantern,
    // coil of rope, bucket, as the draws below show.
    const RoomType type{"Cellar", 5, 0, 1, {2, 7}};

    // One item: a count draw of 0 gives 1; then face 4 of 4 (bucket).
    EXPECT_EQ(ItemsLine(fixture, type, {0.0f, 0.99f}), "{\\fs16        Items in this room:  bucket \\{tin\\} \\par }");
    // Twenty wanted: coil of rope; rope (contained in it: drawn again), lantern; bucket. Then no face
    // can add a new text, and the list ends instead of drawing for ever.
    const std::string line = ItemsLine(fixture, type, {0.99f, 0.6f, 0.0f, 0.3f, 0.9f});
    // Braces in a name are escaped for RTF, and entries are joined with "; ".
    EXPECT_EQ(line, "{\\fs16        Items in this room:  coil of rope; lantern; bucket \\{tin\\} \\par }");
}

TEST(RoomItems, EveryAvailableTextCanBeListedAndNoneRepeats) {
    test::RoomFixture fixture;
    // Names run from itemB to itemU ('A' + id), and none contains another, so no draw is refused
    // for containment.
    for (int id = 1; id <= 20; ++id) fixture.Data.ItemNames.Add("item" + std::string(1, char('A' + id)), std::to_string(id));
    for (int id = 1; id <= 10; ++id) fixture.Data.GenericItemIDs.push_back(id);
    // Ids 1 to 10 are generic and 11 to 20 belong to the Hall, twenty texts in all.
    const RoomType type{"Hall", 5, 0, 1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
    SeededRandomSource random(4);
    std::map<std::size_t, int> sizes;
    for (int i = 0; i < 200; ++i) {
        const auto lines = fixture.Run(random, [&](RoomContext& room, RoomEntry& entry) { WriteRoomItems(room, type, entry); });
        // The trailing " \par }" stays, but it can hold neither "; " nor an item name.
        const std::string list = lines[1].substr(std::string("{\\fs16        Items in this room:  ").size());
        std::size_t count = 1;
        // The entry count is one more than the number of "; " separators.
        for (std::size_t at = list.find("; "); at != std::string::npos; at = list.find("; ", at + 2)) ++count;
        ++sizes[count];
        for (int id = 1; id <= 20; ++id) {
            const std::string name = "item" + std::string(1, char('A' + id));
            EXPECT_LE(test::CountOccurrences(list, name), 1u);
        }
    }
    // Over 200 seeded runs, both ends of the count range must occur.
    EXPECT_GT(sizes[20], 0) << "a room can list all 20 texts";
    EXPECT_GT(sizes[1], 0);
}

}  // namespace
}  // namespace mirvex
