// Small helpers shared by the tests: a temporary folder that cleans up after
// itself, reading a file whole, splitting RTF output into its CR LF lines,
// running a command, and letting LibreOffice open a document.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirvex::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return mPath; }
    std::string File(const std::string& name) const { return (mPath / name).string(); }

private:
    std::filesystem::path mPath;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Splits at CR LF; a trailing CR LF does not make an empty last line.
std::vector<std::string> SplitLines(const std::string& text);
std::size_t CountOccurrences(const std::string& text, const std::string& what);
// True when every { has its }, ignoring escaped braces, and depth never goes below 0.
bool BracesBalanced(const std::string& rtf);

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};
CommandResult RunCommand(const std::string& command);
std::string Quote(const std::string& text);

// Converts a document with LibreOffice (headless) into the given format and
// returns the path of the result; empty when the conversion failed.
std::string ConvertWithLibreOffice(const std::string& document, const std::string& format,
                                   const std::filesystem::path& outputFolder);
// The content.xml of an ODT file (read with unzip).
std::string OdtContent(const std::string& odtPath);

}  // namespace mirvex::test

namespace mirvex::test {
// The document's lines between header and closing line, without the lines of
// drawing shapes: what a reader shows as paragraphs, tables and breaks.
std::vector<std::string> TextLines(const std::string& rtf);
// The number of drawn rectangles and lines in a document.
std::size_t RectangleCount(const std::string& rtf);
std::size_t LineShapeCount(const std::string& rtf);
}  // namespace mirvex::test
