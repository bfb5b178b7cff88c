// mirvex-cli against whatever stands at its targets, against a person without
// rights to them, and against signals: every output replaced whole or not at
// all, and refusals before anything is generated.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "support/TestFiles.h"

// The process environment, passed to posix_spawn in Start so the child inherits the test's
// variables.
extern char** environ;

namespace mirvex {
namespace {

namespace fs = std::filesystem;
using test::Quote;
using test::RunCommand;

std::string Cli(const std::string& arguments) { return Quote(MIRVEX_CLI_PATH) + " " + arguments; }

// Lists, anywhere under the folder, the file names that start with '.' and contain ".part", which
// is the form of the run's temporaries these tests look for. Only bare names are returned, so the
// result is compared against an empty vector.
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' && name.find(".part") != std::string::npos) names.push_back(name);
    }
    return names;
}

// Snapshots path and contents of every regular file. Comparing two snapshots catches any file that
// was changed, added or removed.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().string()] = test::ReadFile(entry.path().string());
    }
    return files;
}

// Waits for a state of the file system, not for a time: the deadline only
// ends a test whose state never comes.
bool WaitFor(const std::function<bool()>& state) {
    // Polls every 5 ms; the five-minute limit only fails a run that never reaches the state.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!state()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A person other than root, for the permission cases: nobody, through
// setpriv. Empty when the tests already run as a normal user.
std::string AsNormalUser() {
    // The result is a prefix put before the CLI command, so the same case runs as nobody when the
    // tests run as root, and unchanged otherwise.
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

// A folder the normal user owns.
std::string OwnedFolder(const test::TempDir& dir, const std::string& name) {
    const std::string folder = dir.File(name);
    fs::create_directories(folder);
    // As root, the temporary folder is opened to 0755 so nobody can reach the subfolder, and the
    // subfolder is handed to uid and gid 65534.
    if (::geteuid() == 0) {
        ::chmod(dir.Path().c_str(), 0755);
        EXPECT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    }
    return folder;
}

TEST(OutputSafety, DevicesStayDevicesInAPrivateMountNamespace) {
    // A trial unshare decides whether mount namespaces are available at all.
    if (RunCommand("unshare -m true").exitCode != 0) {
        GTEST_SKIP() << "unshare -m is not permitted here (needs CAP_SYS_ADMIN): devices are not tested";
    }
    // Inside the namespace, /dev is an empty tmpfs holding only null, full and urandom. With set
    // -e any failed step ends the script nonzero. Writing the document to /dev/null must leave it
    // a character device. A successful write of the JSON to /dev/full exits 9. The final ls lists
    // everything left in /dev.
    const std::string script =
        "set -e; mount -t tmpfs -o mode=755 none /dev; mknod -m 666 /dev/null c 1 3; "
        "mknod -m 666 /dev/full c 1 7; mknod -m 666 /dev/urandom c 1 9; " +
        Cli("-o /dev/null --levels 2 --seed 4 --no-monsters") + "; test -c /dev/null; " +
        "if " + Cli("--json /dev/full --levels 1 --seed 4 --no-monsters") +
        "; then exit 9; fi; test -c /dev/full; ls -A /dev";
    // The tmpfs mount lives only in the new mount namespace, so the host's /dev is not touched.
    const auto result = RunCommand("unshare -m sh -c " + Quote(script));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Writing \"/dev/full\" failed: No space left on device."), std::string::npos)
        << result.output;
    // Nothing but the three devices: no temporary beside them.
    EXPECT_NE(result.output.find("full\nnull\nurandom\n"), std::string::npos) << result.output;
}

