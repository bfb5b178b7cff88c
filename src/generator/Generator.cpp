#include "generator/Generator.h"

#include <functional>

#include "base/Error.h"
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

Generator::Generator(RandomSource& random) : mRandom(random) {}

cTextAttributes& Generator::Attr(std::int32_t points, bool center, bool bold) {
    mAttr.Set(points, center, bold, false);
    return mAttr;
}

void Generator::Generate(const GenerationOptions& options, const std::string& outputPath) {
    ValidateOptions(options);
    mOptions = options;
    mLayout.reset();  // it draws into the document that is about to be replaced
    mDoc = std::make_unique<cRTFFile>();
    mDoc->InitClass(outputPath);

    WriteTitleBlock();
    mGeometry = MapGeometry::ForMaxRooms(MaxRoomsValue(mOptions));
    mLayout = std::make_unique<LevelLayout>(*mDoc, mRandom, mTrapPlacement, mGeometry);
    mDoc->SetDrawScale(28);
    const std::int32_t levels = LevelCount(mOptions);
    for (std::int32_t level = 1; level <= levels; ++level) {
        GenerateLevel(static_cast<std::int16_t>(level));
        mDoc->InsertPageBreak();
    }
    WriteMonsterAppendix();
    mDoc->InsertPageBreak();
    WriteTrapAppendix();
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
    mDoc->InsertText("Level " + std::to_string(level), &Attr(12, false, true));
    mDoc->InsertParagraph();
    mLayout->ResetGrid();
    mLayout->PlaceRooms(RoomLimit(mOptions));
    mLayout->ConnectRooms();
    mDoc->InsertText("Traps", &mAttr);
    RunContinuing([&] {
        Attr(8, false, false);
        WriteTrapList();
    });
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
}

void Generator::WriteTrapList() {}

void Generator::WriteMonsterAppendix() { mDoc->InsertText("Appendix 1: Monsters", &Attr(14, false, true)); }

void Generator::WriteTrapAppendix() { mDoc->InsertText("Appendix 2: Traps", &Attr(14, false, true)); }

}  // namespace mirvex
