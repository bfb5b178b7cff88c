/*
 * Checks a reference database against the way the program reads it and returns a list of findings,
 * each naming a table, a row, a column and a problem. The Checker reads each table through Read.
 * Read records a missing table or column, a refused Null, or a value that is not the number its
 * column needs as a finding, and keeps only the values that passed for the semantic checks. Run
 * calls the table checks in a fixed order because later checks use state that earlier ones fill.
 * CheckTreasure uses the monster IDs, CheckTemplates uses the creature names and CheckItems uses
 * the room IDs. The findings are then stable-sorted into the schema's table order, keeping within
 * each table the order in which they were found.
 */
#include "refdata/DatabaseCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/NumberText.h"
#include "base/Rounding.h"
#include "base/TextLength.h"
#include "refdata/DataLimits.h"
#include "refdata/Database.h"
#include "refdata/ExpansionBounds.h"
#include "refdata/KeyedCollection.h"
#include "refdata/Placeholders.h"
#include "refdata/Statements.h"

namespace mirvex {

// Joins the parts of a finding into one line and leaves out an empty row or column; for example,
// table "Rooms", an empty row, column "ID" and problem "x" give "Rooms, column ID: x".
std::string DatabaseFinding::Line() const {
    std::string line = Table;
    if (!Row.empty()) line += ", " + Row;
    if (!Column.empty()) line += ", column " + Column;
    return line + ": " + Problem;
}

namespace {

// ---- reading a table under the rules of its columns -------------------------

// How the program reads a column, which decides what it refuses.
enum class Kind {
    Text,        // converted to text
    Shown,       // only joined into output text
    Number,      // used in arithmetic
    Whole,       // rounded half to even into 32 bits
    SmallWhole,  // rounded half to even into 16 bits (hit dice and their sides)
    YesNo,       // a number, 0 for no
};

// One column a table must have: its kind decides what Read accepts in it, and NullAllowed marks
// the columns where a Null is not a finding.
struct ColumnRule {
    std::string Name;
    Kind Type;
    bool NullAllowed = false;
};

// Null starts true and Read sets it from the query; Text is filled only for a non-Null value, and
// Number only for a numeric kind whose value passed CheckedNumber.
struct Cell {
    bool Null = true;
    std::string Text;
    std::optional<double> Number;  // only when the value is one the reader accepts
};

// Cells holds only those ruled columns the table actually has; the transparent comparator lets
// lookups take a string_view without building a string.
struct Row {
    std::string Label;  // as Query::RowLabel words it
    std::map<std::string, Cell, std::less<>> Cells;

    // The value of a column the table has, when it holds one the reader accepts.
    std::optional<std::string> Text(std::string_view column) const {
        // A column the table lacks and a Null cell both give nullopt here, so a caller cannot tell
        // them apart; CheckMonsters asks Table::Has where the difference matters.
        const auto found = Cells.find(column);
        if (found == Cells.end() || found->second.Null) return std::nullopt;
        return found->second.Text;
    }
    // Gives nullopt for an absent column, a Null, a text kind, or a value CheckedNumber refused,
    // because Read leaves Number unset in all of those cases.
    std::optional<double> Number(std::string_view column) const {
        const auto found = Cells.find(column);
        if (found == Cells.end()) return std::nullopt;
        return found->second.Number;
    }
    // The cast stays in range because CheckedNumber refuses Whole and SmallWhole values outside
    // their bounds, and every caller passes such a column; the value rounds half to even, so 2.5
    // gives 2 and 3.5 gives 4.
    std::optional<std::int32_t> Whole(std::string_view column) const {
        const auto number = Number(column);
        if (!number) return std::nullopt;
        return static_cast<std::int32_t>(RoundHalfEven(*number));
    }
};

// Present stays false when the table does not exist; the link checks test it so that a missing
// table is not reported again at every row that points into it.
struct Table {
    bool Present = false;
    std::set<std::string, std::less<>> Columns;  // those of the rules the table has
    std::vector<Row> Rows;

    bool Has(std::string_view column) const { return Columns.count(column) != 0; }
};

// Wraps the text in double quotes as it stands; quotes inside it are not escaped.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Gives the phrase naming what a kind requires, used in the Null and not-a-number findings; the
// final return covers a value outside the enumerators.
std::string Needed(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "a text";
        case Kind::Shown:
            return "a value";
        case Kind::Number:
            return "a number";
        case Kind::Whole:
        case Kind::SmallWhole:
            return "a whole number";
        case Kind::YesNo:
            return "a yes/no value (1 or 0)";
    }
    return "a value";
}

// Text and Shown cells are kept as text only; the four kinds listed here also pass through
// CheckedNumber.
bool IsNumeric(Kind kind) {
    return kind == Kind::Number || kind == Kind::Whole || kind == Kind::SmallWhole ||
           kind == Kind::YesNo;
}

// The tables in the order findings are listed: the schema's order.
constexpr std::string_view kTableOrder[] = {
    "Monster", "TreasureTypes", "M2Treas",       "Rooms",     "RoomDescriptions",
    "Lists",   "Features",      "FeatureValues", "Items",     "RoomToItems",
    "Hoard",   "Containers",    "Traps",         "Quillbook",
};

// Gives the index of a table in kTableOrder, for example 3 for "Rooms"; a name not listed gives
// the array's size, so its findings sort after all listed tables.
std::size_t TablePosition(std::string_view table) {
    const auto found = std::find(std::begin(kTableOrder), std::end(kTableOrder), table);
    return static_cast<std::size_t>(found - std::begin(kTableOrder));
}

// Lists the coin and gem kinds whose _Min, _PCT and _Max columns TreasureTypes holds, and which
// CheckTreasure walks.
constexpr const char* kKinds[] = {"Copper", "Silver", "Gold", "Platinum", "Gems"};

// Keeps the findings and the tables and sets that later checks reuse; CheckDatabase builds one
// Checker for one Run.
class Checker {
  public:
    explicit Checker(const Database& database) : mDatabase(database) {}

