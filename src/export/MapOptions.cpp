/*
 * Turns a front end's comma-separated answers into lists of map formats or map variants. Each word
 * is trimmed of spaces and lowered before it is matched, a repeated word is kept only where it
 * first appears, and a word that matches nothing raises a MirvexError with ErrorNumber::BadInput
 * naming it. For example, "SVG, png,svg" gives {Svg, Png}.
 */
#include "export/MapOptions.h"

#include <algorithm>
#include <cctype>

#include "base/Error.h"

namespace mirvex {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Only spaces are cut, so a tab beside a word leaves it unmatched.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The words of a comma-separated list, each once, in the order first given.
template <typename Value, typename Read>
std::vector<Value> ParseList(std::string_view list, Read read) {
    std::vector<Value> values;
    while (true) {
        const std::size_t comma = list.find(',');
        // An empty piece is still read and then rejected, so both "" and "svg," raise an error.
        const Value value = read(Lower(Trimmed(list.substr(0, comma))));
        // A linear search is enough for lists of at most three words.
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return values;
}

}  // namespace

std::vector<MapFormat> ParseMapFormats(std::string_view list) {
    return ParseList<MapFormat>(list, [](const std::string& word) {
        if (word == "svg") return MapFormat::Svg;
        if (word == "png") return MapFormat::Png;
        if (word == "vtt") return MapFormat::Vtt;
        throw MirvexError("The map format \"" + word + "\" is not one of svg, png and vtt.",
                          ErrorNumber::BadInput);
    });
}

std::vector<MapFileVariant> ParseMapVariants(std::string_view list) {
    return ParseList<MapFileVariant>(list, [](const std::string& word) {
        if (word == "gm") return MapFileVariant::GameMaster;
        if (word == "players") return MapFileVariant::Players;
        throw MirvexError("The map variant \"" + word + "\" is not one of gm and players.",
                          ErrorNumber::BadInput);
    });
}

}  // namespace mirvex
