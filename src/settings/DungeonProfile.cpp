#include "settings/DungeonProfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>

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

}  // namespace

void SaveProfile(const std::string& path, const ProfileAnswers& answers) {
    RegIni profile;
    profile.Init_Class(std::nullopt, path);
    RegIniBatch batch(profile);
    profile.SetValue("DMName", answers.DMName);
    profile.SetValue("Adventure", answers.Adventure);
    profile.SetValue("Dungeon", answers.Dungeon);
    profile.SetValue("Levels", answers.Levels);
    profile.SetValue("MonToLevel", answers.MonToLevel);
    profile.SetValue("MonFromLevel", answers.MonFromLevel);
    profile.SetValue("Terrain", answers.Terrain);
    profile.SetValue("Climate", answers.Climate);
    profile.SetValue("chkSub", answers.Subterranean ? "1" : "0");
    profile.SetValue("JoinEveryRoom", answers.JoinEveryRoom ? "1" : "0");
    profile.SetValue("ReadyToRun", answers.ReadyToRun ? "1" : "0");

    // A name that reads back empty would end the list there on opening and hide
    // every monster after it, so such names are not written.
    std::vector<std::string> monsters;
    for (const std::string& name : answers.Monsters) {
        if (!TrimBlanks(name).empty()) monsters.push_back(name);
    }
    profile.Delete(std::string(kMonstersKey) + "\\");
    if (!monsters.empty()) profile.SetList(kMonstersKey, monsters);
    batch.Commit();
}

ProfileLoadResult LoadProfile(const std::string& path, ProfileAnswers& answers) {
    RegIni profile;
    profile.Init_Class(std::nullopt, path);
    // One reading of the file for the whole open, so that a save by someone else
    // in between cannot mix two versions. A file that cannot be read reads as
    // empty through the single calls instead.
    std::optional<RegIniBatch> snapshot;
    try {
        snapshot.emplace(profile);
    } catch (const MirvexError&) {
    }

    answers.DMName = profile.Value("DMName");
    answers.Adventure = profile.Value("Adventure");
    answers.Dungeon = profile.Value("Dungeon");
    answers.Levels = profile.Value("Levels");
    answers.MonFromLevel = profile.Value("MonFromLevel");
    answers.MonToLevel = profile.Value("MonToLevel");
    answers.JoinEveryRoom = CheckState(profile.Value("JoinEveryRoom")).value_or(false);
    answers.ReadyToRun = CheckState(profile.Value("ReadyToRun")).value_or(false);

    ProfileLoadResult result;
    const std::string checkText = profile.Value("chkSub");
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

    std::vector<std::string> monsters;
    profile.GetList(kMonstersKey, monsters);
    if (monsters.empty()) {
        result.end = ProfileLoadEnd::NoMonsters;
        return result;
    }
    for (std::string& name : monsters) {
        if (std::find(answers.Monsters.begin(), answers.Monsters.end(), name) !=
            answers.Monsters.end()) {
            continue;
        }
        answers.Monsters.push_back(std::move(name));
        ++result.monstersAdded;
    }
    return result;
}

void RequireProfile(const std::string& path) {
    const ProfileDocument document = ReadProfileFile(path);  // raises when it cannot be read
    for (const std::string& line : document.Lines()) {
        if (line.find('\0') != std::string::npos) {
            throw MirvexError("\"" + path + "\" is not a Mirvex profile: it is not a text file.",
                              ErrorNumber::BadInput);
        }
    }
    for (const char* entry : {"DMName", "Adventure", "Dungeon", "Levels", "MonToLevel",
                              "MonFromLevel", "Terrain", "Climate", "chkSub"}) {
        if (document.Get("", entry)) return;
    }
    if (document.Get(kMonstersKey, "1")) return;
    throw MirvexError("\"" + path +
                          "\" is not a Mirvex profile: it holds none of a profile's entries "
                          "(DMName, Adventure, Dungeon, Levels, chkSub, Monsters ...).",
                      ErrorNumber::BadInput);
}

ProfileLoadResult LoadProfileStrictly(const std::string& path, ProfileAnswers& answers) {
    std::error_code error;
    if (path.empty()) {
        throw MirvexError("No profile file was named.", ErrorNumber::FileNotFound);
    }
    if (!std::filesystem::exists(path, error) && !error) {
        throw MirvexError("The profile \"" + path + "\" does not exist.",
                          ErrorNumber::FileNotFound);
    }
    ReadProfileFile(path);  // raises, naming the file, when it cannot be read
    ProfileAnswers updated = answers;
    ProfileLoadResult result = LoadProfile(path, updated);
    if (result.end == ProfileLoadEnd::NoCheckState) {
        throw MirvexError(result.problem, ErrorNumber::BadInput);
    }
    answers = std::move(updated);
    return result;
}

}  // namespace mirvex