    // The order matters: CheckMonsters fills mMonsters and mMonsterIds before CheckTreasure and
    // CheckTemplates read them, and CheckRooms fills mRooms before CheckItems.
    std::vector<DatabaseFinding> Run() {
        CheckMonsters();
        CheckTreasure();
        CheckRooms();
        CheckTemplates();
        CheckFeatures();
        CheckItems();
        CheckHoard();
        CheckContainers();
        CheckTraps();
        CheckQuillbook();
        // A stable sort groups the findings by table while keeping, within each table, the order
        // in which the checks found them.
        std::stable_sort(mFindings.begin(), mFindings.end(),
                         [](const DatabaseFinding& a, const DatabaseFinding& b) {
                             return TablePosition(a.Table) < TablePosition(b.Table);
                         });
        // Moving the findings out leaves mFindings in a valid but unspecified state; CheckDatabase
        // calls Run once, on a temporary Checker.
        return std::move(mFindings);
    }

  private:
    // Appends one finding; an empty row or column string is left out when Line words the finding.
    void Find(std::string table, std::string row, std::string column, std::string problem) {
        mFindings.push_back(
            {std::move(table), std::move(row), std::move(column), std::move(problem)});
    }

    // Reads a table whole. A missing table or column, a Null the readers refuse
    // and a value that is not the number a reader converts it to are findings;
    // the semantic checks then see only the values that passed.
    Table Read(const char* statement, const std::string& name,
               const std::vector<ColumnRule>& rules) {
        // A table that returns early keeps Present false and holds no columns or rows, so every
        // lookup on it yields nothing.
        Table table;
        {
            // The existence query sits in its own block, so it is destroyed before the query that
            // reads the rows is prepared.
            Query exists(mDatabase, sql::kTableExists, "sqlite_master");
            exists.Bind(1, name);
            // No result row means sqlite_master lists no table of that name.
            if (!exists.Next()) {
                Find(name, "", "", "there is no such table; the program reads it");
                return table;
            }
        }
        Query rows(mDatabase, statement, name);
        table.Present = true;
        // Holds pointers into the caller's rules, which outlive this call; only the columns the
        // query has are read in the row loop.
        std::vector<const ColumnRule*> present;
        for (const ColumnRule& rule : rules) {
            if (rows.HasColumn(rule.Name)) {
                present.push_back(&rule);
                table.Columns.insert(rule.Name);
            } else {
                // A missing column is reported once for the table, not at each row, and its cells
                // are never created.
                Find(name, "", rule.Name, "there is no such column; the program reads it");
            }
        }
        while (rows.Next()) {
            Row row;
            row.Label = rows.RowLabel();
            for (const ColumnRule* rule : present) {
                Cell cell;
                cell.Null = rows.IsNull(rule->Name);
                if (cell.Null) {
                    // A refused Null is reported, but the cell is still stored as Null, so later
                    // Text and Number lookups give nullopt and the semantic checks skip it.
                    if (!rule->NullAllowed) {
                        Find(name, row.Label, rule->Name,
                             "Null where " + Needed(rule->Type) + " is needed");
                    }
                } else {
                    cell.Text = rows.Text(rule->Name);
                    // Number stays unset when CheckedNumber refuses the value, so a refused value
                    // is reported once here and then ignored by the semantic checks.
                    if (IsNumeric(rule->Type)) cell.Number = CheckedNumber(rows, name, row, *rule);
                }
                row.Cells.emplace(rule->Name, std::move(cell));
            }
            table.Rows.push_back(std::move(row));
        }
        return table;
    }

    // Refuses, in order, a value that is not numeric, an infinite or NaN one, and a Whole or
    // SmallWhole one whose half-to-even rounding leaves its bounds. For example, a Whole
    // 2147483647.5 rounds to 2147483648, which is above 2147483647, and a SmallWhole 40000 is
    // above 32767. Number and YesNo get no range check, and the unrounded value is returned.
    std::optional<double> CheckedNumber(const Query& rows, const std::string& table, const Row& row,
                                        const ColumnRule& rule) {
        const auto number = rows.NumberIfNumeric(rule.Name);
        if (!number) {
            Find(table, row.Label, rule.Name,
                 "the value " + Quoted(rows.Text(rule.Name)) + " is not " + Needed(rule.Type));
            return std::nullopt;
        }
        if (!std::isfinite(*number)) {
            Find(table, row.Label, rule.Name,
                 "the number " + rows.Text(rule.Name) + " is too large to compute with");
            return std::nullopt;
        }
        const double rounded = RoundHalfEven(*number);
        const bool small = rule.Type == Kind::SmallWhole;
        const double low = small ? std::numeric_limits<std::int16_t>::min()
                                 : std::numeric_limits<std::int32_t>::min();
        const double high = small ? std::numeric_limits<std::int16_t>::max()
                                  : std::numeric_limits<std::int32_t>::max();
        // The range is tested on the rounded value, because Row::Whole rounds the same way before
        // casting.
        if ((rule.Type == Kind::Whole || small) && !(rounded >= low && rounded <= high)) {
            Find(table, row.Label, rule.Name,
                 "the number " + FormatNumber(*number) + " is outside the range " +
                     FormatNumber(low) + " to " + FormatNumber(high));
            return std::nullopt;
        }
        return number;
    }

