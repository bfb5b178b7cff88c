// The connection and the row reader: what is refused on opening, that the file
// is only ever read, clng's rounding, and value conversions by column name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/DatabaseFixture.h"
#include "refdata/DatabaseLocation.h"
#include "refdata/ReferenceData.h"

namespace mirvex {
namespace {

using test::TempDir;

// Opens the path only to see what the constructor throws. It returns the error's description, or
// an empty string when the open succeeds; in that case the database is closed again as the try
// block ends.
std::string OpenError(const std::string& path) {
    try {
        Database database(path);
    } catch (const MirvexError& error) {
        return error.Description();
    }
    return "";
}

TEST(Database, RefusesWhatIsNotADatabaseNamingTheFile) {
    TempDir dir;
    test::WriteFile(dir.File("empty.mdb"), "");
    test::WriteFile(dir.File("notes.mdb"), "These are my notes, not a database at all.\n");
    // Each case pairs a path with the phrase its message must hold. The empty file has its own
    // wording, apart from a file of arbitrary text.
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("missing.mdb"), "is missing"},
        {dir.Path().string(), "is a folder"},
        {dir.File("empty.mdb"), "is empty: it is not an SQLite database"},
        {dir.File("notes.mdb"), "is not an SQLite database"},
    };
    for (const auto& [path, problem] : cases) {
        const std::string message = OpenError(path);
        // The message must quote the refused path in double quotes, so the user can tell which
        // file is meant.
        EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(problem), std::string::npos) << message;
    }
    // Opening the missing path must not leave a file behind, whatever the open attempted.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.mdb"))) << "never created";
}

TEST(Database, ReadsWithoutChangingTheFile) {
    TempDir dir;
    // The shipped schema with the minimal rows is what lets the full ReferenceData::Load below
    // succeed.
    const std::string path = test::MakeDatabase(dir, test::SchemaSql() + test::MinimalRowsSql());
    const std::string before = test::ReadFile(path);
    // A file the user may not write is still readable.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    {
        // The inner scope closes the connection before the bytes and the folder are compared.
        const Database database(path);
        const ReferenceData data = ReferenceData::Load(database);
        EXPECT_EQ(data.RoomTypes.size(), 1u);
    }
    EXPECT_EQ(test::ReadFile(path), before);
    // The folder held only the database before the open, so a count of one means nothing was
    // created beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no journal or other file left beside the database";
}

TEST(Database, ClngRoundsHalfToEvenAndRefusesWhatIsNoNumber) {
    TempDir dir;
    const Database database(test::MakeDatabase(dir, "CREATE TABLE T (X);"));
    // Each call prepares a fresh query; "T" is the table name that errors report. Being generic,
    // the lambda binds either a double or a string_view, so it tests both the number path and the
    // text path of clng.
    const auto clng = [&](auto value) {
        Query rows(database, "SELECT clng(?1) AS R", "T");
        rows.Bind(1, value);
        rows.Next();
        return rows.Int32("R");
    };
    // Values exactly halfway go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2 and 0.5 to
    // 0.
    EXPECT_EQ(clng(2.5), 2);
    EXPECT_EQ(clng(3.5), 4);
    EXPECT_EQ(clng(-2.5), -2);
    EXPECT_EQ(clng(0.5), 0);
    EXPECT_EQ(clng(1.5), 2);
    EXPECT_EQ(clng(-3.0), -3);
    // Text is trimmed and may carry a plus sign: " 3.5 " reads as 3.5 and rounds to 4.
    EXPECT_EQ(clng(std::string_view(" 3.5 ")), 4);
    EXPECT_EQ(clng(std::string_view("+7")), 7);
    // A partly numeric text, an empty text and a hex prefix are refused rather than read as 0 or
    // as their leading digits.
    for (const std::string_view bad : {"abc", "12abc", "", "&H10"}) {
        EXPECT_THROW(clng(bad), MirvexError) << bad;
    }
    EXPECT_THROW(clng(3e9), MirvexError) << "out of the 32-bit range";
    Query nullRow(database, "SELECT clng(NULL) AS R", "T");
    // For Null the refusal comes from Next itself, while the row is stepped, before any column is
    // read.
    EXPECT_THROW(nullRow.Next(), MirvexError);
}

