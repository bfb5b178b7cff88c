// The one door between the wizard window and the core. The window fills a
// GenerationOptions from its controls and hands it over; it reads reference
// lists, monster candidates, profiles and remembered paths through here and holds
// no generation, database or settings logic of its own. Every operation may throw
// mirvex::MirvexError with a message a person can act on; the window decides per
// command whether that ends the command silently or shows a message box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "export/MapOptions.h"
#include "generator/GenerationOptions.h"
#include "generator/LevelPreview.h"
#include "refdata/MonsterSelection.h"
#include "settings/DungeonProfile.h"
#include "settings/RememberedPaths.h"  // the keys of the two remembered paths

namespace mirvex {

// The lists the wizard's page 2 offers, in the order the database returns them.
struct WizardLists {
    std::vector<std::string> Terrains;
    std::vector<std::string> Climates;
    // Every monster page 3 can offer, in any order: the pick lists are as wide
    // as the longest name from the start, so the window never grows for one.
    std::vector<std::string> Monsters;
};

// The files a Generate writes besides the document, where the window puts them
// (beside it); each appears only when the whole run succeeds.
struct WizardOutputs {
    std::optional<std::string> JsonPath;  // the dungeon as JSON
    std::optional<std::string> HtmlPath;  // the dungeon as one HTML page
    // The dungeon as Markdown notes, with their maps' SVG files, in this folder.
    std::optional<std::string> MarkdownFolder;
    // The map files (pictures and VTT scenes), each level's in this folder.
    std::optional<MapExportOptions> Maps;
    bool MapsAsPictures = false;  // the document draws its maps as pictures
};

// What a Generate run tells the window as it goes. Each is called on the thread
// that runs the generation, and may be empty.
struct GenerationProgress {
    // After each level is made: its number and the dungeon's level count.
    std::function<void(std::int32_t level, std::int32_t levels)> LevelDone;
    // Once the last level is written, before the appendices: the window ends
    // its busy pointer there.
    std::function<void()> LevelsWritten;
    // Asked between levels and before the document is put in place.
    std::function<bool()> Cancelled;
};

class WizardCore {
  public:
    virtual ~WizardCore() = default;

    // Opens the reference database and runs the start-up reads in their fixed
    // order, calling betweenReads before the first read and between the later
    // ones so the window can let its splash repaint and tick. The random source
    // is the run's one source; it outlives the core's use of it.
    virtual WizardLists LoadReferenceData(RandomSource& random,
                                          const std::function<void()>& betweenReads) = 0;
    // Named in the message when the start-up reads fail.
    virtual std::string DatabasePath() const = 0;

    // Opens the per-user settings store that keeps the remembered paths.
    virtual void OpenSettings() = 0;
    virtual std::string RememberedPath(const std::string& key) = 0;
    virtual void RememberPath(const std::string& key, const std::string& path) = 0;
    // The window's choices kept in the same store ("" when none is kept).
    virtual std::string RememberedChoice(const std::string& key) = 0;
    virtual void RememberChoice(const std::string& key, const std::string& value) = 0;

    // The candidate monster names for page 3 (AnswerRules::Candidates): the
    // pick lists' order, without the names already chosen. Raises a
    // MirvexError with the rules' message for a reversed level range.
    virtual std::vector<std::string> SelectMonsters(const MonsterFilter& filter,
                                                    const std::vector<std::string>& chosen) = 0;

    // Writes the whole document to outputPath, and the other outputs asked for.
    // It runs off the window's thread:
    // the window asks nothing else of the core meanwhile, and progress is told
    // on the thread that runs it. Cancelling ends the run by throwing
    // RunCancelled, leaving no file and any earlier one as it was.
    virtual void Generate(const GenerationOptions& options, const std::string& outputPath,
                          const WizardOutputs& outputs, const GenerationProgress& progress) = 0;

    // Every level of the dungeon the options and their seed make, first to
    // last, each handed to made() as it is made, for the preview (see
    // PreviewLevels): with a generator, random source and database connection
    // of the preview's own, so nothing Generate writes changes. Runs on the
    // preview's thread, one call at a time, alongside anything else the window
    // asks. The dungeon's level count, or nothing when cancelled() turned true.
    virtual std::optional<std::int32_t> PreviewLevels(const GenerationOptions& options,
                                                      const std::function<void(Level&&)>& made,
                                                      const std::function<bool()>& cancelled) = 0;

    // A profile's answers as AnswerRules::OpenProfile takes them, or a
    // MirvexError naming the file and every answer it holds that the rules
    // refuse (or why it is no profile at all).
    virtual ProfileAnswers LoadProfile(const std::string& path) = 0;
    virtual void SaveProfile(const std::string& path, const ProfileAnswers& answers) = 0;
};

}  // namespace mirvex
