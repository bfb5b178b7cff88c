/*
 * Judges answers typed in, brought by a profile or a link, or given as flags, and words the
 * messages that refuse them. The free functions judge one answer from its text alone, and
 * AnswerRules adds the checks that need the database's terrains, climates and creatures.
 * BroughtProblems runs every check over a profile's entries and gathers all problems into one text
 * while still filling the answers. TakeBrought and OpenProfile then raise that text as one
 * MirvexError.
 */
#include "generator/AnswerRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <tuple>

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/Rounding.h"
#include "refdata/MonsterSelection.h"
#include "settings/SettingsText.h"

namespace mirvex {

namespace {

// A value quoted in a message: a very long one is cut, so that a profile
// holding a megabyte in one entry still gets a message one can read.
constexpr std::size_t kQuotedLength = 60;
// How many unknown names a message lists before it counts the rest.
constexpr std::size_t kNamesListed = 10;

// Cut at 60 bytes, stepping back over UTF-8 continuation bytes (10xxxxxx) so no character is
// split: if byte 60 continues a character that starts at byte 59, 59 bytes are kept.
std::string Quoted(std::string_view text) {
    if (text.size() <= kQuotedLength) return "\"" + std::string(text) + "\"";
    std::size_t cut = kQuotedLength;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

// Quotes at most ten names; " and " precedes the last only when all are listed, otherwise the rest
// are counted: three give "a", "b" and "c", twelve give ten joined by commas and " and 2 more".
std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    const std::size_t listed = std::min(names.size(), kNamesListed);
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0) joined += i + 1 == listed && listed == names.size() ? " and " : ", ";
        joined += Quoted(names[i]);
    }
    if (listed < names.size()) joined += " and " + std::to_string(names.size() - listed) + " more";
    return joined;
}

// Exact match, letter case included; the message lists every choice unquoted, in the list's order.
std::string ChoicesProblem(const char* what, const std::string& value,
                           const std::vector<std::string>& choices) {
    if (std::find(choices.begin(), choices.end(), value) != choices.end()) return {};
    std::string list;
    for (const std::string& choice : choices) list += (list.empty() ? "" : ", ") + choice;
    return "The " + std::string(what) + " " + Quoted(value) + " is not one of the reference database's " +
           what + "s: " + list + ".";
}

// Empty problems are skipped, so every check's result may be passed in; the rest are joined with
// single blanks.
void AddProblem(std::string& problems, const std::string& problem) {
    if (problem.empty()) return;
    problems += (problems.empty() ? "" : " ") + problem;
}

}  // namespace

std::string LevelsProblem(std::string_view text) {
    const std::string_view digits = TrimBlanks(text);
    const std::string range =
        "; enter a whole number from 0 to " + std::to_string(kLevelsHighest) + ".";
    // Only digits pass after trimming, so a sign, a point or an inner blank is refused; the
    // message quotes the untrimmed text.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::string(kLevelsField) + ": " + Quoted(text) + " is not a number of levels" + range;
    }
    // Leading zeros are dropped, and an all-zero text leaves nothing, which means 0. More than
    // three significant digits is too many before stoi can overflow: "0007" is 7, and "00150" is
    // 150, which is too many.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    if (significant.size() > 3 || (!significant.empty() && std::stoi(std::string(significant)) > kLevelsHighest)) {
        const std::string shown = significant.size() > kQuotedLength ? Quoted(significant) : std::string(significant);
        return std::string(kLevelsField) + ": " + shown + " levels is too many" + range;
    }
    return {};
}

std::string MaxRoomsProblem(std::string_view text) {
    const std::string range = "; enter a number from " + FormatNumber(kMaxRoomsLowest) + " to " +
                              FormatNumber(kMaxRoomsHighest) + ".";
    if (!StartsWithNumber(text)) {
        return std::string(kMaxRoomsField) + ": " + Quoted(text) + " is not a number" + range;
    }
    const double maxRooms = ReadLeadingNumber(text);
    // The test is against 251, so anything below 251 passes: "250.5" is accepted, while "251" and
    // "4.99" are not.
    if (maxRooms < kMaxRoomsLowest || maxRooms >= kMaxRoomsHighest + 1) {
        return std::string(kMaxRoomsField) + ": " + FormatNumber(maxRooms) + " is out of range" + range;
    }
    return {};
}

std::string MonsterLevelProblem(std::string_view text, bool lower) {
    if (ReadWholeNumber(text)) return {};
    return std::string(kMonsterLevelField) + ": the " + (lower ? "lower" : "upper") + " level " +
           Quoted(text) + " is not a number; enter a level such as 1, 4 or 0.5.";
}

std::string MonsterLevelText(std::string_view text) {
    return FormatNumber(ReadLeadingNumber(text));
}

std::string MonsterRangeProblem(std::string_view from, std::string_view to) {
    const double lower = ReadLeadingNumber(from);
    const double upper = ReadLeadingNumber(to);
    // Equal levels are fine; only a lower level above the upper one, such as 3 to 1, is refused.
    if (lower <= upper) return {};
    return std::string(kMonsterLevelField) + ": the levels run from " + FormatNumber(lower) +
           " down to " + FormatNumber(upper) +
           ", which chooses no monster; enter the lower level first.";
}

