/*
 * Writes an RTF document line by line into the pending buffer mPending and hands it to the
 * AtomicFile in pieces of about kFlushSize. InitClass must come first: it opens the file through
 * an OutputFiles set and writes the header. Public writes check Output(), which throws before
 * InitClass and after CloseFile. Shapes open with StartShape, often through StartMapShape, which
 * scales a map-unit box by mDrawScale with checked multiplication. DrawRec, DrawLine and
 * DrawPicture each close the groups StartShape opened. CloseFile writes the last line, flushes,
 * closes the file and nulls mOutput.
 */
#include "rtf/cRTFFile.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/Error.h"
#include "base/Rounding.h"
#include "rtf/Windows1252.h"

namespace mirvex {

namespace {

constexpr std::array<const char*, 6> kHeader = {
    R"RTF({\rtf1\ansi\ansicpg1252\uc1 \deff0\deflang1033\deflangfe1033{\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}}{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red0\green255\blue255;\red0\green255\blue0;)RTF",
    R"RTF(\red255\green0\blue255;\red255\green0\blue0;\red255\green255\blue0;\red255\green255\blue255;\red0\green0\blue128;\red0\green128\blue128;\red0\green128\blue0;\red128\green0\blue128;\red128\green0\blue0;\red128\green128\blue0;\red128\green128\blue128;)RTF",
    R"RTF(\red192\green192\blue192;}{\stylesheet{\widctlpar\adjustright \fs20\cgrid \snext0 Normal;}{\*\cs10 \additive Default Paragraph Font;}}\widowctrl\ftnbj\aenddoc\formshade\viewkind1\viewscale100\pgbrdrhead\pgbrdrfoot \fet0\sectd \linex0\endnhere\sectdefaultcl)RTF",
    R"RTF({\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl2\pnucltr\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl3\pndec\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl4\pnlcltr\pnstart1\pnindent720\pnhang{\pntxta )}}{\*\pnseclvl5)RTF",
    R"RTF(\pndec\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl6\pnlcltr\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl7\pnlcrm\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl8\pnlcltr\pnstart1\pnindent720\pnhang)RTF",
    R"RTF({\pntxtb (}{\pntxta )}}{\*\pnseclvl9\pnlcrm\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}\pard\plain \widctlpar\adjustright \fs20\cgrid {)RTF",
};

constexpr const char* kRowDefinition =
    R"RTF(\trowd \trgaph108\trleft-108\trhdr\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 \trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 \trbrdrh\brdrs\brdrw10 \trbrdrv\brdrs\brdrw10)RTF";
constexpr const char* kCellDefinition =
    R"RTF(\clvertalt\clbrdrt\brdrs\brdrw10 \clbrdrl\brdrs\brdrw10 \clbrdrb\brdrs\brdrw10 \clbrdrr\brdrs\brdrw10 \cltxlrtb \cellx)RTF";

}  // namespace

// mOutput is null before InitClass and after CloseFile, so every write made then throws
// FileNotOpen.
AtomicFile& cRTFFile::Output() {
    if (!mOutput || !mOutput->IsOpen()) {
        throw MirvexError("The document is not open: nothing can be written before it is opened or after it is closed.",
                          ErrorNumber::FileNotOpen, "cRTFFile");
    }
    return *mOutput;
}

// The longest int64, the minimum with its sign, is 20 characters, so 24 always fits and
// written.ptr marks the end of the digits.
void cRTFFile::AppendNumber(std::int64_t value) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    mPending.append(digits, written.ptr);
}

// The flush happens only at a line's end, so a line is never split and the buffer can pass
// kFlushSize by one line.
void cRTFFile::EndLine() {
    mPending += "\r\n";
    if (mPending.size() >= kFlushSize) Flush();
}

// The count grows only after Write returns, so a throwing Write leaves mPending and BytesWritten
// as they were. An empty buffer returns before the open check.
void cRTFFile::Flush() {
    if (mPending.empty()) return;
    Output().Write(mPending);
    mFlushedBytes += mPending.size();
    mPending.clear();
}

// The check comes first so nothing is appended to mPending once the document is closed.
void cRTFFile::WriteLine(std::string_view text) {
    Output();
    AppendRtfText(mPending, text);
    EndLine();
}

// There is no open check here; it relies on its callers having called Output(), as StartShape's
// callers do.
void cRTFFile::WriteNumberLine(std::string_view prefix, std::int32_t value) {
    mPending += prefix;
    AppendNumber(value);
    EndLine();
}

// The fresh set is already *mFiles, so the other overload sees the same address and does not Share
// it.
void cRTFFile::InitClass(const std::string& fileName) {
    mFiles.Renew();
    InitClass(fileName, *mFiles);
}

