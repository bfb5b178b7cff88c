// What the programs do on SIGINT (Ctrl-C), SIGTERM, SIGHUP (the terminal
// closed) and SIGPIPE (the reader of -o /dev/stdout went away): remove every
// temporary file of the run, then end with the usual status for the signal,
// as if the signal had not been caught. While a run's files are being put in
// place the signal waits until the set is whole, so a person is left with the
// old files or the new ones, never a mix.
//
// SIGXFSZ (a file grew past the size limit of the process, ulimit -f) is
// ignored instead: the write then fails with "File too large", which the
// writer reports like any failed write, removing its temporaries; by default
// the signal would end the program at once, without a word, and leave them.
#pragma once

#include <signal.h>

#include "base/TemporaryTable.h"

namespace mirvex {

namespace signals_detail {

inline void OnEndingSignal(int signal) {
    if (!TemporaryTable::OfProcess().HandleSignal(signal)) return;  // raised again after the renames
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    // Blocked while this handler runs: delivered with the default action as
    // soon as it returns.
    raise(signal);
}

}  // namespace signals_detail

inline void RemoveTemporariesOnSignals() {
    signal(SIGXFSZ, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (current.sa_handler == SIG_IGN) continue;
        struct sigaction handling {};
        handling.sa_handler = &signals_detail::OnEndingSignal;
        sigemptyset(&handling.sa_mask);
        for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&handling.sa_mask, other);
        sigaction(signal, &handling, nullptr);
    }
}

}  // namespace mirvex
