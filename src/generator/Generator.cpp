#include "generator/Generator.h"

#include <functional>

#include "appendices/MonsterAppendix.h"
#include "appendices/Quillbook.h"
#include "appendices/TrapWriting.h"
#include "base/Error.h"
#include "contents/RoomKey.h"
#include "generator/OptionReading.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

// From the trap list to the end of a level, a failing step is abandoned where it
// failed and the level goes on with its next step. A failure of the document
// itself (the disk) is not the step's: it ends the run.
void RunContinuing(const std::function<void()>& step) {
    try {
        step();
    } catch (const MirvexError& error) {
        const auto number = static_cast<ErrorNumber>(error.Number());
        if (number == ErrorNumber::FileNotOpen || number == ErrorNumber::PathNotFound) throw;
    }
}

}  // namespace

Generator::Generator(RandomSource& random, const ReferenceData& data, GenerationQueries& queries)
    : mRandom(random), mData(data), mQueries(queries), mRoomTypes(data.RoomTypes) {}

cTextAttributes& Generator::Attr(std::int32_t points, bool center, bool bold) {
    mAttr.Set(points, center, bold, false);
    return mAttr;
}

void Generator::Generate(const GenerationOptions& options, const std::string& outputPath,
                         const std::function<void()>& levelsWritten) {
    ValidateOptions(options);
    mOptions = options;
    mLayout.reset();  // they draw into the document that is about to be replaced
    mTraps.reset();
    mDoc = std::make_unique<cRTFFile>();
    mDoc->InitClass(outputPath);

    WriteTitleBlock();
    mGeometry = MapGeometry::ForMaxRooms(MaxRoomsValue(mOptions));
    mTraps = std::make_unique<TrapPlacer>(*mDoc, mRandom, mData.TrapDefs, mGeometry.CellSize, mGeometry.MapOffset,
                                          mGeometry.MapFontSize);
    mLayout = std::make_unique<LevelLayout>(*mDoc, mRandom, *mTraps, mGeometry);
    mDoc->SetDrawScale(28);
    const std::int32_t levels = LevelCount(mOptions);
    for (std::int32_t level = 1; level <= levels; ++level) {
        GenerateLevel(static_cast<std::int16_t>(level));
        mDoc->InsertPageBreak();
    }
    if (levelsWritten) levelsWritten();
    WriteMonsterAppendix(*mDoc, mAttr, mQueries, mOptions.Monsters);
    mDoc->InsertPageBreak();
    WriteTrapAppendix(*mDoc, mAttr, mTraps->DocumentTraps(), mData.TrapDefs);
    mDoc->CloseFile();
    mLastDocumentBytes = mDoc->BytesWritten();
}

void Generator::WriteTitleBlock() {
    // The three texts count as present unless exactly empty: spaces print.
    bool written = false;
    if (!mOptions.Dungeon.empty()) {
        for (int i = 0; i < 9; ++i) mDoc->InsertParagraph();
        mDoc->InsertText(EscapeRtf(mOptions.Dungeon), &Attr(24, true, true));
        written = true;
    }
    if (!mOptions.Adventure.empty()) {
        for (int i = 0; i < 3; ++i) mDoc->InsertParagraph();
        mDoc->InsertText(EscapeRtf(mOptions.Adventure), &Attr(20, true, true));
        written = true;
    }
    if (!mOptions.DMName.empty()) {
        for (int i = 0; i < 4; ++i) mDoc->InsertParagraph();
        mDoc->InsertText("A creation of: " + EscapeRtf(mOptions.DMName), &Attr(16, true, true));
        written = true;
    }
    if (written) mDoc->InsertPageBreak();
}

void Generator::GenerateLevel(std::int16_t level) {
    mCurrentLevel = level;
    mTraps->ResetLevel();
    mDoc->InsertText("Level " + std::to_string(level), &Attr(12, false, true));
    mDoc->InsertParagraph();
    mLayout->ResetGrid();
    mLayout->PlaceRooms(RoomLimit(mOptions));
    mLayout->ConnectRooms();
    mDoc->InsertText("Traps", &mAttr);
    RunContinuing([&] { WriteTrapList(*mDoc, Attr(8, false, false), mTraps->LevelTraps(), mData.TrapDefs); });
    RunContinuing([&] { mDoc->InsertPageBreak(); });
    RunContinuing([&] {
        if (!mOptions.AdventurersGrid) return;
        mDoc->InsertText("Level " + std::to_string(level), &Attr(12, false, true));
        mLayout->ResetGrid();  // the players' blank copy of the grid
        mDoc->InsertPageBreak();
    });
    RunContinuing([&] {
        mDoc->InsertParagraph();
        mDoc->InsertParagraph();
    });
    RunContinuing([&] {
        RoomContext room{*mDoc,     mAttr,      mRandom, mData, mQueries, mOptions.Monsters,
                         mOptions.EveryRoomEncounter, level, false};
        WriteRoomKey(room, mRoomTypes, mHoard, level, mLayout->RoomCount());
    });
    RunContinuing([&] { WriteQuillbook(*mDoc, mAttr, mRandom, mData.QuillbookEntries); });
}

}  // namespace mirvex
