/*
 * Answers the wizard's core calls from tables a test fills in beforehand (Lists, MonsterTable,
 * Profiles, Paths, Choices) and records each call in Calls, Queries, Generated, Outputs and
 * GenerateThreads for later checks. Generate and PreviewLevels still run the real Generator.
 * Generate uses a copy of the starter database with every MonsterTable creature added, and
 * rebuilds that copy only when the creature list changes. Previews use the plain starter database
 * and a random source of their own. LoadReferenceData must run before Generate, because Generate
 * draws from the RandomSource whose address it keeps.
 */
#include "FakeWizardCore.h"

#include <QApplication>

#include "generator/AnswerRules.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"
#include "generator/RunControl.h"
#include "refdata/DatabaseFixture.h"
#include "support/BuiltDatabases.h"
#include "ui/OutputListeners.h"

namespace mirvex::test {

namespace {

// The override cursor's shape if one is set, otherwise nullopt; Generate records it just before
// and just after the levels-written callback.
std::optional<Qt::CursorShape> PointerShape() {
    if (const QCursor* cursor = QApplication::overrideCursor()) return cursor->shape();
    return std::nullopt;
}

}  // namespace

// Keeps the address of random, so the caller's source must outlive any later Generate.
// StartupFailure is thrown only after all seven callbacks have run. The returned lists are a copy
// of Lists with MonsterTable's creatures appended in table order.
WizardLists FakeWizardCore::LoadReferenceData(RandomSource& random,
                                              const std::function<void()>& betweenReads) {
    Calls.push_back("reads");
    ReceivedRandom = &random;
    // Before the first read and before each of the six cache reads.
    for (int read = 0; read < 7; ++read) {
        betweenReads();
        ++BetweenReadsCalls;
        if (DuringReads) DuringReads();
    }
    if (StartupFailure) throw *StartupFailure;
    WizardLists lists = Lists;
    for (const FakeMonster& monster : MonsterTable) lists.Monsters.push_back(monster.Creature);
    return lists;
}

// An unknown key gives an empty string rather than an error.
std::string FakeWizardCore::RememberedPath(const std::string& key) {
    const auto found = Paths.find(key);
    return found == Paths.end() ? std::string() : found->second;
}

void FakeWizardCore::RememberPath(const std::string& key, const std::string& path) {
    Paths[key] = path;
}

// Same lookup rule as RememberedPath, over the separate Choices map.
std::string FakeWizardCore::RememberedChoice(const std::string& key) {
    const auto found = Choices.find(key);
    return found == Choices.end() ? std::string() : found->second;
}

void FakeWizardCore::RememberChoice(const std::string& key, const std::string& value) {
    Choices[key] = value;
}

// The call and filter are recorded before either failure is checked, and SelectionFailure takes
// precedence over a bad level range. A monster passes on "Any", on its exact terrain, or on
// "Subterranean" when filter.Subterranean is set. For example, terrain "Forest" with Subterranean
// set admits both Forest and Subterranean monsters. Names already in chosen are dropped, and the
// rest keep MonsterTable order.
std::vector<std::string> FakeWizardCore::SelectMonsters(const MonsterFilter& filter,
                                                        const std::vector<std::string>& chosen) {
    Calls.push_back("select");
    Queries.push_back(filter);
    if (SelectionFailure) throw *SelectionFailure;
    // The core's own rules for the range and the chosen names.
    if (const std::string problem = MonsterRangeProblem(filter.FromLevel, filter.ToLevel); !problem.empty())
        throw MirvexError(problem, ErrorNumber::BadInput);
    std::vector<std::string> names;
    for (const FakeMonster& monster : MonsterTable) {
        const bool terrainFits = filter.Terrain == "Any" || monster.Terrain == filter.Terrain ||
                                 (filter.Subterranean && monster.Terrain == "Subterranean");
        if (terrainFits && std::find(chosen.begin(), chosen.end(), monster.Creature) == chosen.end())
            names.push_back(monster.Creature);
    }
    return names;
}

// The call, its options and its outputs are all recorded before generation starts, so a run that
// throws still shows up in them. Listeners are added in a fixed order: control first, then the
// document, then the extra outputs.
void FakeWizardCore::Generate(const GenerationOptions& options, const std::string& outputPath,
                              const WizardOutputs& outputs, const GenerationProgress& progress) {
    Calls.push_back("generate");
    Generated.push_back(options);
    GenerateThreads.push_back(std::this_thread::get_id());
    BuiltDatabase& data = GenerationData();
    Generator generator(*ReceivedRandom, data.Data, data.Queries);
    RunControl control(progress.Cancelled, [&](std::int32_t level, std::int32_t levels) {
        if (AfterLevel) AfterLevel(level);
        if (progress.LevelDone) progress.LevelDone(level, levels);
    });
    OutputListeners others(outputs);
    // The cursor shape is sampled on both sides of LevelsWritten so a test can see what the
    // pointer was while levels were written and after.
    DocumentWriter document(outputPath, [&] {
        PointerDuringLevels = PointerShape();
        progress.LevelsWritten();
        PointerAfterLevels = PointerShape();
    });
    others.Attach(document);
    DungeonListeners listeners;
    listeners.Add(control);
    listeners.Add(document);
    others.AddTo(listeners);
    Outputs.push_back(outputs);
    generator.Generate(options, listeners);
}

// The built database is cached against the exact list of creature names, so the same MonsterTable
// reuses it and any change rebuilds it.
BuiltDatabase& FakeWizardCore::GenerationData() {
    std::vector<std::string> creatures;
    for (const FakeMonster& monster : MonsterTable) creatures.push_back(monster.Creature);
    if (mGenerationData && creatures == mDataCreatures) return *mGenerationData;
    std::string rows;
    for (const FakeMonster& monster : MonsterTable) {
        // Single quotes are doubled for SQL, so O'Neil becomes 'O''Neil'. The search resumes two
        // places on to step past the pair it just made.
        const auto quoted = [](std::string text) {
            for (std::size_t at = text.find('\''); at != std::string::npos;
                 at = text.find('\'', at + 2))
                text.insert(at, 1, '\'');
            return "'" + text + "'";
        };
        // Each row copies every stat from the lowest-ID monster. The row is skipped when a
        // creature of that name already exists, compared without case, so starter creatures are
        // not duplicated.
        rows +=
            "INSERT INTO Monster (Creature, Terrain, Climate, HD, HDSides, [hd+], AC, [Att #], "
            "Damage, Move, XP, THAC0, Size, Treasure, Align) SELECT " +
            quoted(monster.Creature) + ", " + quoted(monster.Terrain) +
            ", Climate, HD, HDSides, [hd+], AC, [Att #], Damage, Move, XP, THAC0, Size, Treasure, "
            "Align FROM Monster WHERE ID = (SELECT min(ID) FROM Monster) AND NOT EXISTS "
            "(SELECT 1 FROM Monster WHERE Creature = " +
            quoted(monster.Creature) + " COLLATE NOCASE);\n";
    }
    // The old database is released before the folder holding it is replaced.
    mGenerationData.reset();
    mDataFolder = std::make_unique<TempDir>();
    const std::string path =
        AlteredCopy(*mDataFolder, MIRVEX_STARTER_DATABASE_PATH, rows, "starter-and-fakes.mdb");
    mGenerationData = std::make_unique<BuiltDatabase>(path.c_str());
    mDataCreatures = std::move(creatures);
    return *mGenerationData;
}

// Only the record of the options is taken under the lock. The starter database is opened on the
// first preview and reused after that, and an unseeded run starts its random source from 0.
std::optional<std::int32_t> FakeWizardCore::PreviewLevels(const GenerationOptions& options,
                                                          const std::function<void(Level&&)>& made,
                                                          const std::function<bool()>& cancelled) {
    {
        const std::lock_guard<std::mutex> hold(*mPreviewedLock);
        mPreviewed.push_back(options);
    }
    if (!mPreviewData) mPreviewData = std::make_unique<BuiltDatabase>(MIRVEX_STARTER_DATABASE_PATH);
    SeededRandomSource random(options.Seed.value_or(0));
    Generator generator(random, mPreviewData->Data, mPreviewData->Queries);
    return mirvex::PreviewLevels(generator, options, made, cancelled);
}

// Returns a copy taken under the same lock that PreviewLevels writes under.
std::vector<GenerationOptions> FakeWizardCore::Previewed() const {
    const std::lock_guard<std::mutex> hold(*mPreviewedLock);
    return mPreviewed;
}

// A path never saved through SaveProfile throws a FileNotFound error that names the path.
ProfileAnswers FakeWizardCore::LoadProfile(const std::string& path) {
    Calls.push_back("load profile");
    const auto found = Profiles.find(path);
    if (found == Profiles.end())
        throw MirvexError("No profile at " + path, ErrorNumber::FileNotFound);
    return found->second;
}

// Saving to the same path again replaces the earlier answers.
void FakeWizardCore::SaveProfile(const std::string& path, const ProfileAnswers& answers) {
    Calls.push_back("save profile");
    Profiles[path] = answers;
}

}  // namespace mirvex::test
