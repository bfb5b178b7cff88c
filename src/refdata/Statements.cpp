#include "refdata/Statements.h"

// Conventions that hold for every text below:
// - Text comparisons and text orderings ignore letter case (COLLATE NOCASE), as
//   the reference data has always been matched; numbers compare as numbers.
// - A yes/no column is yes when it holds any number other than 0 (1 as the
//   schema writes it, -1 as databases converted from elsewhere may hold it).
// - clng(x) rounds half to even into a 32-bit whole number; the connection
//   provides it.
// - Statements without ORDER BY return rows in the table's order.

namespace mirvex::sql {

// The wizard's drop-down lists show these values in alphabetical order; "Any"
// must be among them (the reader checks).
const char* const kTerrains =
    "SELECT DISTINCT Terrain FROM Monster ORDER BY Terrain COLLATE NOCASE, Terrain";
const char* const kClimates =
    "SELECT DISTINCT Climate FROM Monster WHERE Climate IS NOT NULL "
    "ORDER BY Climate COLLATE NOCASE, Climate";

const char* const kRoomTypes = "SELECT * FROM Rooms";
const char* const kItems = "SELECT * FROM Items ORDER BY ID";
const char* const kRoomToItems = "SELECT * FROM RoomToItems ORDER BY RoomID";
const char* const kGenericItems = "SELECT * FROM Items WHERE Generic <> 0 ORDER BY ID";
const char* const kDescTemplates = "SELECT * FROM RoomDescriptions";
const char* const kWordLists = "SELECT * FROM Lists ORDER BY Name COLLATE NOCASE";
const char* const kQuillbook = "SELECT * FROM Quillbook";
const char* const kFeatures = "SELECT * FROM Features";
const char* const kFeatureValues =
    "SELECT * FROM FeatureValues WHERE FeatureName = ?1 COLLATE NOCASE";
const char* const kTraps = "SELECT * FROM Traps";

std::string MonsterSelection(bool filterTerrain, bool withSubterranean, bool filterClimate) {
    std::string text = "SELECT Monster.Creature AS Creature FROM Monster WHERE (";
    if (filterTerrain) {
        if (withSubterranean) {
            text +=
                " ((Monster.Terrain = ?1 COLLATE NOCASE)"
                " OR (Monster.Terrain = 'Subterranean' COLLATE NOCASE))";
        } else {
            text += " (Monster.Terrain = ?1 COLLATE NOCASE)";
        }
    }
    if (filterClimate) {
        if (filterTerrain) text += " AND";
        text += " (Monster.Climate = ?2 COLLATE NOCASE)";
    }
    if (filterTerrain || filterClimate) text += " AND";
    text += " (clng(Monster.HD) <= ?3) AND (clng(Monster.HD) >= ?4) )";
    return text;
}

std::string AppendixMonsters(std::size_t nameCount) {
    std::string names;
    for (std::size_t i = 1; i <= nameCount; ++i) {
        names += (i == 1 ? "?" : ", ?") + std::to_string(i);
    }
    return "SELECT Monster.Creature AS Creature, Monster.AC AS AC, Monster.HDSides AS HDSides, "
           "Monster.HD AS HD, Monster.[hd+] AS [hd+], Monster.[Att #] AS [Att #], "
           "Monster.Damage AS Damage, Monster.Size AS Size, Monster.Move AS Move, "
           "Monster.XP AS XP, Monster.Treasure AS Treasure, Monster.Align AS Align, "
           "Monster.Climate AS Climate, Monster.Terrain AS Terrain, Monster.Remarks AS Remarks, "
           "Monster.Notes AS Notes, Monster.Description AS Description "
           "FROM Monster WHERE Monster.Creature COLLATE NOCASE IN (" +
           names + ") ORDER BY Monster.Creature COLLATE NOCASE";
}

const char* const kEncounterMonster =
    "SELECT Monster.Creature AS Creature, Monster.AC AS AC, Monster.HDSides AS HDSides, "
    "Monster.HD AS HD, Monster.[hd+] AS [hd+], Monster.[Att #] AS [Att #], "
    "Monster.Damage AS Damage, Monster.Size AS Size, Monster.Move AS Move, Monster.XP AS XP, "
    "Monster.ID AS ID, Monster.Damage AS Damage, Monster.THAC0 AS THAC0 "
    "FROM Monster WHERE Monster.Creature = ?1 COLLATE NOCASE";

// Every column of the treasure type, then the link's own two.
const char* const kMonsterTreasure =
    "SELECT TreasureTypes.*, M2Treas.Multiplier AS Multiplier, M2Treas.Roll AS Roll "
    "FROM M2Treas INNER JOIN TreasureTypes "
    "ON M2Treas.Treasure = TreasureTypes.Type COLLATE NOCASE "
    "WHERE M2Treas.MonsterID = ?1 AND (TreasureTypes.InLair <> 0) = ?2";

const char* const kHoard = "SELECT * FROM Hoard";
const char* const kContainers = "SELECT * FROM Containers";

const char* const kCreatureByName =
    "SELECT Creature FROM Monster WHERE Creature = ?1 COLLATE NOCASE";
const char* const kMonsters = "SELECT * FROM Monster";

const char* const kRoomTraits = "SELECT * FROM RoomTraits ORDER BY ID";
const char* const kRoomLooks = "SELECT * FROM RoomLooks ORDER BY ID";
const char* const kFeatureFit = "SELECT * FROM FeatureFit ORDER BY ID";
const char* const kKeyFeatureValues = "SELECT * FROM KeyFeatureValues ORDER BY ID";
const char* const kItemFit = "SELECT * FROM ItemFit ORDER BY ID";
const char* const kMonsterHabitat = "SELECT * FROM MonsterHabitat ORDER BY ID";
const char* const kCreatureNames = "SELECT ID, Creature FROM Monster ORDER BY ID";
const char* const kActivities = "SELECT * FROM Activities ORDER BY ID";
const char* const kHoardDetails = "SELECT * FROM HoardDetails ORDER BY ID";
const char* const kContainerTraits = "SELECT * FROM ContainerTraits ORDER BY ID";
const char* const kHidingPlaces = "SELECT * FROM HidingPlaces ORDER BY ID";
const char* const kTrapFit = "SELECT * FROM TrapFit ORDER BY ID";
const char* const kSpecials = "SELECT * FROM Specials ORDER BY ID";
const char* const kHooks = "SELECT * FROM Hooks ORDER BY ID";
const char* const kKeySettings = "SELECT * FROM KeySettings ORDER BY ID";

const char* const kTableExists =
    "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE";
const char* const kAllItems = "SELECT * FROM Items";
const char* const kAllRoomToItems = "SELECT * FROM RoomToItems";
const char* const kAllWordListItems = "SELECT * FROM Lists";
const char* const kAllFeatureValues = "SELECT * FROM FeatureValues";
const char* const kTreasureLinks = "SELECT * FROM M2Treas";
const char* const kTreasureTypes = "SELECT * FROM TreasureTypes";

}  // namespace mirvex::sql
