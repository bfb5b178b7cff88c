// The one connection to the reference database and the cursor that walks the
// rows of one statement. The file is opened read-only and is never created or
// changed. Every failure becomes a MirvexError that names the file, and where it
// can the table, the row and the column, so a game master who edits the
// database can find and mend what a reader refused.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "refdata/StatementCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mirvex {

class Database {
  public:
    // Opens an existing SQLite file read-only and registers the functions the
    // statements use (clng). A missing file, a folder, an empty file or a file
    // that is not an SQLite database is refused with a message naming the path.
    explicit Database(std::string path);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return mPath; }
    sqlite3* Handle() const { return mHandle; }

    // "Reference database "PATH"" followed by the given detail.
    std::string Describe(std::string_view detail) const;

    // The statements its cursors have finished with, kept for the next cursor.
    StatementCache& IdleStatements() const { return mIdleStatements; }

  private:
    void Close() noexcept;

    std::string mPath;
    sqlite3* mHandle = nullptr;
    // Reading rows changes nothing a caller can see, so a const connection lends them too.
    mutable StatementCache mIdleStatements;
};

// A statement's rows, read forward only. Columns are found by name without
// regard to letter case; when a name occurs twice the first column is used.
// Values are bound, never pasted into the statement's text.
class Query {
  public:
    // table names what the statement reads, for messages.
    Query(const Database& database, std::string_view sql, std::string table);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Positions count from 1, as SQLite numbers its parameters.
    void Bind(int position, std::string_view text);
    void Bind(int position, double number);
    void BindInteger(int position, std::int64_t number);

    // Refuses the statement, naming the first absent column, before any row is read.
    void RequireColumns(std::initializer_list<std::string_view> columns) const;
    void RequireColumn(std::string_view column) const { Column(column); }
    bool HasColumn(std::string_view column) const;

    // Moves to the next row; false once the rows are exhausted.
    bool Next();
    // 1 for the first row.
    std::int64_t RowNumber() const { return mRowNumber; }

    // Readers of the current row. A required value that is Null, or a number
    // that is not one, is refused with a message naming the row and column.
    bool IsNull(std::string_view column) const;
    // Texts unchanged; numbers in decimal as the program writes them.
    std::string Text(std::string_view column) const;
    std::optional<std::string> OptionalText(std::string_view column) const;
    // Rounded half to even and checked against the type's range.
    std::int32_t Int32(std::string_view column) const;
    std::int16_t Int16(std::string_view column) const;
    std::optional<std::int32_t> OptionalInt32(std::string_view column) const;
    double Number(std::string_view column) const;
    // The value as a number when it is one (a stored number, infinities
    // included, or a text that reads as a finite one); nullopt for Null and
    // for other texts.
    std::optional<double> NumberIfNumeric(std::string_view column) const;
    // Any number other than 0 is yes; Null reads as nullMeans.
    bool YesNo(std::string_view column, bool nullMeans) const;

    // Raises an error about a value of the current row.
    [[noreturn]] void FailAt(std::string_view column, const std::string& problem,
                             ErrorNumber number) const;
    // The current row as a person finds it: "the row with ID 7", else "row 3".
    std::string RowLabel() const;
    const std::string& Table() const { return mTable; }
    const Database& Source() const { return mDatabase; }

  private:
    // The column's index, or -1 when the statement has no such column.
    int FindColumn(std::string_view column) const;
    int Column(std::string_view column) const;
    double RequiredNumber(std::string_view column, std::string_view wanted) const;

    const Database& mDatabase;
    std::string mSql;
    std::string mTable;
    sqlite3_stmt* mStatement = nullptr;
    std::vector<std::string> mFoldedNames;
    std::int64_t mRowNumber = 0;
    bool mAtEnd = false;
};

// Reads a whole text as a number: blanks around it are allowed, and a sign, a
// decimal point and an exponent; nothing else. Independent of the C locale.
std::optional<double> ParseNumberText(std::string_view text);

}  // namespace mirvex
