// The RTF document as a listener of the run: the title block, then for every
// level handed to it the level's heading, its map, its trap list, the players'
// empty grid, its room key and its contributed descriptions, then the two
// appendices. The document is opened at BeginDungeon and moved into place at
// Commit; a run that ends before leaves neither a half document nor a changed
// earlier one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generator/MapPictures.h"
#include "model/DungeonListener.h"
#include "model/MapDrawing.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

class DocumentWriter : public DungeonListener {
  public:
    // levelsWritten, when given, is called once the last level is written,
    // before the appendices: a window ends its busy pointer there.
    explicit DocumentWriter(std::string outputPath, std::function<void()> levelsWritten = {});

    // Draws every map and players' grid as one picture made by `pictures`
    // instead of as shapes; the maker must outlive the writer.
    void DrawMapsAsPictures(const MapPictureMaker& pictures) { mPictures = &pictures; }

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void EndLevels() override;
    void EndDungeon(const Appendices& appendices) override;
    void Commit() override;
    void UseFiles(OutputFiles& files) override { mFiles = &files; }

    // Bytes of the document so far; after Commit, of the whole document.
    std::uint64_t BytesWritten() const { return mDoc.BytesWritten(); }

  private:
    void WriteTitleBlock(const DungeonAnswers& answers);
    // Sets the shared attributes; a value not named is false.
    cTextAttributes& Attr(std::int32_t points, bool center, bool bold);
    void WritePicture(const MapPicture& picture);

    std::string mOutputPath;
    OutputFiles* mFiles = nullptr;  // the run's set, when the document is one of many
    std::function<void()> mLevelsWritten;
    cRTFFile mDoc;
    cTextAttributes mAttr;
    MapDrawing mPlayersGrid;  // the empty grid of the run's geometry
    const MapPictureMaker* mPictures = nullptr;
    MapGeometry mGeometry;
    MapPicture mPlayersGridPicture;  // with pictures: the same for every level
};

// How far below its own place the document draws a map of the geometry, as
// shapes or as a picture, in map units: 10 on the large map, 0 on the small one.
//
// A map is anchored to the paragraph that follows it ("Traps", or the page
// break after a players' grid) and placed from that paragraph's top. The small
// grid begins 6 units (168 twips) below it. The large one would begin 4 units
// above it, a trap letter near its top edge 6 and its picture 5 to 7 units
// above; LibreOffice moves the text above such a shape out of its way, which
// moves the paragraph it is anchored to, which moves the shape again. It gives
// up half way: the map pushed down and cut off at the foot of the page, the
// paragraphs after it (the trap list) not shown at all, the heading under the
// picture. Drawn 10 units lower, the large grid takes the small grid's place
// on the page, 168 to 10248 twips down, and nothing reaches above its
// paragraph.
std::int32_t DocumentMapDrop(const MapGeometry& geometry);

// Draws one shape, or every shape of a drawing in order, into the document at
// the document's draw scale, `drop` map units lower than the shape says:
// what the document's map is made of.
void WriteShape(cRTFFile& doc, const MapShape& shape, std::int32_t drop = 0);
void WriteDrawing(cRTFFile& doc, const MapDrawing& drawing, std::int32_t drop = 0);

}  // namespace mirvex
