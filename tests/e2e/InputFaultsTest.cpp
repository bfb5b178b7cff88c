// mirvex-cli against inputs that are no plain files and a disk that fails:
// each is refused with a message naming it, or read up to its limit, and a
// profile it could not read is neither taken for an empty one nor replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

namespace fs = std::filesystem;
using test::Quote;
using test::RunCommand;

// A hang ends as a failure of its own (status 124) instead of holding the
// whole test program until its time is up.
std::string Cli(const std::string& arguments) {
    return "timeout 120 " + Quote(MIRVEX_CLI_PATH) + " " + arguments;
}

bool PrivateMountNamespaces() {
    return RunCommand("unshare -m true").exitCode == 0;
}

TEST(InputFaults, EachSpecialInputIsRefusedOrReadUpToItsLimit) {
    test::TempDir dir;
    const std::string profile = dir.File("ok.mvx");
    ASSERT_EQ(RunCommand(Cli("--save-profile " + Quote(profile) + " --dungeon Keep --no-monsters"))
                  .exitCode,
              0);
    ASSERT_EQ(RunCommand(Cli("--profile " + Quote(profile) + " --seed 3 -o " +
                             Quote(dir.File("file.rtf"))))
                  .exitCode,
              0);
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.File("zero"));
    test::WriteFile(dir.File("large.mvx"), "[]\r\nDMName=Ann\r\n" + std::string(2 << 20, ';'));

    struct Case {
        std::string arguments;
        std::string says;  // empty: the run succeeds and writes the profile's document
    };
    const std::string fifo = Quote(dir.File("fifo"));
    const std::string zero = Quote(dir.File("zero"));
    const std::string out = " -o " + Quote(dir.File("out.rtf"));
    const std::vector<Case> cases = {
        {"--profile " + fifo + out,
         "Cannot read the profile \"" + dir.File("fifo") + "\": it is a named pipe, not a file."},
        {"--profile " + zero + out,
         "Cannot read the profile \"" + dir.File("zero") + "\": it is a device, not a file."},
        {"--profile " + Quote(dir.File("large.mvx")) + out,
         "it holds more than 1 MB, more than a profile may hold."},
        {"--profile /dev/stdin" + out + " < /dev/zero",
         "Cannot read the profile \"/dev/stdin\": it holds more than 1 MB"},
        {"--profile /dev/stdin" + out + " < /dev/null", "\"/dev/stdin\" is not a Mirvex profile"},
        {"--database " + fifo + out,
         "\"" + dir.File("fifo") + "\" is a named pipe, not a database file"},
        {"--check-database " + fifo,
         "\"" + dir.File("fifo") + "\" is a named pipe, not a database file"},
        {"--database " + zero + out,
         "\"" + dir.File("zero") + "\" is a device, not a database file"},
        // A stream is what these names mean: the profile piped in opens.
        {"--profile /dev/stdin --seed 3" + out + " < " + Quote(profile), ""},
        {"--profile <(cat " + Quote(profile) + ") --seed 3" + out, ""},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.arguments);
        fs::remove(dir.File("out.rtf"));
        const auto result = RunCommand("bash -c " + Quote(Cli(with.arguments)));
        if (with.says.empty()) {
            EXPECT_EQ(result.exitCode, 0) << result.output;
            EXPECT_EQ(test::ReadFile(dir.File("out.rtf")), test::ReadFile(dir.File("file.rtf")));
            continue;
        }
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(with.says), std::string::npos) << result.output;
        EXPECT_FALSE(fs::exists(dir.File("out.rtf")));
    }
    EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
}

