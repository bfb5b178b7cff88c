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

ProfileEntries ReadProfileEntries(const std::string& path) {
    if (path.empty()) throw MirvexError("No profile file was named.", ErrorNumber::FileNotFound);
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        throw MirvexError("The profile \"" + path + "\" does not exist.", ErrorNumber::FileNotFound);
    }
    const ProfileDocument document = ReadProfileFile(path);  // raises, naming the file
    for (const std::string& line : document.Lines()) {
        if (line.find('\0') != std::string::npos) {
            throw MirvexError("\"" + path + "\" is not a Mirvex profile: it is not a text file.",
                              ErrorNumber::BadInput);
        }
    }

    // Each table is read in one pass, so a long list of monsters reads in
    // time that grows with its length, not with its square.
    EntryTable answers;
    answers.Add(document.Entries(kAnswersSection));
    answers.Add(document.EntriesBeforeSections());
    answers.Add(document.Entries(kGeneralSection));
    EntryTable monsters;
    monsters.Add(document.Entries(kMonstersKey));

    ProfileEntries entries;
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
    for (std::size_t position = 1; position <= RegIni::kMaxListElements; ++position) {
        std::optional<std::string> name = monsters.Get(std::to_string(position));
        if (!name || name->empty()) break;
        entries.Monsters.push_back(std::move(*name));
    }

    const bool anyAnswer = entries.DMName || entries.Adventure || entries.Dungeon ||
                           entries.Levels || entries.MonToLevel || entries.MonFromLevel ||
                           entries.Terrain || entries.Climate || entries.ChkSub ||
                           entries.JoinEveryRoom || !entries.Monsters.empty();
    if (!anyAnswer) {
        throw MirvexError("\"" + path +
                              "\" is not a Mirvex profile: it holds none of a profile's entries "
                              "(DMName, Adventure, Dungeon, Levels, chkSub, Monsters ...).",
                          ErrorNumber::BadInput);
    }
    return entries;
}

}  // namespace mirvex
