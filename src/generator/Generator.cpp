#include "generator/Generator.h"

#include <algorithm>
#include <functional>

#include "appendices/MonsterAppendix.h"
#include "appendices/Quillbook.h"
#include "appendices/TrapAppendix.h"
#include "base/Error.h"
#include "contents/RoomKey.h"
#include "generator/DocumentWriter.h"
#include "generator/OptionReading.h"
#include "refdata/DataLimits.h"

namespace mirvex {

namespace {

// The answers cannot ask for a level deeper than the reference data's limits
// were set for.
static_assert(kLevelsHighest <= kDeepestLevel);

// A step of the room key or the contributions that fails ends the run, and
// with it every output: a key cut short is no key to run a game from, and a
// run that said "Wrote" over one would hide the fault from the person who can
// mend it. What fails here is the reference data (a table, a row, a value the
// generator cannot use), so the message says where the run was and how to
// find every such fault at once.
MirvexError StockingFailed(std::int32_t level, const std::string& where, const MirvexError& error) {
    return MirvexError("Level " + std::to_string(level) + ", " + where + ": " +
                           error.Description() +
                           " Mend the reference database; mirvex-cli --check-database lists every "
                           "fault it finds in it.",
                       error.Number(), error.Source());
}

DungeonAnswers AnswersOf(const GenerationOptions& options) {
    return DungeonAnswers{options.DMName,        options.Dungeon,      options.Adventure,
                          options.Levels,        options.MaxRooms,     options.AdventurersGrid,
                          options.MonFromLevel,  options.MonToLevel,   options.Terrain,
                          options.Climate,       options.Subterranean, options.EveryRoomEncounter,
                          options.JoinEveryRoom, options.Seed,         options.Monsters};
}

}  // namespace

Generator::Generator(RandomSource& random, const ReferenceData& data, GenerationQueries& queries)
    : mRandom(random), mData(data), mQueries(queries), mRoomTypes(data.RoomTypes) {}

void Generator::Generate(const GenerationOptions& options, DungeonListener& listener) {
    ValidateOptions(options);
    mOptions = options;
    if (mOptions.Seed) mRandom.Reseed(*mOptions.Seed);
    const MapGeometry geometry = MapGeometry::ForMaxRooms(MaxRoomsValue(mOptions));
    const std::int32_t levels = LevelCount(mOptions);
    listener.BeginDungeon(DungeonHeader{AnswersOf(mOptions), levels, RoomLimit(mOptions), geometry});

    mTraps = std::make_unique<TrapPlacer>(mLevel.Drawing, mRandom, mData.TrapDefs, geometry.CellSize,
                                          geometry.MapOffset, geometry.MapFontSize);
    mLayout = std::make_unique<LevelLayout>(mLevel.Drawing, mRandom, *mTraps, geometry);
    for (std::int32_t level = 1; level <= levels; ++level) GenerateLevel(level, listener);
    listener.EndLevels();

    const Appendices appendices{MonsterAppendixBlocks(mQueries, mOptions.Monsters),
                                TrapAppendixEntries(mTraps->DocumentTraps(), mData.TrapDefs)};
    listener.EndDungeon(appendices);
    listener.Commit();
}

void Generator::Generate(const GenerationOptions& options, const std::string& outputPath,
                         const std::function<void()>& levelsWritten) {
    DocumentWriter document(outputPath, levelsWritten);
    Generate(options, document);
    mLastDocumentBytes = document.BytesWritten();
}

void Generator::GenerateLevel(std::int32_t number, DungeonListener& listener) {
    Level& level = mLevel;
    level.Number = number;
    level.RoomKey.clear();
    mTraps->ResetLevel();
    mLayout->ResetGrid();
    mLayout->PlaceRooms(RoomLimit(mOptions));
    mLayout->ConnectRooms();
    if (mOptions.JoinEveryRoom) mLayout->JoinEveryRoom();
    mLayout->DescribeMap(level);
    level.Traps = mTraps->LevelTraps();
    level.PlayersGrid = mOptions.AdventurersGrid;
    try {
        RoomContext room{mRandom, mData, mQueries, mOptions.Monsters, mOptions.EveryRoomEncounter, number, false};
        WriteRoomKey(room, mRoomTypes, mHoard, number, mLayout->RoomCount(), level.RoomKey);
    } catch (const MirvexError& error) {
        // The entry being made is the last of the key.
        throw StockingFailed(
            number, "room " + std::to_string(std::max<std::size_t>(level.RoomKey.size(), 1)),
            error);
    }
    try {
        WriteQuillbook(mRandom, mData.QuillbookEntries, level);
    } catch (const MirvexError& error) {
        throw StockingFailed(number, "the contributed descriptions", error);
    }
    listener.AddLevel(level);
}

}  // namespace mirvex
