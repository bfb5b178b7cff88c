/*
 * Opens the reference file read-only once the filesystem says it is a non-empty regular file. It
 * then reads the schema once to tell an SQLite database from other data, and registers clng. A
 * Query either takes a statement left idle in the connection's cache under the same SQL text or
 * prepares a new one. On destruction it gives the statement and its folded column names back to
 * that cache. The readers find columns by name and turn SQLite's storage classes into texts or
 * checked numbers. Every failure is thrown as a MirvexError built on Database::Describe. A Query
 * holds a reference to its Database, so it must not outlive it.
 */
#include "refdata/Database.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "base/NumberText.h"
#include "base/Rounding.h"
#include "refdata/KeyedCollection.h"

namespace mirvex {

namespace {

// Only ASCII space, tab, carriage return and line feed are trimmed; a form feed or vertical tab
// stays and makes the text fail to parse.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// clng(value): the value rounded half to even into a 32-bit whole number, as the
// statements compare hit dice. Null, texts that are not numbers and values out
// of range make the statement fail rather than silently drop or keep a row.
void Clng(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
    // The function is registered with one argument, so values[0] is always present.
    sqlite3_value* value = values[0];
    double number = 0;
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            sqlite3_result_error(context, "clng: invalid use of Null", -1);
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            number = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // Text goes through the same parser the row readers use, so " 3.5 " is accepted and
            // "3x" is a type mismatch; the length comes from the byte count.
            const auto parsed = ParseNumberText(
                std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))));
            if (!parsed) {
                sqlite3_result_error(context, "clng: type mismatch", -1);
                return;
            }
            number = *parsed;
            break;
        }
        default:
            sqlite3_result_error(context, "clng: type mismatch", -1);
            return;
    }
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. A stored infinity
    // (the literal 1e999) fails the range check and reports overflow.
    const double rounded = RoundHalfEven(number);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        sqlite3_result_error(context, "clng: overflow", -1);
        return;
    }
    sqlite3_result_int(context, static_cast<int>(rounded));
}

std::string AfterPrefix(const std::string& text, std::string_view prefix) {
    // The rest after prefix, or an empty string when text does not begin with it. A prefix with
    // nothing after it also gives empty, and callers treat that as no match.
    return text.compare(0, prefix.size(), prefix) == 0 ? text.substr(prefix.size()) : std::string();
}

}  // namespace

// Example: " +12.5e1 " reads as 125. An empty or all-blank text is refused.
std::optional<double> ParseNumberText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // With the first plus gone, a second sign would otherwise reach the parser, and "+-3"
        // would read as -3; refusing it allows a single sign.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = DoubleFromChars(text.data(), text.data() + text.size(), value);
    // Refused when the parser reports an error, when it stops before the last character (trailing
    // text), or when the result is not finite, so no reader gets an infinity from a text.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// ---- Database ---------------------------------------------------------------