    // Only a table that exists can be reported as empty; a missing one was reported by Read
    // already.
    void RequireRows(const Table& table, const std::string& name, const std::string& use) {
        if (table.Present && table.Rows.empty()) Find(name, "", "", "the table is empty; " + use);
    }

    // Later rows whose whole-number key an earlier row holds already.
    void FindRepeatedIds(const Table& table, const std::string& name, const std::string& column,
                         const std::string& consequence) {
        // A failed insert means an earlier row had the same ID. With IDs 5, 7 and 5, only the
        // third row is reported; rows whose ID is Null or was refused are skipped.
        std::set<std::int32_t> first;
        for (const Row& row : table.Rows) {
            const auto id = row.Whole(column);
            if (!id) continue;
            if (!first.insert(*id).second) {
                Find(name, row.Label, column,
                     "an earlier row has the " + column + " " + std::to_string(*id) + " as well; " +
                         consequence);
            }
        }
    }

    // ---- creatures ------------------------------------------------------------

    void CheckMonsters() {
        // The result is kept in mMonsters because CheckTreasure and LongestCreatureName use it
        // after this method returns.
        mMonsters = Read(sql::kMonsters, "Monster",
                         {{"ID", Kind::Whole},
                          {"Creature", Kind::Text},
                          {"Terrain", Kind::Text},
                          {"Climate", Kind::Text, true},
                          {"HD", Kind::SmallWhole},
                          {"HDSides", Kind::SmallWhole},
                          {"hd+", Kind::Whole, true},
                          {"AC", Kind::Shown},
                          {"Att #", Kind::Shown}});
        // Without the table, mMonsterIds stays empty and the M2Treas links are not tested against
        // it.
        if (!mMonsters.Present) return;

        // The wizard's lists open on "Any", and only it finds the creatures of
        // terrain or climate "Any".
        const std::pair<const char*, const char*> lists[] = {{"Terrain", "terrain"},
                                                             {"Climate", "climate"}};
        for (const auto& [column, list] : lists) {
            // A missing column was reported by Read; without this skip, any_of would find no "Any"
            // and report the column a second time.
            if (!mMonsters.Has(column)) continue;
            const char* name = column;  // a lambda may not capture a structured binding everywhere
            // The comparison is exact, so "any" or "ANY" does not count.
            const bool any = std::any_of(mMonsters.Rows.begin(), mMonsters.Rows.end(),
                                         [&](const Row& row) { return row.Text(name) == "Any"; });
            if (!any) {
                Find("Monster", "", column,
                     "no creature has the value \"Any\", which the wizard's " + std::string(list) +
                         " list opens on; give it to at least one creature");
            }
        }

        std::unordered_map<std::string, std::string> names;
        for (const Row& row : mMonsters.Rows) {
            // Every readable ID goes into the set, repeated ones too, since any of them makes an
            // M2Treas link valid.
            if (const auto id = row.Whole("ID")) mMonsterIds.insert(*id);
            if (const auto hd = row.Whole("HD"); hd && *hd < -3) {
                Find("Monster", row.Label, "HD",
                     "the hit dice " + std::to_string(*hd) +
                         " are below -3; the codes are -1 special, -2 varies and -3 same as "
                         "the level");
            }
            // Both HD and HDSides must have passed their checks before the hit points can be
            // tested.
            if (const auto hd = row.Number("HD"), sides = row.Number("HDSides"); hd && sides) {
                // A Null hd+ adds nothing; one that is not a number is a finding already.
                if (const auto plus = row.Text("hd+") ? row.Number("hd+") : 0.0) {
                    if (const auto problem = HitPointsProblem(*hd, *sides, *plus)) {
                        Find("Monster", row.Label, problem->Column, problem->Problem);
                    }
                }
            }
            const auto creature = row.Text("Creature");
            if (!creature) continue;
            if (creature->find_first_of("<>") != std::string::npos) {
                Find("Monster", row.Label, "Creature",
                     "the name holds \"<\" or \">\", which a room description naming this "
                     "creature would try to expand");
            }
            // Keys are folded names mapped to the label of the first row with them; emplace never
            // replaces, so where points at that first row and each later clash is reported against
            // it.
            const auto [where, added] = names.emplace(FoldCase(*creature), row.Label);
            if (!added) {
                Find("Monster", row.Label, "Creature",
                     "the creature " + Quoted(*creature) + " has the name of " + where->second +
                         " (letter case aside); encounters always take the first of them");
            }
        }
        // Runs after the loop, so mMonsterIds already holds every ID when repeats are reported.
        FindRepeatedIds(mMonsters, "Monster", "ID", "the treasure links of M2Treas name both");
    }

