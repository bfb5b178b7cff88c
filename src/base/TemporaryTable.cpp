#include "base/TemporaryTable.h"

#include <csignal>
#include <cstring>

#include <unistd.h>

namespace mirvex {

namespace {

// The one table of the process. It has to be reachable from a signal handler,
// which gets no argument but the signal's number; constinit makes it ready
// before any code runs, with no constructor to order.
constinit TemporaryTable gProcessTable;

}  // namespace

TemporaryTable& TemporaryTable::OfProcess() { return gProcessTable; }

int TemporaryTable::Add(const char* path) noexcept {
    const std::size_t length = std::strlen(path);
    if (length >= kLongestPath) return kNoSlot;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (!mSlots[i].state.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(mSlots[i].path, path, length + 1);
        mSlots[i].state.store(Used, std::memory_order_release);
        return static_cast<int>(i);
    }
    return kNoSlot;
}

void TemporaryTable::Release(int slot) noexcept {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) return;
    int expected = Used;
    // A slot a handler is removing stays claimed: the process is ending.
    mSlots[slot].state.compare_exchange_strong(expected, Free);
}

void TemporaryTable::RemoveAll() noexcept {
    mEnding.store(true);
    for (Slot& slot : mSlots) {
        int expected = Used;
        if (!slot.state.compare_exchange_strong(expected, Removing)) continue;
        ::unlink(slot.path);
    }
}

bool TemporaryTable::HandleSignal(int signal) noexcept {
    if (mCommitting.load() > 0) {
        mDeferredSignal.store(signal);
        return false;
    }
    RemoveAll();
    return true;
}

void TemporaryTable::BeginCommit() noexcept { mCommitting.fetch_add(1); }

void TemporaryTable::EndCommit() noexcept {
    if (mCommitting.fetch_sub(1) != 1) return;
    const int signal = mDeferredSignal.exchange(0);
    if (signal != 0) std::raise(signal);
}

}  // namespace mirvex