std::optional<std::uint64_t> SeedFromText(std::string_view digits) {
    std::uint64_t seed = 0;
    // from_chars refuses an empty text, a leading blank or plus, and anything above 2^64 - 1. The
    // minus and end checks also refuse a sign and trailing text such as "12 ".
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || digits.front() == '-' || problem != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

std::string SeedProblem(std::string_view text) {
    if (SeedFromText(text)) return {};
    return "The seed " + Quoted(text) + " is not a whole number from 0 to " +
           std::to_string(std::numeric_limits<std::uint64_t>::max()) + ".";
}

std::optional<bool> CheckStateFromText(std::string_view text) {
    const std::optional<double> number = ReadWholeNumber(text);
    if (!number) return std::nullopt;
    // Only a rounded result of exactly 0 or 1 is a state; any other, such as 2 or -1, gives none.
    const double state = RoundHalfEven(*number);
    if (state == 0) return false;
    if (state == 1) return true;
    return std::nullopt;  // a check box is either ticked or not
}

std::string CheckStateProblem(std::string_view caption, std::string_view text) {
    if (CheckStateFromText(text)) return {};
    return std::string(caption) + ": " + Quoted(text) + " is not 0 (not ticked) or 1 (ticked).";
}

void ValidateOptions(const GenerationOptions& options) {
    // Max # Rooms is checked first, so when both are wrong only its message is raised.
    for (const std::string& problem : {MaxRoomsProblem(options.MaxRooms), LevelsProblem(options.Levels)}) {
        if (!problem.empty()) throw MirvexError(problem, ErrorNumber::BadInput);
    }
}

AnswerQuestion NoLevelsQuestion() {
    return {std::string(kLevelsField) +
                " is 0: the document will hold only its title and the appendices, and no "
                "level.\n\nGenerate it without levels?",
            {"&Generate Without Levels", "Cancel"}};
}

AnswerQuestion NoMonsterQuestion(std::size_t candidates) {
    AnswerQuestion question;
    question.Text = "No monster is chosen for this dungeon. ";
    // With candidates the captions are All, No Monsters, Choose (0, 1, 2). Without them All is
    // left out and No Monsters becomes 0, so an answer's index means different things in the two
    // cases.
    if (candidates > 0) {
        question.Text += candidates == 1
                             ? "The answers select 1 monster."
                             : "The answers select " + std::to_string(candidates) + " monsters.";
        question.Text +=
            "\n\nGenerate the dungeon with all of them, with none (no encounters), or go back "
            "to page 3 and choose?";
        question.Captions.push_back(candidates == 1
                                        ? "&All: 1 Monster"
                                        : "&All " + std::to_string(candidates) + " Monsters");
    } else {
        question.Text +=
            "The answers select none either.\n\nGenerate the dungeon without monsters (no "
            "encounters), or go back to page 3 and choose?";
    }
    question.Captions.push_back("&No Monsters");
    question.Captions.push_back("&Choose on Page 3");
    return question;
}

ProfileAnswers ProfileAnswersOf(const GenerationOptions& options) {
    // Filled by position, so this order must follow the members of ProfileAnswers; a misplaced
    // string would still compile.
    return {options.DMName,     options.Adventure, options.Dungeon,      options.Levels,
            options.MonToLevel, options.MonFromLevel, options.Terrain,   options.Climate,
            options.Subterranean, options.Monsters, options.JoinEveryRoom, options.ReadyToRun};
}

AnswerRules::AnswerRules(const Database& database, std::vector<std::string> terrains,
                         std::vector<std::string> climates)
    : mDatabase(database), mTerrains(std::move(terrains)), mClimates(std::move(climates)) {
    // "Any" filters nothing, and every list offers it.
    for (auto* list : {&mTerrains, &mClimates}) {
        // Added at the front only when missing, so "Any" appears once and is always accepted.
        if (std::find(list->begin(), list->end(), "Any") == list->end()) list->insert(list->begin(), "Any");
    }
}

std::string AnswerRules::TerrainProblem(const std::string& terrain) const {
    return ChoicesProblem("terrain", terrain, mTerrains);
}

std::string AnswerRules::ClimateProblem(const std::string& climate) const {
    return ChoicesProblem("climate", climate, mClimates);
}

std::vector<std::string> AnswerRules::ChosenMonsters(const std::vector<std::string>& names) const {
    std::vector<std::string> chosen;
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
        // Known names are kept in the database's spelling. Unknown ones are gathered once each, by
        // exact match, so that every one is named after the whole list is read.
        if (const std::optional<std::string> stored = FindCreature(mDatabase, name)) {
            AddToChosenList(chosen, *stored);
        } else if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) {
            unknown.push_back(name);
        }
    }
    // One unknown name gets a singular sentence, and several get the JoinedNames list.
    if (unknown.size() == 1) {
        throw MirvexError("The monster " + Quoted(unknown.front()) +
                              " is not in the reference database.",
                          ErrorNumber::BadInput);
    }
    if (!unknown.empty()) {
        throw MirvexError("The monsters " + JoinedNames(unknown) + " are not in the reference database.",
                          ErrorNumber::BadInput);
    }
    return chosen;
}

