// The wizard's door to the core in the program: the run's one database
// connection and start-up caches, the Generator that lives as long as the run,
// the previews (with a connection and generators of their own), the monster
// selection, the profiles and the per-user remembered paths.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "generator/AnswerRules.h"
#include "generator/Generator.h"
#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"
#include "settings/RegIni.h"
#include "ui/WizardCore.h"

namespace mirvex {

class CoreWizard : public WizardCore {
  public:
    explicit CoreWizard(std::string databasePath);

    WizardLists LoadReferenceData(RandomSource& random,
                                  const std::function<void()>& betweenReads) override;
    std::string DatabasePath() const override { return mDatabasePath; }

    void OpenSettings() override;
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

  private:
    const Database& Connection() const;
    AnswerRules Rules() const;

    std::string mDatabasePath;
    std::unique_ptr<Database> mDatabase;
    ReferenceData mData;
    std::unique_ptr<DatabaseQueries> mQueries;
    std::unique_ptr<Generator> mGenerator;
    // The preview's own connection and statements, made on the preview's
    // thread at its first call and used there alone.
    std::unique_ptr<Database> mPreviewDatabase;
    std::unique_ptr<DatabaseQueries> mPreviewQueries;
    std::optional<RegIni> mSettings;
};

}  // namespace mirvex
