/*
 * Computes, for each word list and then for any text, the worst case of a placeholder expansion
 * without expanding anything. The constructor walks every list that is not yet bounded. Walk goes
 * depth first through the lists an item names and records each cycle it meets. Settle turns a
 * finished list into one bound, the maximum of each field over its items. Of then bounds a text
 * from those stored list bounds, and Exceeds compares a bound with the limits. Every result
 * depends on mLongestMonster for the monster placeholder.
 */
#include "refdata/ExpansionBounds.h"

#include <algorithm>
#include <set>
#include <utility>

#include "refdata/DataLimits.h"
#include "refdata/KeyedCollection.h"
#include "refdata/Placeholders.h"

namespace mirvex {

namespace {

// The placeholders of a text that expands; none of one that does not.
std::vector<std::string> TokensOf(std::string_view text) {
    PlaceholderScan scan = ScanPlaceholders(text);
    // A text whose scan reports a problem yields no tokens, so the walk neither enters nor closes
    // a cycle through the lists it would name.
    if (!scan.Problem.empty()) return {};
    return std::move(scan.Tokens);
}

}  // namespace

ExpansionBounds::ExpansionBounds(std::map<std::string, std::vector<std::string>> lists,
                                 std::size_t longestMonster)
    : mLists(std::move(lists)), mLongestMonster(longestMonster) {
    for (const auto& [list, items] : mLists) {
        // A walk from an earlier root may already have bounded this list, so each list is walked
        // once.
        if (mBounds.count(list) == 0) Walk(list);
    }
}

std::optional<ExpansionBound> ExpansionBounds::Of(std::string_view text) const {
    const PlaceholderScan scan = ScanPlaceholders(text);
    if (!scan.Problem.empty()) return std::nullopt;
    ExpansionBound bound;
    // Example: "a <x> b" has 7 bytes. Removing the 3-byte placeholder leaves around = 4. If x has
    // LongestBytes 10 and FinalBytes 8, LongestBytes becomes max(7, 14) = 14 and now becomes 12.
    double now = static_cast<double>(text.size());
    bound.LongestBytes = now;
    for (const std::string& token : scan.Tokens) {
        ExpansionBound item;  // a list naming nothing known is an empty one
        if (token == kMonsterToken) {
            // A monster name is plain text, so it is both its longest and its final length and
            // adds no replacements of its own.
            item.LongestBytes = item.FinalBytes = static_cast<double>(mLongestMonster);
        } else if (const auto found = mBounds.find(FoldCase(token)); found != mBounds.end()) {
            // A named list that reaches itself leaves every text naming it without a bound.
            if (!found->second) return std::nullopt;
            item = *found->second;
        }
        // Each placeholder counts once, plus every replacement its item goes on to make.
        bound.Replacements += 1 + item.Replacements;
        // The placeholder gives way to its item, which is expanded in its place.
        const double around = now - static_cast<double>(token.size() + 2);
        bound.LongestBytes = std::max(bound.LongestBytes, around + item.LongestBytes);
        now = around + item.FinalBytes;
    }
    bound.FinalBytes = now;
    return bound;
}

std::optional<ExpansionBound> ExpansionBounds::OfList(const std::string& folded) const {
    const auto found = mBounds.find(folded);
    return found == mBounds.end() ? std::nullopt : found->second;
}

std::vector<std::string> ExpansionBounds::NamedLists(std::string_view text) const {
    std::vector<std::string> named;
    for (const std::string& token : TokensOf(text)) {
        if (token == kMonsterToken) continue;
        std::string folded = FoldCase(token);
        if (mLists.count(folded) != 0 &&
            std::find(named.begin(), named.end(), folded) == named.end()) {
            named.push_back(std::move(folded));
        }
    }
    return named;
}

bool ExpansionBounds::Exceeds(const ExpansionBound& bound) {
    // Both tests are strict, so a bound equal to a limit passes.
    return bound.Replacements > kTemplateReplacementsMost ||
           bound.LongestBytes > static_cast<double>(kTemplateBytesMost);
}

// Depth first, with a stack of its own: a chain of many thousand lists must
// not exhaust the program's.
void ExpansionBounds::Walk(const std::string& root) {
    struct Step {
        std::string List;  // a copy: the frames' vector grows
        std::size_t Item = 0;
        std::size_t Token = 0;
        std::vector<std::string> Tokens;  // of the item being walked
    };
    std::set<std::string> active;
    std::vector<std::string> path;
    std::vector<Step> steps;
    const auto enter = [&](const std::string& list) {
        active.insert(list);
        path.push_back(list);
        steps.push_back(Step{list, 0, 0, {}});
        const auto& items = mLists.at(list);
        if (!items.empty()) steps.back().Tokens = TokensOf(items[0]);
    };
    std::set<std::string> onCycle;
    enter(root);
    while (!steps.empty()) {
        Step& step = steps.back();
        const auto& items = mLists.at(step.List);
        // Once the current item's tokens are used up, the walk moves to the next item. Once the
        // list's items are used up too, the list is finished: it gets a bound, or nullopt when it
        // closed a cycle, and leaves the stack.
        if (step.Token == step.Tokens.size()) {
            if (++step.Item < items.size()) {
                step.Token = 0;
                step.Tokens = TokensOf(items[step.Item]);
                continue;
            }
            const std::string done = step.List;
            // Only the list that closes a cycle is marked here. Lists above it on the path become
            // nullopt in Settle, because Of returns nullopt for any item that names a nullopt
            // list.
            if (onCycle.count(done) != 0) {
                mBounds[done] = std::nullopt;
            } else {
                Settle(done);
            }
            active.erase(done);
            path.pop_back();
            steps.pop_back();
            continue;
        }
        const std::string& token = step.Tokens[step.Token++];
        if (token == kMonsterToken) continue;
        const std::string next = FoldCase(token);
        if (mLists.count(next) == 0) continue;
        // A list still on the stack that is named again closes a cycle. The path from its entry
        // down to this list is recorded, and the walk does not descend again.
        if (active.count(next) != 0) {
            onCycle.insert(step.List);
            const auto from = std::find(path.begin(), path.end(), next);
            mCycles.push_back(ListCycle{step.List, step.Item, {from, path.end()}});
        } else if (mBounds.count(next) == 0) {
            enter(next);
        }
    }
}

void ExpansionBounds::Settle(const std::string& list) {
    // A list with no items keeps this all-zero bound.
    ExpansionBound longest;
    for (const std::string& item : mLists.at(list)) {
        // Every list the item names is settled: a list still being walked
        // would have put this one on a cycle.
        if (!ScanPlaceholders(item).Problem.empty()) continue;  // a fault of its own
        const auto bound = Of(item);
        if (!bound) {
            mBounds[list] = std::nullopt;
            return;
        }
        longest.Replacements = std::max(longest.Replacements, bound->Replacements);
        longest.LongestBytes = std::max(longest.LongestBytes, bound->LongestBytes);
        longest.FinalBytes = std::max(longest.FinalBytes, bound->FinalBytes);
    }
    mBounds[list] = longest;
}

}  // namespace mirvex
