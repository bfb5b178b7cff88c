// Small reference databases made by the tests themselves: an SQLite file built
// from SQL text in a temporary folder. The loose schema is the shipped one
// without NOT NULL and PRIMARY KEY, so a test can store the Nulls and repeated
// IDs a hand-edited database may hold; the minimal rows satisfy every start-up
// read, and each test changes only what it is about.
#pragma once

#include <string>

#include "support/TestFiles.h"

namespace mirvex::test {

// Creates dir/name from the SQL text and returns its path; fails the test
// (with the SQLite message) when the text does not run.
std::string MakeDatabase(const TempDir& dir, const std::string& sql,
                         const std::string& name = "Mirvex.mdb");

// Copies the database at source to dir/name, runs the SQL text on the copy
// and returns its path: the shipped data with one fault planted, say.
std::string AlteredCopy(const TempDir& dir, const std::string& source, const std::string& sql,
                        const std::string& name);

// data/schema.sql as shipped.
std::string SchemaSql();
// The shipped schema without its NOT NULL and PRIMARY KEY constraints.
std::string LooseSchemaSql();
// One or two rows in every table the start-up reads need.
std::string MinimalRowsSql();

}  // namespace mirvex::test