// Every case but the last prints to a full device. The program must report that standard output
// failed and exit 1, even when its real work (here d.rtf) is done.
TEST(OutputSafety, WhatCannotBePrintedFailsTheRunAndADeviceTakesTwoOutputs) {
    if (RunCommand("unshare -m true").exitCode != 0) {
        GTEST_SKIP() << "unshare -m is not permitted here (needs CAP_SYS_ADMIN): devices are not tested";
    }
    test::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--list-monsters", "the list"},
        {"--list-terrains", "the list"},
        {"--list-climates", "the list"},
        {"--check-database", "the findings"},
        {"--version", "the version"},
        {"--help", "the help"},
        {"-o " + Quote(dir.File("d.rtf")) + " --levels 1 --seed 2 --no-monsters",
         "the closing line (the files were written)"},
    };
    std::string script = "mount -t tmpfs -o mode=755 none /dev; mknod -m 666 /dev/full c 1 7; "
                         "mknod -m 666 /dev/null c 1 3; ";
    // After each run, echo appends "=" and that run's exit code, which lets the output be split
    // into one run per case below.
    for (const auto& [arguments, what] : cases) script += Cli(arguments) + " > /dev/full; echo \"=$?\"; ";
    // The last run sends both the document and the JSON to /dev/null. It must succeed, and its
    // closing line names /dev/null twice.
    script += Cli("-o /dev/null --json /dev/null --levels 1 --seed 2 --no-monsters") + "; echo \"=$?\"";
    const auto result = RunCommand("unshare -m sh -c " + Quote(script));
    std::size_t at = 0;
    for (const auto& [arguments, what] : cases) {
        const std::size_t end = result.output.find("\n=", at);
        ASSERT_NE(end, std::string::npos) << result.output;
        // The end index points at the newline before "="; end + 4 reaches just past "\n=1\n". This
        // assumes a one-digit exit code. For the output "...device.\n=1\n", the last four
        // characters must be exactly "\n=1\n".
        const std::string run = result.output.substr(at, end + 4 - at);
        EXPECT_EQ(run.substr(run.size() - 4), "\n=1\n") << arguments << ": " << run;
        EXPECT_NE(run.find("mirvex-cli: Cannot write " + what +
                           " to standard output: No space left on device."),
                  std::string::npos)
            << arguments << ": " << run;
        at = end + 4;
    }
    EXPECT_NE(result.output.find("Wrote /dev/null, /dev/null: 1 level(s), seed 2\n=0"),
              std::string::npos)
        << result.output;
    // d.rtf was fully written before the closing line failed, so it is kept even though that run
    // exits 1.
    EXPECT_TRUE(fs::exists(dir.File("d.rtf"))) << "the document itself was whole and is kept";
}

