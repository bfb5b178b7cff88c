// Prepared statements kept for reuse by one connection. A document asks the
// same few statements hundreds of times (a monster's encounter row, its
// treasure types), and preparing a statement costs far more than running it.
// A statement is lent to one cursor at a time: a second cursor over the same
// text while the first is open prepares its own.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace mirvex {

struct PreparedStatement {
    sqlite3_stmt* Statement = nullptr;
    // The result columns' names, folded for lookups that ignore case.
    std::vector<std::string> FoldedNames;
};

class StatementCache {
  public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    StatementCache(StatementCache&& other) noexcept : mIdle(std::exchange(other.mIdle, {})) {}
    StatementCache& operator=(StatementCache&& other) noexcept;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement prepared from sql, taken out of the cache; one whose
    // Statement is null when there is none.
    PreparedStatement Take(std::string_view sql);
    // Resets the statement, drops its bound values and keeps it for the next
    // cursor over sql; finalizes it when one is kept already.
    void Give(std::string sql, PreparedStatement statement) noexcept;
    // Finalizes every idle statement, as a connection must before it closes.
    void Clear() noexcept;

  private:
    std::unordered_map<std::string, PreparedStatement> mIdle;
};

}  // namespace mirvex
