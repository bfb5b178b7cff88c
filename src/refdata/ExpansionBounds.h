// How far a room description can grow as its placeholders are replaced,
// worked out from the word lists alone, whatever items the draws pick: the
// most placeholders replaced and the longest the text is at any step. The
// expansion always replaces the first placeholder left, so the item drawn
// for a placeholder is expanded whole before the next placeholder is
// touched; a text's bound follows from those of the lists it names, each
// worked out once. Lists that name lists that name lists may grow a text
// exponentially, which is why the bounds are not found by trying.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

struct ExpansionBound {
    // Doubles, as the counts of exponential lists overflow any whole number.
    double Replacements = 0;
    double LongestBytes = 0;  // the longest the text is, before, during or after
    double FinalBytes = 0;    // the longest the text is once expanded
};

// A word list whose item names a list the expansion is already inside.
struct ListCycle {
    std::string List;               // the list whose item closes the cycle (folded)
    std::size_t Item = 0;           // that item's position in the list
    std::vector<std::string> Path;  // the lists from the one named again to List (folded)
};

class ExpansionBounds {
  public:
    // lists: each word list's items in order, keyed by its name in small
    // letters, as placeholders find lists without regard to case;
    // longestMonster: the bytes of the longest name <monster> may stand for.
    ExpansionBounds(std::map<std::string, std::vector<std::string>> lists,
                    std::size_t longestMonster);

    // The bound of a text; nullopt when its brackets do not pair up or it
    // reaches a list that reaches itself. A placeholder naming no list counts
    // as an empty one (the expansion fails there; that is a fault of its own).
    std::optional<ExpansionBound> Of(std::string_view text) const;
    // The bound of the list's longest item; nullopt as above or when unknown.
    std::optional<ExpansionBound> OfList(const std::string& folded) const;
    // The lists a text names, folded, each once, in the order first named.
    std::vector<std::string> NamedLists(std::string_view text) const;

    // In the order a walk through the lists by name, then item and
    // placeholder order, meets them.
    const std::vector<ListCycle>& Cycles() const { return mCycles; }

    // Whether a room description of that bound is beyond the limits.
    static bool Exceeds(const ExpansionBound& bound);

  private:
    void Walk(const std::string& root);
    void Settle(const std::string& list);

    std::map<std::string, std::vector<std::string>> mLists;
    std::size_t mLongestMonster;
    // A list absent here is unknown; nullopt when it reaches itself.
    std::map<std::string, std::optional<ExpansionBound>> mBounds;
    std::vector<ListCycle> mCycles;
};

}  // namespace mirvex
