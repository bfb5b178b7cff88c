/*
 * Fills a level's contributions with a dice-rolled number of Quillbook entries, each picked by its
 * own roll, so one entry may appear more than once.
 */
#include "appendices/Quillbook.h"

#include "base/Dice.h"
#include "base/Error.h"

namespace mirvex {

void WriteQuillbook(RandomSource& random, const std::vector<QuillbookEntry>& entries, Level& level) {
    // Cleared first, so even the throw below leaves the level with no contributions.
    level.Contributions.clear();
    if (entries.empty()) {
        throw MirvexError(
            "Table Quillbook is empty; every level prints at least one contributed description.",
            ErrorNumber::SubscriptOutOfRange);
    }
    const std::int32_t count = RollDice(random, 3, 1);
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(entries.size()), 1);
        const QuillbookEntry& entry = entries[static_cast<std::size_t>(k - 1)];
        level.Contributions.push_back(Contribution{entry.Author, entry.Description});
    }
}

}  // namespace mirvex