TEST(OutputSafety, AFileSizeLimitIsAWriteErrorThatLeavesNothing) {
    test::TempDir dir;
    test::WriteFile(dir.File("d.rtf"), "earlier");
    // prlimit caps every file the run writes at 100000 bytes. The test relies on ten levels
    // exceeding that, so a write fails with "File too large".
    const auto result = RunCommand("prlimit --fsize=100000 " +
                                   Cli("-o " + Quote(dir.File("d.rtf")) + " --json " +
                                       Quote(dir.File("d.json")) + " --levels 10 --seed 3"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("failed: File too large."), std::string::npos) << result.output;
    // After the failure the earlier d.rtf keeps its old contents, the JSON never appears, and no
    // temporary is left behind.
    EXPECT_EQ(test::ReadFile(dir.File("d.rtf")), "earlier");
    EXPECT_FALSE(fs::exists(dir.File("d.json")));
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST(OutputSafety, StandardOutputAndAFifoReceiveTheDocument) {
    test::TempDir dir;
    const std::string file = dir.File("doc.rtf");
    ASSERT_EQ(RunCommand(Cli("-o " + Quote(file) + " --levels 1 --seed 8 --no-monsters")).exitCode, 0);
    // The braces group the command so that 2>/dev/null drops standard error. What remains must be
    // exactly the document written to a file with the same seed.
    const auto printed =
        RunCommand("{ " + Cli("-o /dev/stdout --levels 1 --seed 8 --no-monsters") + " 2>/dev/null; }");
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(printed.output == test::ReadFile(file)) << "the document alone, closing line on standard error";

    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer runs in a
    // background subshell and cat reads.
    const auto piped = RunCommand("(" + Cli("-o " + Quote(fifo) + " --levels 1 --seed 8 --no-monsters") +
                                  " >/dev/null &) ; cat " + Quote(fifo));
    EXPECT_TRUE(piped.output == test::ReadFile(file));
    // The FIFO must still be a FIFO afterwards, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(OutputSafety, WhatTheUserMayNotChangeIsRefusedBeforeAnything) {
    test::TempDir dir;
    const std::string mine = OwnedFolder(dir, "mine");
    const std::string keep = mine + "/keep.rtf";
    test::WriteFile(keep, "kept");
    ::chmod(keep.c_str(), 0444);
    const std::string closed = OwnedFolder(dir, "closed");
    ::chmod(closed.c_str(), 0555);
    // A shared folder like /tmp: sticky, and the file someone else's.
    const std::string shared = dir.File("shared");
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    test::WriteFile(shared + "/theirs.rtf", "theirs");
    ::chmod((shared + "/theirs.rtf").c_str(), 0666);
    // The skip comes after setup because chown to another user needs root.
    if (::geteuid() != 0) GTEST_SKIP() << "the sticky folder's other owner needs root to set up";
    ::chown(keep.c_str(), 65534, 65534);

    const std::vector<std::pair<std::string, std::string>> cases = {
        {keep, "the file is read-only (Permission denied)"},
        {closed + "/new.rtf", "does not let files be made or replaced in it (Permission denied)"},
        {shared + "/theirs.rtf", "lets only the file's owner replace it (Operation not permitted)"},
    };
    for (const auto& [target, reason] : cases) {
        // A database that does not exist: the refusal comes before it is read.
        const auto result = RunCommand(AsNormalUser() + Cli("-o " + Quote(target) +
                                                            " --database /nonexistent.mdb --levels 1"));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("Cannot write \"" + target + "\": "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(reason), std::string::npos) << result.output;
    }
    EXPECT_EQ(test::ReadFile(keep), "kept");
    EXPECT_EQ(test::ReadFile(shared + "/theirs.rtf"), "theirs");
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});

    // Root may write anything, but a file nobody may write to is kept as it
    // is for everyone else.
    const auto asRoot = RunCommand(Cli("-o " + Quote(keep) + " --database /nonexistent.mdb --levels 1"));
    EXPECT_EQ(asRoot.exitCode, 1) << asRoot.output;
    EXPECT_NE(asRoot.output.find("Cannot write \"" + keep + "\": the file is read-only"), std::string::npos)
        << asRoot.output;
    EXPECT_EQ(test::ReadFile(keep), "kept");
}

TEST(OutputSafety, AnImmutableFileIsRefusedBeforeAnything) {
    test::TempDir dir;
    const std::string json = dir.File("c.json");
    test::WriteFile(json, "old");
    test::WriteFile(dir.File("c.rtf"), "old");
    // Setting the immutable flag needs root and a file system that supports it; if it cannot be
    // set, the case is skipped.
    if (RunCommand("chattr +i " + Quote(json)).exitCode != 0) {
        GTEST_SKIP() << "chattr +i is not possible here (needs root and a file system with the flag)";
    }
    const auto result = RunCommand(Cli("-o " + Quote(dir.File("c.rtf")) + " --json " + Quote(json) +
                                       " --maps " + Quote(dir.File("cm")) + " --levels 1 --seed 2"));
    // The flag is cleared before any expectation is checked, so the temporary folder can still be
    // deleted afterwards.
    RunCommand("chattr -i " + Quote(json));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("\"" + json + "\": the file is marked immutable"), std::string::npos)
        << result.output;
    EXPECT_EQ(test::ReadFile(dir.File("c.rtf")), "old");
    // Even the map folder is not created: the refusal comes before any output is made.
    EXPECT_FALSE(fs::exists(dir.File("cm")));
}

