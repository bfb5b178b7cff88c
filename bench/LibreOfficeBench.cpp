// What the picture map style costs or saves a reader: LibreOffice converts the
// same ten-level document to PDF with its maps as shapes and as pictures, one
// after the other in the same run, and the ratio of the two times is reported.
// Each conversion starts LibreOffice afresh, as a user's would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"

namespace mirvex::bench {
namespace {

// Runs a command, failing the benchmark when it does not succeed.
bool Run(benchmark::State& state, const std::string& command) {
    if (std::system((command + " > /dev/null 2>&1").c_str()) == 0) return true;
    state.SkipWithError(("failed: " + command).c_str());
    return false;
}

double SecondsToConvert(benchmark::State& state, const std::string& document,
                        const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    if (!Run(state,
             "soffice --headless --convert-to pdf --outdir '" + folder + "' '" + document + "'"))
        return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LibreOfficeMapStyles(benchmark::State& state) {
    const std::string folder = BenchPath(Storage::Disk, "libreoffice");
    std::filesystem::create_directories(folder);
    const std::string shapes = folder + "/shapes.rtf";
    const std::string pictures = folder + "/pictures.rtf";
    const std::string answers = " --database '" MIRVEX_DATABASE_PATH "' --levels 10 --max-rooms " +
                                std::to_string(state.range(0)) +
                                " --seed 1 --dungeon 'The Measured Deep'";
    if (!Run(state, "'" MIRVEX_CLI_PATH "' -o '" + shapes + "'" + answers) ||
        !Run(state, "'" MIRVEX_CLI_PATH "' -o '" + pictures + "' --map-style picture" + answers)) {
        return;
    }
    double shapesSeconds = 0, picturesSeconds = 0;
    for (auto _ : state) {
        shapesSeconds = SecondsToConvert(state, shapes, folder);
        picturesSeconds = SecondsToConvert(state, pictures, folder);
        state.SetIterationTime(shapesSeconds + picturesSeconds);
    }
    state.counters["shapes_s"] = shapesSeconds;
    state.counters["pictures_s"] = picturesSeconds;
    state.counters["shapes/pictures"] = picturesSeconds > 0 ? shapesSeconds / picturesSeconds : 0;
    state.counters["shapes_MB"] = static_cast<double>(std::filesystem::file_size(shapes)) / 1e6;
    state.counters["pictures_MB"] = static_cast<double>(std::filesystem::file_size(pictures)) / 1e6;
    std::filesystem::remove_all(folder);
}
// The large map's shapes take LibreOffice six minutes or more: that case runs
// only when asked for with MIRVEX_BENCH_SLOW=1.
void MapSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("MaxRooms")->Arg(30);
    if (const char* slow = std::getenv("MIRVEX_BENCH_SLOW");
        slow != nullptr && std::string(slow) == "1") {
        benchmark->Arg(60);
    }
}
BENCHMARK(BM_LibreOfficeMapStyles)
    ->Apply(MapSizes)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mirvex::bench