TEST(InputFaults, ASaveWritesThroughADeviceOrAPipeAndNeverReadsIt) {
    if (!PrivateMountNamespaces()) GTEST_SKIP() << "unshare -m is not permitted here";
    test::TempDir dir;
    const std::string earlier = dir.File("earlier.txt");
    const std::string fifo = dir.File("fifo");
    const std::string answers = " --dungeon Keep --no-monsters";
    // In a private mount namespace with a /dev of its own: the devices are ours.
    const std::string script =
        "set -e; mount -t tmpfs -o mode=755 none /dev; mknod -m 666 /dev/full c 1 7; "
        "mknod -m 666 /dev/null c 1 3; "
        "ln -s /proc/self/fd /dev/fd; ln -s /proc/self/fd/1 /dev/stdout; "
        "printf 'line of the earlier file\\n' > " +
        Quote(earlier) + "; " +
        // /dev/full takes nothing: a write error, at once.
        "if " + Cli("--save-profile /dev/full" + answers) + " 2> " + Quote(dir.File("full.err")) +
        "; then exit 9; fi; " +
        // Standard output appending to a file: the file's lines stay out of the profile.
        Cli("--save-profile /dev/stdout" + answers) + " >> " + Quote(earlier) + "; " +
        // A reader that stops early, and a named pipe with its reader.
        Cli("--save-profile /dev/stdout" + answers) + " | head -c 4 > " + Quote(dir.File("head")) +
        "; " + "cat " + Quote(fifo) + " > " + Quote(dir.File("from-fifo")) + " & " +
        Cli("--save-profile " + Quote(fifo) + answers) + "; wait";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto result = RunCommand("unshare -m sh -c " + Quote(script));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(
        test::ReadFile(dir.File("full.err")).find("\"/dev/full\" failed: No space left on device"),
        std::string::npos)
        << test::ReadFile(dir.File("full.err"));
    const std::string appended = test::ReadFile(earlier);
    EXPECT_EQ(appended.rfind("line of the earlier file\n[]\r\nDMName=", 0), 0u) << appended;
    EXPECT_EQ(test::CountOccurrences(appended, "earlier file"), 1u) << appended;
    EXPECT_EQ(test::ReadFile(dir.File("head")), "[]\r\n");
    EXPECT_NE(test::ReadFile(dir.File("from-fifo")).find("Dungeon=Keep\r\n"), std::string::npos);
}

TEST(InputFaults, ProfilesReadBackWhatTheySaved) {
    test::TempDir dir;
    const std::string profile = dir.File("p.mvx");
    const std::string dm(300, 'd');
    ASSERT_EQ(RunCommand(Cli("--save-profile " + Quote(profile) + " --dungeon '  spaced  ' --dm " +
                             dm + " --adventure \"'quoted'\" --no-monsters"))
                  .exitCode,
              0);
    const auto json = RunCommand(
        Cli("--profile " + Quote(profile) + " --seed 1 --json " + Quote(dir.File("p.json"))));
    ASSERT_EQ(json.exitCode, 0) << json.output;
    const std::string text = test::ReadFile(dir.File("p.json"));
    EXPECT_NE(text.find("\"dungeon\":\"  spaced  \""), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("\"dungeon_master\":\"" + dm + "\""), std::string::npos);
    EXPECT_NE(text.find("\"adventure\":\"'quoted'\""), std::string::npos);
}

#ifdef MIRVEX_FAILING_FS_PATH
// A disk whose reads fail: failing-fs serves "profile.mvx" with every read
// ending in EIO and logs any attempt to change it, mounted in a private mount
// namespace.
TEST(InputFaults, AReadErrorIsNamedAndTheProfileIsLeftAsItWas) {
    if (!PrivateMountNamespaces()) GTEST_SKIP() << "unshare -m is not permitted here";
    test::TempDir dir;
    const std::string disk = dir.File("disk");
    const std::string log = dir.File("changes.log");
    fs::create_directory(disk);
    test::WriteFile(log, "");
    const std::string profile = disk + "/profile.mvx";
    const std::string script =
        Quote(MIRVEX_FAILING_FS_PATH) + " " + Quote(disk) + " " + Quote(log) + " -f & " +
        // Wait for the mount, not for a time.
        "for i in $(seq 600); do [ -e " + Quote(disk + "/good.mvx") +
        " ] && break; sleep 0.1; done; " + "echo before=$(stat -c %s " + Quote(profile) + "); " +
        Cli("--save-profile " + Quote(profile) + " --dungeon New --no-monsters") +
        "; echo save=$?; " +
        Cli("--profile " + Quote(profile) + " --json " + Quote(dir.File("p.json"))) +
        "; echo open=$?; " +
        Cli("--profile " + Quote(disk + "/good.mvx") + " --json " + Quote(dir.File("good.json"))) +
        "; echo good=$?; echo after=$(stat -c %s " + Quote(profile) + "); umount " + Quote(disk) +
        "; wait";
    const auto result = RunCommand("unshare -m sh -c " + Quote(script));
    const std::string output = result.output;
    EXPECT_NE(output.find("save=1"), std::string::npos) << output;
    EXPECT_NE(output.find("open=1"), std::string::npos) << output;
    EXPECT_NE(output.find("good=0"), std::string::npos) << output << "the disk was mounted";
    const std::string named = "Cannot read the profile \"" + profile + "\": Input/output error.";
    EXPECT_EQ(test::CountOccurrences(output, named), 2u) << output;
    EXPECT_NE(output.find("before=50\n"), std::string::npos) << output;
    EXPECT_NE(output.find("after=50\n"), std::string::npos)
        << output << "the profile's size stayed";
    EXPECT_EQ(test::ReadFile(log), "") << "nothing on the failing disk was changed";
    EXPECT_FALSE(fs::exists(dir.File("p.json")));
}
#endif

}  // namespace
}  // namespace mirvex
