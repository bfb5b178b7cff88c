// The Generate flow: one document from the title block through every level to
// the appendices. The Generator lives as long as the program run (the wizard
// owns one), so what the run keeps between documents stays with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/RandomSource.h"
#include "generator/GenerationOptions.h"
#include "layout/MapGeometry.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

class Generator {
public:
    explicit Generator(RandomSource& random);

    // Writes the whole document to outputPath. Bad answers and unwritable paths
    // raise a MirvexError before anything is created; a failure later leaves any
    // earlier file at outputPath as it was.
    void Generate(const GenerationOptions& options, const std::string& outputPath);

    // Bytes of the last document written.
    std::uint64_t LastDocumentBytes() const { return mLastDocumentBytes; }

private:
    void WriteTitleBlock();
    void GenerateLevel(std::int16_t level);
    void WriteTrapList();
    void WriteMonsterAppendix();
    void WriteTrapAppendix();
    // Sets the shared attributes; a value not named is false.
    cTextAttributes& Attr(std::int32_t points, bool center, bool bold);

    RandomSource& mRandom;
    GenerationOptions mOptions;
    std::unique_ptr<cRTFFile> mDoc;
    cTextAttributes mAttr;
    std::int32_t mCurrentLevel = 0;
    MapGeometry mGeometry;
    std::uint64_t mLastDocumentBytes = 0;
};

}  // namespace mirvex