TEST(OutputSafety, OutputsNamingOneFileAreRefused) {
    test::TempDir dir;
    const std::string maps = dir.File("cm2");
    fs::create_directory(maps);
    test::WriteFile(maps + "/x-level-01.svg", "earlier");
    // -o names the path where the run would write dungeon X's level-1 SVG map, so two outputs
    // collide.
    const auto result =
        RunCommand(Cli("-o " + Quote(maps + "/x-level-01.svg") + " --json " + Quote(maps + "/x-level-01.png") +
                       " --maps " + Quote(maps) + " --dungeon X --levels 2 --seed 1"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("Two outputs of the run name \"" + maps + "/x-level-01.svg\""), std::string::npos)
        << result.output;
    EXPECT_EQ(test::ReadFile(maps + "/x-level-01.svg"), "earlier");
    // The folder still holds only the earlier file: nothing else was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(maps), {}), 1) << "nothing else written";

    test::WriteFile(dir.File("a.rtf"), "old");
    // link.json is a second name for a.rtf, so the profile and the document would land in one
    // file.
    fs::create_symlink("a.rtf", dir.File("link.json"));
    const auto linked =
        RunCommand(Cli("-o " + Quote(dir.File("a.rtf")) + " --save-profile " + Quote(dir.File("link.json"))));
    EXPECT_NE(linked.exitCode, 0);
    EXPECT_NE(linked.output.find("name the same file"), std::string::npos) << linked.output;
    EXPECT_EQ(test::ReadFile(dir.File("a.rtf")), "old");
}

TEST(OutputSafety, TheLevelsFlagTakesAWholeNumberAndTheClosingLineNamesOnlyWhatWasWritten) {
    test::TempDir dir;
    // Each value is rejected: not a number, negative, infinity, empty, a fraction, and trailing
    // text.
    for (const std::string value : {"abc", "-1", "inf", "", "1.5", "2x"}) {
        const auto result = RunCommand(Cli("-o " + Quote(dir.File("d.rtf")) + " --levels " + Quote(value)));
        EXPECT_EQ(result.exitCode, 1) << value << ": " << result.output;
        EXPECT_NE(result.output.find("Levels in Dungeon: \"" + value + "\" is not a number of levels"),
                  std::string::npos)
            << result.output;
    }
    EXPECT_FALSE(fs::exists(dir.File("d.rtf")));
    // With zero levels and only --maps, nothing is written and the maps folder is not even
    // created.
    const auto none = RunCommand(Cli("--maps " + Quote(dir.File("z")) + " --levels 0 --seed 3"));
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(none.output.find("Wrote no file"), std::string::npos) << none.output;
    EXPECT_FALSE(fs::exists(dir.File("z")));
    // With -o as well, the document is written and the closing line names it with 0 levels.
    const auto document =
        RunCommand(Cli("-o " + Quote(dir.File("d.rtf")) + " --maps " + Quote(dir.File("z")) + " --levels 0 --seed 3"));
    EXPECT_NE(document.output.find("Wrote " + dir.File("d.rtf") + ": 0 level(s)"), std::string::npos)
        << document.output;
}

TEST(OutputSafety, TheMapFolderHoldsTheRunsFilesOfItsDungeonAndOthersUntouched) {
    test::TempDir dir;
    const std::string maps = dir.File("maps");
    fs::create_directories(maps + "/maps");  // a folder of that name is no obstacle
    // Files of another dungeon, one whose name only begins like Crypt's map, a text file, and a
    // Crypt players' map of level 9 that the next run does not make.
    for (const char* other : {"other-level-01.png", "crypt-level-01-level-01.png", "notes.txt",
                              "crypt-level-09-players.png"}) {
        test::WriteFile(maps + "/" + other, other);
    }
    // The first run writes five Crypt levels in the default formats. The second run writes two
    // levels, PNG only.
    ASSERT_EQ(RunCommand(Cli("--maps " + Quote(maps) + " --dungeon Crypt --levels 5 --seed 1")).exitCode, 0);
    const auto result = RunCommand(Cli("--maps " + Quote(maps) + " --map-formats png --dungeon Crypt --levels 2 --seed 2"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(maps)) names.insert(entry.path().filename().string());
    // Afterwards only the second run's PNGs remain of Crypt's files. The first run's other levels
    // and formats are gone, and so is crypt-level-09-players.png. crypt-level-01-level-01.png
    // stays.
    EXPECT_EQ(names, (std::set<std::string>{"maps", "other-level-01.png", "crypt-level-01-level-01.png",
                                            "notes.txt", "crypt-level-01.png", "crypt-level-02.png",
                                            "crypt-level-01-players.png", "crypt-level-02-players.png"}));

    // Names the program never writes stay, however close to its own.
    const std::set<std::string> notOurs = {
        "old-keep-level-00.png",   "old-keep-level-001.png",  "old-keep-level-0001.svg",
        "old-keep-level-101.png",  "old-keep-level-1000.svg", "old-keep-level-99999999999999999999.png",
        "old-keep-level-01-players.dd2vtt"};
    const std::string keep = dir.File("keep");
    fs::create_directory(keep);
    for (const std::string& name : notOurs) test::WriteFile(keep + "/" + name, name);
    for (const char* ours : {"old-keep-level-07.svg", "old-keep-level-100.dd2vtt"}) {
        test::WriteFile(keep + "/" + ours, "an earlier, deeper dungeon's");
    }
    const auto md = RunCommand(Cli("--maps " + Quote(keep) + " --map-formats svg --dungeon 'Old Keep' --levels 1 --seed 4"));
    ASSERT_EQ(md.exitCode, 0) << md.output;
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(keep)) left.insert(entry.path().filename().string());
    std::set<std::string> expected = notOurs;
    // The one-level SVG run adds only its map and its players' map.
    expected.insert({"old-keep-level-01.svg", "old-keep-level-01-players.svg"});
    EXPECT_EQ(left, expected);
}

// Starts mirvex-cli as a shell would start it in the foreground: the ending
// signals at their default, none blocked.
pid_t Start(const std::vector<std::string>& arguments) {
    // The argv pointers point into program and copies, which stay alive until posix_spawn returns.
    // copies exists because data() on a const string gives no char pointer that argv can hold.
    std::vector<char*> argv;
    std::string program = MIRVEX_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // The child gets default dispositions for these four signals and an empty mask, so whatever
    // signal setup the test process has does not change how a sent signal ends the run.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, signal);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error go to /dev/null, so the child's messages stay out of the
    // test output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // If the spawn fails, the failure is recorded and -1 is returned.
    EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return child;
}

int WaitForEnd(pid_t child) {
    int status = 0;
    // Retries while waitpid is interrupted by a signal; the caller decodes the raw status with the
    // W* macros.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::size_t CountIn(const fs::path& folder, const std::string& piece) {
    std::size_t count = 0;
    std::error_code error;
    // The error_code overload makes a folder that does not exist yet (the maps folder early in a
    // run) count zero instead of throwing. Only direct entries are counted.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(piece) != std::string::npos) ++count;
    }
    return count;
}

