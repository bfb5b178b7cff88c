/*
 * Names the hidden temporaries written beside an output and deletes those left by runs that have
 * ended. ThisRun reads this process's boot id, PID namespace inode and start tick from /proc once,
 * and TemporaryName stamps them into each name. RemoveLeftovers lists a folder, parses each mark
 * back with MakerOf, and Judge compares the maker with this run and with /proc/PID/stat as it is
 * now. A temporary is unlinked only when its maker has ended, or, when the maker cannot be judged,
 * once the file has gone unmodified for over an hour. Under Emscripten only the process id is
 * known, so every other maker falls to the hour rule.
 */
#include "base/TemporaryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace mirvex {

namespace {

constexpr std::size_t kLongestName = NAME_MAX;
constexpr std::string_view kTemporaryEnd = ".part";
// A temporary nobody can judge counts as left over once untouched this long:
// a run writes its files within seconds and puts them in place at once.
constexpr std::time_t kUntouchedLong = 3600;

// True for 1 to `most` decimal digits; the length bound rejects fields longer than any a mark can
// carry.
bool IsDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Lowercase only, the form in which the boot id is read and written.
bool IsHexDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The view is copied because strtoull needs a terminated string.
unsigned long long Number(std::string_view digits) {
    return std::strtoull(std::string(digits).c_str(), nullptr, 10);
}

// Every separator starts a new part, so "a--b" gives "a", "", "b" and an empty text gives one
// empty part; the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

#ifndef __EMSCRIPTEN__
// At most 1024 bytes from a single read; an open or read failure gives an empty text, which the
// callers treat as unknown.
std::string ReadSmall(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    char buffer[1024];
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    ::close(descriptor);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

struct ProcessStatus {
    long Process = 0;
    unsigned long long Start = 0;
};

// The first and the 22nd field of /proc/PID/stat; the second, the command's
// name in parentheses, may hold spaces and parentheses of its own.
std::optional<ProcessStatus> ReadStatus(const std::string& path) {
    const std::string text = ReadSmall(path);
    // The last ')' ends the command name even when the name holds one; the fields after ") " start
    // with field 3, so field 22, the start time, is fields[19].
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size()) return std::nullopt;
    const std::vector<std::string_view> fields =
        Split(std::string_view(text).substr(close + 2), ' ');
    if (fields.size() <= 19 || !IsDigits(fields[19], 20)) return std::nullopt;
    // The process id is field 1, at the start of the text.
    return ProcessStatus{std::strtol(text.c_str(), nullptr, 10), Number(fields[19])};
}

RunIdentity ReadThisRun() {
    RunIdentity me;
    me.Process = static_cast<long>(::getpid());
    // The first eight characters, kept only when they are lowercase hex; otherwise Boot stays "0".
    const std::string boot = ReadSmall("/proc/sys/kernel/random/boot_id").substr(0, 8);
    if (IsHexDigits(boot, 8)) me.Boot = boot;
    // readlink does not terminate its result, so the buffer is zeroed and one byte is left for the
    // terminator.
    char link[64] = {};
    if (::readlink("/proc/self/ns/pid", link, sizeof link - 1) > 0) {
        const std::string_view text = link;  // "pid:[4026531836]"
        const std::size_t open = text.find('[');
        const std::size_t close = text.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open &&
            IsDigits(text.substr(open + 1, close - open - 1), 20)) {
            me.Namespace = Number(text.substr(open + 1, close - open - 1));
        }
    }
    // Only a /proc of this process's own namespace tells about its neighbours:
    // one mounted for another namespace shows this process under another id.
    const std::optional<ProcessStatus> status = ReadStatus("/proc/self/stat");
    // Start is kept only when /proc/self/stat shows the id getpid gave; otherwise it stays 0 and
    // this run judges no other maker.
    if (status && status->Process == me.Process) me.Start = status->Start;
    return me;
}
#endif

enum class Maker { Running, Ended, Unknown };

// Gives Running for this very process, Unknown when either side lacks a start time, when this run
// lacks a boot or namespace, or when the boot or namespace differs, and otherwise asks /proc
// whether that PID still has the same start tick.
Maker Judge(const RunIdentity& maker) {
    const RunIdentity& me = ThisRun();
    if (maker.Boot == me.Boot && maker.Namespace == me.Namespace && maker.Process == me.Process &&
        maker.Start == me.Start) {
        return Maker::Running;
    }
    if (me.Boot == "0" || me.Namespace == 0 || me.Start == 0 || maker.Start == 0 ||
        maker.Boot != me.Boot || maker.Namespace != me.Namespace) {
        return Maker::Unknown;
    }
    const std::optional<RunIdentity> now = RunningProcess(maker.Process);
    // A missing PID, or one reused by a process with another start tick, means the maker has
    // ended.
    return now && now->Start == maker.Start ? Maker::Running : Maker::Ended;
}

