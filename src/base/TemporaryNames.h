// The names of the temporary files written beside an output, and how a later
// run tells the leftovers of a run that was killed outright (SIGKILL, a power
// cut) from the temporaries of a run still writing.
//
// A temporary is ".NAME.BOOT-NAMESPACE-PID-START-N.part": the target's name,
// then who made it: the first eight hex digits of the boot's id, the inode of
// the maker's PID namespace, its process id there, its start time (clock
// ticks after boot) and a number counting the process's temporaries. A PID
// alone says little: another run in a container sharing the folder has its
// own PIDs, and a PID is used again once its process has ended. So a
// temporary counts as left over only when its maker is known to have ended:
// of this boot and this PID namespace, and no process of that PID started at
// that time lives. A temporary of another namespace, another boot or another
// machine (a folder shared over the network) cannot be judged from here; it
// is left over once nothing has written to it for an hour, the rule the
// temporaries of earlier releases (".NAME.PID-N.part", ".NAME.partNNNNNN")
// follow too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

struct RunIdentity {
    std::string Boot = "0";            // hex digits of the boot's id; "0" where unknown
    unsigned long long Namespace = 0;  // inode of the PID namespace; 0 where unknown
    long Process = 0;                  // the process's id in its namespace
    unsigned long long Start = 0;      // start time in clock ticks after boot; 0 where unknown
};

// This process, read once.
const RunIdentity& ThisRun();
// A process of this boot and PID namespace as the system shows it now;
// nullopt when no such process lives or it cannot be seen from here.
std::optional<RunIdentity> RunningProcess(long processId);

// A name for the temporary number `number` of `maker` beside `targetName`:
// hidden, and never longer than the longest file name, so every name the
// system accepts can be written (a long NAME is cut between characters).
std::string TemporaryName(std::string_view targetName, const RunIdentity& maker,
                          unsigned long number);

// Removes, in `folder`, the temporaries of `targetName` left by runs that
// have ended: what a killed run of the same output left behind.
void RemoveLeftovers(const std::string& folder, std::string_view targetName);
// The same for every target `belongs` accepts (the levels of one dungeon,
// say, however many the killed run had). It is given the target's name as the
// temporary carries it, and whether that name was cut short.
void RemoveLeftovers(const std::string& folder,
                     const std::function<bool(std::string_view name, bool cut)>& belongs);

}  // namespace mirvex
