// mirvex-cli: generates the same documents as the wizard, without a window, for
// scripts and tests. It fills GenerationOptions from its flags and asks the core
// to generate; errors print one line to standard error and exit 1 (2 for usage).
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "base/Error.h"
#include "base/RandomSource.h"
#include "generator/GenerationOptions.h"
#include "generator/Generator.h"
#include "generator/OptionReading.h"

namespace {

constexpr const char* kVersion = "2.2";

int Run(int argc, char** argv) {
    CLI::App app{"Mirvex: generates a random dungeon as one RTF document."};
    app.set_version_flag("--version", kVersion, "Print the version and exit");

    mirvex::GenerationOptions options;
    std::string output;
    bool noGrid = false;
    std::optional<std::uint64_t> seed;

    app.add_option("-o,--output", output, "The RTF document to write")->required();
    app.add_option("--dm", options.DMName, "Dungeon master's name for the title block");
    app.add_option("--dungeon", options.Dungeon, "Dungeon name for the title block");
    app.add_option("--adventure", options.Adventure, "Adventure name for the title block");
    app.add_option("--levels", options.Levels, "Levels in the dungeon")->capture_default_str();
    app.add_option("--max-rooms", options.MaxRooms, "Max # Rooms/Level (Min=5)")->capture_default_str();
    app.add_flag("--no-grid", noGrid, "Leave out the adventurer's grid page of each level");
    app.add_option("--seed", seed, "Seed of the random source, to make a document again");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return error.get_exit_code() == 0 ? code : 2;
    }
    options.AdventurersGrid = !noGrid;

    const std::uint64_t usedSeed = seed.value_or(mirvex::SeededRandomSource::FreshSeed());
    mirvex::SeededRandomSource random(usedSeed);
    mirvex::Generator generator(random);
    generator.Generate(options, output);
    std::cout << "Wrote " << output << ": " << mirvex::LevelCount(options) << " level(s), seed "
              << usedSeed << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
