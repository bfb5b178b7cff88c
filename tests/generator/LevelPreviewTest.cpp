// A level made for the preview is the level of the whole run, and a run can be
// ended between levels: by RunControl for the window's Cancel, leaving no
// document, and by a preview overtaken by a newer one.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Error.h"
#include "base/RandomSource.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"
#include "generator/LevelPreview.h"
#include "generator/RunControl.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

// Listener that keeps a copy of each level the generator hands it, in the order given, so a full
// run can be compared with previews level by level.
struct AllLevels : DungeonListener {
    void AddLevel(const Level& level) override { levels.push_back(level); }
    std::vector<Level> levels;
};

// Every test builds its run from here: the level count is given as text, the room limit is "40",
// every room gets an encounter and two monsters are allowed, so a given seed fixes the whole
// dungeon.
GenerationOptions Answers(const char* levels, std::uint64_t seed) {
    GenerationOptions options;
    options.Levels = levels;
    options.MaxRooms = "40";
    options.EveryRoomEncounter = true;
    options.Monsters = {"Cave Skitterer", "Gloom Rat"};
    options.Seed = seed;
    return options;
}

// Each preview builds its own generator on a random source seeded 0, the same start as a full run,
// so both draw the same numbers; an empty cancelled function means the preview is never stopped.
std::optional<PreviewedLevel> Preview(const GenerationOptions& options, std::int32_t level,
                                      const std::function<bool()>& cancelled = {}) {
    SeededRandomSource random(0);
    Generator generator(random, test::Starter().Data, test::Starter().Queries);
    return PreviewLevel(generator, options, level, cancelled);
}

// The full run is made once; each previewed level must then match its counterpart in the run by
// level count, number, room count and drawn shapes.
TEST(LevelPreview, EveryLevelIsTheLevelOfTheWholeRun) {
    const GenerationOptions options = Answers("4", 31337);
    SeededRandomSource random(0);
    Generator generator(random, test::Starter().Data, test::Starter().Queries);
    AllLevels run;
    generator.Generate(options, run);
    ASSERT_EQ(run.levels.size(), 4u);
    for (std::int32_t number = 1; number <= 4; ++number) {
        const auto preview = Preview(options, number);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->LevelCount, 4);
        // Level numbers start at 1 while the vector starts at 0, so level 3 is compared with
        // run.levels[2].
        const Level& whole = run.levels[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(preview->Map.Number, number);
        EXPECT_EQ(preview->Map.Rooms.size(), whole.Rooms.size());
        EXPECT_TRUE(preview->Map.Drawing.Shapes() == whole.Drawing.Shapes()) << "level " << number;
    }
}

TEST(LevelPreview, KeepsWithinTheDungeonsLevels) {
    const GenerationOptions options = Answers("2", 5);
    // The asked level is clamped into the dungeon: 9 on a two-level dungeon gives level 2, and 0
    // gives level 1.
    EXPECT_EQ(Preview(options, 9)->Map.Number, 2);
    EXPECT_EQ(Preview(options, 0)->Map.Number, 1);
    // A dungeon of zero levels still yields a preview, with count 0 and number 0, rather than no
    // value.
    const auto none = Preview(Answers("0", 5), 1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->LevelCount, 0);
    EXPECT_EQ(none->Map.Number, 0);
    GenerationOptions bad = Answers("2", 5);
    // A room limit of "4" makes the preview throw MirvexError instead of returning.
    bad.MaxRooms = "4";
    EXPECT_THROW(Preview(bad, 1), MirvexError);
}

TEST(LevelPreview, AnOvertakenPreviewStopsBetweenLevels) {
    int asked = 0;
    // The callback counts its calls and first answers true on the third, so the preview of level 5
    // ends with no value and the callback is not asked again.
    EXPECT_FALSE(Preview(Answers("5", 8), 5, [&] { return ++asked > 2; }));
    EXPECT_EQ(asked, 3);  // level 3 was the last one made
}

TEST(RunControl, CancelLeavesNoDocumentAndTheEarlierOne) {
    test::TempDir dir;
    const std::string path = dir.File("crypt.rtf");
    test::WriteFile(path, "earlier document");
    // Cancel is asked to fire once the counter has heard 0, 2 or 3 levels; each pass must leave
    // the earlier file untouched and nothing else in the directory.
    for (const int cancelAfter : {0, 2, 3}) {
        int levelsHeard = 0;
        std::vector<std::int32_t> told;
        // The cancel predicate reads levelsHeard, which the Counter listener raises, so cancelling
        // depends on how many levels reached the listeners.
        RunControl control([&] { return levelsHeard >= cancelAfter; },
                           [&](std::int32_t level, std::int32_t levels) {
                               told.push_back(level);
                               EXPECT_EQ(levels, 3);
                           });
        struct Counter : DungeonListener {
            int& heard;
            explicit Counter(int& count) : heard(count) {}
            void AddLevel(const Level&) override { ++heard; }
        } counter(levelsHeard);
        {
            DocumentWriter document(path);
            DungeonListeners listeners;
            listeners.Add(control);
            listeners.Add(document);
            listeners.Add(counter);
            SeededRandomSource random(0);
            Generator generator(random, test::Starter().Data, test::Starter().Queries);
            // Cancelled at the start, between levels, or after the last level,
            // before the document is put in place.
            EXPECT_THROW(generator.Generate(Answers("3", 12), listeners), RunCancelled);
        }
        // One report per level heard before cancelling: cancelAfter 2 gives two entries, 0 gives
        // none, and 3 gives three.
        EXPECT_EQ(told.size(), static_cast<std::size_t>(std::min(cancelAfter, 3)));
        EXPECT_EQ(test::ReadFile(path), "earlier document");
        // Exactly one directory entry means the earlier document is still the only file there.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

}  // namespace
}  // namespace mirvex
