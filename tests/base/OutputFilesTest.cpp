// The writer of every output file: what stands at a target, a run's files put
// in place as a set, temporaries a later run or a signal removes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <thread>

#include "app/RemoveOnSignals.h"
#include "base/Error.h"
#include "base/OutputFiles.h"
#include "base/TemporaryNames.h"
#include "base/TemporaryTable.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

namespace fs = std::filesystem;

// The names in a folder that a writer left behind: its hidden temporaries.
std::vector<std::string> Temporaries(const fs::path& folder) {
    // Walks subfolders too, and counts a name only if it starts with a dot and contains .part, the
    // shape of a writer's temporary; the tests expect this list to be empty at their end.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' && name.find(".part") != std::string::npos) names.push_back(name);
    }
    return names;
}

// Close ends the writing but does not put the file in place; the target changes only at Commit.
void WriteThrough(OutputFiles& files, const std::string& path, const std::string& bytes) {
    AtomicFile& file = files.Open(path);
    file.Write(bytes);
    file.Close();
}

// Returns the description of a MirvexError thrown by the action, or an empty string when none is
// thrown; other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MirvexError& error) {
        return error.Description();
    }
    return "";
}

// Fails the placing of one file, as a full disk, a lost permission or an
// immutable file would in the middle of the renames.
class FailingFiles : public OutputFiles {
  public:
    explicit FailingFiles(std::string failing) : mFailing(std::move(failing)) {}

  protected:
    // Returns EIO for the one target instead of placing it, and lets the base class place every
    // other file.
    int Place(AtomicFile& file) noexcept override {
        return file.TargetPath() == mFailing ? EIO : OutputFiles::Place(file);
    }

  private:
    std::string mFailing;
};

