#include "generator/Generator.h"

#include <functional>

#include "appendices/MonsterAppendix.h"
#include "appendices/Quillbook.h"
#include "appendices/TrapAppendix.h"
#include "base/Error.h"
#include "generator/DocumentWriter.h"
#include "generator/OptionReading.h"

namespace mirvex {

namespace {

// From the trap list to the end of a level, a failing step is abandoned where
// it failed and the level goes on with its next step; what the step made so
// far stays in the level, and the level notes what went wrong.
void RunContinuing(Level& level, const std::function<void()>& step) {
    try {
        step();
    } catch (const MirvexError& error) {
        level.Problems.push_back(error.Description());
    }
}

DungeonAnswers AnswersOf(const GenerationOptions& options) {
    return DungeonAnswers{options.DMName,        options.Dungeon,      options.Adventure,
                          options.Levels,        options.MaxRooms,     options.AdventurersGrid,
                          options.MonFromLevel,  options.MonToLevel,   options.Terrain,
                          options.Climate,       options.Subterranean, options.EveryRoomEncounter,
                          options.JoinEveryRoom, options.Seed,         options.Monsters,
                          options.ReadyToRun};
}

}  // namespace

Generator::Generator(RandomSource& random, const ReferenceData& data, GenerationQueries& queries)
    : mRandom(random), mData(data), mQueries(queries), mClassicKey(data.RoomTypes) {}

void Generator::Generate(const GenerationOptions& options, DungeonListener& listener) {
    ValidateOptions(options);
    if (options.ReadyToRun && !mData.ReadyToRun) throw MirvexError(mData.ReadyToRunProblem, ErrorNumber::Database);
    mOptions = options;
    mRoomKey = mOptions.ReadyToRun ? static_cast<RoomKeyStrategy*>(&mReadyToRunKey) : &mClassicKey;
    mRoomKey->BeginDungeon();
    if (mOptions.Seed) mRandom.Reseed(*mOptions.Seed);
    const MapGeometry geometry = MapGeometry::ForMaxRooms(MaxRoomsValue(mOptions));
    const std::int32_t levels = LevelCount(mOptions);
    listener.BeginDungeon(DungeonHeader{AnswersOf(mOptions), levels, RoomLimit(mOptions), geometry});

    mTraps = std::make_unique<TrapPlacer>(mLevel.Drawing, mRandom, mData.TrapDefs, geometry.CellSize,
                                          geometry.MapOffset, geometry.MapFontSize);
    mLayout = std::make_unique<LevelLayout>(mLevel.Drawing, mRandom, *mTraps, geometry);
    for (std::int32_t level = 1; level <= levels; ++level) GenerateLevel(level, levels, listener);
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

void Generator::GenerateLevel(std::int32_t number, std::int32_t levels, DungeonListener& listener) {
    Level& level = mLevel;
    level.Number = number;
    level.RoomKey.clear();
    level.Summary.reset();
    level.Problems.clear();
    mTraps->ResetLevel();
    mLayout->ResetGrid();
    mLayout->PlaceRooms(RoomLimit(mOptions));
    mLayout->ConnectRooms();
    if (mOptions.JoinEveryRoom || mRoomKey->JoinsEveryRoom()) mLayout->JoinEveryRoom();
    if (mRoomKey->PlacesStairsDown() && number < levels) mLayout->PlaceStairsDown();
    mLayout->DescribeMap(level);
    if (mRoomKey->ReadsExits()) mLayout->DescribeExits(level);
    level.Traps = mTraps->LevelTraps();
    level.PlayersGrid = mOptions.AdventurersGrid;
    RunContinuing(level, [&] {
        RoomContext room{mRandom, mData, mQueries, mOptions.Monsters, mOptions.EveryRoomEncounter, number, false};
        LevelKeyContext context{room, *mTraps, levels};
        mRoomKey->WriteLevelKey(context, level);
    });
    RunContinuing(level, [&] { WriteQuillbook(mRandom, mData.QuillbookEntries, level); });
    listener.AddLevel(level);
}

}  // namespace mirvex
