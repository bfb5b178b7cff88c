#include "refdata/KeyedCollection.h"

namespace mirvex {

// Folds ASCII letters only: the keys are list, feature and item names of the
// reference data, and a full Unicode fold would need tables the core avoids.
std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace mirvex