Database::Database(std::string path) : mPath(std::move(path)) {
    namespace fs = std::filesystem;
    // The error_code overloads keep the filesystem from throwing. A status that cannot be read
    // does not count as existing and is reported as missing.
    std::error_code error;
    const fs::file_status status = fs::status(mPath, error);
    if (!fs::exists(status)) {
        throw MirvexError(Describe(" is missing: there is no such file."),
                          ErrorNumber::FileNotFound);
    }
    if (fs::is_directory(status)) {
        throw MirvexError(Describe(" is a folder, not a database file."),
                          ErrorNumber::FileNotFound);
    }
    // SQLite would wait on a named pipe for a writer that may never come, and
    // read a device without end: a database is a file.
    if (!fs::is_regular_file(status)) {
        const std::string what = fs::is_fifo(status)     ? "a named pipe"
                                 : fs::is_socket(status) ? "a socket"
                                                         : "a device";
        throw MirvexError(Describe(" is " + what + ", not a database file."),
                          ErrorNumber::FileNotFound);
    }
    // SQLite takes an empty file for an empty database; for us it is a broken one.
    if (fs::file_size(mPath, error) == 0 && !error) {
        throw MirvexError(Describe(" is empty: it is not an SQLite database."),
                          ErrorNumber::Database);
    }

    // A plain file name (no URI) and read-only: the file is never created or written.
    if (sqlite3_open_v2(mPath.c_str(), &mHandle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which must be closed; a null handle means SQLite
        // could not allocate one.
        const std::string message = mHandle ? sqlite3_errmsg(mHandle) : "out of memory";
        Close();
        throw MirvexError(Describe(" cannot be opened: " + message + "."), ErrorNumber::Database);
    }
    // Another program writing the file (a game master's editor) holds it only briefly.
    sqlite3_busy_timeout(mHandle, 2000);

    // Opening reads nothing; the first read of the schema tells whether this is a database.
    const int checked =
        sqlite3_exec(mHandle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (checked != SQLITE_OK) {
        // The low 8 bits give the primary result code. Only SQLITE_NOTADB gets the short message;
        // any other failure carries SQLite's text.
        const bool notDatabase = (checked & 0xff) == SQLITE_NOTADB;
        // The message is copied before Close, because the handle and its error text are gone after
        // it.
        const std::string message = sqlite3_errmsg(mHandle);
        Close();
        throw MirvexError(notDatabase ? Describe(" is not an SQLite database.")
                                      : Describe(" cannot be read: " + message + "."),
                          ErrorNumber::Database);
    }

    // clng has no user data or destructor (the null arguments). A failure here closes the
    // connection like the earlier checks.
    if (sqlite3_create_function_v2(mHandle, "clng", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &Clng, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(mHandle);
        Close();
        throw MirvexError(Describe(": " + message + "."), ErrorNumber::Database);
    }
}

Database::~Database() {
    Close();
}

// The source is left with a null handle, so its destructor closes nothing. The idle statements
// move with the connection they were prepared on.
Database::Database(Database&& other) noexcept
    : mPath(std::move(other.mPath)),
      mHandle(std::exchange(other.mHandle, nullptr)),
      mIdleStatements(std::move(other.mIdleStatements)) {}

Database& Database::operator=(Database&& other) noexcept {
    // The self-check keeps a self-move from closing the very connection it would then keep;
    // otherwise this object's own connection and cache are released before it takes the other's.
    if (this != &other) {
        Close();
        mPath = std::move(other.mPath);
        mHandle = std::exchange(other.mHandle, nullptr);
        mIdleStatements = std::move(other.mIdleStatements);
    }
    return *this;
}

void Database::Close() noexcept {
    // The idle statements belong to this handle, so the cache is emptied before the handle goes.
    // Every failing constructor path calls Close, and it also runs with a null handle.
    mIdleStatements.Clear();
    if (mHandle != nullptr) sqlite3_close_v2(mHandle);
    mHandle = nullptr;
}

std::string Database::Describe(std::string_view detail) const {
    return "Reference database \"" + mPath + "\"" + std::string(detail);
}

// ---- Query ------------------------------------------------------------------

Query::Query(const Database& database, std::string_view sql, std::string table)
    : mDatabase(database), mSql(sql), mTable(std::move(table)) {
    PreparedStatement idle = database.IdleStatements().Take(sql);
    // A null Statement means nothing with this SQL text was idle. Otherwise the statement and its
    // folded names are reused, skipping the prepare and the scan of column names.
    if (idle.Statement != nullptr) {
        mStatement = idle.Statement;
        mFoldedNames = std::move(idle.FoldedNames);
        return;
    }
    // The view's size is passed, so sql need not end in a terminator.
    if (sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &mStatement,
                           nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(database.Handle());
        sqlite3_finalize(mStatement);
        mStatement = nullptr;
        // Name what is missing the way the person sees the database.
        if (const std::string name = AfterPrefix(message, "no such table: "); !name.empty()) {
            throw MirvexError(database.Describe(": no table " + name + "."), ErrorNumber::Database);
        }
        if (std::string name = AfterPrefix(message, "no such column: "); !name.empty()) {
            std::string table = mTable;
            if (const auto dot = name.find('.'); dot != std::string::npos) {
                table = name.substr(0, dot);
                name = name.substr(dot + 1);
            }
            throw MirvexError(database.Describe(", table " + table + ": no column " + name + "."),
                              ErrorNumber::Database);
        }
        throw MirvexError(database.Describe(", table " + mTable + ": " + message + "."),
                          ErrorNumber::Database);
    }
    // Names are folded once per prepare and travel with the statement through the cache. A null
    // name becomes an empty one.
    const int count = sqlite3_column_count(mStatement);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(mStatement, i);
        mFoldedNames.push_back(FoldCase(name ? name : ""));
    }
}

Query::~Query() {
    // Runs for every Query whose constructor finished, whether its rows were walked to the end or
    // not. A failed prepare throws, so it never gets here.
    mDatabase.IdleStatements().Give(std::move(mSql),
                                    PreparedStatement{mStatement, std::move(mFoldedNames)});
}

void Query::Bind(int position, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view's text may go away before
    // the statement steps.
    if (sqlite3_bind_text(mStatement, position, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        throw MirvexError(
            mDatabase.Describe(": " + std::string(sqlite3_errmsg(mDatabase.Handle()))),
            ErrorNumber::Database);
    }
}

void Query::Bind(int position, double number) {
    if (sqlite3_bind_double(mStatement, position, number) != SQLITE_OK) {
        throw MirvexError(
            mDatabase.Describe(": " + std::string(sqlite3_errmsg(mDatabase.Handle()))),
            ErrorNumber::Database);
    }
}

// Keeps 64-bit whole numbers exact, where the double overload loses precision above 2^53.
void Query::BindInteger(int position, std::int64_t number) {
    if (sqlite3_bind_int64(mStatement, position, number) != SQLITE_OK) {
        throw MirvexError(
            mDatabase.Describe(": " + std::string(sqlite3_errmsg(mDatabase.Handle()))),
            ErrorNumber::Database);
    }
}

int Query::FindColumn(std::string_view column) const {
    // Compared as it is folded, without building the folded text: rows are
    // read column by column, by name, thousands of times in a document.
    const auto sameFolded = [column](const std::string& folded) {
        // Only A to Z of the asked name are lowered, and the result must match the folded name
        // byte for byte. Example: "HitDice" matches a name folded to "hitdice".
        if (folded.size() != column.size()) return false;
        for (std::size_t i = 0; i < column.size(); ++i) {
            char c = column[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != folded[i]) return false;
        }
        return true;
    };
    // The first match wins, so of two columns with one name only the first is ever read.
    for (std::size_t i = 0; i < mFoldedNames.size(); ++i) {
        if (sameFolded(mFoldedNames[i])) return static_cast<int>(i);
    }
    return -1;
}

bool Query::HasColumn(std::string_view column) const {
    return FindColumn(column) >= 0;
}

void Query::RequireColumns(std::initializer_list<std::string_view> columns) const {
    // Column throws at the first absent name in list order, so only that one is reported.
    for (const auto column : columns) Column(column);
}

int Query::Column(std::string_view column) const {
    if (const int index = FindColumn(column); index >= 0) return index;
    throw MirvexError(
        mDatabase.Describe(", table " + mTable + ": no column " + std::string(column) + "."),
        ErrorNumber::Database);
}

bool Query::Next() {
    // Once a step has returned anything but a row, Next returns false without stepping the
    // statement again.
    if (mAtEnd) return false;
    const int result = sqlite3_step(mStatement);
    if (result == SQLITE_ROW) {
        // Counts the rows returned, so RowLabel can say "row 3" for the third.
        ++mRowNumber;
        return true;
    }
    mAtEnd = true;
    if (result == SQLITE_DONE) return false;
    // A step error, such as a clng failure inside the statement, ends the walk and is thrown with
    // the table and SQLite's message.
    throw MirvexError(mDatabase.Describe(", table " + mTable + ": " +
                                         std::string(sqlite3_errmsg(mDatabase.Handle())) + "."),
                      ErrorNumber::Database);
}

bool Query::IsNull(std::string_view column) const {
    return sqlite3_column_type(mStatement, Column(column)) == SQLITE_NULL;
}

std::string Query::Text(std::string_view column) const {
    const int index = Column(column);
    switch (sqlite3_column_type(mStatement, index)) {
        case SQLITE_NULL:
            // FailAt never returns, so the Null case cannot fall through into the number case.
            FailAt(column, "Null where a text is needed", ErrorNumber::InvalidUseOfNull);
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            // Infinities as SQLite's own tools show them, not as a number.
            const double number = sqlite3_column_double(mStatement, index);
            if (!std::isfinite(number)) return number < 0 ? "-Inf" : "Inf";
            return FormatNumber(number);
        }
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(mStatement, index));
            // The byte count keeps a text with a zero byte whole. A blob also lands here and comes
            // back as its raw bytes.
            return std::string(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(mStatement, index)));
        }
    }
}

std::optional<std::string> Query::OptionalText(std::string_view column) const {
    // The Null test runs first because Text refuses Null; the column is looked up twice.
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

double Query::RequiredNumber(std::string_view column, std::string_view wanted) const {
    const int index = Column(column);
    switch (sqlite3_column_type(mStatement, index)) {
        case SQLITE_NULL:
            FailAt(column, "Null where " + std::string(wanted) + " is needed",
                   ErrorNumber::InvalidUseOfNull);
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            // SQLite stores a literal too large for a double (1e999) as infinity.
            const double number = sqlite3_column_double(mStatement, index);
            if (!std::isfinite(number)) {
                FailAt(column, "the number " + Text(column) + " is too large to compute with",
                       ErrorNumber::Overflow);
            }
            return number;
        }
        case SQLITE_TEXT: {
            // A text that reads as a number is accepted, " 12 " giving 12. Other texts are refused
            // with the text quoted, and blobs fall to the default case.
            const std::string text = Text(column);
            if (const auto number = ParseNumberText(text)) return *number;
            FailAt(column, "the text \"" + text + "\" where " + std::string(wanted) + " is needed",
                   ErrorNumber::TypeMismatch);
        }
        default:
            FailAt(column, "binary data where " + std::string(wanted) + " is needed",
                   ErrorNumber::TypeMismatch);
    }
}

