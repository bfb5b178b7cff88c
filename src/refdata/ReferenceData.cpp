// The start-up reads. Each fills its caches in query order; keyed caches match
// keys without regard to letter case. What the generator cannot work with (an
// empty table it draws from, a Null, a duplicate key, a dangling link) is
// refused here, at start-up, with a message naming the table, row and column,
// rather than surfacing later inside a document.
#include "refdata/ReferenceData.h"

#include <algorithm>
#include <string>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/Statements.h"

namespace mirvex {

namespace {

// Marked noreturn, so callers can end a load on an empty table without a return path; the message
// names the table and what the generator needs from it.
[[noreturn]] void FailEmpty(const Database& database, const std::string& table,
                            const std::string& need) {
    throw MirvexError(database.Describe(", table " + table + ": the table is empty; " + need + "."),
                      ErrorNumber::Database);
}

// The wizard's lists open on "Any", and a creature of terrain or climate "Any"
// is found only through it.
void RequireAny(const Database& database, const std::vector<std::string>& values,
                const std::string& column) {
    // The comparison is exact, so "any" or "ANY" does not satisfy it.
    if (std::find(values.begin(), values.end(), "Any") != values.end()) return;
    throw MirvexError(
        database.Describe(", table Monster, column " + column +
                          ": no creature has the value \"Any\"; the " + column + " list needs it."),
        ErrorNumber::Database);
}

std::string ReplaceLineBreaks(std::string text) {
    // Only the pair CR LF becomes one space, and a lone CR or LF stays; searching again from at +
    // 1 resumes just after the space written.
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1)) {
        text.replace(at, 2, " ");
    }
    return text;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        // Only ASCII letters change; other bytes pass unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void ReadDistinct(const Database& database, const char* statement, const std::string& column,
                  std::vector<std::string>& values) {
    values.clear();
    // One value is kept per returned row, in query order; a Null is refused with the advice to
    // write "Any" instead.
    Query rows(database, statement, "Monster");
    while (rows.Next()) {
        if (rows.IsNull(column)) {
            throw MirvexError(database.Describe(", table Monster, column " + column +
                                                ": a creature has none (Null); give it one, "
                                                "\"Any\" if it lives anywhere."),
                              ErrorNumber::InvalidUseOfNull);
        }
        values.push_back(rows.Text(column));
    }
    RequireAny(database, values, column);
}

}  // namespace

ReferenceData ReferenceData::Load(const Database& database,
                                  const std::function<void()>& betweenReads) {
    // betweenReads is optional; when set it runs between groups of reads, so a caller can keep its
    // own events going during a long start-up.
    const auto letEventsRun = [&] {
        if (betweenReads) betweenReads();
    };
    ReferenceData data;
    letEventsRun();
    data.LoadTerrains(database);
    data.LoadClimates(database);
    letEventsRun();
    // RoomTypes must be read before LoadItems, which attaches each RoomToItems group to a room
    // type found by ID.
    data.LoadRoomTypes(database);
    letEventsRun();
    data.LoadItems(database);
    letEventsRun();
    data.LoadWordLists(database);
    letEventsRun();
    data.LoadQuillbook(database);
    letEventsRun();
    data.LoadFeatures(database);
    letEventsRun();
    data.LoadTraps(database);
    // Unlike the reads before it, this one does not throw on bad data; it records the reason in
    // ReadyToRunProblem instead.
    data.LoadReadyToRun(database);
    return data;
}

void ReferenceData::LoadTerrains(const Database& database) {
    ReadDistinct(database, sql::kTerrains, "Terrain", Terrains);
}

void ReferenceData::LoadClimates(const Database& database) {
    ReadDistinct(database, sql::kClimates, "Climate", Climates);
}

void ReferenceData::LoadRoomTypes(const Database& database) {
    // Each load function clears what it fills before reading, so calling it again replaces the
    // data instead of adding to it.
    RoomTypes.clear();
    Query rows(database, sql::kRoomTypes, "Rooms");
    rows.RequireColumns({"Description", "MaxPerLevel", "MaxPerDungeon", "ID"});
    while (rows.Next()) {
        // Braced initialisation reads the columns in this order.
        RoomTypes.push_back(RoomType{rows.Text("Description"),
                                     rows.Int32("MaxPerLevel"),
                                     rows.Int32("MaxPerDungeon"),
                                     rows.Int32("ID"),
                                     {}});
    }
    if (RoomTypes.empty()) FailEmpty(database, "Rooms", "at least one room type is needed");
}

void ReferenceData::LoadItems(const Database& database) {
    ItemNames = {};
    GenericItemIDs.clear();
    // The room types' item lists are emptied too, because the RoomToItems pass below refills only
    // the types that have rows.
    for (auto& type : RoomTypes) type.ItemIDs.clear();

    {
        Query rows(database, sql::kItems, "Items");
        rows.RequireColumns({"ID", "Description"});
        while (rows.Next()) {
            // Items are keyed by their ID as decimal text, so item 7 is found as "7".
            const std::string key = std::to_string(rows.Int32("ID"));
            // Checked before Add, which would also refuse the duplicate but without naming the
            // row.
            if (ItemNames.Contains(key)) {
                rows.FailAt("ID", "another item has the ID " + key + " as well; each needs its own",
                            ErrorNumber::DuplicateKey);
            }
            ItemNames.Add(rows.Text("Description"), key);
        }
    }

    {
        // Rows come grouped by room type; each group becomes that type's item list.
        Query rows(database, sql::kRoomToItems, "RoomToItems");
        rows.RequireColumns({"RoomID", "ItemID"});
        bool more = rows.Next();
        while (more) {
            const std::int32_t roomId = rows.Int32("RoomID");
            const auto type = std::find_if(RoomTypes.begin(), RoomTypes.end(),
                                           [&](const RoomType& t) { return t.ID == roomId; });
            // A RoomID that matches no room type is a dangling link and stops the load.
            if (type == RoomTypes.end()) {
                rows.FailAt("RoomID",
                            "no room type of table Rooms has the ID " + std::to_string(roomId),
                            ErrorNumber::SubscriptOutOfRange);
            }
            type->ItemIDs.clear();
            // Collects consecutive rows with the same RoomID: rows (3,10), (3,12), (5,7) give type
            // 3 the items 10 and 12 and type 5 the item 7.
            do {
                type->ItemIDs.push_back(rows.Int32("ItemID"));
                more = rows.Next();
            } while (more && rows.Int32("RoomID") == roomId);
        }
    }

    {
        Query rows(database, sql::kGenericItems, "Items");
        rows.RequireColumns({"ID"});
        while (rows.Next()) GenericItemIDs.push_back(rows.Int32("ID"));
    }
}

void ReferenceData::LoadWordLists(const Database& database) {
    DescTemplates.clear();
    WordLists = {};

    {
        Query rows(database, sql::kDescTemplates, "RoomDescriptions");
        rows.RequireColumns({"Description"});
        while (rows.Next()) DescTemplates.push_back(rows.Text("Description"));
        if (DescTemplates.empty()) {
            FailEmpty(database, "RoomDescriptions", "at least one room description is needed");
        }
    }

    // Ordered by name, so the rows of one list are adjacent; the items of a list
    // are keyed "1", "2", ... in query order.
    Query rows(database, sql::kWordLists, "Lists");
    rows.RequireColumns({"Name", "Item"});
    bool more = rows.Next();
    while (more) {
        const std::string name = rows.Text("Name");
        // A run ends on an exact name comparison, so "Gems" followed by "gems" starts a second
        // list, which this case-blind lookup refuses.
        if (WordLists.Contains(name)) {
            rows.FailAt("Name",
                        "the word list \"" + name +
                            "\" differs from another list's name only in letter case; "
                            "spell both alike or rename one",
                        ErrorNumber::DuplicateKey);
        }
        KeyedCollection<std::string> items;
        // Item keys restart at 1 for each list and count rows in query order: a list of three
        // items is keyed "1", "2", "3".
        std::int32_t key = 1;
        do {
            items.Add(rows.Text("Item"), std::to_string(key++));
            more = rows.Next();
        } while (more && rows.Text("Name") == name);
        WordLists.Add(std::move(items), name);
    }
}

void ReferenceData::LoadQuillbook(const Database& database) {
    QuillbookEntries.clear();
    Query rows(database, sql::kQuillbook, "Quillbook");
    rows.RequireColumns({"Author", "Description"});
    while (rows.Next()) {
        QuillbookEntries.push_back(QuillbookEntry{rows.Text("Author"), rows.Text("Description")});
    }
    if (QuillbookEntries.empty()) {
        FailEmpty(database, "Quillbook", "at least one contributed description is needed");
    }
}

void ReferenceData::LoadFeatures(const Database& database) {
    FeatureDefs.clear();
    FeatureValueLists = {};

    {
        Query rows(database, sql::kFeatures, "Features");
        rows.RequireColumns({"FeatureName", "TagLine", "Chance"});
        while (rows.Next()) {
            const std::string name = rows.Text("FeatureName");
            // As with items, this check names the row before Add could refuse the name without
            // doing so.
            if (FeatureValueLists.Contains(name)) {
                rows.FailAt("FeatureName",
                            "the feature \"" + name +
                                "\" is named by another row as well (letter case aside); "
                                "each feature needs its own name",
                            ErrorNumber::DuplicateKey);
            }
            // Every feature gets a list, empty until its values are read below, so a feature
            // without values still has one to look up.
            FeatureValueLists.Add({}, name);
            FeatureDefs.push_back(FeatureDef{name, rows.Text("TagLine"), rows.Int32("Chance")});
        }
        if (FeatureDefs.empty()) FailEmpty(database, "Features", "at least one feature is needed");
    }

    for (const auto& feature : FeatureDefs) {
        // One query runs per feature, in Features order, with the feature's name bound as
        // parameter 1; Item finds the list whatever the name's letter case.
        Query rows(database, sql::kFeatureValues, "FeatureValues");
        rows.RequireColumns({"Name"});
        rows.Bind(1, feature.FeatureName);
        auto& values = FeatureValueLists.Item(feature.FeatureName);
        while (rows.Next()) values.push_back(rows.Text("Name"));
    }
}

void ReferenceData::LoadTraps(const Database& database) {
    TrapDefs.clear();
    Query rows(database, sql::kTraps, "Traps");
    rows.RequireColumns({"Name", "Context", "Location", "Description"});
    while (rows.Next()) {
        TrapDef trap;
        trap.Description = ReplaceLineBreaks(rows.Text("Description"));
        // Context may be Null, and then it keeps its default; the other columns are read as text.
        if (!rows.IsNull("Context")) trap.Context = ReplaceLineBreaks(rows.Text("Context"));
        // Location is stored in capitals; Description, Context and Name have their CR LF pairs
        // flattened to spaces.
        trap.Location = UpperCase(rows.Text("Location"));
        trap.Name = ReplaceLineBreaks(rows.Text("Name"));
        TrapDefs.push_back(std::move(trap));
    }
    if (TrapDefs.empty()) FailEmpty(database, "Traps", "at least one trap is needed");
}

void ReferenceData::LoadReadyToRun(const Database& database) {
    // Reset first, so after a reload a missing table or bad row leaves no data from an earlier
    // load.
    ReadyToRun.reset();
    ReadyToRunProblem.clear();
    // Each table is looked up in sqlite_master in the order of kReadyToRunTables; the first
    // missing one is named and no ready-to-run data is read.
    for (const std::string_view table : kReadyToRunTables) {
        Query exists(database, sql::kTableExists, "sqlite_master");
        exists.Bind(1, table);
        if (!exists.Next()) {
            ReadyToRunProblem = database.Describe(" has no table " + std::string(table) +
                                                  ", which a ready-to-run dungeon needs; use the "
                                                  "database that came with the program, or add "
                                                  "the table.");
            return;
        }
    }
    // A fault in these tables keeps only the ready-to-run key from the data: a
    // classic dungeon does not read them.
    try {
        ReadyToRun = ReadyToRunData::Load(database);
    } catch (const MirvexError& error) {
        // Only MirvexError is caught; its description becomes the stored reason and ReadyToRun
        // stays empty.
        ReadyToRunProblem = error.Description();
    }
}

}  // namespace mirvex
