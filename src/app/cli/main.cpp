// mirvex-cli: generates the same documents as the wizard, without a window, for
// scripts and tests. It reads the reference database as the wizard does at
// start-up, fills GenerationOptions from its flags (the monster pick lists
// included) and asks the core to generate; errors print one line to standard
// error and exit 1 (2 for usage). --check-database instead lists every fault of
// a reference database, one a line, for the game master who edits it.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/RemoveOnSignals.h"
#include "app/cli/HelpFormatter.h"
#include "base/Error.h"
#include "base/OutputFiles.h"
#include "base/RandomSource.h"
#include "export/HtmlExport.h"
#include "export/JsonExport.h"
#include "export/MapModule.h"
#include "export/MapOptions.h"
#include "export/VttSceneJson.h"
#include "generator/AnswerRules.h"
#include "generator/DocumentWriter.h"
#include "generator/GenerationOptions.h"
#include "generator/Generator.h"
#include "generator/OptionReading.h"
#include "refdata/Database.h"
#include "refdata/DatabaseCheck.h"
#include "refdata/DatabaseLocation.h"
#include "refdata/GenerationQueries.h"
#include "refdata/MonsterSelection.h"
#include "refdata/ReferenceData.h"
#include "settings/DungeonProfile.h"

namespace {

std::string DatabasePath(const std::optional<std::string>& given) {
    if (given) return *given;
    try {
        return mirvex::LocateDatabase(mirvex::ExecutableFolder());
    } catch (const mirvex::MirvexError& error) {
        throw mirvex::MirvexError(error.Description() + " Give its path with --database FILE.",
                                  error.Number(), error.Source());
    }
}

// Whether two output paths name the same file, written or not. A device
// (/dev/null, a terminal) takes both, as the shell's ">" would.
bool SameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    if (std::filesystem::is_character_file(first, error)) return false;
    const auto a = std::filesystem::weakly_canonical(first, error);
    const auto b = std::filesystem::weakly_canonical(second, error);
    return error ? first == second : a == b;
}

// An answer the rules refuse ends the run with their message.
void Require(const std::string& problem) {
    if (!problem.empty()) throw mirvex::MirvexError(problem, mirvex::ErrorNumber::BadInput);
}

// Every output named on the command line, checked before anything is read or
// generated: a folder, a socket, a read-only file or folder, or two outputs
// naming one file are refused here with the reason.
void CheckOutputs(const std::vector<std::string>& paths) {
    mirvex::OutputFiles check;
    for (const std::string& path : paths) {
        if (!path.empty()) check.Claim(path);
    }
}

// Whether a file the run writes is the program's standard output (-o
// /dev/stdout, or a path that names the file standard output goes to): the
// closing line then goes to standard error, after the document, not into it.
bool WritesStandardOutput(const std::vector<std::string>& paths) {
    try {
        const mirvex::OutputTarget out = mirvex::InspectTarget("/dev/stdout");
        for (const std::string& path : paths) {
            if (!path.empty() && mirvex::SameTarget(mirvex::InspectTarget(path), out)) return true;
        }
    } catch (const mirvex::MirvexError&) {
        // Standard output closed or read-only: the line goes nowhere useful anyway.
    }
    return false;
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) std::cout << line << "\n";
}

// What was printed must arrive: a list, a report or a closing line that
// standard output could not take (a full disk, /dev/full) fails the run, as a
// file that could not be written does.
void RequirePrinted(const std::string& what) {
    // A write that failed earlier (CLI11 flushes its help itself) left its
    // reason; a failure now brings its own.
    const int earlier = errno;
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0) return;
    const int error = errno != 0 ? errno : earlier;
    throw mirvex::MirvexError("Cannot write " + what + " to standard output" +
                                  (error != 0 ? ": " + std::string(std::strerror(error)) : "") +
                                  ".",
                              mirvex::ErrorNumber::PathNotFound);
}

// The line that tells, once the work is done, that every candidate was chosen.
std::string EveryMonsterNotice(const mirvex::GenerationOptions& options) {
    const std::string selection = "terrain " + options.Terrain + ", climate " + options.Climate +
                                  " and levels " + options.MonFromLevel + " to " +
                                  options.MonToLevel;
    const std::size_t count = options.Monsters.size();
    if (count == 0) {
        return "mirvex-cli: no monster chosen, and " + selection +
               " select none: the dungeon has no monsters.\n";
    }
    return "mirvex-cli: no monster chosen, so " +
           (count == 1 ? "the one monster that " + selection + " select lives"
                       : "all " + std::to_string(count) + " monsters that " + selection +
                             " select live") +
           " in the dungeon (--no-monsters for none).\n";
}