    // ---- treasure types and their links --------------------------------------

    void CheckTreasure() {
        // Two fixed columns followed by the 15 columns built below, 5 kinds by 3 parts, such as
        // Copper_Min, Copper_PCT and Copper_Max.
        std::vector<ColumnRule> rules = {{"Type", Kind::Shown}, {"InLair", Kind::YesNo}};
        for (const char* kind : kKinds) {
            for (const char* part : {"_Min", "_PCT", "_Max"}) {
                rules.push_back({std::string(kind) + part, Kind::Number});
            }
        }
        const Table types = Read(sql::kTreasureTypes, "TreasureTypes", rules);
        // Names are folded, so an M2Treas link matches a type whatever its letter case.
        std::set<std::string> typeNames;
        for (const Row& row : types.Rows) {
            if (const auto type = row.Text("Type")) typeNames.insert(FoldCase(*type));
            // Each kind is copied into a std::string so that the column names can be built with +.
            for (const std::string kind : kKinds) {
                const auto minimum = row.Number(kind + "_Min");
                if (const auto maximum = row.Number(kind + "_Max"); minimum && maximum) {
                    // TreasureKindProblem sees every row with both bounds, before the rule below
                    // skips kinds whose minimum is 0 or less.
                    if (const auto problem = TreasureKindProblem(kind, *minimum, *maximum)) {
                        Find("TreasureTypes", row.Label, problem->Column, problem->Problem);
                    }
                }
                // A kind whose minimum is 0 never turns up, whatever else it holds.
                if (!minimum || *minimum <= 0) continue;
                // A Gold_Min of 10 with a Gold_Max of 10 is reported, since the draw from 10 up
                // to, but not including, 10 holds nothing.
                if (const auto maximum = row.Number(kind + "_Max");
                    maximum && *maximum <= *minimum) {
                    Find("TreasureTypes", row.Label, kind + "_Max",
                         kind + "_Max " + FormatNumber(*maximum) + " is not above " + kind +
                             "_Min " + FormatNumber(*minimum) + "; the amount is drawn from " +
                             kind + "_Min up to, not including, " + kind + "_Max");
                }
                // The chance is a fraction, so 25 is reported and 0.25 passes; the test runs only
                // for kinds with a minimum above 0.
                if (const auto chance = row.Number(kind + "_PCT");
                    chance && (*chance < 0 || *chance > 1)) {
                    Find("TreasureTypes", row.Label, kind + "_PCT",
                         "the chance " + FormatNumber(*chance) +
                             " lies outside 0 to 1; it is a fraction of 1 (0.25 for a quarter)");
                }
            }
        }

        const Table links = Read(sql::kTreasureLinks, "M2Treas",
                                 {{"MonsterID", Kind::Whole}, {"Treasure", Kind::Shown}});
        for (const Row& row : links.Rows) {
            // A link is tested only when the Monster table exists, so a missing table does not
            // turn every link into a finding.
            if (const auto id = row.Whole("MonsterID");
                id && mMonsters.Present && mMonsterIds.count(*id) == 0) {
                Find("M2Treas", row.Label, "MonsterID",
                     "no creature of table Monster has the ID " + std::to_string(*id));
            }
            // The folded comparison matches the folded names collected above, and the test is
            // skipped when TreasureTypes is missing.
            if (const auto type = row.Text("Treasure");
                type && types.Present && typeNames.count(FoldCase(*type)) == 0) {
                Find("M2Treas", row.Label, "Treasure",
                     "no treasure type of table TreasureTypes is " + Quoted(*type));
            }
        }
    }

    // ---- room types -----------------------------------------------------------

    void CheckRooms() {
        // The result is kept in mRooms so that CheckItems can test RoomToItems against its IDs.
        mRooms = Read(sql::kRoomTypes, "Rooms",
                      {{"ID", Kind::Whole},
                       {"Description", Kind::Text},
                       {"MaxPerLevel", Kind::Whole},
                       {"MaxPerDungeon", Kind::Whole}});
        RequireRows(mRooms, "Rooms", "every room of the room key needs a type");
        for (const Row& row : mRooms.Rows) {
            // A limit below 0 is reported; the message says it means the room type is never
            // chosen.
            if (const auto limit = row.Whole("MaxPerLevel"); limit && *limit < 0) {
                Find("Rooms", row.Label, "MaxPerLevel",
                     "the limit " + std::to_string(*limit) +
                         " is below 0, so this room type is never chosen");
            }
        }
        FindRepeatedIds(mRooms, "Rooms", "ID", "the items of RoomToItems go to the first of them");
    }

    // ---- description templates and word lists ---------------------------------

    // Findings for what in a text will not expand.
    void CheckPlaceholders(const std::string& table, const Row& row, const std::string& column,
                           const std::string& text) {
        // When the scan reports a problem, that problem alone is reported and the tokens are not
        // checked. Otherwise each token must be kMonsterToken exactly or match a word list name
        // regardless of case.
        const PlaceholderScan scan = ScanPlaceholders(text);
        if (!scan.Problem.empty()) {
            Find(table, row.Label, column, scan.Problem);
            return;
        }
        for (const std::string& token : scan.Tokens) {
            if (token == kMonsterToken) continue;
            const std::string folded = FoldCase(token);
            // mListSpelling must be filled first; CheckTemplates fills it before it makes any call
            // here.
            if (mListSpelling.count(folded) != 0) continue;
            std::string problem = "<" + token + "> names no word list";
            // A token that equals kMonsterToken once case is folded, but not as written, gets a
            // hint about the exact spelling.
            if (folded == kMonsterToken) {
                problem += "; the placeholder of a chosen monster is <monster>, in small letters";
            }
            Find(table, row.Label, column, problem);
        }
    }

    void CheckTemplates() {
        const Table templates =
            Read(sql::kDescTemplates, "RoomDescriptions", {{"Description", Kind::Text}});
        RequireRows(templates, "RoomDescriptions", "every room needs a description");
        const Table lists =
            Read(sql::kAllWordListItems, "Lists", {{"Name", Kind::Text}, {"Item", Kind::Text}});

        // Lists are keyed by name without regard to case: two spellings of one
        // name would be two lists to the table but one key to the program.
        std::set<std::string> reported;
        // Many rows share one list name, one row per item, so only a differing spelling is
        // reported. With rows spelt Colour, Colour and colour, the third is reported; later rows
        // spelt colour are not, because reported already holds that spelling.
        for (const Row& row : lists.Rows) {
            const auto name = row.Text("Name");
            if (!name) continue;
            const auto [where, added] = mListSpelling.emplace(FoldCase(*name), *name);
            if (!added && where->second != *name && reported.insert(*name).second) {
                Find("Lists", row.Label, "Name",
                     "the word list " + Quoted(*name) + " differs from the list " +
                         Quoted(where->second) +
                         " only in letter case; spell both alike or rename one");
            }
        }

        for (const Row& row : templates.Rows) {
            if (const auto text = row.Text("Description")) {
                CheckPlaceholders("RoomDescriptions", row, "Description", *text);
            }
        }
        // Each list's items in row order, and the rows they come from.
        std::map<std::string, std::vector<std::string>> items;
        std::map<std::string, std::vector<const Row*>> itemRows;
        for (const Row& row : lists.Rows) {
            const auto name = row.Text("Name");
            const auto item = row.Text("Item");
            if (!name || !item) continue;
            CheckPlaceholders("Lists", row, "Item", *item);
            items[FoldCase(*name)].push_back(*item);
            itemRows[FoldCase(*name)].push_back(&row);
        }
        // The items are moved into the bounds and not used here again; the longest creature name
        // is the length counted for a monster placeholder.
        const ExpansionBounds bounds(std::move(items), LongestCreatureName());
        for (const ListCycle& cycle : bounds.Cycles()) {
            std::string path;
            // The path names each list by its first spelling and closes on the first list again; a
            // path of a and b gives "A -> B -> A".
            for (const std::string& list : cycle.Path) path += mListSpelling[list] + " -> ";
            const std::string& again = mListSpelling[cycle.Path.front()];
            Find("Lists", itemRows[cycle.List][cycle.Item]->Label, "Item",
                 "the word list " + Quoted(again) + " reaches itself (" + path + again +
                     "), so expanding it may never end");
        }
        // Expansion limits are checked only after the cycles are reported, for every template and
        // for every item that fed the bounds.
        for (const Row& row : templates.Rows) {
            if (const auto text = row.Text("Description")) {
                CheckExpansion(bounds, "RoomDescriptions", row, "Description", *text);
            }
        }
        for (const Row& row : lists.Rows) {
            // Skips the same rows the loop that built the bounds skipped, so each checked item has
            // a bound.
            if (row.Text("Name") && row.Text("Item")) {
                CheckExpansion(bounds, "Lists", row, "Item", *row.Text("Item"));
            }
        }
    }

    // The bytes of the longest name <monster> may stand for.
    std::size_t LongestCreatureName() const {
        // Counts bytes, not characters, and gives 0 when no creature name was read.
        std::size_t longest = 0;
        for (const Row& row : mMonsters.Rows) {
            if (const auto creature = row.Text("Creature"))
                longest = std::max(longest, creature->size());
        }
        return longest;
    }

    // A text whose expansion may outgrow the limits, found where it starts:
    // at the text itself, not again at every text that names its list.
    void CheckExpansion(const ExpansionBounds& bounds, const std::string& table, const Row& row,
                        const std::string& column, const std::string& text) {
        // When a list the text names exceeds the limits on its own, this text stays silent, so
        // each cause is reported once, at the text where the growth starts.
        const auto bound = bounds.Of(text);
        if (!bound || !ExpansionBounds::Exceeds(*bound)) return;
        for (const std::string& list : bounds.NamedLists(text)) {
            const auto named = bounds.OfList(list);
            if (named && ExpansionBounds::Exceeds(*named)) return;
        }
        const std::string what =
            table == "Lists" ? "a room description reaching this item" : "this room description";
        // Too many replacements is reported ahead of length when both limits are passed, and only
        // one finding is made per text.
        if (bound->Replacements > kTemplateReplacementsMost) {
            Find(table, row.Label, column,
                 "expanding " + what + " can take " + FormatNumber(bound->Replacements) +
                     " replacements of a placeholder, as the word lists it names name further "
                     "lists; a room description may take at most " +
                     std::to_string(kTemplateReplacementsMost) +
                     ", so name fewer lists here or in the lists named");
        } else {
            Find(table, row.Label, column,
                 "expanding " + what + " can make a text of " + FormatNumber(bound->LongestBytes) +
                     " bytes; a room description may grow to at most " +
                     std::to_string(kTemplateBytesMost) +
                     ", so shorten it or the items of the lists it names");
        }
    }

    // ---- features -------------------------------------------------------------

    void CheckFeatures() {
        const Table features =
            Read(sql::kFeatures, "Features",
                 {{"FeatureName", Kind::Text}, {"TagLine", Kind::Text}, {"Chance", Kind::Whole}});
        // An empty Features table is reported; a missing one was reported by Read.
        RequireRows(features, "Features", "the program needs at least one feature");
        const Table values = Read(sql::kAllFeatureValues, "FeatureValues",
                                  {{"FeatureName", Kind::Text}, {"Name", Kind::Text}});

        // Counts the values of each feature by folded name, so a value whose feature name differs
        // only in case still counts.
        std::map<std::string, int> valueCounts;
        for (const Row& row : values.Rows) {
            if (const auto name = row.Text("FeatureName")) ++valueCounts[FoldCase(*name)];
        }

        std::map<std::string, std::string> names;
        for (const Row& row : features.Rows) {
            const auto name = row.Text("FeatureName");
            if (!name) continue;
            // A repeated name is reported and its row gets no further checks, so its values and
            // tag line are judged only at the first row.
            const auto [where, added] = names.emplace(FoldCase(*name), row.Label);
            if (!added) {
                Find("Features", row.Label, "FeatureName",
                     where->second + " names the feature " + Quoted(*name) +
                         " as well (letter case aside); each feature needs its own name");
                continue;
            }
            // The value test runs only when FeatureValues exists, so a missing table does not make
            // every feature a finding.
            if (values.Present && valueCounts[FoldCase(*name)] == 0) {
                Find("Features", row.Label, "FeatureName",
                     "the feature " + Quoted(*name) + " has no values in table FeatureValues");
            }
            if (const auto tagLine = row.Text("TagLine")) CheckTagLine(row, *name, *tagLine);
        }

        // Without Features every value would lack its feature, so that test is skipped.
        if (!features.Present) return;
        for (const Row& row : values.Rows) {
            const auto name = row.Text("FeatureName");
            if (name && names.count(FoldCase(*name)) == 0) {
                Find("FeatureValues", row.Label, "FeatureName",
                     "no feature of table Features is named " + Quoted(*name));
            }
        }
    }

    // The value replaces the placeholder and the one character after it, and a
    // space is put after the value.
    void CheckTagLine(const Row& row, const std::string& name, const std::string& tagLine) {
        // The placeholder must match the name's case exactly. For a feature Smell, "A <Smell>
        // lingers" passes, "A <Smell>, lingers" is reported for the comma, and "<smell>" gets the
        // hint about letter case.
        const std::string placeholder = "<" + name + ">";
        const std::size_t at = tagLine.find(placeholder);
        if (at == std::string::npos) {
            std::string problem = "the tag line does not hold its placeholder " + placeholder;
            if (FoldCase(tagLine).find(FoldCase(placeholder)) != std::string::npos) {
                problem += "; its letters must match the feature's name exactly";
            }
            Find("Features", row.Label, "TagLine", problem);
            return;
        }
        // rest is everything after the first occurrence of the placeholder; only its first
        // character is tested.
        const std::string_view rest = std::string_view(tagLine).substr(at + placeholder.size());
        if (rest.empty()) {
            Find("Features", row.Label, "TagLine",
                 "nothing follows " + placeholder +
                     "; the character after the placeholder is replaced by a space, so follow "
                     "it with a space and the rest of the sentence");
        } else if (rest.front() != ' ') {
            Find("Features", row.Label, "TagLine",
                 "the character " + Quoted(FirstCharacters(rest, 1)) + " after " + placeholder +
                     " is dropped when a value is put in; put a space after the placeholder");
        }
    }

    // ---- items and their room links -------------------------------------------

    void CheckItems() {
        const Table items =
            Read(sql::kAllItems, "Items",
                 {{"ID", Kind::Whole}, {"Description", Kind::Text}, {"Generic", Kind::YesNo}});
        // Repeats are reported here, and byId below keeps only the first row of each ID.
        FindRepeatedIds(items, "Items", "ID", "each item needs its own");
        std::map<std::int32_t, const Row*> byId;
        std::vector<std::int32_t> generic;
        for (const Row& row : items.Rows) {
            const auto id = row.Whole("ID");
            // A repeated ID is skipped, so byId points at the first row and generic holds each ID
            // once.
            if (!id || !byId.emplace(*id, &row).second) continue;
            if (const auto yes = row.Number("Generic"); yes && *yes != 0) generic.push_back(*id);
        }
        // The set is empty when Rooms is missing, and the test below is then skipped because
        // mRooms.Present is false.
        std::set<std::int32_t> roomIds;
        for (const Row& row : mRooms.Rows) {
            if (const auto id = row.Whole("ID")) roomIds.insert(*id);
        }

        const Table links = Read(sql::kAllRoomToItems, "RoomToItems",
                                 {{"RoomID", Kind::Whole}, {"ItemID", Kind::Whole}});
        std::map<std::int32_t, std::vector<std::int32_t>> linked;
        for (const Row& row : links.Rows) {
            const auto roomId = row.Whole("RoomID");
            const auto itemId = row.Whole("ItemID");
            // An unknown room is reported but its links are still pooled below, because each pool
            // is checked only through its items.
            if (roomId && mRooms.Present && roomIds.count(*roomId) == 0) {
                Find("RoomToItems", row.Label, "RoomID",
                     "no room type of table Rooms has the ID " + std::to_string(*roomId));
            }
            if (itemId && items.Present && byId.count(*itemId) == 0) {
                Find("RoomToItems", row.Label, "ItemID",
                     "no item of table Items has the ID " + std::to_string(*itemId));
            }
            // Only items that exist go into a pool, since checkPool dereferences byId for every ID
            // it is given.
            if (roomId && itemId && byId.count(*itemId) != 0) linked[*roomId].push_back(*itemId);
        }

        // A room's items line refuses an item whose text it already holds, so an
        // item contained in another of the same room's pool is crowded out.
        std::set<std::pair<std::int32_t, std::int32_t>> reported;
        // Compares every pair in the pool and reports a part whose description lies within another
        // item's description.
        const auto checkPool = [&](const std::vector<std::int32_t>& pool) {
            for (const std::int32_t part : pool) {
                const auto partText = byId[part]->Text("Description");
                if (!partText) continue;
                for (const std::int32_t whole : pool) {
                    const auto wholeText = byId[whole]->Text("Description");
                    if (part == whole || !wholeText ||
                        wholeText->find(*partText) == std::string::npos) {
                        continue;
                    }
                    // Equal texts are reported once, at the later row.
                    if (*wholeText == *partText && whole > part) continue;
                    // A pair is reported once, even when several room pools hold both items.
                    if (!reported.emplace(part, whole).second) continue;
                    Find("Items", byId[part]->Label, "Description",
                         *wholeText == *partText
                             ? "the same text as item " + std::to_string(whole) +
                                   ", so a room lists only one of them"
                             : "the text is part of item " + std::to_string(whole) + " (" +
                                   Quoted(*wholeText) +
                                   "), so a room that lists that item never lists this one");
                }
            }
        };
        // The generic items are checked alone first, so their clashes are found even when no room
        // links anything.
        checkPool(generic);
        for (const auto& [roomId, ids] : linked) {
            // Each room's pool is the generic items plus the room's own, sorted and deduplicated;
            // generic {2, 5} and links {5, 8} give {2, 5, 8}.
            std::vector<std::int32_t> pool = generic;
            pool.insert(pool.end(), ids.begin(), ids.end());
            std::sort(pool.begin(), pool.end());
            pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
            checkPool(pool);
        }
    }

    // ---- hoards and containers ------------------------------------------------

    void CheckHoard() {
        const Table hoard = Read(sql::kHoard, "Hoard",
                                 {{"Description", Kind::Text},
                                  {"NumLow", Kind::Number},
                                  {"NumHigh", Kind::Number},
                                  {"Coins", Kind::YesNo},
                                  {"Magical", Kind::Text},
                                  {"ValueLow", Kind::Number},
                                  {"ValueHigh", Kind::Number}});
        // An empty Hoard table is reported; a missing one was reported by Read.
        RequireRows(hoard, "Hoard", "a room's hoard draws its entries from it");
        for (const Row& row : hoard.Rows) {
            CheckCountAndValue(row);
            CheckHoardLimits(row);
            const auto magical = row.Text("Magical");
            // Only the exact lower-case y and m are reported; other values are left alone.
            if (magical && (*magical == "y" || *magical == "m")) {
                Find("Hoard", row.Label, "Magical",
                     "only the capital letters Y and M make an entry magical");
            }
        }
        // One hoard never takes a description contained in those it holds already.
        for (const Row& part : hoard.Rows) {
            const auto partText = part.Text("Description");
            if (!partText) continue;
            for (const Row& whole : hoard.Rows) {
                const auto wholeText = whole.Text("Description");
                if (&part == &whole || !wholeText ||
                    wholeText->find(*partText) == std::string::npos) {
                    continue;
                }
                if (*wholeText == *partText) {
                    // Rows live in one vector, so comparing addresses follows row order: of two
                    // equal descriptions, the later row is reported, naming the earlier one.
                    if (&whole < &part) {
                        Find("Hoard", part.Label, "Description",
                             "the same description as " + whole.Label +
                                 ", so a hoard holds only one of them");
                    }
                    continue;
                }
                // A contained description is reported once for each longer description that holds
                // it.
                Find("Hoard", part.Label, "Description",
                     "the description is part of that of " + whole.Label + " (" +
                         Quoted(*wholeText) +
                         "), so a hoard holding that entry never takes this one");
            }
        }
    }

    // The count of an entry is NumHigh times a draw from [0, 1) plus the level
    // times NumLow, rounded: NumHigh is the spread above the level's share, so
    // equal amounts (1 and 1: one or two per level) are a fair range, but a
    // NumHigh below NumLow reads as a swapped range. The value is the level
    // times ValueHigh times a draw, never below ValueLow; 0 and 0 mark an entry
    // written without a value, and otherwise ValueHigh must lie above ValueLow.
    void CheckCountAndValue(const Row& row) {
        // Each negative amount is reported; the range checks below then skip the pair that holds
        // it.
        for (const char* column : {"NumLow", "NumHigh", "ValueLow", "ValueHigh"}) {
            if (const auto amount = row.Number(column); amount && *amount < 0) {
                Find("Hoard", row.Label, column,
                     "the amount " + FormatNumber(*amount) + " is below 0");
            }
        }
        const auto numLow = row.Number("NumLow");
        const auto numHigh = row.Number("NumHigh");
        // NumLow 2 with NumHigh 1 reads as swapped; NumLow 1 with NumHigh 1 is a fair range.
        if (numLow && numHigh && *numLow >= 0 && *numHigh >= 0) {
            if (*numHigh < *numLow) {
                Find("Hoard", row.Label, "NumHigh",
                     "NumHigh " + FormatNumber(*numHigh) + " is below NumLow " +
                         FormatNumber(*numLow) + "; the range looks swapped");
            } else if (*numLow == 0 && *numHigh <= 0.5) {
                // NumHigh times a draw below 1 then never rounds up to 1.
                Find("Hoard", row.Label, "NumHigh",
                     "with NumLow 0 and NumHigh " + FormatNumber(*numHigh) +
                         " the count is always 0, so the entry never appears");
            }
        }
        const auto valueLow = row.Number("ValueLow");
        const auto valueHigh = row.Number("ValueHigh");
        // ValueLow 0 with ValueHigh 0 passes as an entry without a value; 10 and 10, or 10 and 5,
        // are reported.
        if (valueLow && valueHigh && *valueLow >= 0 && *valueHigh >= 0 &&
            !(*valueLow == 0 && *valueHigh == 0) && *valueHigh <= *valueLow) {
            Find("Hoard", row.Label, "ValueHigh",
                 "ValueHigh " + FormatNumber(*valueHigh) + " is not above ValueLow " +
                     FormatNumber(*valueLow) + "; give both 0 for an entry without a value");
        }
    }

    // The limits the generator's read of the table applies as well.
    void CheckHoardLimits(const Row& row) {
        const auto description = row.Text("Description");
        const auto numLow = row.Number("NumLow");
        const auto numHigh = row.Number("NumHigh");
        const auto coins = row.Number("Coins");
        const auto valueLow = row.Number("ValueLow");
        const auto valueHigh = row.Number("ValueHigh");
        // Runs only when all six values were read and passed, so HoardRowProblem never sees a
        // missing or refused value; Coins is passed as nonzero-or-not.
        if (!description || !numLow || !numHigh || !coins || !valueLow || !valueHigh) return;
        if (const auto problem = HoardRowProblem(*description, *numLow, *numHigh, *coins != 0,
                                                 *valueLow, *valueHigh)) {
            Find("Hoard", row.Label, problem->Column, problem->Problem);
        }
    }

    void CheckContainers() {
        const Table containers =
            Read(sql::kContainers, "Containers", {{"Description", Kind::Text}});
        RequireRows(containers, "Containers", "every hoard is put in a container");
        for (const Row& row : containers.Rows) {
            const auto text = row.Text("Description");
            // "NONE" or "none" is reported because only the exact "None" leaves out the sentence;
            // any other text is not tested.
            if (text && *text != "None" && FoldCase(*text) == "none") {
                Find("Containers", row.Label, "Description",
                     "only \"None\", spelt so, leaves out the container sentence; " +
                         Quoted(*text) + " would be written as a container");
            }
        }
    }

    // ---- traps and contributed descriptions ------------------------------------

    void CheckTraps() {
        const Table traps = Read(sql::kTraps, "Traps",
                                 {{"Name", Kind::Text},
                                  {"Context", Kind::Text, true},
                                  {"Location", Kind::Text},
                                  {"Description", Kind::Text}});
        RequireRows(traps, "Traps", "the program needs at least one trap");
        for (const Row& row : traps.Rows) {
            const auto location = row.Text("Location");
            if (!location) continue;
            const std::string folded = FoldCase(*location);
            // Letter case is folded here, so "Room" and "ROOM" both pass.
            if (folded != "room" && folded != "hall" && folded != "door" && folded != "any") {
                Find("Traps", row.Label, "Location",
                     "the location " + Quoted(*location) +
                         " is none of Room, Hall, Door and Any, so the trap is never placed");
            }
        }
    }

    void CheckQuillbook() {
        const Table entries = Read(sql::kQuillbook, "Quillbook",
                                   {{"Author", Kind::Text}, {"Description", Kind::Text}});
        // The table is checked only for its columns and for having at least one row.
        RequireRows(entries, "Quillbook",
                    "every level prints at least one contributed description");
    }

    // The database is held by reference and must outlive the Checker; CheckDatabase keeps it alive
    // for the one Run.
    const Database& mDatabase;
    std::vector<DatabaseFinding> mFindings;
    // Filled by CheckMonsters and read later by LongestCreatureName; it stays empty and not
    // Present when the table is missing.
    Table mMonsters;
    // The IDs CheckTreasure tests the M2Treas links against.
    std::set<std::int32_t> mMonsterIds;
    // Filled by CheckRooms and read by CheckItems for the room IDs.
    Table mRooms;
    std::map<std::string, std::string> mListSpelling;  // folded name -> first spelling
};

}  // namespace

// Runs every check once and returns the findings in table order; an empty vector means nothing was
// found.
std::vector<DatabaseFinding> CheckDatabase(const Database& database) {
    return Checker(database).Run();
}

}  // namespace mirvex
