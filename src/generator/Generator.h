// The Generate flow: the dungeon from its answers, level by level, to the
// appendices, handed to whoever listens (the document, the JSON export, the map
// pictures, a preview). The Generator lives as long as the program run (the
// wizard owns one), so what the run keeps between dungeons stays with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "appendices/TrapPlacer.h"
#include "base/RandomSource.h"
#include "contents/ClassicRoomKey.h"
#include "contents/ReadyToRunKey.h"
#include "generator/GenerationOptions.h"
#include "generator/QueryCache.h"
#include "layout/LevelLayout.h"
#include "model/DungeonListener.h"
#include "model/Level.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

class Generator {
public:
    // The reference data and its statements serve every dungeon of the run.
    Generator(RandomSource& random, const ReferenceData& data, GenerationQueries& queries);

    // Makes the dungeon and hands it to the listener as it goes: the header,
    // each level as soon as it is finished (the level is reused for the next
    // one: a listener keeps what it needs), the appendices, then Commit. Bad
    // answers raise a MirvexError before the listener hears of the run.
    void Generate(const GenerationOptions& options, DungeonListener& listener);

    // Writes the document alone to outputPath. Bad answers and unwritable paths
    // raise a MirvexError before anything is created; a failure later leaves any
    // earlier file at outputPath as it was. levelsWritten, when given, is called
    // after the last level, before the appendices: a window ends its busy
    // pointer there.
    void Generate(const GenerationOptions& options, const std::string& outputPath,
                  const std::function<void()>& levelsWritten = {});

    // Bytes of the last document written by the second form.
    std::uint64_t LastDocumentBytes() const { return mLastDocumentBytes; }

private:
    void GenerateLevel(std::int32_t number, std::int32_t levels, DungeonListener& listener);

    RandomSource& mRandom;
    const ReferenceData& mData;
    // The statements' answers, kept for the run.
    QueryCache mQueries;
    // The two room keys, kept for the whole run (the classic one keeps its
    // room-type counts and hoard rows, the ready-to-run one what it read), and
    // the one the answers chose.
    ClassicRoomKey mClassicKey;
    ReadyToRunKey mReadyToRunKey;
    RoomKeyStrategy* mRoomKey = &mClassicKey;
    GenerationOptions mOptions;
    // The level being made; the layout and the trap placer draw into its map.
    Level mLevel;
    // Made per dungeon, with its map geometry.
    std::unique_ptr<TrapPlacer> mTraps;
    std::unique_ptr<LevelLayout> mLayout;
    std::uint64_t mLastDocumentBytes = 0;
};

}  // namespace mirvex
