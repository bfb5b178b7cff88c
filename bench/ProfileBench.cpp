// Saving and opening a dungeon profile: a save is one replacement of the file
// however many monsters it holds, and an open reads the file once and its
// monster list in one pass, so the longest list there is (32,767 monsters)
// and the worst file a profile may be (1 MB of lines that are no monsters)
// open in a few milliseconds, and an input that is no file is refused or cut
// off at its limit at once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "base/Error.h"
#include "settings/DungeonProfile.h"
#include "settings/PrivateProfile.h"

namespace {

namespace fs = std::filesystem;

mirvex::ProfileAnswers ManyMonsters(std::int64_t count) {
    mirvex::ProfileAnswers answers;
    answers.DMName = "Bench";
    for (std::int64_t i = 0; i < count; ++i)
        answers.Monsters.push_back("Monster number " + std::to_string(i));
    return answers;
}

std::string BenchPath(const std::string& name = "mirvex-bench.mvx") {
    return (fs::temp_directory_path() / name).string();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void BM_SaveProfile(benchmark::State& state) {
    const mirvex::ProfileAnswers answers = ManyMonsters(state.range(0));
    const std::string path = BenchPath();
    for (auto _ : state) mirvex::SaveProfile(path, answers);
    fs::remove(path);
}
BENCHMARK(BM_SaveProfile)->Arg(10)->Arg(500)->Arg(2000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_LoadProfile(benchmark::State& state) {
    const std::string path = BenchPath();
    mirvex::SaveProfile(path, ManyMonsters(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(mirvex::ReadProfileEntries(path));
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove(path);
}
BENCHMARK(BM_LoadProfile)->Arg(10)->Arg(500)->Arg(2000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The slowest profiles of at most 1 MB: lines every open has to pass over.
// 0: one section of entries that are none of a profile's; 1: a monster list
// whose every entry comes twice, the first copy counting; 2: a section header
// on every line.
void BM_LoadWorstProfile(benchmark::State& state) {
    std::string bytes = "[]\r\nchkSub=1\r\n";
    const std::size_t room = mirvex::kLargestProfile - 64;
    if (state.range(0) == 1) bytes += "[Monsters]\r\n";
    for (std::size_t i = 1; bytes.size() < room; ++i) {
        switch (state.range(0)) {
            case 0:
                bytes += "Other" + std::to_string(i) + "=x\r\n";
                break;
            case 1:
                bytes += std::to_string(i % 32767 + 1) + "=M\r\n";
                break;
            default:
                bytes += "[S" + std::to_string(i) + "]\r\n";
        }
    }
    const std::string path = BenchPath();
    WriteBytes(path, bytes);
    for (auto _ : state) benchmark::DoNotOptimize(mirvex::ReadProfileEntries(path));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    fs::remove(path);
}
BENCHMARK(BM_LoadWorstProfile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// An input that is no profile file: how long until it is refused or cut off.
// 0: a named pipe nobody writes; 1: a link to /dev/zero; 2: a pipe handed
// over as /dev/fd/N that never ends; 3: a regular file of 100 MB.
void BM_SpecialProfileInput(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);  // the endless writer finds its reader gone
    const std::string path = BenchPath("mirvex-bench-special");
    fs::remove(path);
    int pipeEnds[2] = {-1, -1};
    std::thread writer;
    switch (state.range(0)) {
        case 0:
            ::mkfifo(path.c_str(), 0600);
            break;
        case 1:
            fs::create_symlink("/dev/zero", path);
            break;
        case 3:
            WriteBytes(path, std::string(100 << 20, ';'));
            break;
    }
    for (auto _ : state) {
        std::string name = path;
        if (state.range(0) == 2) {
            state.PauseTiming();
            (void)!::pipe(pipeEnds);
            writer = std::thread([end = pipeEnds[1]] {
                const std::string block(1 << 16, 'x');
                while (::write(end, block.data(), block.size()) > 0) {
                }
                ::close(end);
            });
            name = "/dev/fd/" + std::to_string(pipeEnds[0]);
            state.ResumeTiming();
        }
        try {
            mirvex::ReadProfileFile(name);
            state.SkipWithError("read without a limit");
        } catch (const mirvex::MirvexError&) {
        }
        if (state.range(0) == 2) {
            state.PauseTiming();
            ::close(pipeEnds[0]);
            writer.join();
            state.ResumeTiming();
        }
    }
    fs::remove(path);
}
BENCHMARK(BM_SpecialProfileInput)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
