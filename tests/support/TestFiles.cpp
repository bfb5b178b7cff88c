/*
 * Implements the shared test helpers: a temporary folder, whole-file reads and writes, CR LF line
 * splitting, RTF brace and shape counting, and running shell commands through popen. RunCommand is
 * the one way out to other programs; Quote makes each path a single shell word for it, and
 * ConvertWithLibreOffice and OdtContent build on both. TextLines builds on SplitLines and treats
 * the first six lines as header and the last line as the closing line.
 */
#include "support/TestFiles.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace mirvex::test {

TempDir::TempDir() {
    // The folder name joins the process id and a random value, e.g. mirvex-test-4121-2893004, so
    // tests running in parallel processes get separate folders.
    std::random_device entropy;
    mPath = std::filesystem::temp_directory_path() /
            ("mirvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    // remove_all takes an error_code here so that a failing cleanup cannot throw from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file throws rather than giving an empty string, so a test cannot
    // mistake it for an empty document.
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR LF and every byte as given; an existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\r\nb\r\n" gives {"a", "b"}, "a\r\nb" gives the same, and "" gives no lines; a
    // lone LF stays inside its line.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::size_t CountOccurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    // The search resumes after each match, so matches do not overlap: "aaaa" holds "aa" twice.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

bool BracesBalanced(const std::string& rtf) {
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // The character after a backslash is skipped, so \{ and \} never change the depth; for a
        // control word only its first letter is skipped, which is enough since letters are not
        // braces.
        if (rtf[i] == '\\') {
            ++i;  // an escaped character, or the first letter of a control word
            continue;
        }
        if (rtf[i] == '{') ++depth;
        // A } with no open { ends the check at once with false; otherwise the text is balanced
        // only when the depth ends at 0.
        if (rtf[i] == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    // 2>&1 sends the command's standard error into the same pipe, so output holds both streams.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    // A command that did not exit normally, e.g. one killed by a signal, also gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Quote(const std::string& text) {
    // Wraps text in single quotes so the shell expands nothing; a quote inside closes the quoting,
    // adds an escaped quote and reopens, e.g. it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string ConvertWithLibreOffice(const std::string& document, const std::string& format,
                                   const std::filesystem::path& outputFolder) {
    // A profile of its own per conversion, so parallel tests do not share a lock.
    const std::filesystem::path profile = outputFolder / "lo-profile";
    // HOME also points at the output folder, and timeout ends a conversion still running after 300
    // seconds.
    const std::string command = "HOME=" + Quote(outputFolder.string()) +
                                " timeout 300 soffice --headless --norestore -env:UserInstallation=file://" +
                                profile.string() + " --convert-to " + format + " --outdir " +
                                Quote(outputFolder.string()) + " " + Quote(document);
    // LibreOffice names its result after the input's stem, e.g. /tmp/x/room.rtf with "pdf" is
    // looked for as outputFolder/room.pdf; a try succeeds only with exit 0 and that file present.
    const std::filesystem::path converted =
        outputFolder / (std::filesystem::path(document).stem().string() + "." + format);
    // LibreOffice now and then ends at once without converting when several
    // start together on a fresh machine; a document it cannot read fails every
    // try, so a few tries tell the two apart.
    CommandResult result;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The profile is removed before every try, so a half-made profile from a failed start is
        // not reused.
        std::filesystem::remove_all(profile);
        result = RunCommand(command);
        if (result.exitCode == 0 && std::filesystem::exists(converted)) return converted.string();
    }
    // After three failed tries the last exit code and output are printed, and the empty path tells
    // the caller the conversion failed.
    std::fprintf(stderr, "LibreOffice did not convert %s (exit %d):\n%s\n", document.c_str(),
                 result.exitCode, result.output.c_str());
    return "";
}

std::string OdtContent(const std::string& odtPath) {
    // unzip -p prints the member to standard output; RunCommand's output also carries any error
    // text, and the exit status is not checked.
    return RunCommand("unzip -p " + Quote(odtPath) + " content.xml").output;
}

}  // namespace mirvex::test

namespace mirvex::test {

std::vector<std::string> TextLines(const std::string& rtf) {
    const std::vector<std::string> lines = SplitLines(rtf);
    std::vector<std::string> text;
    bool inShape = false;
    // Starts after the six header lines and stops before the last line, the closing line.
    for (std::size_t i = 6; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A shape's lines run from this opening line to a "}}" line or to a line starting with the
        // line-shape property; all of them, the ending one included, are left out.
        if (line == "{\\shp{\\*\\shpinst") {
            inShape = true;
            continue;
        }
        if (inShape) {
            if (line == "}}" || line.rfind("{\\sp{\\sn shapeType}{\\sv 20}}", 0) == 0) inShape = false;
            continue;
        }
        text.push_back(line);
    }
    return text;
}

// Counts the shape-type property each drawn shape carries, wherever in the document the shape
// lies.
std::size_t RectangleCount(const std::string& rtf) { return CountOccurrences(rtf, "{\\sn shapeType}{\\sv 1}}"); }

std::size_t LineShapeCount(const std::string& rtf) { return CountOccurrences(rtf, "{\\sn shapeType}{\\sv 20}}"); }

}  // namespace mirvex::test