double Query::Number(std::string_view column) const {
    return RequiredNumber(column, "a number");
}

std::int32_t Query::Int32(std::string_view column) const {
    // Rounding comes before the range check: 2147483647.4 gives 2147483647 and passes, but
    // 2147483647.5 gives 2147483648 and fails.
    const double rounded = RoundHalfEven(RequiredNumber(column, "a whole number"));
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        FailAt(column, "the number " + FormatNumber(rounded) + " is outside the range of a field",
               ErrorNumber::Overflow);
    }
    return static_cast<std::int32_t>(rounded);
}

std::int16_t Query::Int16(std::string_view column) const {
    // Example: -32768.5 rounds to the even -32768 and is accepted; 32767.5 rounds to 32768 and is
    // refused.
    const double rounded = RoundHalfEven(RequiredNumber(column, "a whole number"));
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        FailAt(column,
               "the number " + FormatNumber(rounded) + " is outside the range -32768 to 32767",
               ErrorNumber::Overflow);
    }
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int32_t> Query::OptionalInt32(std::string_view column) const {
    if (IsNull(column)) return std::nullopt;
    return Int32(column);
}

std::optional<double> Query::NumberIfNumeric(std::string_view column) const {
    const int index = Column(column);
    switch (sqlite3_column_type(mStatement, index)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            // Unlike RequiredNumber, stored infinities pass through here, and Null and blobs give
            // nullopt instead of an error.
            return sqlite3_column_double(mStatement, index);
        case SQLITE_TEXT:
            return ParseNumberText(Text(column));
        default:
            return std::nullopt;
    }
}

bool Query::YesNo(std::string_view column, bool nullMeans) const {
    if (IsNull(column)) return nullMeans;
    // A text "1" reads as yes and 0.5 is also yes; a text such as "yes" is refused as a type
    // mismatch.
    return RequiredNumber(column, "a yes/no value (1 or 0)") != 0;
}

void Query::FailAt(std::string_view column, const std::string& problem, ErrorNumber number) const {
    // Builds: Reference database "PATH", table T, the row label, column C: the problem.
    throw MirvexError(mDatabase.Describe(", table " + mTable + ", " + RowLabel() + ", column " +
                                         std::string(column) + ": " + problem + "."),
                      number);
}

std::string Query::RowLabel() const {
    for (std::size_t i = 0; i < mFoldedNames.size(); ++i) {
        const int index = static_cast<int>(i);
        // The first column whose folded name is "id" and whose value is not Null labels the row by
        // its text, as in "the row with ID 7". Otherwise the count kept by Next is used.
        if (mFoldedNames[i] == "id" && sqlite3_column_type(mStatement, index) != SQLITE_NULL) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(mStatement, index));
            return "the row with ID " + std::string(text ? text : "");
        }
    }
    return "row " + std::to_string(mRowNumber);
}

}  // namespace mirvex