// Clearing mPending and mFlushedBytes makes BytesWritten count from this document's header. The
// header lines are ASCII, so WriteLine passes them through unchanged.
void cRTFFile::InitClass(const std::string& fileName, OutputFiles& files) {
    if (&files != &*mFiles) mFiles.Share(files);
    mOutput = &files.Open(fileName);
    mPending.clear();
    mFlushedBytes = 0;
    for (const char* line : kHeader) WriteLine(line);
}

void cRTFFile::InsertParagraph() { WriteLine("{\\par }"); }

void cRTFFile::InsertPageBreak() { WriteLine("{\\page \\par }"); }

// The lines are built straight into the pending output: the control words are
// ASCII and only the caller's text needs encoding, which gives the same bytes
// as encoding the whole line.
void cRTFFile::InsertText(std::string_view text, const cTextAttributes* attributes) {
    // Attributes are held only as pointers, so a default set with SetDefaultAttributes must
    // outlive the paragraphs that use it.
    const cTextAttributes* used = attributes != nullptr ? attributes : mDefaultAttributes;
    if (used == nullptr) {
        throw MirvexError("A paragraph was written without text attributes and no default attributes are set.",
                          ErrorNumber::ObjectNotSet, "cRTFFile");
    }
    Output();
    mPending += used->Center ? "\\pard \\qc\\widctlpar\\adjustright {" : "{";
    if (used->Bold) mPending += "\\b";
    if (used->Italics) mPending += "\\i";
    mPending += "\\fs";
    // FontSize is in half-points: Set(10, ...) writes \fs20.
    AppendNumber(used->FontSize());
    mPending += ' ';
    AppendRtfText(mPending, text);
    mPending += " \\par }";
    if (used->Center) mPending += "\\pard \\widctlpar\\adjustright ";
    EndLine();
}

void cRTFFile::insertTable(const TextTable& theTable) {
    // The column width is 9000 / upper. With upper 4 and ColumnLower 1, the width is 2250 and the
    // cell edges are 2250, 4500, 6750 and 9000.
    const std::int32_t upper = theTable.ColumnUpper();
    if (upper == 0) {
        throw MirvexError("A table's last column index is 0, so its column width would divide by zero.",
                          ErrorNumber::DivisionByZero, "cRTFFile");
    }
    Output();
    const std::int32_t width = ToInt32(9000.0 / upper);
    for (std::int32_t row = theTable.RowLower(); row <= theTable.RowUpper(); ++row) {
        // Recording where the row starts lets a row whose edge overflows be removed again; the
        // rows before it stay in mPending.
        const std::size_t lineStart = mPending.size();
        mPending += kRowDefinition;
        std::int32_t edge = 0;
        for (std::int32_t column = theTable.ColumnLower(); column <= upper; ++column) {
            try {
                edge = CheckedAdd(edge, width);
            } catch (const MirvexError&) {
                mPending.resize(lineStart);  // a row that cannot be written is not begun
                throw;
            }
            mPending += kCellDefinition;
            AppendNumber(edge);
        }
        mPending += "\\pard\\plain \\widctlpar\\intbl\\adjustright \\fs20\\cgrid {";
        // The row numbered 1 is written bold.
        if (row == 1) mPending += "\\b";
        mPending += "\\fs16 ";
        for (std::int32_t column = theTable.ColumnLower(); column <= upper; ++column) {
            AppendRtfText(mPending, theTable.At(column, row));
            mPending += "\\cell ";
        }
        mPending += "} \\pard \\widctlpar\\intbl\\adjustright {\\fs16 \\row }";
        EndLine();
    }
    // This closing empty paragraph ends the table.
    WriteLine("\\pard \\widctlpar\\adjustright { \\par }");
}

cRTFFile::TwipBox cRTFFile::StartMapShape(std::int32_t top, std::int32_t left, std::int32_t bottom,
                                          std::int32_t right) {
    Output();
    // The arguments come top, left, bottom, right, and the box is filled left, top, right, bottom.
    // With scale 15, top 2 and left 3 give Left 45 and Top 30. A draw scale never set stays 0, so
    // every box collapses to 0.
    const TwipBox box{CheckedMultiply(left, mDrawScale), CheckedMultiply(top, mDrawScale),
                      CheckedMultiply(right, mDrawScale), CheckedMultiply(bottom, mDrawScale)};
    StartShape(box.Left, box.Top, box.Right, box.Bottom);
    return box;
}