std::vector<std::string> AnswerRules::Candidates(const MonsterFilter& filter,
                                                const std::vector<std::string>& chosen) const {
    // Checked before the database is queried, so a reversed range never reaches
    // SelectMonsterCandidates.
    if (const std::string problem = MonsterRangeProblem(filter.FromLevel, filter.ToLevel); !problem.empty())
        throw MirvexError(problem, ErrorNumber::BadInput);
    std::vector<std::string> candidates = SelectMonsterCandidates(mDatabase, filter);
    // Every copy of a chosen name is removed, so a creature stored twice drops out wholly.
    std::erase_if(candidates, [&](const std::string& name) {
        return std::find(chosen.begin(), chosen.end(), name) != chosen.end();
    });
    SortPickList(candidates);
    return candidates;
}

ProfileAnswers AnswerRules::TakeBrought(const ProfileEntries& entries, const std::string& refusal) const {
    ProfileAnswers answers;
    const std::string problems = BroughtProblems(entries, answers);
    if (!problems.empty()) throw MirvexError(refusal + " " + problems, ErrorNumber::BadInput);
    return answers;
}

std::string AnswerRules::BroughtProblems(const ProfileEntries& entries, ProfileAnswers& answers) const {
    // Reset first, so an entry the profile lacks leaves the default rather than an earlier answer.
    answers = ProfileAnswers();
    std::string problems;
    const auto take = [](const std::optional<std::string>& entry, std::string& answer) {
        if (entry) answer = *entry;
    };
    take(entries.DMName, answers.DMName);
    take(entries.Adventure, answers.Adventure);
    take(entries.Dungeon, answers.Dungeon);
    if (entries.Levels) {
        AddProblem(problems, LevelsProblem(*entries.Levels));
        // The trimmed text is kept even when refused; its problem still refuses the profile in
        // TakeBrought.
        answers.Levels = std::string(TrimBlanks(*entries.Levels));
    }
    for (const auto& [entry, answer, lower] :
         {std::tuple{&entries.MonFromLevel, &answers.MonFromLevel, true},
          std::tuple{&entries.MonToLevel, &answers.MonToLevel, false}}) {
        if (!*entry) continue;
        const std::string problem = MonsterLevelProblem(**entry, lower);
        AddProblem(problems, problem);
        // Stored only when valid, as MonsterLevelText renders it; a refused level keeps the
        // default.
        if (problem.empty()) *answer = MonsterLevelText(**entry);
    }
    // Terrain and climate are taken even when refused, alongside their problem.
    if (entries.Terrain) {
        AddProblem(problems, TerrainProblem(*entries.Terrain));
        answers.Terrain = *entries.Terrain;
    }
    if (entries.Climate) {
        AddProblem(problems, ClimateProblem(*entries.Climate));
        answers.Climate = *entries.Climate;
    }
    for (const auto& [entry, answer, name] :
         {std::tuple{&entries.ChkSub, &answers.Subterranean, kSubterraneanField},
          std::tuple{&entries.JoinEveryRoom, &answers.JoinEveryRoom, kJoinEveryRoomField},
          std::tuple{&entries.ReadyToRun, &answers.ReadyToRun, kReadyToRunField}}) {
        if (!*entry) continue;
        // A refused state leaves the default in place through value_or.
        AddProblem(problems, CheckStateProblem(name, **entry));
        *answer = CheckStateFromText(**entry).value_or(*answer);
    }
    // Its exception becomes one more problem and leaves Monsters at its default; an empty list of
    // names gives no chosen monsters.
    try {
        answers.Monsters = ChosenMonsters(entries.Monsters);
    } catch (const MirvexError& error) {
        AddProblem(problems, error.Description());
    }
    return problems;
}

ProfileAnswers AnswerRules::OpenProfile(const std::string& path) const {
    return OpenProfile(path, path);
}

ProfileAnswers AnswerRules::OpenProfile(const std::string& path, const std::string& shownName) const {
    ProfileEntries entries;
    try {
        entries = ReadProfileEntries(path);
    } catch (const MirvexError& error) {
        // With the shown name equal to the path there is nothing to rename.
        if (path == shownName) throw;
        // The file as the person knows it, not where it was put to be read.
        std::string message = error.Description();
        // The search resumes after the inserted name, so a shown name that contains the path is
        // not replaced again: "copy.ini" shown as "Castle copy.ini" changes once.
        for (std::size_t at = message.find(path); at != std::string::npos;
             at = message.find(path, at + shownName.size()))
            message.replace(at, path.size(), shownName);
        // The caught error's number and source are kept.
        throw MirvexError(message, error.Number(), error.Source());
    }
    return TakeBrought(entries, "The profile \"" + shownName + "\" was not opened.");
}

}  // namespace mirvex