TEST(OutputSafety, EndingSignalsAtSpreadMomentsLeaveTheEarlierFilesWhole) {
    test::TempDir dir;
    const std::string maps = dir.File("maps");
    const std::vector<std::string> run = {"-o", dir.File("d.rtf"), "--json", dir.File("d.json"), "--maps", maps,
                                          "--levels", "24", "--seed", "5", "--map-style", "picture"};
    std::vector<std::string> earlier = run;
    // Index 7 is the value after --levels. A two-level run writes every output first, and the
    // snapshot in before is compared with each interrupted run.
    earlier[7] = "2";
    ASSERT_EQ(WaitForEnd(Start(earlier)), 0);
    const auto before = Contents(dir.Path());

    // The moments: the document begun, a third of the maps drawn, two thirds.
    const std::vector<std::pair<int, std::size_t>> moments = {{SIGINT, 0}, {SIGTERM, 24}, {SIGHUP, 48}};
    for (const auto& [signal, temporaryMaps] : moments) {
        const pid_t child = Start(run);
        // Waits for a temporary directly in the top folder (the document or JSON being written)
        // and for at least n temporaries in the maps folder.
        ASSERT_TRUE(WaitFor([&, n = temporaryMaps] {
            return CountIn(dir.Path(), ".part") > 0 && CountIn(maps, ".part") >= n;
        })) << "the run never reached the moment";
        ::kill(child, signal);
        const int status = WaitForEnd(child);
        // The run must die of the very signal it was sent, not exit normally, after removing its
        // temporaries and leaving the two-level files unchanged.
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ", status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{}) << "signal " << signal;
        EXPECT_TRUE(Contents(dir.Path()) == before) << "signal " << signal << ": the earlier files changed";
    }
}

