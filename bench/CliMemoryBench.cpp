// Peak memory of mirvex-cli: the program run as a user runs it, from reading
// the reference database to the closed document, with every monster of hit
// dice 1 to 10 living in the dungeon. The peak is the maximum resident set size
// that /usr/bin/time reports for it. (The kernel's figure for a child of this
// benchmark would include the benchmark's own size at the moment the child
// started, which the child inherits until it loads mirvex-cli; /usr/bin/time is
// a small process, so its child starts small.) Ten levels at the largest room
// limit is the target case; a hundred levels shows that the peak does not grow
// with the document, which is streamed to the file as it is written. With
// json = 1 the run writes its JSON export as well, also streamed level by level.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace mirvex::bench {
namespace {

// Runs the command under /usr/bin/time and returns its peak resident set size
// in bytes; fails the benchmark when it cannot start or ends with an error.
double PeakOfRun(benchmark::State& state, const std::vector<std::string>& command) {
    const std::string report = BenchPath(Storage::Memory, "peak.txt");
    std::vector<std::string> arguments = {"/usr/bin/time", "-f", "%M", "-o", report};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Its one line of output would break into the benchmark's table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        state.SkipWithError("mirvex-cli failed, or /usr/bin/time (package time) is missing");
        return 0;
    }
    std::ifstream in(report);
    double kibibytes = 0;
    in >> kibibytes;
    std::filesystem::remove(report);
    return kibibytes * 1024.0;
}

// Runs the command once an iteration and reports the largest peak seen.
void ReportPeak(benchmark::State& state, const std::vector<std::string>& arguments) {
    double peak = 0;
    for (auto _ : state) peak = std::max(peak, PeakOfRun(state, arguments));
    state.counters["peak_MB"] = peak / 1e6;
}

// A run of the heaviest dungeon: every monster of hit dice 1 to 10, at the
// given levels and room limit, writing its document to the path.
std::vector<std::string> CliRun(const std::string& document, std::int64_t levels,
                                std::int64_t maxRooms,
                                const std::string& database = MIRVEX_DATABASE_PATH) {
    return {MIRVEX_CLI_PATH,
            "-o",
            document,
            "--database",
            database,
            "--levels",
            std::to_string(levels),
            "--max-rooms",
            std::to_string(maxRooms),
            "--all-monsters",
            "--from-level",
            "1",
            "--to-level",
            "10",
            "--seed",
            "1"};
}

void BM_CliPeakMemory(benchmark::State& state) {
    const std::string path = BenchPath(Storage::Memory, "cli.rtf");
    std::vector<std::string> arguments = CliRun(path, state.range(0), state.range(1));
    const std::string json = BenchPath(Storage::Memory, "cli.json");
    if (state.range(2) != 0) arguments.insert(arguments.end(), {"--json", json});
    ReportPeak(state, arguments);
    std::filesystem::remove(path);
    std::filesystem::remove(json);
}
BENCHMARK(BM_CliPeakMemory)
    ->ArgNames({"levels", "max_rooms", "json"})
    ->Args({10, 250, 0})
    ->Args({100, 250, 0})
    ->Args({100, 250, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The same runs over the worst data the database check passes
// (MakeWorstPassingDatabase): a deep level's hoards list up to 200 pieces an
// entry, each with a 100-byte description, and every room description takes
// 1000 replacements from 4000 bytes. The outputs go to /dev/null, as a
// hundred levels of it make gigabytes. The peak is that of the largest
// level, which is kept whole while it is written, and so grows with the
// levels and rooms asked for; the document and the JSON are streamed.
void BM_CliPeakMemoryWorstData(benchmark::State& state) {
    const std::string database = MakeWorstPassingDatabase();
    std::vector<std::string> arguments = CliRun("/dev/null", state.range(0), 250, database);
    arguments.push_back("--every-room-encounter");
    if (state.range(1) != 0) {
        // The JSON alone: -o and --json may not name the same file.
        arguments[1] = "--json";
    }
    ReportPeak(state, arguments);
    std::filesystem::remove(database);
}
BENCHMARK(BM_CliPeakMemoryWorstData)
    ->ArgNames({"levels", "json"})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same run with every output: the document with its maps as pictures, and
// the three map files of every level. At 400 pixels a grid square a large
// level's pictures are 36,000 pixels a side; they are drawn in strips, so the
// peak stays that of a few strips. Target: under 100 MB.
void BM_CliMapsPeakMemory(benchmark::State& state) {
    const std::string path = BenchPath(Storage::Memory, "cli-maps.rtf");
    const std::string folder = BenchPath(Storage::Memory, "cli-maps");
    std::vector<std::string> arguments = CliRun(path, state.range(0), 250);
    arguments.insert(arguments.end(), {"--map-style", "picture", "--maps", folder,
                                       "--pixels-per-grid", std::to_string(state.range(1))});
    ReportPeak(state, arguments);
    std::filesystem::remove(path);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CliMapsPeakMemory)
    ->ArgNames({"levels", "pixels_per_grid"})
    ->Args({10, 100})
    ->Args({1, 400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvex::bench
