// The wizard's core for the window tests: generation goes through the real
// Generator into a real file, while the reference lists, the Monster table,
// profiles and remembered paths are kept in memory where a test can set and
// read them. It also records what the window asked, and in which order.
#pragma once

#include <QCursor>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Error.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"
#include "ui/WizardCore.h"

namespace mirvex::test {

struct FakeMonster {
    std::string Creature;
    std::string Terrain;
};

class FakeWizardCore : public WizardCore {
  public:
    WizardLists Lists{{"Any", "Forest", "Hills", "Subterranean"}, {"Any", "Cold", "Temperate"}, {}};
    std::vector<FakeMonster> MonsterTable;
    std::optional<MirvexError> StartupFailure;
    std::optional<MirvexError> SelectionFailure;
    // Runs between the start-up reads, where the window lets its events run.
    std::function<void()> DuringReads;

    std::vector<std::string> Calls;  // "reads", "settings", "select", "generate", ...
    int BetweenReadsCalls = 0;
    RandomSource* ReceivedRandom = nullptr;
    std::vector<MonsterFilter> Queries;
    std::vector<GenerationOptions> Generated;
    // Runs on the generating thread after each level, before the window hears
    // of it: a test slows a run down here.
    std::function<void(std::int32_t level)> AfterLevel;
    // The thread each Generate ran on.
    std::vector<std::thread::id> GenerateThreads;
    // The pointer's shape while the levels were written and right after.
    std::optional<Qt::CursorShape> PointerDuringLevels;
    std::optional<Qt::CursorShape> PointerAfterLevels;
    std::map<std::string, std::string> Paths;
    std::map<std::string, std::string> Choices;
    std::vector<WizardOutputs> Outputs;  // what each Generate was asked to write besides
    std::map<std::string, ProfileAnswers> Profiles;

    WizardLists LoadReferenceData(RandomSource& random,
                                  const std::function<void()>& betweenReads) override;
    std::string DatabasePath() const override { return "/opt/mirvex/Mirvex.mdb"; }
    void OpenSettings() override { Calls.push_back("settings"); }
    std::string RememberedPath(const std::string& key) override;
    void RememberPath(const std::string& key, const std::string& path) override;
    std::string RememberedChoice(const std::string& key) override;
    void RememberChoice(const std::string& key, const std::string& value) override;
    std::vector<std::string> SelectMonsters(const MonsterFilter& filter,
                                            const std::vector<std::string>& chosen) override;
    void Generate(const GenerationOptions& options, const std::string& outputPath,
                  const WizardOutputs& outputs, const GenerationProgress& progress) override;
    std::optional<std::int32_t> PreviewLevels(const GenerationOptions& options,
                                              const std::function<void(Level&&)>& made,
                                              const std::function<bool()>& cancelled) override;
    ProfileAnswers LoadProfile(const std::string& path) override;
    void SaveProfile(const std::string& path, const ProfileAnswers& answers) override;

    // What the preview's thread was asked, in order.
    std::vector<GenerationOptions> Previewed() const;

  private:
    // The starter data with a row for each creature of MonsterTable it lacks
    // (the stats of its first creature), so that a fake monster lives in the
    // dungeon as a real one does; made again when MonsterTable changes.
    BuiltDatabase& GenerationData();

    std::unique_ptr<TempDir> mDataFolder;
    std::vector<std::string> mDataCreatures;
    std::unique_ptr<BuiltDatabase> mGenerationData;
    // The preview's own connection to the starter data, made on its thread.
    std::unique_ptr<BuiltDatabase> mPreviewData;
    std::vector<GenerationOptions> mPreviewed;
    std::unique_ptr<std::mutex> mPreviewedLock = std::make_unique<std::mutex>();
};

}  // namespace mirvex::test
