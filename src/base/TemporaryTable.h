// The temporary files the process has made and not yet put in place or removed,
// kept where a signal handler can remove them: a fixed table of paths in
// memory that is never allocated or freed, so removing them needs nothing but
// unlink, which may be called from a handler.
//
// A front end that handles SIGINT, SIGTERM or SIGHUP calls RemoveAll (or
// HandleSignal) from its handler. While a set of files is being put in place
// the handler leaves the set alone: the signal waits until the set is whole
// (or rolled back) and is raised again then, so a kill never leaves half the
// new files beside half the old ones.
#pragma once

#include <atomic>
#include <cstddef>

namespace mirvex {

class TemporaryTable {
  public:
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kLongestPath = 4096;
    static constexpr int kNoSlot = -1;

    // The table of this process. The map module, which carries a copy of the
    // core, reaches it only through objects the program made (OutputFiles), so
    // there is one table whatever code made a file.
    static TemporaryTable& OfProcess();

    // Remembers a path before the file is made; kNoSlot when the table is full
    // or the path too long (the file is then only removed by a later run).
    int Add(const char* path) noexcept;
    // Forgets a path once its file is gone or has become a real output.
    void Release(int slot) noexcept;

    // Async-signal-safe: unlinks every remembered path. From then on the
    // table is ending: a thread that has just made a file it remembered
    // removes it itself (see Ending), as the handler may have looked too soon.
    void RemoveAll() noexcept;
    bool Ending() const noexcept { return mEnding.load(); }

    // For a signal handler: when a set of files is being put in place, keeps
    // the signal for later and returns false; otherwise removes every
    // temporary and returns true (the handler then ends the process).
    bool HandleSignal(int signal) noexcept;

    // Brackets the renames of a set: a signal that arrives in between is
    // raised again at the end.
    void BeginCommit() noexcept;
    void EndCommit() noexcept;

    constexpr TemporaryTable() = default;

  private:
    enum State : int { Free = 0, Filling = 1, Used = 2, Removing = 3 };
    struct Slot {
        std::atomic<int> state{Free};
        char path[kLongestPath]{};
    };
    Slot mSlots[kSlots];
    std::atomic<bool> mEnding{false};
    std::atomic<int> mCommitting{0};
    std::atomic<int> mDeferredSignal{0};
};

// Holds the signals of the process back for the renames of one set.
class CommitWindow {
  public:
    explicit CommitWindow(TemporaryTable& table) : mTable(table) { mTable.BeginCommit(); }
    ~CommitWindow() { mTable.EndCommit(); }
    CommitWindow(const CommitWindow&) = delete;
    CommitWindow& operator=(const CommitWindow&) = delete;

  private:
    TemporaryTable& mTable;
};

}  // namespace mirvex