TEST(OutputFiles, AFailureInTheFinalStepPutsEveryOldFileBack) {
    test::TempDir dir;
    const std::string doc = dir.File("c.rtf"), json = dir.File("c.json"), map = dir.File("c-level-01.png"),
                      fresh = dir.File("c-level-02.png"), older = dir.File("c-level-03.png");
    // older already exists and is only removed by the set; fresh does not exist before the run.
    for (const auto& path : {doc, json, map, older}) test::WriteFile(path, "old " + path);
    // Fails once on each of two existing files and once on the new file; each case must restore
    // every old file, leave fresh absent and leave no temporary.
    for (const std::string& failing : {doc, map, fresh}) {
        FailingFiles files(failing);
        for (const auto& path : {doc, json, map, fresh}) WriteThrough(files, path, "new");
        files.Remove(older);
        const std::string error = ErrorOf([&] { files.Commit(); });
        EXPECT_NE(error.find("Cannot replace \"" + failing + "\": Input/output error"), std::string::npos)
            << error;
        for (const auto& path : {doc, json, map, older}) EXPECT_EQ(test::ReadFile(path), "old " + path);
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    }
    // The same set without the failure: all new, the older level gone.
    OutputFiles files;
    for (const auto& path : {doc, json, map, fresh}) WriteThrough(files, path, "new");
    files.Remove(older);
    files.Remove(map);  // written by the run as well: kept
    files.Commit();
    for (const auto& path : {doc, json, map, fresh}) EXPECT_EQ(test::ReadFile(path), "new");
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST(OutputFiles, ASetNeverCommittedLeavesNothing) {
    test::TempDir dir;
    test::WriteFile(dir.File("a.rtf"), "old");
    {
        // b.json is opened and written but never closed, and the set is destroyed without Commit:
        // the old a.rtf must stay and neither new file may appear.
        OutputFiles files;
        WriteThrough(files, dir.File("a.rtf"), "new");
        files.Open(dir.File("b.json")).Write("half");
    }
    EXPECT_EQ(test::ReadFile(dir.File("a.rtf")), "old");
    EXPECT_FALSE(fs::exists(dir.File("b.json")));
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST(OutputFiles, LinksAreFollowedAndDevicesAndFifosWrittenThrough) {
    test::TempDir dir;
    fs::create_directory(dir.File("real"));
    test::WriteFile(dir.File("real/doc.rtf"), "old");
    fs::create_symlink("real/doc.rtf", dir.File("link.rtf"));
    fs::create_symlink("real/new.rtf", dir.File("dangling.rtf"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader thread starts
    // before Commit.
    std::thread reader([&] { received = test::ReadFile(dir.File("pipe")); });

    OutputFiles files;
    WriteThrough(files, dir.File("link.rtf"), "through the link");
    WriteThrough(files, dir.File("dangling.rtf"), "made where the link points");
    WriteThrough(files, dir.File("pipe"), "down the pipe");
    WriteThrough(files, "/dev/null", "nothing");
    files.Commit();
    reader.join();

    // The links stay links while their targets get the content, and the FIFO and the device keep
    // their type: they are written through, not replaced by a rename.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.rtf")));
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling.rtf")));
    EXPECT_EQ(test::ReadFile(dir.File("real/doc.rtf")), "through the link");
    EXPECT_EQ(test::ReadFile(dir.File("real/new.rtf")), "made where the link points");
    EXPECT_EQ(received, "down the pipe");
    EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST(OutputFiles, WhatCannotTakeAFileIsRefusedWithTheReason) {
    test::TempDir dir;
    fs::create_directory(dir.File("folder"));
    // A bound Unix socket leaves a socket file at socketPath, a kind of path that cannot take a
    // file.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.File("sock");
    // snprintf cuts the path to the size of sun_path and always ends it with a zero byte.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A link pointing at its own name gives the too-many-levels error when followed.
    fs::create_symlink("loop", dir.File("loop"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.File("folder"), "it is a folder, not a file"},
        {socketPath, "it is a socket, not a file"},
        {dir.File("missing/doc.rtf"), "No such file or directory"},
        {dir.File("loop"), "Too many levels of symbolic links"},
        {"", "No output file was named"},
    };
    for (const auto& [path, reason] : cases) {
        OutputFiles files;
        const std::string error = ErrorOf([&] { files.Claim(path); });
        EXPECT_NE(error.find(reason), std::string::npos) << path << ": " << error;
        // The empty name is reported without a quoted path; every other reason must name the path
        // in quotes.
        if (!path.empty()) {
            EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
        }
    }
    ::close(listener);
}

TEST(OutputFiles, TwoOutputsNamingOneFileAreRefused) {
    test::TempDir dir;
    test::WriteFile(dir.File("a.rtf"), "old");
    fs::create_symlink("a.rtf", dir.File("link.rtf"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir.File("pipe-link"));
    // Each pair reaches one file by two names: through a link, through a dot folder, or through a
    // link to a FIFO.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.File("a.rtf"), dir.File("link.rtf")},
        {dir.File("new.json"), (dir.Path() / "." / "new.json").string()},
        {dir.File("pipe"), dir.File("pipe-link")},  // its reader would get both, mixed
    };
    for (const auto& [first, second] : cases) {
        OutputFiles files;
        files.Claim(first);
        const std::string error = ErrorOf([&] { files.Claim(second); });
        EXPECT_NE(error.find("name the same file"), std::string::npos) << first << " " << second;
    }
    OutputFiles files;
    files.Claim(dir.File("a.rtf"));
    EXPECT_NO_THROW(files.Claim(dir.File("b.rtf")));
    // A device takes what each output writes through to it, as the shell's ">" does.
    files.Claim("/dev/null");
    EXPECT_NO_THROW(files.Claim("/dev/null"));
}

TEST(OutputFiles, AReplacedFileKeepsItsModeOwnerAndGroup) {
    test::TempDir dir;
    const std::string path = dir.File("secret.rtf");
    test::WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // Mode 0600 must survive the replacement; as root the test also hands the file to another
    // owner and group, which only root may do.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    OutputFiles files;
    WriteThrough(files, path, "new");
    files.Commit();
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // 07777 keeps the permission and special bits and drops the file type bits.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }
    EXPECT_EQ(test::ReadFile(path), "new");
}

TEST(OutputFiles, EveryNameTheSystemTakesCanBeWritten) {
    test::TempDir dir;
    // Names of 1, 244 and 255 characters must all be written; for the longer ones the temporary
    // cannot hold the whole name plus its mark within 255 bytes, so it is cut.
    for (const std::size_t length : {std::size_t{1}, std::size_t{244}, std::size_t{255}}) {
        const std::string path = dir.File(std::string(length, 'n'));
        OutputFiles files;
        WriteThrough(files, path, "whole");
        files.Commit();
        EXPECT_EQ(test::ReadFile(path), "whole") << length;
    }
    // A cut name stays whole UTF-8.
    const RunIdentity maker{"cae11a55", 4026531836, 4194304, 18446744073709551615u};
    // 250 a's plus three two-byte é make 256 bytes, already over the limit before the dot and
    // mark, so the base is cut while the mark with every identity field and the counter 17 stays
    // whole.
    const std::string name =
        TemporaryName(std::string(250, 'a') + "\u00e9\u00e9\u00e9", maker, 17);
    EXPECT_LE(name.size(), 255u);
    const std::string mark = ".cae11a55-4026531836-4194304-18446744073709551615-17.part";
    EXPECT_EQ(name.substr(name.size() - mark.size()), mark);
    EXPECT_EQ(name.substr(0, 2), ".a");
}

pid_t EndedProcess() {
    // The child exits at once and waitpid reaps it, so the returned PID belongs to no running
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void MakeOld(const std::string& path) {
    // Sets both access and modification time 7200 seconds back, so the file looks untouched for
    // two hours.
    const std::time_t twoHoursAgo = std::time(nullptr) - 7200;
    const timespec times[2] = {{twoHoursAgo, 0}, {twoHoursAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(OutputFiles, TheLeftoversOfDeadRunsOfTheSameTargetGo) {
    test::TempDir dir;
    const RunIdentity me = ThisRun();
    ASSERT_NE(me.Start, 0u) << "this test needs /proc";
    const std::optional<RunIdentity> parent = RunningProcess(::getppid());
    ASSERT_TRUE(parent);
    // Each identity below changes one field of a live one: dead has an ended PID, reused the
    // parent's PID with an earlier start, elsewhere another namespace, otherBoot another boot.
    RunIdentity dead = me;
    dead.Process = EndedProcess();
    RunIdentity reused = *parent;  // the parent's PID, once used by a process started earlier
    reused.Start -= 1;
    RunIdentity elsewhere = *parent;  // a run in a container sharing the folder
    elsewhere.Namespace += 1;
    RunIdentity otherBoot = *parent;
    otherBoot.Boot = "0badb007";
    const auto name = [](const RunIdentity& maker, unsigned long number) {
        return TemporaryName("doc.rtf", maker, number);
    };
    // Two other name shapes for the same target, whose maker the writer cannot check, so they go
    // only once old.
    const std::string earlier = ".doc.rtf." + std::to_string(dead.Process) + "-1.part";
    const std::vector<std::string> gone = {name(dead, 1), name(dead, 17), name(reused, 1)};
    const std::vector<std::string> goneOnceOld = {name(elsewhere, 2), name(otherBoot, 3), earlier,
                                                  ".doc.rtf.part123456"};
    // The parent is still running, other.rtf is another target and .doc.rtf.partial is no
    // temporary name, so none of these may go, even after MakeOld.
    const std::vector<std::string> kept = {name(*parent, 1),  // a run still writing
                                           TemporaryName("other.rtf", dead, 1), ".doc.rtf.partial"};
    for (const auto& list : {gone, goneOnceOld, kept}) {
        for (const auto& file : list) test::WriteFile(dir.File(file), "someone's");
    }
    // Fresh: whoever made these may still be writing.
    OutputFiles files;
    // Claiming a target is what clears leftovers for it; on this fresh pass only those whose maker
    // is shown to have ended are removed.
    files.Claim(dir.File("doc.rtf"));
    for (const auto& file : gone) EXPECT_FALSE(fs::exists(dir.File(file))) << file;
    for (const auto& file : goneOnceOld) EXPECT_TRUE(fs::exists(dir.File(file))) << file;
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(dir.File(file))) << file;

    // Untouched for two hours: no run writes that long.
    for (const auto& list : {goneOnceOld, kept}) {
        for (const auto& file : list) MakeOld(dir.File(file));
    }
    OutputFiles later;
    // A second claim after MakeOld also removes the old leftovers of runs it cannot check, yet
    // keeps an old file of a run still alive.
    later.Claim(dir.File("doc.rtf"));
    for (const auto& file : goneOnceOld) EXPECT_FALSE(fs::exists(dir.File(file))) << file;
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(dir.File(file))) << file;
}

// Runs `body` in a child that removes its temporaries on the ending signals,
// and returns the child's wait status.
int InChild(const std::function<void()>& body) {
    // The child ends with _exit so it runs no exit handlers or test teardown of the parent's copy;
    // the parent returns the raw wait status.
    const pid_t child = ::fork();
    if (child == 0) {
        RemoveTemporariesOnSignals();
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(OutputFiles, AnEndingSignalRemovesTheTemporariesAndEndsAsTheSignalDoes) {
    // Each signal must remove both the closed but uncommitted a.rtf temporary and the unclosed
    // b.json one, and the child must die by that same signal rather than exit normally.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        test::TempDir dir;
        test::WriteFile(dir.File("a.rtf"), "old");
        const int status = InChild([&] {
            OutputFiles files;
            WriteThrough(files, dir.File("a.rtf"), "new");
            files.Open(dir.File("b.json")).Write("half");
            std::raise(signal);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(test::ReadFile(dir.File("a.rtf")), "old");
        EXPECT_FALSE(fs::exists(dir.File("b.json")));
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    }
}

// A signal in the middle of the renames: the set is finished first.
class SignalledFiles : public OutputFiles {
  protected:
    int Place(AtomicFile& file) noexcept override {
        // SIGTERM is raised while the second file of the set is being placed.
        if (++mPlaced == 2) std::raise(SIGTERM);
        return OutputFiles::Place(file);
    }

  private:
    int mPlaced = 0;
};

TEST(OutputFiles, ASignalDuringTheRenamesWaitsForTheWholeSet) {
    test::TempDir dir;
    for (const char* name : {"a.rtf", "b.json", "c.png"}) test::WriteFile(dir.File(name), "old");
    const int status = InChild([&] {
        SignalledFiles files;
        for (const char* name : {"a.rtf", "b.json", "c.png"}) WriteThrough(files, dir.File(name), "new");
        // The raised signal is held until Commit has placed all three files; only then does it end
        // the child.
        files.Commit();
        ::_exit(3);  // not reached: the signal ends the process after the set
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    for (const char* name : {"a.rtf", "b.json", "c.png"}) EXPECT_EQ(test::ReadFile(dir.File(name)), "new");
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirvex
