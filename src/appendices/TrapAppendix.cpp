/*
 * Turns the document's 1-based trap numbers into name, context and description entries, one per
 * number and in the same order.
 */
#include "appendices/TrapAppendix.h"

namespace mirvex {

std::vector<TrapDescription> TrapAppendixEntries(const std::vector<std::int32_t>& documentTraps,
                                                 const std::vector<TrapDef>& trapDefs) {
    std::vector<TrapDescription> entries;
    entries.reserve(documentTraps.size());
    for (const std::int32_t index : documentTraps) {
        // Number 1 reads trapDefs[0], so a 0 or a number above the table's size has no entry here.
        const TrapDef& trap = trapDefs[static_cast<std::size_t>(index - 1)];
        entries.push_back(TrapDescription{trap.Name, trap.Context, trap.Description});
    }
    return entries;
}

}  // namespace mirvex
