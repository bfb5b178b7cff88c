// The profile reader at its limits, which inputs of a few kilobytes never
// reach. From each input, one of:
//
// - a file of about the most a profile may hold, made of the input's bytes
//   over and over, read as a file and as a pipe handed over (/dev/fd/N): read
//   when it holds at most kLargestProfile bytes, refused otherwise, the same
//   both ways, and an open of what is read never fails;
// - or answers of any length and a few monsters or about the longest list
//   (names long enough to take it past the largest file), saved and opened
//   again: what a save writes opens as it was saved, and a save it refuses
//   leaves the earlier file as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "base/Error.h"
#include "rtf/Windows1252.h"
#include "settings/DungeonProfile.h"
#include "settings/PrivateProfile.h"
#include "settings/SettingsText.h"

namespace {

using mirvex::fuzz::Check;
using mirvex::fuzz::ReadAll;
using mirvex::fuzz::Visible;

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Whether the file or stream was read (true) or refused (false).
bool Readable(const std::string& path) {
    mirvex::ProfileDocument document;
    try {
        document = mirvex::ReadProfileFile(path);
    } catch (const mirvex::MirvexError&) {
        return false;
    }
    // What was read opens, or is told to be no profile: nothing else happens.
    try {
        (void)mirvex::ReadProfileEntries(document, path);
    } catch (const mirvex::MirvexError&) {
    }
    return true;
}

bool ReadableAsPipe(const std::string& bytes) {
    int ends[2];
    Check(::pipe(ends) == 0, "a pipe can be made");
    std::thread writer([&bytes, end = ends[1]] {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t put = ::write(end, bytes.data() + at, bytes.size() - at);
            if (put <= 0) break;
            at += static_cast<std::size_t>(put);
        }
        ::close(end);
    });
    const bool read = Readable("/dev/fd/" + std::to_string(ends[0]));
    ::close(ends[0]);
    writer.join();
    return read;
}

void CheckLargeFile(FuzzedDataProvider& input) {
    std::string chunk = input.ConsumeRandomLengthString(256);
    if (chunk.empty()) chunk = "[]\r\n";
    const std::size_t size =
        mirvex::kLargestProfile - 64 + input.ConsumeIntegralInRange<std::size_t>(0, 128);
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) bytes += chunk;
    bytes.resize(size);
    const std::string path = mirvex::fuzz::ScratchPath("large.mvx");
    WriteAll(path, bytes);
    const bool fits = size <= mirvex::kLargestProfile;
    const std::string detail = "chunk " + Visible(chunk) + ", " + std::to_string(size) + " bytes";
    Check(Readable(path) == fits, "a file is read exactly when it fits the limit", detail);
    Check(ReadableAsPipe(bytes) == fits, "a pipe is read exactly when it fits the limit", detail);
}

// Texts as the program hands them over: UTF-8, whatever else they hold.
std::string Text(FuzzedDataProvider& input, std::size_t longest) {
    std::string text = input.ConsumeRandomLengthString(longest);
    return mirvex::IsValidUtf8(text) ? text : std::string("not UTF-8");
}

void CheckRoundTrip(FuzzedDataProvider& input) {
    mirvex::ProfileAnswers answers;
    answers.DMName = Text(input, 600);
    answers.Adventure = Text(input, 300);
    answers.Dungeon = Text(input, 300);
    answers.Levels = Text(input, 20);
    answers.MonFromLevel = Text(input, 20);
    answers.MonToLevel = Text(input, 20);
    answers.Subterranean = input.ConsumeBool();
    answers.JoinEveryRoom = input.ConsumeBool();
    const std::string stem = Text(input, 64);
    // Mostly short lists, which run fast; every fourth around the longest one.
    const auto count = input.ConsumeIntegralInRange(0, 3) < 3
                           ? input.ConsumeIntegralInRange<std::size_t>(0, 64)
                           : input.ConsumeIntegralInRange<std::size_t>(32700, 32800);
    for (std::size_t i = 0; i < count; ++i)
        answers.Monsters.push_back(stem + std::to_string(i % 40000));
    for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i)
        answers.Monsters.push_back(Text(input, 40));

    const std::string path = mirvex::fuzz::ScratchPath("saved.mvx");
    WriteAll(path, "[]\r\nDMName=earlier\r\n[Custom]\r\nKept=yes\r\n");
    const std::string before = ReadAll(path);
    const std::string detail = "DMName " + Visible(answers.DMName) + "\nmonsters " +
                               std::to_string(answers.Monsters.size()) + " of " + Visible(stem);
    try {
        mirvex::SaveProfile(path, answers);
    } catch (const mirvex::MirvexError&) {
        Check(ReadAll(path) == before, "a refused save leaves the file as it was", detail);
        return;
    }
    const mirvex::ProfileEntries opened = mirvex::ReadProfileEntries(path);
    Check(opened.DMName == answers.DMName && opened.Adventure == answers.Adventure &&
              opened.Dungeon == answers.Dungeon && opened.Levels == answers.Levels &&
              opened.MonFromLevel == answers.MonFromLevel &&
              opened.MonToLevel == answers.MonToLevel &&
              opened.ChkSub == (answers.Subterranean ? "1" : "0") &&
              opened.JoinEveryRoom == (answers.JoinEveryRoom ? "1" : "0"),
          "every text opens as it was saved", detail);
    // The list opens as saved, less the names that read back empty (the
    // answer rules take a repeated name once).
    std::vector<std::string> expected;
    for (const std::string& name : answers.Monsters) {
        if (!mirvex::TrimBlanks(name).empty()) expected.push_back(name);
    }
    Check(opened.Monsters == expected, "the monsters open as they were saved", detail);
    Check(ReadAll(path).find("\r\n[Custom]\r\nKept=yes\r\n") != std::string::npos,
          "a save keeps the profile's other sections", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto ignored = std::signal(SIGPIPE, SIG_IGN);  // a refused pipe's writer
    (void)ignored;
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        CheckLargeFile(input);
    } else {
        CheckRoundTrip(input);
    }
    return 0;
}
