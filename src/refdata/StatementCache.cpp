#include "refdata/StatementCache.h"

#include <sqlite3.h>

#include <utility>

namespace mirvex {

StatementCache& StatementCache::operator=(StatementCache&& other) noexcept {
    if (this != &other) {
        Clear();
        mIdle = std::exchange(other.mIdle, {});
    }
    return *this;
}

PreparedStatement StatementCache::Take(std::string_view sql) {
    const auto found = mIdle.find(std::string(sql));
    if (found == mIdle.end()) return {};
    PreparedStatement statement = std::move(found->second);
    mIdle.erase(found);
    return statement;
}

void StatementCache::Give(std::string sql, PreparedStatement statement) noexcept {
    if (statement.Statement == nullptr) return;
    // The outcome of the last step was reported by the cursor already.
    sqlite3_reset(statement.Statement);
    sqlite3_clear_bindings(statement.Statement);
    try {
        const auto [where, kept] = mIdle.try_emplace(std::move(sql), std::move(statement));
        if (kept) return;
    } catch (...) {
        // No room to keep it: the statement is simply prepared again next time.
    }
    sqlite3_finalize(statement.Statement);
}

void StatementCache::Clear() noexcept {
    for (auto& [sql, statement] : mIdle) sqlite3_finalize(statement.Statement);
    mIdle.clear();
}

}  // namespace mirvex
