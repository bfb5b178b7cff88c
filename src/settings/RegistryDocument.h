// The per-user key store that stands in for the registry, held in memory. Like
// the registry it is a tree of keys, each with one text value (the key's default
// value), keys named without regard to letter case; a value set on a deep key
// creates the keys above it, and deleting a key deletes everything below it.
//
// On disk it is a plain UTF-8 text file, one key per line, LF line ends:
//
//     # comment lines start with "#"
//     Mirvex\LastFile<TAB>/home/ann/dungeons/keep.mvx
//
// The key's path below the user's root (levels joined by "\"), one tab, then the
// value. In both parts "%" followed by two hexadecimal digits stands for a byte:
// "%" itself, tab, line breaks and the other control characters are written that
// way (%25, %09, %0A, %0D ...), so any value fits on its line and reads back
// exactly. Keys that lie above a valued key are not written: nothing can tell
// them apart from missing keys. Lines that are not keys (comments, anything a
// person added) are kept as they are when the file is rewritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

// The levels of "base\key", empty levels (doubled or outer backslashes) dropped.
std::vector<std::string> RegistryPath(std::string_view baseKey, std::string_view key);

class RegistryDocument {
  public:
    static RegistryDocument FromText(std::string_view text);
    std::string ToText() const;

    // An empty path names the root, which holds no value and cannot be changed.
    std::optional<std::string> Get(const std::vector<std::string>& path) const;
    // The first key of a new store brings a short note on the format with it.
    bool Set(const std::vector<std::string>& path, std::string_view value);
    // Removes the key and every key below it.
    bool DeleteTree(const std::vector<std::string>& path);

  private:
    struct Line {
        std::string text;               // as read, for lines that are not keys
        std::vector<std::string> path;  // empty for lines that are not keys
        std::string value;
    };
    std::vector<Line> mLines;
};

}  // namespace mirvex
