// Checks a reference database the way a game master who edits it needs. The
// generator refuses a database at start-up on its first unusable value, and a
// fault it meets later (a template that does not expand, a treasure link that
// points nowhere) ends a level's room key in the middle of a document. The check
// reads every table whole and reports all such faults at once, each naming its
// table, row and column, together with the amounts, keys and texts that would
// make the generator quietly skip, repeat or mangle what the database holds.
// Nothing is written to the file.
#pragma once

#include <string>
#include <vector>

namespace mirvex {

class Database;

struct DatabaseFinding {
    std::string Table;
    std::string Row;     // "the row with ID 7" ("row 3" without an ID); empty for a whole table
    std::string Column;  // empty for a whole row or table
    std::string Problem;

    // "Features, the row with ID 7, column TagLine: problem", leaving out what is empty.
    std::string Line() const;
};

// The findings in the order of the tables, each table's in its row order; none
// when the database is fit for the generator. Raises MirvexError only when the
// file itself cannot be read.
std::vector<DatabaseFinding> CheckDatabase(const Database& database);

}  // namespace mirvex
