// A small reference data set built in code, and a room context over a document
// in a temporary folder, for tests that pin the draws of the room key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "contents/RoomContext.h"
#include "refdata/ReferenceData.h"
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

    // Runs body with a context drawing from the given draws; returns the lines written.
    std::vector<std::string> Run(RandomSource& random, const std::function<void(RoomContext&)>& body,
                                 bool everyRoom = false, std::int32_t level = 1) {
        TempDir dir;
        cRTFFile doc;
        doc.InitClass(dir.File("room.rtf"));
        RoomContext room{doc, Attr, random, Data, Queries, Monsters, everyRoom, level, false};
        body(room);
        doc.CloseFile();
        const auto lines = SplitLines(ReadFile(dir.File("room.rtf")));
        return {lines.begin() + 6, lines.end() - 1};
    }
};

}  // namespace mirvex::test