TEST(OutputSafety, TheLeftoversOfAKilledRunGoWithTheNextRun) {
    test::TempDir dir;
    const std::string maps = dir.File("maps");
    const std::vector<std::string> run = {"-o", dir.File("d.rtf"), "--json", dir.File("d.json"), "--maps", maps,
                                          "--levels", "12", "--seed", "5"};
    const pid_t child = Start(run);
    // SIGKILL cannot be caught, so the run cannot remove its temporaries.
    ASSERT_TRUE(WaitFor([&] { return CountIn(maps, ".part") >= 6; }));
    ::kill(child, SIGKILL);
    WaitForEnd(child);
    ASSERT_FALSE(Temporaries(dir.Path()).empty()) << "a killed run cannot tidy up";

    // A smaller dungeon of the same name: the leftovers of the deeper levels go too.
    std::vector<std::string> next = run;
    next[7] = "1";
    // The next run has the same outputs and seed but one level. It must also remove the leftovers
    // of levels 2 to 12.
    ASSERT_EQ(WaitForEnd(Start(next)), 0);
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

// Whether the process is stopped (SIGSTOP has taken hold).
bool Stopped(pid_t process) {
    const std::string status = test::ReadFile("/proc/" + std::to_string(process) + "/stat");
    // The state follows the command name in parentheses. rfind finds the last ')' even if the name
    // itself contains one, and close + 2 skips ") ". "T" means stopped.
    const std::size_t close = status.rfind(')');
    return close != std::string::npos && status.compare(close + 2, 1, "T") == 0;
}

TEST(OutputSafety, ARunInAnotherPidNamespaceLeavesALiveRunsTemporariesAlone) {
    if (RunCommand("unshare -p -f --mount-proc true").exitCode != 0) {
        GTEST_SKIP() << "unshare -p is not permitted here: no second PID namespace";
    }
    test::TempDir dir;
    const std::string maps = dir.File("maps");
    const std::vector<std::string> run = {"-o", dir.File("d.rtf"), "--json", dir.File("d.json"), "--maps", maps,
                                          "--levels", "12", "--seed", "5"};
    const pid_t first = Start(run);
    // The first run is stopped mid-way with six map temporaries present. Its process still exists,
    // and waiting records the names of its temporaries.
    ASSERT_TRUE(WaitFor([&] { return CountIn(maps, ".part") >= 6; }));
    // Held alive in the middle of its run, its temporaries waiting to be put in place.
    ::kill(first, SIGSTOP);
    ASSERT_TRUE(WaitFor([&] { return Stopped(first); }));
    const std::vector<std::string> waiting = Temporaries(dir.Path());

    // A run of the same outputs in a container of its own: the first run's
    // PID means nothing there.
    std::string second = "unshare -p -f --mount-proc " + Quote(MIRVEX_CLI_PATH);
    // The --mount-proc run is a second run of the same outputs at two levels. It cannot see the
    // first run's PID, yet it must keep every name in waiting.
    for (std::size_t i = 0; i < run.size(); ++i) second += " " + Quote(i == 7 ? "2" : run[i]);
    const auto result = RunCommand(second);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> after = Temporaries(dir.Path());
    for (const std::string& name : waiting) {
        EXPECT_NE(std::find(after.begin(), after.end(), name), after.end()) << name << " was removed";
    }

    ::kill(first, SIGCONT);
    const int status = WaitForEnd(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run could not finish: " << status;
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(maps + "/dungeon-5-level-12.png"));
}

}  // namespace
}  // namespace mirvex
