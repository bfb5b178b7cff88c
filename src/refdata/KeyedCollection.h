// An ordered collection whose items may carry a text key. Items are fetched by
// key (letter case ignored) or by position from 1; a missing key, a position out
// of range or a key added twice is an error, as the word lists, feature values
// and item names rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Error.h"

namespace mirvex {

std::string FoldCase(std::string_view text);

template <typename T>
class KeyedCollection {
public:
    void Add(T item) { mItems.push_back(std::move(item)); }

    void Add(T item, std::string_view key) {
        const auto [where, inserted] = mIndex.emplace(FoldCase(key), mItems.size());
        if (!inserted) {
            throw MirvexError("The key \"" + std::string(key) + "\" is already in use.", ErrorNumber::DuplicateKey);
        }
        mItems.push_back(std::move(item));
    }

    bool Contains(std::string_view key) const { return mIndex.count(FoldCase(key)) != 0; }

    // The item stored under key, or null: one lookup where Contains and Item take two.
    const T* Find(std::string_view key) const {
        const auto found = mIndex.find(FoldCase(key));
        return found == mIndex.end() ? nullptr : &mItems[found->second];
    }

    const T& Item(std::string_view key) const {
        const auto found = mIndex.find(FoldCase(key));
        if (found == mIndex.end()) {
            throw MirvexError("Nothing is stored under the key \"" + std::string(key) + "\".",
                              ErrorNumber::InvalidArgument);
        }
        return mItems[found->second];
    }
    T& Item(std::string_view key) { return const_cast<T&>(std::as_const(*this).Item(key)); }

    // Position counted from 1.
    const T& At(std::int64_t position) const {
        if (position < 1 || position > static_cast<std::int64_t>(mItems.size())) {
            throw MirvexError("Position " + std::to_string(position) + " is outside a collection of " +
                                  std::to_string(mItems.size()) + " items.",
                              ErrorNumber::InvalidArgument);
        }
        return mItems[static_cast<std::size_t>(position - 1)];
    }
    T& At(std::int64_t position) { return const_cast<T&>(std::as_const(*this).At(position)); }

    std::int32_t Count() const { return static_cast<std::int32_t>(mItems.size()); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    std::vector<T> mItems;
    std::unordered_map<std::string, std::size_t> mIndex;
};

}  // namespace mirvex