// The maker of a temporary from the fields of its mark, "BOOT-NAMESPACE-PID-
// START-N"; nullopt for anything else (the earlier releases' "PID-N" says too
// little).
std::optional<RunIdentity> MakerOf(const std::vector<std::string_view>& fields) {
    // Wants exactly five fields: eight hex digits, then decimal namespace, PID (at most 9 digits),
    // start and counter; the counter is checked but not kept.
    if (fields.size() != 5 || !IsHexDigits(fields[0], 8) || !IsDigits(fields[1], 20) ||
        !IsDigits(fields[2], 9) || !IsDigits(fields[3], 20) || !IsDigits(fields[4], 20)) {
        return std::nullopt;
    }
    return RunIdentity{std::string(fields[0]), Number(fields[1]),
                       static_cast<long>(Number(fields[2])), Number(fields[3])};
}

// lstat, so a link is judged itself and never followed; only a regular file whose modification
// time is over 3600 seconds old counts.
bool UntouchedLong(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           std::time(nullptr) - info.st_mtime > kUntouchedLong;
}

}  // namespace

// The static is filled on the first call and shared by every later one.
const RunIdentity& ThisRun() {
#ifdef __EMSCRIPTEN__
    static const RunIdentity me{"0", 0, static_cast<long>(::getpid()), 0};
#else
    static const RunIdentity me = ReadThisRun();
#endif
    return me;
}

// Nothing can be judged when this run's own start time is unknown, which also means /proc does not
// belong to this namespace; boot and namespace are copied from this run because /proc shows only
// processes of this one.
std::optional<RunIdentity> RunningProcess(long processId) {
#ifdef __EMSCRIPTEN__
    (void)processId;
    return std::nullopt;
#else
    const RunIdentity& me = ThisRun();
    if (me.Start == 0 || processId <= 0) return std::nullopt;
    const std::optional<ProcessStatus> status =
        ReadStatus("/proc/" + std::to_string(processId) + "/stat");
    if (!status) return std::nullopt;
    return RunIdentity{me.Boot, me.Namespace, processId, status->Start};
#endif
}

// The name is ".", the possibly shortened target name, then ".BOOT-NAMESPACE-PID-START-N.part".
std::string TemporaryName(std::string_view targetName, const RunIdentity& maker,
                          unsigned long number) {
    const std::string end = "." + maker.Boot + "-" + std::to_string(maker.Namespace) + "-" +
                            std::to_string(maker.Process) + "-" + std::to_string(maker.Start) +
                            "-" + std::to_string(number) + std::string(kTemporaryEnd);
    // The 1 is the leading dot. With NAME_MAX 255 and a 36-byte end, room is 218, so a 300-byte
    // name is cut to at most 218 bytes.
    std::size_t room = kLongestName - 1 - end.size();
    if (targetName.size() > room) {
        // Cut between characters, not inside one.
        while (room > 0 && (static_cast<unsigned char>(targetName[room]) & 0xC0) == 0x80) --room;
        targetName = targetName.substr(0, room);
    }
    return "." + std::string(targetName) + end;
}

void RemoveLeftovers(const std::string& folder, std::string_view targetName) {
    // A cut name is accepted when it is a prefix of the target's name.
    RemoveLeftovers(folder, [targetName](std::string_view name, bool cut) {
        return name == targetName || (cut && targetName.substr(0, name.size()) == name);
    });
}

void RemoveLeftovers(const std::string& folder,
                     const std::function<bool(std::string_view name, bool cut)>& belongs) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // Temporaries are hidden names of at least two bytes; ".." passes this test but matches
        // neither form below.
        if (name.size() < 2 || name.front() != '.') continue;
        std::string_view rest = name.substr(1);
        const std::string path = folder + "/" + std::string(name);
        bool leftover = false;
        if (rest.size() > kTemporaryEnd.size() && rest.ends_with(kTemporaryEnd)) {
            // ".NAME.MARK.part", the mark as TemporaryName writes it or as an
            // earlier release did ("PID-N").
            rest.remove_suffix(kTemporaryEnd.size());
            // The mark holds no dots, so the last dot separates it from a NAME that may hold its
            // own.
            const std::size_t dot = rest.rfind('.');
            if (dot == std::string_view::npos) continue;
            const std::vector<std::string_view> mark = Split(rest.substr(dot + 1), '-');
            const std::optional<RunIdentity> maker = MakerOf(mark);
            // The two-field "PID-N" mark carries no maker to judge.
            const bool earlier = mark.size() == 2 && IsDigits(mark[0], 9) && IsDigits(mark[1], 20);
            if (!maker && !earlier) continue;
            // A cut leaves the temporary's name within 3 bytes of NAME_MAX, so any name that long
            // is passed on as possibly cut.
            if (!belongs(rest.substr(0, dot), name.size() + 4 > kLongestName)) continue;
            const Maker judged = maker ? Judge(*maker) : Maker::Unknown;
            leftover = judged == Maker::Ended || (judged == Maker::Unknown && UntouchedLong(path));
        } else {
            // ".NAME.partNNNNNN", the temporaries of the first releases.
            const std::size_t part = rest.rfind(kTemporaryEnd);
            if (part == std::string_view::npos || !belongs(rest.substr(0, part), false)) continue;
            if (!IsDigits(rest.substr(part + kTemporaryEnd.size()), 6)) continue;
            leftover = UntouchedLong(path);
        }
        // A failed unlink is ignored and the listing goes on.
        if (leftover) ::unlink(path.c_str());
    }
}

}  // namespace mirvex
