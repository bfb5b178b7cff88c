// The draws of the ready-to-run key. Unlike the classic steps, which keep the
// program's old lopsided dice, these choose fairly: each of n things with the
// same chance, or by weights; and, where a key must not repeat itself, one of
// the things used least so far, the tie broken by a draw.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "base/RandomSource.h"

namespace mirvex {

// A whole number from 0 to count - 1, each equally likely; count must be above 0.
inline std::size_t PickIndex(RandomSource& random, std::size_t count) {
    const auto index = static_cast<std::size_t>(static_cast<double>(random.Next()) * static_cast<double>(count));
    return std::min(index, count - 1);
}

// True with the chance given (0 to 1).
inline bool Chance(RandomSource& random, double chance) { return static_cast<double>(random.Next()) < chance; }

// An index by weights (none below 0); nullopt-like count when every weight is 0.
inline std::size_t PickWeighted(RandomSource& random, const std::vector<double>& weights) {
    double total = 0;
    for (const double weight : weights) total += weight;
    if (total <= 0) return weights.size();
    double target = static_cast<double>(random.Next()) * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (target < weights[i]) return i;
        target -= weights[i];
    }
    // Rounding can leave the target just past the end: the last weighted one.
    for (std::size_t i = weights.size(); i-- > 0;) {
        if (weights[i] > 0) return i;
    }
    return weights.size();
}

// Of candidates 0 to count - 1 that are allowed, one of those used least, by a
// fair draw among them; count when none is allowed.
inline std::size_t PickLeastUsed(RandomSource& random, std::size_t count, const std::function<bool(std::size_t)>& allowed,
                                 const std::function<int(std::size_t)>& uses) {
    std::vector<std::size_t> least;
    int fewest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!allowed(i)) continue;
        const int used = uses(i);
        if (least.empty() || used < fewest) {
            least.assign(1, i);
            fewest = used;
        } else if (used == fewest) {
            least.push_back(i);
        }
    }
    if (least.empty()) return count;
    return least[PickIndex(random, least.size())];
}

}  // namespace mirvex
