#include "settings/DungeonProfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/Rounding.h"
#include "settings/PrivateProfile.h"
#include "settings/RegIni.h"
#include "settings/SettingsText.h"

namespace mirvex {

namespace {

constexpr const char* kMonstersKey = "Monsters";

bool IsRadixPrefix(std::string_view text) {
    return text.size() > 2 && text[0] == '&' &&
           (text[1] == 'H' || text[1] == 'h' || text[1] == 'O' || text[1] == 'o');
}

// The whole text read as a number: decimal (sign, point, exponent) or the &H and
// &O forms. Unlike the level boxes, trailing letters make it no number at all,
// as assigning a text to a check box has always required.
std::optional<double> WholeNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    if (IsRadixPrefix(text)) {
        const bool hex = text[1] == 'H' || text[1] == 'h';
        const bool allDigits = std::all_of(text.begin() + 2, text.end(), [hex](char c) {
            return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
        });
        if (!allDigits) return std::nullopt;
        return ReadLeadingNumber(text);
    }
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) ||
                          text.front() == '.' || text.front() == '-')) {
        return std::nullopt;  // keeps out "inf" and "nan", which are no numbers here
    }
    double value = 0;
    const auto [end, error] = DoubleFromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> CheckState(std::string_view text) {
    const std::optional<double> number = WholeNumber(text);
    if (!number) return std::nullopt;
    const double state = RoundHalfEven(*number);
    if (state == 0) return false;
    if (state == 1) return true;
    return std::nullopt;  // a check box here is either checked or not
}

// The reasons a document is no profile at all, or "" for a profile.
std::string NotAProfile(const ProfileDocument& document) {
    for (const std::string& line : document.Lines()) {
        if (line.find('\0') != std::string::npos) return "it is not a text file";
    }
    for (const char* entry : {"DMName", "Adventure", "Dungeon", "Levels", "MonToLevel",
                              "MonFromLevel", "Terrain", "Climate", "chkSub"}) {
        if (document.Get("", entry)) return {};
    }
    if (document.Get(kMonstersKey, "1")) return {};
    return "it holds none of a profile's entries (DMName, Adventure, Dungeon, Levels, chkSub, "
           "Monsters ...)";
}

// An entry of the section with the empty name as the file holds it: whole,
// blanks inside quotes kept, so that a profile reads back what it saved.
std::string EntryOf(const ProfileDocument& profile, const char* entry) {
    return profile.Get("", entry).value_or("");
}

}  // namespace

void SaveProfile(const std::string& path, const ProfileAnswers& answers) {
    // The file there is read only when it is a profile of its own, and then
    // keeps what it holds besides these answers (comments, sections of
    // others); anything else is replaced whole, or written through.
    std::optional<ProfileDocument> existing = ReadReplacedFile(path);
    ProfileDocument profile =
        existing && NotAProfile(*existing).empty() ? std::move(*existing) : ProfileDocument();
    const auto set = [&](const char* entry, const std::string& value) {
        if (const std::string problem = ProfileTextProblem("", entry, value); !problem.empty()) {
            throw MirvexError(
                "Cannot store \"" + std::string(entry) + "\" in \"" + path + "\": " + problem + ".",
                ErrorNumber::BadInput);
        }
        profile.Set("", entry, value);
    };
    set("DMName", answers.DMName);
    set("Adventure", answers.Adventure);
    set("Dungeon", answers.Dungeon);
    set("Levels", answers.Levels);
    set("MonToLevel", answers.MonToLevel);
    set("MonFromLevel", answers.MonFromLevel);
    set("Terrain", answers.Terrain);
    set("Climate", answers.Climate);
    set("chkSub", answers.Subterranean ? "1" : "0");
    set("JoinEveryRoom", answers.JoinEveryRoom ? "1" : "0");

    // A name that reads back empty would end the list there on opening and hide
    // every monster after it, so such names are not written.
    std::vector<std::string> monsters;
    for (const std::string& name : answers.Monsters) {
        if (!TrimBlanks(name).empty()) monsters.push_back(name);
    }
    if (monsters.size() > RegIni::kMaxListElements) {
        throw MirvexError("A profile lists at most 32767 monsters; " +
                              std::to_string(monsters.size()) + " were chosen, so \"" + path +
                              "\" was not written.",
                          ErrorNumber::Overflow);
    }
    try {
        profile.ReplaceList(kMonstersKey, monsters);
    } catch (const MirvexError& error) {
        throw MirvexError("Cannot store the monsters in \"" + path + "\": " + error.Description(),
                          ErrorNumber::BadInput);
    }
    WriteProfileFile(path, profile);
}

