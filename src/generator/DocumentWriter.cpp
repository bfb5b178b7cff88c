/*
 * Writes the dungeon as an RTF document through the DungeonListener calls. The calls come in
 * order: BeginDungeon opens the file and writes the title, AddLevel comes once per level, then
 * EndLevels, EndDungeon writes the appendices, and Commit closes the file. Each map goes in either
 * as shapes or, once a picture maker is set, as a single picture, and both forms are lowered by
 * DocumentMapDrop. One cTextAttributes is shared with the room-key and appendix helpers, so every
 * insert sets its attributes first.
 */
#include "generator/DocumentWriter.h"

#include <algorithm>

#include "generator/AppendixParagraphs.h"
#include "generator/RoomKeyParagraphs.h"
#include "layout/GridDrawing.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

std::int32_t DocumentMapDrop(const MapGeometry& geometry) {
    // The drop is how far the small geometry's first grid point lies past this geometry's, floored
    // at zero, so a small map is never moved.
    const std::int32_t smallGridTop = MapGeometry::ForMaxRooms(0).PointX(1);
    return std::max(0, smallGridTop - geometry.PointX(1));
}

void WriteShape(cRTFFile& doc, const MapShape& shape, std::int32_t drop) {
    // The document's shape calls take the vertical coordinate first.
    if (shape.Kind == MapShapeKind::Line) {
        // X and Y are swapped here because cRTFFile takes the vertical coordinate first; only the
        // vertical values get the drop.
        doc.DrawLine(shape.From.Y + drop, shape.From.X, shape.To.Y + drop, shape.To.X, shape.Color);
    } else {
        doc.DrawRec(shape.From.Y + drop, shape.From.X, shape.To.Y + drop, shape.To.X, shape.Text,
                    shape.FontSize, shape.Blank);
    }
}

void WriteDrawing(cRTFFile& doc, const MapDrawing& drawing, std::int32_t drop) {
    for (const MapShape& shape : drawing.Shapes()) WriteShape(doc, shape, drop);
}

DocumentWriter::DocumentWriter(std::string outputPath, std::function<void()> levelsWritten)
    : mOutputPath(std::move(outputPath)), mLevelsWritten(std::move(levelsWritten)) {}

cTextAttributes& DocumentWriter::Attr(std::int32_t points, bool center, bool bold) {
    // The fourth flag is reset to false on every call, so no earlier setting carries over.
    mAttr.Set(points, center, bold, false);
    return mAttr;
}

void DocumentWriter::BeginDungeon(const DungeonHeader& header) {
    // UseFiles must come before BeginDungeon for the run's file set to be used when opening.
    if (mFiles != nullptr) {
        mDoc.InitClass(mOutputPath, *mFiles);
    } else {
        mDoc.InitClass(mOutputPath);
    }
    WriteTitleBlock(header.Answers);
    mDoc.SetDrawScale(MapGeometry::DrawScale);
    // Clearing first keeps a second dungeon in the same writer from drawing over the previous
    // geometry's lines.
    mPlayersGrid.Clear();
    DrawGridLines(mPlayersGrid, header.Geometry);
    mGeometry = header.Geometry;
    // The players' grid picture is made once per dungeon and reused by every level that shows the
    // grid.
    if (mPictures != nullptr) mPlayersGridPicture = mPictures->Draw(mPlayersGrid, mGeometry);
}

void DocumentWriter::WritePicture(const MapPicture& picture) {
    const std::int32_t drop = DocumentMapDrop(mGeometry);
    mDoc.DrawPicture(picture.TopLeft.Y + drop, picture.TopLeft.X, picture.BottomRight.Y + drop,
                     picture.BottomRight.X, picture.Png, picture.PixelWidth, picture.PixelHeight);
}

void DocumentWriter::WriteTitleBlock(const DungeonAnswers& answers) {
    // The three texts count as present unless exactly empty: spaces print.
    bool written = false;
    if (!answers.Dungeon.empty()) {
        // Nine blank paragraphs push the dungeon name down the title page; the other texts use
        // three and four.
        for (int i = 0; i < 9; ++i) mDoc.InsertParagraph();
        mDoc.InsertText(EscapeRtfLines(answers.Dungeon), &Attr(24, true, true));
        written = true;
    }
    if (!answers.Adventure.empty()) {
        for (int i = 0; i < 3; ++i) mDoc.InsertParagraph();
        mDoc.InsertText(EscapeRtfLines(answers.Adventure), &Attr(20, true, true));
        written = true;
    }
    if (!answers.DMName.empty()) {
        for (int i = 0; i < 4; ++i) mDoc.InsertParagraph();
        mDoc.InsertText("A creation of: " + EscapeRtfLines(answers.DMName), &Attr(16, true, true));
        written = true;
    }
    // With all three texts empty there is no title page, and Level 1 starts on the first page.
    if (written) mDoc.InsertPageBreak();
}

void DocumentWriter::AddLevel(const Level& level) {
    const std::string heading = "Level " + std::to_string(level.Number);
    mDoc.InsertText(heading, &Attr(12, false, true));
    mDoc.InsertParagraph();
    // Either way the map sits before the "Traps" paragraph, which DocumentMapDrop assumes it is
    // anchored to.
    if (mPictures != nullptr) {
        WritePicture(mPictures->Draw(level.Drawing, mGeometry));
    } else {
        WriteDrawing(mDoc, level.Drawing, DocumentMapDrop(mGeometry));
    }
    mDoc.InsertText("Traps", &Attr(12, false, true));
    WriteTrapList(mDoc, Attr(8, false, false), level.Traps);
    mDoc.InsertPageBreak();
    // The players' grid page repeats the level heading but has no trap list.
    if (level.PlayersGrid) {
        mDoc.InsertText(heading, &Attr(12, false, true));
        if (mPictures != nullptr) {
            WritePicture(mPlayersGridPicture);
        } else {
            WriteDrawing(mDoc, mPlayersGrid, DocumentMapDrop(mGeometry));
        }
        mDoc.InsertPageBreak();
    }
    mDoc.InsertParagraph();
    mDoc.InsertParagraph();
    // Room entries and the contributions share mAttr; each sets its own sizes before writing.
    for (const RoomEntry& entry : level.RoomKey) WriteRoomEntry(mDoc, mAttr, entry);
    WriteContributions(mDoc, mAttr, level);
    mDoc.InsertPageBreak();
}

void DocumentWriter::EndLevels() {
    // This runs before EndDungeon, so the callback fires before the appendices are written.
    if (mLevelsWritten) mLevelsWritten();
}

void DocumentWriter::EndDungeon(const Appendices& appendices) {
    WriteMonsterAppendix(mDoc, mAttr, appendices.Monsters);
    mDoc.InsertPageBreak();
    WriteTrapAppendix(mDoc, mAttr, appendices.Traps);
}

void DocumentWriter::Commit() { mDoc.CloseFile(); }

}  // namespace mirvex
