#include "app/gui/CoreWizard.h"

#include "base/Error.h"
#include "generator/DocumentWriter.h"
#include "generator/RunControl.h"
#include "refdata/MonsterSelection.h"
#include "settings/RememberedPaths.h"
#include "ui/OutputListeners.h"

namespace mirvex {

CoreWizard::CoreWizard(std::string databasePath) : mDatabasePath(std::move(databasePath)) {}

const Database& CoreWizard::Connection() const {
    if (!mDatabase) throw MirvexError("The reference database is not open: start-up has not run.");
    return *mDatabase;
}

WizardLists CoreWizard::LoadReferenceData(RandomSource& random,
                                          const std::function<void()>& betweenReads) {
    mDatabase = std::make_unique<Database>(mDatabasePath);
    mData = ReferenceData::Load(*mDatabase, betweenReads);
    mQueries = std::make_unique<DatabaseQueries>(*mDatabase);
    mGenerator = std::make_unique<Generator>(random, mData, *mQueries);
    // No filter, and levels wider than any the database holds.
    const std::vector<std::string> monsters =
        SelectMonsterCandidates(*mDatabase, MonsterFilter{"Any", "Any", true, "-1E+308", "1E+308"});
    return WizardLists{mData.Terrains, mData.Climates, monsters};
}

void CoreWizard::OpenSettings() {
    mSettings = mirvex::OpenSettings();
}

std::string CoreWizard::RememberedPath(const std::string& key) {
    if (!mSettings) return {};
    return mSettings->Value(key);
}

void CoreWizard::RememberPath(const std::string& key, const std::string& path) {
    if (mSettings) mSettings->SetValue(key, path);
}

std::string CoreWizard::RememberedChoice(const std::string& key) {
    return RememberedPath(key);
}

void CoreWizard::RememberChoice(const std::string& key, const std::string& value) {
    RememberPath(key, value);
}

AnswerRules CoreWizard::Rules() const {
    return AnswerRules(Connection(), mData.Terrains, mData.Climates);
}

std::vector<std::string> CoreWizard::SelectMonsters(const MonsterFilter& filter,
                                                    const std::vector<std::string>& chosen) {
    return Rules().Candidates(filter, chosen);
}

void CoreWizard::Generate(const GenerationOptions& options, const std::string& outputPath,
                          const WizardOutputs& outputs, const GenerationProgress& progress) {
    if (!mGenerator) throw MirvexError("The generator is not ready: start-up has not run.");
    // The map folder made for the run goes last: a run that fails or is
    // cancelled removes it only once the files in it are gone. Nothing that
    // ends after the run's files writes to them.
    OutputListeners others(outputs);
    // The run's files outlive the writers of the document: declared before them.
    DungeonListeners listeners;
    // The control listens first, so a cancelled level never reaches an output.
    RunControl control(progress.Cancelled, progress.LevelDone);
    DocumentWriter document(outputPath, progress.LevelsWritten);
    others.Attach(document);
    listeners.Add(control);
    listeners.Add(document);
    others.AddTo(listeners);
    mGenerator->Generate(options, listeners);
}

std::optional<std::int32_t> CoreWizard::PreviewLevels(const GenerationOptions& options,
                                                      const std::function<void(Level&&)>& made,
                                                      const std::function<bool()>& cancelled) {
    if (!mGenerator) throw MirvexError("The generator is not ready: start-up has not run.");
    if (!mPreviewQueries) {
        mPreviewDatabase = std::make_unique<Database>(mDatabasePath);
        mPreviewQueries = std::make_unique<DatabaseQueries>(*mPreviewDatabase);
    }
    // A generator for this preview alone: the dungeon as a first document of a
    // run makes it, whatever the window's generator has kept since.
    SeededRandomSource random(options.Seed.value_or(0));
    Generator generator(random, mData, *mPreviewQueries);
    return mirvex::PreviewLevels(generator, options, made, cancelled);
}

ProfileAnswers CoreWizard::LoadProfile(const std::string& path) {
    return Rules().OpenProfile(path);
}

void CoreWizard::SaveProfile(const std::string& path, const ProfileAnswers& answers) {
    mirvex::SaveProfile(path, answers);
}

}  // namespace mirvex