TEST(Database, ReadsColumnsByNameWithoutRegardToCase) {
    TempDir dir;
    const Database database(test::MakeDatabase(dir, R"sql(
        CREATE TABLE T (ID, Name, Amount, Flag);
        INSERT INTO T VALUES (7, 42, 2.5, -1), (8, 'x', ' 3.5 ', NULL), (9, 1.25, 'lots', 0);
    )sql"));
    Query rows(database, "SELECT * FROM T", "T");
    ASSERT_TRUE(rows.Next());
    // The integer 42 stored under Name is given back as the text "42".
    EXPECT_EQ(rows.Text("NAME"), "42") << "numbers read as text in decimal";
    // The lookup is by name with the case ignored; the stored 2.5 rounds half to even to 2.
    EXPECT_EQ(rows.Int32("amount"), 2);
    EXPECT_TRUE(rows.YesNo("FLAG", false)) << "any number but 0 is yes";
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Int32("Amount"), 4) << "a text that is a number";
    EXPECT_FALSE(rows.YesNo("Flag", false));
    // A Null gives an empty optional, not an empty string.
    EXPECT_FALSE(rows.OptionalText("Flag").has_value());
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text("Name"), "1.25");
    // NumberIfNumeric answers "no number" for 'lots' without throwing; Int32 on the same value
    // throws.
    EXPECT_FALSE(rows.NumberIfNumeric("Amount").has_value());
    try {
        rows.Int32("Amount");
        FAIL();
    } catch (const MirvexError& error) {
        // The message places the value: the table, the row's ID column value (9), the column, and
        // the offending text.
        EXPECT_NE(error.Description().find(
                      ", table T, the row with ID 9, column Amount: the text \"lots\" where a "
                      "whole number is needed."),
                  std::string::npos)
            << error.Description();
    }
    EXPECT_FALSE(rows.Next());
    EXPECT_FALSE(rows.Next()) << "stays at the end";
}

TEST(Database, AStatementUsedAgainStartsAfreshAndTwoCursorsKeepApart) {
    TempDir dir;
    Database database(test::MakeDatabase(dir, R"sql(
        CREATE TABLE T (ID, Name);
        INSERT INTO T VALUES (1, 'a'), (2, 'b'), (3, 'c');
    )sql"));
    const char* const sql = "SELECT Name FROM T WHERE ID >= ?1 ORDER BY ID";
    {
        Query first(database, sql, "T");
        first.BindInteger(1, 2);
        ASSERT_TRUE(first.Next());
        // A second cursor on the same SQL text while the first is open keeps its own binding and
        // position. The first, bound to 2, reads "b"; the second, bound to 1, reads "a".
        Query second(database, sql, "T");  // the same text while the first is open
        second.BindInteger(1, 1);
        ASSERT_TRUE(second.Next());
        EXPECT_EQ(second.Text("name"), "a");
        EXPECT_EQ(first.Text("NAME"), "b");
    }  // both left before their last row
    // Both earlier cursors were destroyed mid-result. Each new one must start at the first
    // matching row, so RowNumber is 1, and it must use only its own binding.
    for (const std::int64_t from : {3, 1}) {
        Query again(database, sql, "T");
        again.BindInteger(1, from);
        ASSERT_TRUE(again.Next()) << from;
        EXPECT_EQ(again.Text("Name"), from == 3 ? "c" : "a");
        EXPECT_EQ(again.RowNumber(), 1);
    }
    {
        Query unbound(database, sql, "T");
        // An unbound parameter reads as Null in SQLite, and "ID >= NULL" matches no row; a value
        // carried over from before would have given rows.
        EXPECT_FALSE(unbound.Next()) << "no value is left bound from before";
    }
    // After the move the moved-to connection must still prepare and run statements.
    Database moved = std::move(database);
    Query afterMove(moved, sql, "T");
    afterMove.BindInteger(1, 2);
    ASSERT_TRUE(afterMove.Next());
    EXPECT_EQ(afterMove.Text("Name"), "b");
}

// ParseNumberText accepts surrounding whitespace and an exponent. It refuses inner spaces,
// trailing text, doubled signs, infinities, NaN and hex.
TEST(Database, ParsesNumberTextsStrictly) {
    EXPECT_EQ(ParseNumberText("12"), 12.0);
    EXPECT_EQ(ParseNumberText(" -0.5\t"), -0.5);
    EXPECT_EQ(ParseNumberText("1e3"), 1000.0);
    for (const std::string_view bad : {"", " ", "1 2", "12abc", "+-1", "inf", "nan", "0x10"}) {
        EXPECT_FALSE(ParseNumberText(bad).has_value()) << bad;
    }
}

// bin and share/mirvex are laid out as an installed tree under one root.
TEST(DatabaseLocation, BesideTheProgramFirstThenTheInstalledTree) {
    TempDir dir;
    const auto bin = dir.Path() / "bin";
    const auto share = dir.Path() / "share" / "mirvex";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);
    try {
        // With the file in neither place, the error lists both candidate paths, so the user sees
        // where to put it.
        LocateDatabase(bin);
        FAIL();
    } catch (const MirvexError& error) {
        EXPECT_NE(error.Description().find((bin / "Mirvex.mdb").string()), std::string::npos);
        EXPECT_NE(error.Description().find((share / "Mirvex.mdb").string()), std::string::npos);
    }
    test::WriteFile((share / "Mirvex.mdb").string(), "x");
    // When only the installed copy exists, it is found.
    EXPECT_EQ(LocateDatabase(bin), (share / "Mirvex.mdb").string());
    test::WriteFile((bin / "Mirvex.mdb").string(), "x");
    // Once a copy sits beside the program, it takes precedence over the installed one.
    EXPECT_EQ(LocateDatabase(bin), (bin / "Mirvex.mdb").string());
}

}  // namespace
}  // namespace mirvex
