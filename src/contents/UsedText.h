// The test that keeps a room's item list and a hoard's entries from repeating
// themselves: a text counts as used when it occurs anywhere in what has been
// written so far, even inside a longer text. Nothing written holds nothing, not
// even the empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

inline bool AlreadyUsed(const std::string& written, const std::string& text) {
    return !written.empty() && written.find(text) != std::string::npos;
}

// The same test for a fixed list of candidate texts, kept up to date as text
// is appended to what is written. What is written only grows, so a candidate
// once used stays used, and one not yet used can newly occur only where it
// overlaps the text just appended. A deep level's hoard draws hundreds of
// entries from a table of dozens: searching all that was written for every
// candidate at every draw made it quadratic.
class UsedTexts {
  public:
    // The candidates must outlive this.
    explicit UsedTexts(std::vector<std::string_view> candidates)
        : mCandidates(std::move(candidates)), mUsed(mCandidates.size(), false),
          mUnused(mCandidates.size()) {}

    bool AnyUnused() const { return mUnused > 0; }
    bool Used(std::size_t candidate) const { return mUsed.at(candidate); }

    void Append(std::string_view text) {
        const std::size_t before = mWritten.size();
        mWritten += text;
        if (mWritten.empty()) return;
        for (std::size_t i = 0; i < mCandidates.size(); ++i) {
            if (mUsed[i]) continue;
            const std::string_view candidate = mCandidates[i];
            // A new occurrence ends past what was written before.
            const std::size_t from = before >= candidate.size() ? before - candidate.size() + 1 : 0;
            if (std::string_view(mWritten).find(candidate, from) != std::string_view::npos) {
                mUsed[i] = true;
                --mUnused;
            }
        }
    }

  private:
    std::vector<std::string_view> mCandidates;
    std::vector<bool> mUsed;
    std::size_t mUnused;
    std::string mWritten;
};

}  // namespace mirvex
