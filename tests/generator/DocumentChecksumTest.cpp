// The document is a contract: these documents, made from the starter database
// over seeds, both maps, with and without the players' grid, every room an
// encounter or not, with every monster of hit dice 1 to 10, none, or the coded
// ones, and 0, 1, 3 and 100 levels, must keep their bytes. Their SHA-256 sums
// are kept in tests/data/document-checksums.txt; a change of the document that
// is meant must update that file (the failure prints the new one).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "generator/Generator.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

// Pairs the file name each document is written under, which is also its key in the checksum file,
// with the options it is made from.
struct Document {
    std::string name;
    GenerationOptions options;
};

// Picks the starter database's monsters whose level lies in the given range; the helper does the
// choosing.
std::vector<std::string> Monsters(const std::string& from, const std::string& to) {
    return test::ChosenMonsters(test::Starter(), from, to);
}

// Three seeds, two room limits, grid on or off, and every room an encounter or not give 24
// documents. Five single cases follow, for 29 in all.
std::vector<Document> Documents() {
    std::vector<Document> documents;
    // Worked out once and shared by every document that wants the same monsters.
    const std::vector<std::string> hitDiceOneToTen = Monsters("1", "10");
    for (const std::uint64_t seed : {1, 2, 3}) {
        for (const char* rooms : {"30", "60"}) {
            for (const bool grid : {true, false}) {
                for (const bool everyRoom : {false, true}) {
                    Document document;
                    // For example, seed 2 with 60 rooms, a grid and not every room gives
                    // "seed2-rooms60-grid".
                    document.name = "seed" + std::to_string(seed) + "-rooms" + rooms + (grid ? "-grid" : "") +
                                    (everyRoom ? "-every" : "");
                    document.options.Levels = "3";
                    document.options.MaxRooms = rooms;
                    document.options.AdventurersGrid = grid;
                    document.options.EveryRoomEncounter = everyRoom;
                    document.options.Monsters = hitDiceOneToTen;
                    document.options.Seed = seed;
                    documents.push_back(document);
                }
            }
        }
    }
    // The title texts hold braces, a backslash and a non-ASCII letter, and the document has zero
    // levels.
    Document titled{"titles-no-levels", {}};
    titled.options.DMName = "Ann {the} Bold";
    titled.options.Dungeon = "The Crypt\\Pit";
    titled.options.Adventure = "Ünder the Hill";
    titled.options.Levels = "0";
    titled.options.Seed = 4;
    documents.push_back(titled);
    // Only the seed is set, so every other option keeps its default, no monsters included.
    Document alone{"no-monsters", {}};
    alone.options.Seed = 5;
    documents.push_back(alone);
    Document coded{"coded-hit-dice", {}};
    coded.options.Levels = "2";
    coded.options.EveryRoomEncounter = true;
    // The negative hit dice cover the coded monsters.
    coded.options.Monsters = Monsters("-3", "-1");
    coded.options.Seed = 6;
    documents.push_back(coded);
    Document crowded{"largest-room-limit", {}};
    crowded.options.Levels = "2";
    // 250 rooms a level, the largest room limit the options accept.
    crowded.options.MaxRooms = "250";
    crowded.options.Monsters = hitDiceOneToTen;
    crowded.options.Seed = 7;
    documents.push_back(crowded);
    Document deep{"hundred-levels", {}};
    deep.options.Levels = "100";
    deep.options.MaxRooms = "12";
    deep.options.Monsters = hitDiceOneToTen;
    deep.options.Seed = 8;
    documents.push_back(deep);
    return documents;
}

TEST(DocumentChecksums, TheDocumentsKeepTheirBytes) {
    const std::string expectedPath = std::string(MIRVEX_SOURCE_DIR) + "/tests/data/document-checksums.txt";
    std::map<std::string, std::string> expected;
    {
        // The inner block closes the file before the documents are written.
        std::ifstream in(expectedPath);
        ASSERT_TRUE(in) << "cannot read " << expectedPath;
        // Each line holds a sum and then a name, as sha256sum prints them, so its own output can
        // be pasted back.
        for (std::string sum, name; in >> sum >> name;) expected[name] = sum;
    }

    test::TempDir dir;
    std::string names;
    for (const Document& document : Documents()) {
        // Each document gets a new source with the same start, so no document's bytes depend on
        // how many draws an earlier one took.
        SeededRandomSource random(0);
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        generator.Generate(document.options, dir.File(document.name));
        // The names are gathered into one quoted argument list for a single shell command.
        names += " " + test::Quote(document.name);
    }
    // Running in the temporary folder makes sha256sum print bare file names, which match the names
    // in the file; this needs a shell with sha256sum on its path.
    const auto sums = test::RunCommand("cd " + test::Quote(dir.Path().string()) + " && sha256sum" + names);
    ASSERT_EQ(sums.exitCode, 0) << sums.output;

    std::istringstream lines(sums.output);
    std::size_t compared = 0;
    for (std::string sum, name; lines >> sum >> name; ++compared) {
        // An unknown name is added to expected with an empty sum, so a new document fails here
        // with its sum shown.
        EXPECT_EQ(expected[name], sum) << name << " changed";
    }
    // This catches a line of the file whose document is no longer made: fewer names are compared
    // than expected holds.
    EXPECT_EQ(compared, expected.size());
    // The whole sha256sum output is in the file's own format, ready to replace it when a change is
    // meant.
    if (HasFailure()) ADD_FAILURE() << "The documents now give, for " << expectedPath << ":\n" << sums.output;
}

}  // namespace
}  // namespace mirvex
