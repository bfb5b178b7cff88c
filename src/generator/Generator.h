// The Generate flow: one document from the title block through every level to
// the appendices. The Generator lives as long as the program run (the wizard
// owns one), so what the run keeps between documents stays with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "appendices/TrapPlacer.h"
#include "base/RandomSource.h"
#include "contents/RoomTypePicker.h"
#include "contents/Treasure.h"
#include "generator/GenerationOptions.h"
#include "generator/QueryCache.h"
#include "layout/LevelLayout.h"
#include "model/MapGeometry.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

class Generator {
public:
    // The reference data and its statements serve every document of the run.
    Generator(RandomSource& random, const ReferenceData& data, GenerationQueries& queries);

    // Writes the whole document to outputPath. Bad answers and unwritable paths
    // raise a MirvexError before anything is created; a failure later leaves any
    // earlier file at outputPath as it was.
    // levelsWritten, when given, is called after the last level, before the
    // appendices: a window ends its busy pointer there.
    void Generate(const GenerationOptions& options, const std::string& outputPath,
                  const std::function<void()>& levelsWritten = {});

    // Bytes of the last document written.
    std::uint64_t LastDocumentBytes() const { return mLastDocumentBytes; }

    // The layout of the last level generated: its rooms stay readable after the
    // document is written (its cells only without the players' grid, which
    // empties them). Null before the first document.
    const LevelLayout* Layout() const { return mLayout.get(); }

private:
    void WriteTitleBlock();
    void GenerateLevel(std::int16_t level);
    // Sets the shared attributes; a value not named is false.
    cTextAttributes& Attr(std::int32_t points, bool center, bool bold);

    RandomSource& mRandom;
    const ReferenceData& mData;
    // The statements' answers, kept for the run.
    QueryCache mQueries;
    // Kept for the whole run: the room-type counts and the hoard rows.
    RoomTypePicker mRoomTypes;
    HoardState mHoard;
    GenerationOptions mOptions;
    std::unique_ptr<cRTFFile> mDoc;
    cTextAttributes mAttr;
    std::int32_t mCurrentLevel = 0;
    MapGeometry mGeometry;
    // Made per document, after the geometry: they draw into mDoc.
    std::unique_ptr<TrapPlacer> mTraps;
    std::unique_ptr<LevelLayout> mLayout;
    std::uint64_t mLastDocumentBytes = 0;
};

}  // namespace mirvex