// One line per finding on standard output; exit 1 when there is any, so a
// script can stop on a database that needs mending.
int CheckDatabase(const std::string& path) {
    const mirvex::Database database(path);
    const std::vector<mirvex::DatabaseFinding> findings = mirvex::CheckDatabase(database);
    for (const auto& finding : findings) std::cout << finding.Line() << "\n";
    if (findings.empty()) {
        std::cout << "No findings: the reference database \"" << path << "\" is fit for use.\n";
    }
    RequirePrinted("the findings");
    if (findings.empty()) return 0;
    std::cerr << "mirvex-cli: " << findings.size()
              << (findings.size() == 1 ? " finding" : " findings")
              << " in the reference database \"" << path << "\".\n";
    return 1;
}

int Run(int argc, char** argv) {
    CLI::App app{"Mirvex: generates a random dungeon as one RTF document."};
    app.formatter(std::make_shared<mirvex::HelpFormatter>());
    // One line, as GNU programs print it; the version is the project's.
    app.set_version_flag("--version", std::string("mirvex-cli ") + MIRVEX_VERSION,
                         "Print the program's name and version and exit");

    mirvex::GenerationOptions options;
    std::string output;
    std::string jsonOutput;
    std::string htmlOutput;
    std::string markdownFolder;
    std::string mapsFolder;
    std::string mapFormats = "svg,png,vtt";
    std::string mapVariants = "gm,players";
    std::int32_t pixelsPerGrid = mirvex::kPixelsPerGridDefault;
    std::string mapStyle = "shapes";
    bool noGrid = false;
    std::optional<std::string> seedText;
    std::optional<std::string> database;
    bool listTerrains = false;
    bool listClimates = false;
    bool listMonsters = false;
    bool noSubterranean = false;
    bool allMonsters = false;
    bool noMonsters = false;
    std::vector<std::string> monsters;
    std::optional<std::string> profile;
    std::optional<std::string> saveProfile;
    std::string checkPath;

    app.add_option("-o,--output", output,
                   "The RTF document to write (not needed with --json, --maps or a --list option)");
    app.add_option("--json", jsonOutput,
                   "Write the dungeon as JSON to this file as well (or instead of the document)");
    app.add_option("--html", htmlOutput,
                   "Write the dungeon as one HTML page to this file as well, to read on any "
                   "screen and print from a browser");
    app.add_option("--markdown", markdownFolder,
                   "Write the dungeon as Markdown notes into this folder (made if missing): a file "
                   "a level beside its map's SVG, one for the appendices, one linking them");
    auto* mapsOption = app.add_option(
        "--maps", mapsFolder,
        "Write each level's map into this folder (made if missing) as pictures and scenes");
    app.add_option("--map-formats", mapFormats,
                   "The map files to write, any of svg, png and vtt, comma-separated")
        ->capture_default_str()
        ->needs(mapsOption);
    app.add_option("--map-variants", mapVariants,
                   "Whose PNG and SVG maps to write, gm (everything) and players (no trap "
                   "letters, named -players), comma-separated; scenes are the players' map")
        ->capture_default_str()
        ->needs(mapsOption);
    app.add_option("--pixels-per-grid", pixelsPerGrid,
                   "Pixels a grid square in the PNG, SVG and VTT maps")
        ->capture_default_str()
        ->check(CLI::Range(mirvex::kPixelsPerGridLowest, mirvex::kPixelsPerGridHighest))
        ->needs(mapsOption);
    app.add_option("--map-style", mapStyle,
                   "How the document draws its maps: shapes, or one picture each (picture)")
        ->capture_default_str()
        ->check(CLI::IsMember({"shapes", "picture"}));
    app.add_option("--dm", options.DMName, "Dungeon master's name for the title block");
    app.add_option("--dungeon", options.Dungeon, "Dungeon name for the title block");
    app.add_option("--adventure", options.Adventure, "Adventure name for the title block");
    app.add_option("--levels", options.Levels, "Levels in the dungeon")->capture_default_str();
    app.add_option("--max-rooms", options.MaxRooms, "Max # Rooms/Level (Min=5)")
        ->capture_default_str();
    app.add_flag("--no-grid", noGrid, "Leave out the adventurer's grid page of each level");
    app.add_flag("--every-room-encounter", options.EveryRoomEncounter,
                 "Every room has an encounter (with at least one monster chosen)");
    app.add_flag("--join-every-room", options.JoinEveryRoom,
                 "Join every room the stairs' room cannot reach with a hall of its own, so every "
                 "room can be walked to");
    app.add_flag("--ready-to-run", options.ReadyToRun,
                 "Stock the rooms and write the key as a game master does by hand: a third of "
                 "the rooms with monsters suited to the level's depth, every room reachable, "
                 "each entry with its size, exits, stairs and trap letters, each level with an "
                 "overview and a wandering monster table, treasure ready to hand out");
    // A seed that is no whole number of 64 bits is a mistake in the flags:
    // CLI11 alone would take "-1" or a larger number for the largest seed
    // there is, and make another dungeon than the one asked for.
    app.add_option("--seed", seedText,
                   "Seed of the random source (a whole number from 0 to 18446744073709551615), to "
                   "make a document again")
        ->check(CLI::Validator([](std::string& text) { return mirvex::SeedProblem(text); }, "SEED"));
    app.add_option("--database", database,
                   "The reference database to read (default: Mirvex.mdb beside the program, "
                   "else ../share/mirvex/Mirvex.mdb)");
    app.add_flag("--list-terrains", listTerrains, "Print the terrains to choose from, one a line");
    app.add_flag("--list-climates", listClimates, "Print the climates to choose from, one a line");
    app.add_option("--from-level", options.MonFromLevel, "Lowest monster level (hit dice)")
        ->capture_default_str();
    app.add_option("--to-level", options.MonToLevel, "Highest monster level (hit dice)")
        ->capture_default_str();
    app.add_option("--terrain", options.Terrain, "Terrain of the monsters")->capture_default_str();
    app.add_option("--climate", options.Climate, "Climate of the monsters")->capture_default_str();
    app.add_flag("--no-subterranean", noSubterranean,
                 "With a terrain, leave out the creatures of terrain Subterranean");
    app.add_flag("--list-monsters", listMonsters,
                 "Print the monsters the terrain, climate and levels select, one a line");
    auto* monsterOption =
        app.add_option("--monster", monsters,
                       "A monster living in the dungeon (repeat for more). With no --monster, "
                       "--all-monsters or monsters of a profile, every monster the terrain, "
                       "climate and levels select lives there, as with --all-monsters")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    auto* allOption = app.add_flag(
        "--all-monsters", allMonsters,
        "Let every monster the terrain, climate and levels select live in the dungeon");
    app.add_flag("--no-monsters", noMonsters,
                 "Let no monster live in the dungeon, not even a profile's: no encounters")
        ->excludes(monsterOption)
        ->excludes(allOption);
    app.add_option("--profile", profile,
                   "Take the answers of a profile (.mvx); flags given as well override it");
    auto* saveOption = app.add_option("--save-profile", saveProfile,
                                      "Write the answers given as a profile (.mvx)");
    auto* checkOption =
        app.add_option("--check-database", checkPath,
                       "Check a reference database (default: the one the program would read) "
                       "and print every fault found, one a line; exit 1 when there is any")
            ->expected(0, 1);
    // The check reads the database only; it makes no document, list or profile.
    for (const char* other : {"--output", "--json", "--html", "--markdown", "--maps", "--list-terrains",
                              "--list-climates",
                              "--list-monsters", "--profile"}) {
        checkOption->excludes(app.get_option(other));
    }
    checkOption->excludes(saveOption);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        if (error.get_exit_code() != 0) return 2;
        RequirePrinted(app.count("--version") != 0 ? "the version" : "the help");
        return code;
    }
    if (app.count("--check-database") != 0) {
        return CheckDatabase(checkPath.empty() ? DatabasePath(database) : checkPath);
    }
    const bool listing = listTerrains || listClimates || listMonsters;
    const bool generating = !output.empty() || !jsonOutput.empty() || !htmlOutput.empty() ||
                            !markdownFolder.empty() || !mapsFolder.empty();
    if (!generating && !listing && !saveProfile) {
        std::cerr << "mirvex-cli: -o/--output, --json, --html, --markdown or --maps is required: "
                     "name the document, the JSON file, the HTML page or the folder to write (see "
                     "--help)\n";
        return 2;
    }
    if (!output.empty() && !jsonOutput.empty() && SameFile(output, jsonOutput)) {
        std::cerr << "mirvex-cli: -o and --json both name \"" << jsonOutput
                  << "\"; give each output a file of its own\n";
        return 2;
    }
    // The answers given as flags, by the rules every front end follows.
    if (app.count("--levels") != 0) Require(mirvex::LevelsProblem(options.Levels));
    if (app.count("--from-level") != 0) Require(mirvex::MonsterLevelProblem(options.MonFromLevel, true));
    if (app.count("--to-level") != 0) Require(mirvex::MonsterLevelProblem(options.MonToLevel, false));
    CheckOutputs({output, jsonOutput, htmlOutput, saveProfile.value_or("")});
    if (mapStyle == "picture" && output.empty()) {
        std::cerr
            << "mirvex-cli: --map-style draws the document's maps; name the document with -o\n";
        return 2;
    }
    std::vector<mirvex::MapFormat> formats;
    try {
        formats = mirvex::ParseMapFormats(mapFormats);
    } catch (const mirvex::MirvexError& error) {
        std::cerr << "mirvex-cli: --map-formats: " << error.Description() << "\n";
        return 2;
    }
    std::vector<mirvex::MapFileVariant> variants;
    try {
        variants = mirvex::ParseMapVariants(mapVariants);
    } catch (const mirvex::MirvexError& error) {
        std::cerr << "mirvex-cli: --map-variants: " << error.Description() << "\n";
        return 2;
    }
    options.AdventurersGrid = !noGrid;
    options.Subterranean = !noSubterranean;
    // Read everything the wizard reads at start-up, so a database the generator
    // could not use fails here, before any document is begun. Both stay alive
    // for the whole run, as the wizard keeps them.
    const mirvex::Database referenceDatabase(DatabasePath(database));
    const mirvex::ReferenceData referenceData = mirvex::ReferenceData::Load(referenceDatabase);
    const mirvex::AnswerRules rules(referenceDatabase, referenceData.Terrains, referenceData.Climates);
    if (profile) {
        // As the wizard opens a profile: every answer it holds, each judged as
        // the wizard judges it; flags given as well win.
        const mirvex::ProfileAnswers answers = rules.OpenProfile(*profile);
        const auto take = [&](const char* flag, std::string& option, const std::string& value) {
            if (app.count(flag) == 0) option = value;
        };
        take("--dm", options.DMName, answers.DMName);
        take("--adventure", options.Adventure, answers.Adventure);
        take("--dungeon", options.Dungeon, answers.Dungeon);
        take("--levels", options.Levels, answers.Levels);
        take("--from-level", options.MonFromLevel, answers.MonFromLevel);
        take("--to-level", options.MonToLevel, answers.MonToLevel);
        take("--terrain", options.Terrain, answers.Terrain);
        take("--climate", options.Climate, answers.Climate);
        if (!noSubterranean) options.Subterranean = answers.Subterranean;
        if (app.count("--join-every-room") == 0) options.JoinEveryRoom = answers.JoinEveryRoom;
        if (app.count("--ready-to-run") == 0) options.ReadyToRun = answers.ReadyToRun;
        if (!noMonsters) {
            monsters.insert(monsters.begin(), answers.Monsters.begin(), answers.Monsters.end());
        }
    }
    options.MonFromLevel = mirvex::MonsterLevelText(options.MonFromLevel);
    options.MonToLevel = mirvex::MonsterLevelText(options.MonToLevel);
    Require(rules.TerrainProblem(options.Terrain));
    Require(rules.ClimateProblem(options.Climate));

    // With no monster named anywhere a document or profile gets every candidate,
    // so a first run shows the dungeon peopled; --no-monsters keeps it empty.
    const bool everyByDefault =
        monsters.empty() && !allMonsters && !noMonsters && (generating || saveProfile);
    std::vector<std::string> candidates;
    if (listMonsters || allMonsters || everyByDefault) {
        candidates = rules.Candidates({options.Terrain, options.Climate, options.Subterranean,
                                       options.MonFromLevel, options.MonToLevel});
    }
    // The chosen list: sorted, each name once, spelt as the database stores it.
    options.Monsters = rules.ChosenMonsters(monsters);
    if (allMonsters || everyByDefault) {
        for (const auto& name : candidates) mirvex::AddToChosenList(options.Monsters, name);
    }
    const std::string notice = everyByDefault ? EveryMonsterNotice(options) : std::string();

    if (saveProfile) {
        mirvex::SaveProfile(*saveProfile, mirvex::ProfileAnswersOf(options));
    }
    if (listTerrains) PrintLines(referenceData.Terrains);
    if (listClimates) PrintLines(referenceData.Climates);
    if (listMonsters) PrintLines(candidates);
    if (listing) RequirePrinted("the list");
    if (!generating) {
        std::cerr << notice;
        return 0;
    }

    // Bad answers, and a map folder that cannot be written, are refused before
    // the run begins (and before the folder is made).
    mirvex::ValidateOptions(options);
    std::string sceneNotice;
    if (!mapsFolder.empty() &&
        std::find(formats.begin(), formats.end(), mirvex::MapFormat::Vtt) != formats.end()) {
        const mirvex::MapGeometry geometry =
            mirvex::MapGeometry::ForMaxRooms(mirvex::MaxRoomsValue(options));
        const std::int32_t scenePixels = mirvex::VttPixelsPerGrid(geometry, pixelsPerGrid);
        if (scenePixels < pixelsPerGrid) {
            sceneNotice = "mirvex-cli: the scenes are written at " + std::to_string(scenePixels) +
                          " pixels a square, so that their pictures stay within " +
                          std::to_string(mirvex::kVttLargestPicture) +
                          " pixels a side, the most a tabletop loads; the PNG and SVG maps keep " +
                          std::to_string(pixelsPerGrid) + ".\n";
        }
    }
    // The map code is loaded only for a run that draws maps; it outlives
    // everything it makes.
    const bool picturedMaps = mapStyle == "picture" && !output.empty();
    std::optional<mirvex::MapModule> mapModule;
    if (!mapsFolder.empty() || !markdownFolder.empty() || picturedMaps) mapModule.emplace();
    std::unique_ptr<mirvex::MapFiles> maps;
    if (!mapsFolder.empty())
        maps = mapModule->Writers().Files(
            mirvex::MapExportOptions{mapsFolder, formats, variants, pixelsPerGrid});
    std::unique_ptr<mirvex::MapFiles> notes;
    if (!markdownFolder.empty()) notes = mapModule->Writers().Markdown(markdownFolder);
    std::unique_ptr<mirvex::MapPictureMaker> printedMaps;
    if (picturedMaps) printedMaps = mapModule->Writers().PrintedPictures();

    options.Seed = seedText ? *mirvex::SeedFromText(*seedText) : mirvex::SeededRandomSource::FreshSeed();
    mirvex::SeededRandomSource random(*options.Seed);
    mirvex::DatabaseQueries queries(referenceDatabase);
    mirvex::Generator generator(random, referenceData, queries);
    // Each output is a listener of the one run; none is written unless all are.
    mirvex::DungeonListeners listeners;
    std::vector<std::string> written;
    std::optional<mirvex::DocumentWriter> document;
    std::optional<mirvex::JsonExport> json;
    std::optional<mirvex::HtmlExport> html;
    if (!output.empty()) {
        listeners.Add(document.emplace(output));
        if (printedMaps) document->DrawMapsAsPictures(*printedMaps);
        written.push_back(output);
    }
    if (!jsonOutput.empty()) {
        listeners.Add(json.emplace(jsonOutput));
        written.push_back(jsonOutput);
    }
    if (!htmlOutput.empty()) {
        listeners.Add(html.emplace(htmlOutput));
        written.push_back(htmlOutput);
    }
    // A dungeon of no levels has no maps: the folder is not kept either.
    if (maps) {
        maps->AddTo(listeners);
        if (mirvex::LevelCount(options) > 0) written.push_back("the maps in " + mapsFolder);
    }
    if (notes) {
        notes->AddTo(listeners);
        written.push_back("the Markdown notes in " + markdownFolder);
    }
    generator.Generate(options, listeners);
    std::cerr << notice << sceneNotice;
    std::ostream& closing =
        WritesStandardOutput({output, jsonOutput, htmlOutput}) ? std::cerr : std::cout;
    if (written.empty()) {
        closing << "Wrote no file: the dungeon has no levels, so no maps; seed " << *options.Seed
                << "\n";
    } else {
        closing << "Wrote ";
        for (std::size_t i = 0; i < written.size(); ++i)
            closing << (i == 0 ? "" : ", ") << written[i];
        closing << ": " << mirvex::LevelCount(options) << " level(s), seed " << *options.Seed
                << "\n";
    }
    if (&closing == &std::cout) RequirePrinted("the closing line (the files were written)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    mirvex::RemoveTemporariesOnSignals();
    try {
        return Run(argc, argv);
    } catch (const mirvex::MirvexError& error) {
        std::cerr << "mirvex-cli: " << error.Description() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "mirvex-cli: " << error.what() << "\n";
        return 1;
    }
}
