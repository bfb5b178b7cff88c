// The wizard's start: from starting the mirvex process to its first page
// painted, without the splash (--no-splash), over the shipped reference data
// beside the program. The program says "shown" on its standard output once the
// window has painted (MIRVEX_EXIT_WHEN_SHOWN) and ends; the time runs to that
// line. Qt's offscreen platform stands in for a display, so the figure is the
// program's own and does not wait on an X server; MIRVEX_BENCH_PLATFORM names
// another (xcb, with DISPLAY set). The target is under 300 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace mirvex::bench {
namespace {

// The benchmark's environment with the platform chosen, and the settings store
// in a folder of its own so the user's remembered paths are never touched.
std::vector<std::string> ChildEnvironment(const std::string& configFolder) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("XDG_CONFIG_HOME=", 0) == 0) {
            continue;
        }
        variables.push_back(text);
    }
    const char* platform = std::getenv("MIRVEX_BENCH_PLATFORM");
    variables.push_back(std::string("QT_QPA_PLATFORM=") +
                        (platform != nullptr && *platform != 0 ? platform : "offscreen"));
    variables.push_back("XDG_CONFIG_HOME=" + configFolder);
    variables.push_back("MIRVEX_EXIT_WHEN_SHOWN=1");
    return variables;
}

// Starts the wizard and returns the seconds until it reported its page shown,
// or a negative number when it never did.
double TimeToFirstPage(std::vector<std::string>& environment) {
    int output[2];
    if (pipe(output) != 0) return -1;
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = MIRVEX_GUI_PATH;
    std::string noSplash = "--no-splash";
    char* argv[] = {program.data(), noSplash.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (started != 0) {
        close(output[0]);
        return -1;
    }
    std::string said;
    char buffer[64];
    double seconds = -1;
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
        if (said.find("shown\n") != std::string::npos) {
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return seconds;
}

void BM_WizardStartup(benchmark::State& state) {
    const std::filesystem::path config = BenchPath(Storage::Memory, "wizard-config");
    std::vector<std::string> environment = ChildEnvironment(config.string());
    for (auto _ : state) {
        const double seconds = TimeToFirstPage(environment);
        if (seconds < 0) {
            state.SkipWithError("mirvex did not show its first page (is it built?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(config);
}
BENCHMARK(BM_WizardStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace mirvex::bench