void cRTFFile::StartShape(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
    // This opens the \shp and \shpinst groups. DrawRec closes them with "}}", and DrawLine's final
    // "}}}}" closes its property and then both. DrawPicture's "}}}" closes the sv, sp and shpinst
    // groups, and its last "}}" closes shprslt and shp.
    WriteLine("{\\shp{\\*\\shpinst");
    WriteNumberLine("\\shpleft", left);
    WriteNumberLine("\\shptop", top);
    WriteNumberLine("\\shpright", right);
    WriteNumberLine("\\shpbottom", bottom);
}

void cRTFFile::DrawRec(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                       std::string_view theText, std::int32_t theFontSize, bool blank) {
    StartMapShape(top, left, bottom, right);
    WriteLine(blank ? "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}"
                    : "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}");
    WriteLine("{\\sp{\\sn fFilled}{\\sv 0}}");
    if (!theText.empty()) {
        mPending += "{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs";
        // The size goes straight into \fs, so it is in half-points, and 0 means 20.
        AppendNumber(theFontSize == 0 ? 20 : theFontSize);
        mPending += "\\cgrid {";
        AppendRtfText(mPending, theText);
        mPending += " \\par }}";
        EndLine();
    }
    WriteLine("}}");
}

// There is no open check here; both callers go through StartMapShape first.
void cRTFFile::WritePict(std::string_view png, std::int32_t pixelWidth, std::int32_t pixelHeight,
                         std::int32_t widthTwips, std::int32_t heightTwips) {
    mPending += "{\\pict\\pngblip\\picw";
    AppendNumber(pixelWidth);
    mPending += "\\pich";
    AppendNumber(pixelHeight);
    mPending += "\\picwgoal";
    AppendNumber(widthTwips);
    mPending += "\\pichgoal";
    AppendNumber(heightTwips);
    EndLine();
    // 64 bytes a line, as word processors write picture data.
    constexpr std::size_t kBytesPerLine = 64;
    constexpr char kDigits[] = "0123456789abcdef";
    // Each line holds up to 64 bytes as 128 hex digits, and the last line may be shorter. An empty
    // picture writes no data lines. Each line goes through EndLine, so a large picture is flushed
    // in pieces.
    for (std::size_t start = 0; start < png.size(); start += kBytesPerLine) {
        for (const char byte : png.substr(start, kBytesPerLine)) {
            const auto value = static_cast<unsigned char>(byte);
            mPending += kDigits[value >> 4];
            mPending += kDigits[value & 0x0F];
        }
        EndLine();
    }
    WriteLine("}");
}

void cRTFFile::DrawPicture(std::int32_t top, std::int32_t left, std::int32_t bottom,
                           std::int32_t right, std::string_view png, std::int32_t pixelWidth,
                           std::int32_t pixelHeight) {
    const TwipBox box = StartMapShape(top, left, bottom, right);
    WriteLine("{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLine}{\\sv 0}}");
    WriteLine("{\\sp{\\sn pib}{\\sv ");
    // The goal sizes are the scaled box's width and height: Left 45 and Right 345 give 300 twips.
    WritePict(png, pixelWidth, pixelHeight, box.Right - box.Left, box.Bottom - box.Top);
    WriteLine("}}}");
    WriteLine("{\\shprslt ");
    WritePict(png, pixelWidth, pixelHeight, box.Right - box.Left, box.Bottom - box.Top);
    WriteLine("}}");
}

void cRTFFile::DrawLine(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                        std::int32_t color) {
    Output();
    // X is vertical, so left and right come from Y, and top and bottom from X. From (10,5) to
    // (2,8) at scale 10, this gives left 50, top 20, right 80 and bottom 100.
    const std::int32_t left = CheckedMultiply(mDrawScale, std::min(fromY, toY));
    const std::int32_t top = CheckedMultiply(mDrawScale, std::min(fromX, toX));
    const std::int32_t right = CheckedMultiply(mDrawScale, std::max(fromY, toY));
    const std::int32_t bottom = CheckedMultiply(mDrawScale, std::max(fromX, toX));
    StartShape(left, top, right, bottom);
    // The box is always ordered by min and max, so the flips record the direction: fFlipV when X
    // decreases, fFlipH when Y decreases.
    if (toX < fromX) WriteLine("{\\sp{\\sn fFlipV}{\\sv 1}}");
    if (toY < fromY) WriteLine("{\\sp{\\sn fFlipH}{\\sv 1}}");
    mPending += "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv ";
    AppendNumber(color);
    mPending += "}}}}";
    EndLine();
}

// On a closed document WriteLine throws first and nothing else runs.
void cRTFFile::CloseFile() {
    WriteLine("}\\par }");
    // Flushing before Close gets the pending lines into the file. Nulling mOutput makes every
    // later write throw through Output().
    Flush();
    Output().Close();
    mOutput = nullptr;
    mFiles.CommitIfOwn();
}

}  // namespace mirvex
