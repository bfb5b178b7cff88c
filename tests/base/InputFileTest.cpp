// Reading a small input whole: what stands at the path decides whether it is
// read, read as a stream up to the limit, or refused; nothing waits for a
// writer or reads without end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "base/Error.h"
#include "base/InputFile.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLimit = 1 << 20;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MirvexError& error) {
        return error.Description();
    }
    return "";
}

// A pipe whose writing end a thread fills with `bytes` and closes, as a shell
// feeding "<(...)" or a redirected standard input does.
class FedPipe {
  public:
    explicit FedPipe(std::string bytes) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        mRead = ends[0];
        mWriter = std::thread([bytes = std::move(bytes), end = ends[1]] {
            std::size_t at = 0;
            while (at < bytes.size()) {
                const ssize_t put = ::write(end, bytes.data() + at, bytes.size() - at);
                if (put <= 0) break;  // the reader stopped early and closed its end
                at += static_cast<std::size_t>(put);
            }
            ::close(end);
        });
    }
    ~FedPipe() {
        ::close(mRead);
        mWriter.join();
    }
    std::string Name() const { return "/dev/fd/" + std::to_string(mRead); }

  private:
    int mRead = -1;
    std::thread mWriter;
};

// The writer of a pipe whose reader has gone gets a failed write, not the end
// of the test program.
class PipeSignalIgnored {
  public:
    PipeSignalIgnored() : mUsual(std::signal(SIGPIPE, SIG_IGN)) {}
    ~PipeSignalIgnored() { std::signal(SIGPIPE, mUsual); }

  private:
    void (*mUsual)(int);
};

TEST(InputFile, EachSpecialInputIsRefusedOrReadUpToTheLimit) {
    const PipeSignalIgnored ignored;  // outlives the pipes below
    test::TempDir dir;
    const std::string profile = "[]\r\nDMName=Ann\r\n";
    test::WriteFile(dir.File("profile.mvx"), profile);
    test::WriteFile(dir.File("full.mvx"), std::string(kLimit, ';'));
    test::WriteFile(dir.File("larger.mvx"), std::string(kLimit + 1, ';'));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // A named pipe with a writer that never writes: opening it would not
    // wait, reading it would.
    const int writer = ::open(dir.File("fifo").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    fs::create_symlink("/dev/zero", dir.File("zero.mvx"));
    fs::create_symlink("/dev/urandom", dir.File("random.mvx"));
    fs::create_directory(dir.File("folder.mvx"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.File("socket.mvx");
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const FedPipe piped(profile);
    const FedPipe endless(std::string(4 * kLimit, 'x'));
    struct Case {
        std::string path;
        const char* refusal;  // nullptr: read
        std::size_t bytes = 0;
    };
    const std::vector<Case> cases = {
        {dir.File("profile.mvx"), nullptr, profile.size()},
        {dir.File("full.mvx"), nullptr, kLimit},
        {dir.File("larger.mvx"), "it holds more than 1 MB, more than a profile may hold"},
        {dir.File("fifo"), "it is a named pipe, not a file"},
        {dir.File("zero.mvx"), "it is a device, not a file"},
        {dir.File("random.mvx"), "it is a device, not a file"},
        {dir.File("folder.mvx"), "it is a folder, not a file"},
        {socketPath, "it is a socket, not a file"},
        {piped.Name(), nullptr, profile.size()},  // --profile <(cat profile.mvx)
        {endless.Name(), "it holds more than 1 MB"},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.path);
        std::optional<std::string> read;
        const std::string error = ErrorOf([&] {
            read = ReadInputFile(with.path, {"profile", kLimit, true});
        });
        if (with.refusal) {
            EXPECT_NE(error.find("Cannot read the profile \"" + with.path + "\": " + with.refusal),
                      std::string::npos)
                << error;
        } else {
            EXPECT_EQ(error, "");
            ASSERT_TRUE(read);
            EXPECT_EQ(read->size(), with.bytes);
        }
    }
    EXPECT_FALSE(ReadInputFile(dir.File("missing.mvx"), {"profile", kLimit, true}));
    // Where no stream is wanted (the settings file), a descriptor is a path like any other.
    EXPECT_NE(ErrorOf([&] {
                  ReadInputFile(piped.Name(), {"settings file", kLimit, false});
              }).find("it is a named pipe, not a file"),
              std::string::npos);
    ::close(writer);
    ::close(listener);
}

}  // namespace
}  // namespace mirvex
