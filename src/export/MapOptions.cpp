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

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<MapFormat> ParseMapFormats(std::string_view list) {
    std::vector<MapFormat> formats;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string word = Lower(Trimmed(list.substr(0, comma)));
        MapFormat format;
        if (word == "svg") {
            format = MapFormat::Svg;
        } else if (word == "png") {
            format = MapFormat::Png;
        } else if (word == "vtt") {
            format = MapFormat::Vtt;
        } else {
            throw MirvexError("The map format \"" + word + "\" is not one of svg, png and vtt.",
                              ErrorNumber::BadInput);
        }
        if (std::find(formats.begin(), formats.end(), format) == formats.end())
            formats.push_back(format);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return formats;
}

}  // namespace mirvex
