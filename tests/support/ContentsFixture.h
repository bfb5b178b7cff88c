// A small reference data set built in code, and a room context for tests that
// pin the draws of the room key. What a step makes is written into a document
// in a temporary folder, piece by piece as the document prints it, and its
// lines are returned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "contents/RoomContext.h"
#include "contents/Treasure.h"
#include "generator/RoomKeyParagraphs.h"
#include "model/RoomEntry.h"
#include "refdata/ReferenceData.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"
#include "support/FakeQueries.h"
#include "support/TestFiles.h"

namespace mirvex::test {

inline void AddWordList(ReferenceData& data, const std::string& name, const std::vector<std::string>& items) {
    KeyedCollection<std::string> list;
    for (std::size_t i = 0; i < items.size(); ++i) list.Add(items[i], std::to_string(i + 1));
    data.WordLists.Add(std::move(list), name);
}

struct RoomFixture {
    ReferenceData Data;
    FakeQueries Queries;
    std::vector<std::string> Monsters;
    cTextAttributes Attr;

    // Runs body with a context drawing from the given draws and one room entry;
    // returns the lines of what the entry then holds: its description, its
    // contents and its encounter.
    std::vector<std::string> Run(RandomSource& random,
                                 const std::function<void(RoomContext&, RoomEntry&)>& body,
                                 bool everyRoom = false, std::int32_t level = 1) {
        RoomContext room{random, Data, Queries, Monsters, everyRoom, level, false};
        RoomEntry entry;
        body(room, entry);
        return Lines([&](cRTFFile& doc) {
            WriteDescriptionLines(doc, Attr, entry);
            WriteContentsLines(doc, Attr, entry);
            WriteEncounterLines(doc, Attr, entry);
        });
    }

    // The hoard step of a room with or without an encounter; returns the lines
    // of the hoard (none without an encounter).
    std::vector<std::string> RunHoard(RandomSource& random, HoardState& state, bool hasEncounter,
                                      std::int32_t level = 1) {
        RoomContext room{random, Data, Queries, Monsters, false, level, hasEncounter};
        RoomEntry entry;
        WriteHoard(room, state, entry);
        return Lines([&](cRTFFile& doc) {
            if (hasEncounter) WriteHoardLines(doc, Attr, entry);
        });
    }

    // Runs body with a context and an empty room key; returns the lines of the
    // room key it made.
    std::vector<std::string> RunKey(RandomSource& random,
                                    const std::function<void(RoomContext&, std::vector<RoomEntry>&)>& body,
                                    std::vector<RoomEntry>* made = nullptr) {
        RoomContext room{random, Data, Queries, Monsters, false, 1, false};
        std::vector<RoomEntry> key;
        body(room, key);
        if (made != nullptr) *made = key;
        return Lines([&](cRTFFile& doc) {
            for (const RoomEntry& entry : key) WriteRoomEntry(doc, Attr, entry);
        });
    }

    static std::vector<std::string> Lines(const std::function<void(cRTFFile&)>& write) {
        TempDir dir;
        cRTFFile doc;
        doc.InitClass(dir.File("room.rtf"));
        write(doc);
        doc.CloseFile();
        const auto lines = SplitLines(ReadFile(dir.File("room.rtf")));
        return {lines.begin() + 6, lines.end() - 1};
    }
};

}  // namespace mirvex::test
