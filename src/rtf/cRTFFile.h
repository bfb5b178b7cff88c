// The document writer. Every call becomes one or more lines of RTF, appended in
// order; nothing is revisited, so the order of calls is the order of the document.
// The dialect is fixed: one font, a sixteen-colour table, a small vocabulary of
// paragraph, table and shape control words. Texts are written as given, without
// escaping, because callers embed their own bookmarks; callers escape outside text.
//
// The document is written beside its target and moved into place by CloseFile
// (or with the rest of its run's files, when it is one of a set), so a run that
// fails leaves neither a truncated document nor a damaged old one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/AtomicFile.h"
#include "base/OutputFiles.h"
#include "rtf/TextTable.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

class cRTFFile {
public:
    static constexpr std::int32_t kBlack = 0;
    static constexpr std::int32_t kLightGrey = 230 + 256 * 230 + 65536 * 230;

    // Opens the output and writes the document header. Given a set, the
    // document is one of its files and CloseFile leaves the set to put it in
    // place.
    void InitClass(const std::string& fileName);
    void InitClass(const std::string& fileName, OutputFiles& files);
    void InsertParagraph();
    void InsertPageBreak();
    // Writes one paragraph; with no attributes the default attributes are used.
    void InsertText(std::string_view text, const cTextAttributes* attributes = nullptr);
    void insertTable(const TextTable& theTable);

    void SetDefaultAttributes(const cTextAttributes* attributes) { mDefaultAttributes = attributes; }
    const cTextAttributes* DefaultAttributes() const { return mDefaultAttributes; }

    void SetDrawScale(std::int32_t scale) { mDrawScale = scale; }
    std::int32_t DrawScale() const { return mDrawScale; }
    // Top and left first, then bottom and right, in map units times DrawScale.
    void DrawRec(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                 std::string_view theText, std::int32_t theFontSize, bool blank);
    // X is the vertical coordinate and Y the horizontal one.
    void DrawLine(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                  std::int32_t color);

    // A picture frame over the same box, in map units times DrawScale, holding
    // a PNG picture of the given pixels, shown at the box's size. The picture
    // is given twice: as the frame's picture, which word processors place as
    // the box says, and as the frame's result, which readers that ignore
    // drawing shapes show in the text instead.
    void DrawPicture(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                     std::string_view png, std::int32_t pixelWidth, std::int32_t pixelHeight);

    // Writes the closing line and moves the finished document into place.
    void CloseFile();

    // Bytes written so far, header included.
    std::uint64_t BytesWritten() const { return mFlushedBytes + mPending.size(); }

private:
    // Lines are gathered and handed to the file in pieces of about this size:
    // one call per piece instead of one per line.
    static constexpr std::size_t kFlushSize = 1 << 16;

    // Every writing operation checks first that the document is open.
    AtomicFile& Output();
    void WriteLine(std::string_view text);
    // A line of an ASCII prefix and a number.
    void WriteNumberLine(std::string_view prefix, std::int32_t value);
    void AppendNumber(std::int64_t value);
    // Opens a shape's group and writes its box, in twips.
    void StartShape(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    struct TwipBox {
        std::int32_t Left, Top, Right, Bottom;
    };
    // Opens the shape of a box given in map units, scaled by the draw scale.
    TwipBox StartMapShape(std::int32_t top, std::int32_t left, std::int32_t bottom,
                          std::int32_t right);
    // "{\pict\pngblip" with its sizes, the picture's bytes in hexadecimal
    // lines, and "}".
    void WritePict(std::string_view png, std::int32_t pixelWidth, std::int32_t pixelHeight,
                   std::int32_t widthTwips, std::int32_t heightTwips);
    // Ends the line being built with CR LF.
    void EndLine();
    void Flush();

    FilesInUse mFiles;
    AtomicFile* mOutput = nullptr;
    std::int32_t mDrawScale = 0;
    const cTextAttributes* mDefaultAttributes = nullptr;
    std::string mPending;  // encoded lines not yet handed to the file
    std::uint64_t mFlushedBytes = 0;
};

}  // namespace mirvex
