// The one rule for every answer: what an answer may be, what a profile or a
// link may bring, and the words that refuse it. The wizard (through its core),
// the web page (through the binding) and mirvex-cli all ask here, so the same
// input gets the same verdict and the same message everywhere.
//
// Each ...Problem function returns "" for an answer that is fine and otherwise
// one sentence naming the answer and the value and saying what to enter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/GenerationOptions.h"
#include "refdata/MonsterSelection.h"
#include "settings/DungeonProfile.h"

namespace mirvex {

class Database;

// The fields as the wizard labels them, used in the messages.
inline constexpr const char* kMaxRoomsField = "Max # Rooms/Level (Min=5)";
inline constexpr const char* kLevelsField = "Levels in Dungeon";
inline constexpr const char* kMonsterLevelField = "Monster Level";
inline constexpr const char* kSubterraneanField = "+ Subterranean";
inline constexpr const char* kJoinEveryRoomField = "Join every room";
inline constexpr const char* kReadyToRunField = "Ready to run";

// Upper bounds of the accepted answers. A 90-cell grid holds at most a few
// hundred of the smallest rooms, and a hundred levels is far beyond any use;
// these keep a document within seconds and a few tens of megabytes.
constexpr double kMaxRoomsLowest = 5;
constexpr double kMaxRoomsHighest = 250;
constexpr std::int32_t kLevelsHighest = 100;

// Levels in Dungeon: a whole number from 0 to 100, written in digits (blanks
// around them aside). 0 is an answer, but a person is asked first
// (NoLevelsQuestion) whether a document without levels is meant.
std::string LevelsProblem(std::string_view text);

// Max # Rooms/Level: a text that starts with a number from 5 to 250 (the
// whole value chooses the map, its whole part bounds the rooms).
std::string MaxRoomsProblem(std::string_view text);

// A monster level given whole (by a profile, a link or a flag): a number, in
// any of the forms the level boxes read ("0.5", "-1", "&H10"), and nothing
// else. `lower` names which of the two.
std::string MonsterLevelProblem(std::string_view text, bool lower);
// What a level box shows for its text once the person leaves it: the decimal
// rendering of the number the text starts with ("07" gives 7, "12abc" 12, "x"
// 0, "0.50" 0.5). While the person types, the box keeps the text as typed.
std::string MonsterLevelText(std::string_view text);
// The range chooses the candidate monsters: a lower level above the upper one
// would choose none, and is refused instead.
std::string MonsterRangeProblem(std::string_view from, std::string_view to);

// The seed: a whole number from 0 to 2^64 - 1, in digits alone (no sign, no
// blank); where a seed may be left out, "" stands for a new one.
std::optional<std::uint64_t> SeedFromText(std::string_view text);
std::string SeedProblem(std::string_view text);

// A check box written as text (a profile's "chkSub", a link's "sub"): a
// number that rounds to 0 (not ticked) or 1 (ticked). The message names the
// box by its caption.
std::optional<bool> CheckStateFromText(std::string_view text);
std::string CheckStateProblem(std::string_view caption, std::string_view text);

// Refuses, with the first problem's message, answers a run cannot use:
// Max # Rooms/Level and Levels in Dungeon (MirvexError, ErrorNumber::BadInput).
void ValidateOptions(const GenerationOptions& options);

// A question for a person, with its answers' captions ("&" before each Alt
// letter; the page shows them without it), the default answer first.
struct AnswerQuestion {
    std::string Text;
    std::vector<std::string> Captions;
};
// Asked before a document without levels is made: Generate (0) or Cancel (1).
AnswerQuestion NoLevelsQuestion();
// Asked when no monster is chosen and the answers select `candidates`: all of
// them (only when there are some), none, or a visit to page 3 to choose.
AnswerQuestion NoMonsterQuestion(std::size_t candidates);

// The answers a profile keeps, as the options hold them.
ProfileAnswers ProfileAnswersOf(const GenerationOptions& options);

// The rules that need the reference data: the terrains and climates it
// offers and the creatures it knows.
class AnswerRules {
  public:
    AnswerRules(const Database& database, std::vector<std::string> terrains,
                std::vector<std::string> climates);

    std::string TerrainProblem(const std::string& terrain) const;
    std::string ClimateProblem(const std::string& climate) const;

    // The chosen list for these names: each spelt as the database stores it
    // (letter case aside), sorted as the pick lists are, each once. Raises a
    // MirvexError naming every name the database does not know.
    std::vector<std::string> ChosenMonsters(const std::vector<std::string>& names) const;

    // The candidate monsters of page 3 for these answers, in the pick lists'
    // order (a creature stored twice comes twice), without the names already
    // chosen: a name stands in one list or the other. Raises a MirvexError
    // with MonsterRangeProblem's message for a reversed range.
    std::vector<std::string> Candidates(const MonsterFilter& filter,
                                        const std::vector<std::string>& chosen = {}) const;

    // The answers a profile or a link brings. Each entry it holds is judged
    // by the rules above, and each it lacks takes the answer's default, so
    // the answers are the profile's own whatever stood before; its monsters
    // replace the chosen ones (none when it names none). Raises a MirvexError
    // `refusal` followed by every problem found, when there is any.
    ProfileAnswers TakeBrought(const ProfileEntries& entries, const std::string& refusal) const;
    // The same judgement for a caller that has problems of its own to add:
    // every problem found ("" for none), the answers taken in `answers`.
    std::string BroughtProblems(const ProfileEntries& entries, ProfileAnswers& answers) const;

    // A profile file read and taken, or refused with a message naming it.
    ProfileAnswers OpenProfile(const std::string& path) const;
    ProfileAnswers OpenProfile(const std::string& path, const std::string& shownName) const;

  private:
    const Database& mDatabase;
    std::vector<std::string> mTerrains;
    std::vector<std::string> mClimates;
};

}  // namespace mirvex
