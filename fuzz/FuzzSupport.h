// What the fuzz targets share: a failed property stops the run the way a crash
// does, so libFuzzer keeps the input that broke it; and a scratch file per
// process, in memory where the system offers a RAM-backed folder, so that a
// target that goes through files still runs thousands of inputs a second.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirvex::fuzz {

[[noreturn]] inline void Fail(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\nproperty broken: %s\n%s\n", property, detail.c_str());
    std::abort();
}

inline void Check(bool holds, const char* property, const std::string& detail = {}) {
    if (!holds) Fail(property, detail);
}

// A path of this process's own in a RAM-backed folder when there is one.
inline std::string ScratchPath(const std::string& name) {
    const std::filesystem::path shm("/dev/shm");
    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::is_directory(shm, ignored) ? shm : std::filesystem::temp_directory_path();
    return (folder / ("mirvex-fuzz-" + std::to_string(::getpid()) + "-" + name)).string();
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Shows bytes with everything outside printable ASCII as \xNN.
inline std::string Visible(const std::string& bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

}  // namespace mirvex::fuzz