ProfileLoadResult LoadProfile(const std::string& path, ProfileAnswers& answers) {
    return LoadProfile(ReadProfileFile(path), path, answers);
}

ProfileLoadResult LoadProfile(const ProfileDocument& profile, const std::string& path,
                              ProfileAnswers& answers) {
    answers.DMName = EntryOf(profile, "DMName");
    answers.Adventure = EntryOf(profile, "Adventure");
    answers.Dungeon = EntryOf(profile, "Dungeon");
    answers.Levels = EntryOf(profile, "Levels");
    answers.MonFromLevel = EntryOf(profile, "MonFromLevel");
    answers.MonToLevel = EntryOf(profile, "MonToLevel");
    answers.JoinEveryRoom = CheckState(EntryOf(profile, "JoinEveryRoom")).value_or(false);

    ProfileLoadResult result;
    const std::string checkText = EntryOf(profile, "chkSub");
    const std::optional<bool> checked = CheckState(checkText);
    if (!checked) {
        result.end = ProfileLoadEnd::NoCheckState;
        result.problem = checkText.empty() ? "The profile \"" + path + "\" has no \"chkSub\" entry"
                                           : "The \"chkSub\" entry of the profile \"" + path +
                                                 "\" is \"" + checkText + "\", not 0 or 1";
        result.problem += ", so its Subterranean answer and its monsters were not read.";
        return result;
    }
    answers.Subterranean = *checked;

    std::vector<std::string> monsters = profile.List(kMonstersKey, RegIni::kMaxListElements);
    if (monsters.empty()) {
        result.end = ProfileLoadEnd::NoMonsters;
        return result;
    }
    // Names already chosen are looked up in a set: a list of thousands stays quick.
    std::unordered_set<std::string> chosen(answers.Monsters.begin(), answers.Monsters.end());
    for (std::string& name : monsters) {
        if (!chosen.insert(name).second) continue;
        answers.Monsters.push_back(std::move(name));
        ++result.monstersAdded;
    }
    return result;
}

void RequireProfile(const ProfileDocument& profile, const std::string& path) {
    if (const std::string problem = NotAProfile(profile); !problem.empty()) {
        throw MirvexError("\"" + path + "\" is not a Mirvex profile: " + problem + ".",
                          ErrorNumber::BadInput);
    }
}

void RequireProfile(const std::string& path) {
    RequireProfile(ReadProfileFile(path), path);  // raises when it cannot be read
}

ProfileLoadResult LoadProfileStrictly(const std::string& path, ProfileAnswers& answers) {
    if (path.empty()) {
        throw MirvexError("No profile file was named.", ErrorNumber::FileNotFound);
    }
    // Read once: a profile piped in (/dev/stdin) cannot be read again.
    const ProfileDocument profile = ReadProfileFile(path);
    std::error_code error;
    if (profile.Lines().empty() && !std::filesystem::exists(path, error) && !error) {
        throw MirvexError("The profile \"" + path + "\" does not exist.",
                          ErrorNumber::FileNotFound);
    }
    RequireProfile(profile, path);
    ProfileAnswers updated = answers;
    ProfileLoadResult result = LoadProfile(profile, path, updated);
    if (result.end == ProfileLoadEnd::NoCheckState) {
        throw MirvexError(result.problem, ErrorNumber::BadInput);
    }
    answers = std::move(updated);
    return result;
}

}  // namespace mirvex
