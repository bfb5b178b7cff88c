#include "settings/DungeonProfile.h"

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "base/Error.h"
#include "settings/PrivateProfile.h"
#include "settings/RegIni.h"
#include "settings/SettingsText.h"

namespace mirvex {

namespace {

constexpr const char* kMonstersKey = "Monsters";
// The section a profile's answers are in, and where a file written by hand
// may hold them instead (after the lines before any section).
constexpr const char* kAnswersSection = "";
constexpr const char* kGeneralSection = "General";

// The first value of each name, looked up without regard to letter case.
class EntryTable {
  public:
    void Add(const std::vector<ProfileEntry>& entries) {
        for (const ProfileEntry& entry : entries) mValues.emplace(Folded(entry.Name), entry.Value);
    }
    std::optional<std::string> Get(std::string_view name) const {
        const auto found = mValues.find(Folded(name));
        if (found == mValues.end()) return std::nullopt;
        return found->second;
    }
    bool Empty() const { return mValues.empty(); }

  private:
    // ASCII letters folded, as SameName compares the program's names.
    static std::string Folded(std::string_view name) {
        std::string folded(name);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return folded;
    }
    std::unordered_map<std::string, std::string> mValues;
};

// The entries a document holds, and the reason it is no profile at all ("" for
// a profile): a save keeps the lines of a profile it replaces, and replaces
// anything else whole.
std::string ReadEntries(const ProfileDocument& document, ProfileEntries& entries) {
    for (const std::string& line : document.Lines()) {
        if (line.find('\0') != std::string::npos) return "it is not a text file";
    }
    // Each table is read in one pass, so a long list of monsters reads in
    // time that grows with its length, not with its square.
    EntryTable answers;
    answers.Add(document.Entries(kAnswersSection));
    answers.Add(document.EntriesBeforeSections());
    answers.Add(document.Entries(kGeneralSection));
    entries.DMName = answers.Get("DMName");
    entries.Adventure = answers.Get("Adventure");
    entries.Dungeon = answers.Get("Dungeon");
    entries.Levels = answers.Get("Levels");
    entries.MonToLevel = answers.Get("MonToLevel");
    entries.MonFromLevel = answers.Get("MonFromLevel");
    entries.Terrain = answers.Get("Terrain");
    entries.Climate = answers.Get("Climate");
    entries.ChkSub = answers.Get("chkSub");
    entries.JoinEveryRoom = answers.Get("JoinEveryRoom");
    entries.ReadyToRun = answers.Get("ReadyToRun");
    entries.Monsters = document.List(kMonstersKey, RegIni::kMaxListElements);
    const bool anyAnswer = entries.DMName || entries.Adventure || entries.Dungeon ||
                           entries.Levels || entries.MonToLevel || entries.MonFromLevel ||
                           entries.Terrain || entries.Climate || entries.ChkSub ||
                           entries.JoinEveryRoom || entries.ReadyToRun ||
                           !entries.Monsters.empty();
    if (anyAnswer) return {};
    return "it holds none of a profile's entries (DMName, Adventure, Dungeon, Levels, chkSub, "
           "Monsters ...)";
}

std::string NotAProfile(const ProfileDocument& document) {
    ProfileEntries ignored;
    return ReadEntries(document, ignored);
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
    set("ReadyToRun", answers.ReadyToRun ? "1" : "0");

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

ProfileEntries ReadProfileEntries(const std::string& path) {
    if (path.empty()) throw MirvexError("No profile file was named.", ErrorNumber::FileNotFound);
    // Read once: a profile piped in (/dev/stdin) cannot be read again.
    const ProfileDocument profile = ReadProfileFile(path);  // raises, naming the file
    std::error_code error;
    if (profile.Lines().empty() && !std::filesystem::exists(path, error) && !error) {
        throw MirvexError("The profile \"" + path + "\" does not exist.", ErrorNumber::FileNotFound);
    }
    return ReadProfileEntries(profile, path);
}

ProfileEntries ReadProfileEntries(const ProfileDocument& profile, const std::string& path) {
    ProfileEntries entries;
    if (const std::string problem = ReadEntries(profile, entries); !problem.empty()) {
        throw MirvexError("\"" + path + "\" is not a Mirvex profile: " + problem + ".",
                          ErrorNumber::BadInput);
    }
    return entries;
}

}  // namespace mirvex
