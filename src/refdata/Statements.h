// Every SQL statement the program runs on the reference database, in one place,
// so a reader can see at a glance what the program asks of the file. The texts
// live in Statements.cpp. Values are never part of a text: each statement takes
// them as bound parameters, numbered as the comments say.
#pragma once

#include <cstddef>
#include <string>

namespace mirvex::sql {

// Start-up reads, in the order they run.
extern const char* const kTerrains;
extern const char* const kClimates;
extern const char* const kRoomTypes;
extern const char* const kItems;
extern const char* const kRoomToItems;
extern const char* const kGenericItems;
extern const char* const kDescTemplates;
extern const char* const kWordLists;
extern const char* const kQuillbook;
extern const char* const kFeatures;
extern const char* const kFeatureValues;  // ?1 the feature's name
extern const char* const kTraps;

// The monster selection of the third wizard page. Parameters: ?1 the terrain
// (when filtered), ?2 the climate (when filtered), ?3 the upper and ?4 the lower
// level bound. The Subterranean rows join only a filtered terrain.
std::string MonsterSelection(bool filterTerrain, bool withSubterranean, bool filterClimate);

// Generation-time statements.
// The monster appendix: one parameter per chosen name, ?1 to ?nameCount.
std::string AppendixMonsters(std::size_t nameCount);
extern const char* const kEncounterMonster;  // ?1 the creature's name
extern const char* const kMonsterTreasure;   // ?1 the monster's ID, ?2 1 in the lair, 0 not
extern const char* const kHoard;
extern const char* const kContainers;

// Looking a creature up by name (?1), for names given outside the pick lists.
extern const char* const kCreatureByName;
// Every creature, to point at the row whose hit dice a statement could not use.
extern const char* const kMonsters;

// The ready-to-run key's tables, each read whole in the order of its rows.
extern const char* const kRoomTraits;
extern const char* const kRoomLooks;
extern const char* const kFeatureFit;
extern const char* const kKeyFeatureValues;
extern const char* const kItemFit;
extern const char* const kMonsterHabitat;
extern const char* const kCreatureNames;  // every creature's ID and name
extern const char* const kActivities;
extern const char* const kHoardDetails;
extern const char* const kContainerTraits;
extern const char* const kHidingPlaces;
extern const char* const kTrapFit;
extern const char* const kSpecials;
extern const char* const kHooks;
extern const char* const kKeySettings;

// The database check (DatabaseCheck.h) reads every table whole, in the table's
// own order, so its findings follow the rows as a person sees them. Besides
// these it uses the unordered whole-table reads above: kMonsters, kRoomTypes,
// kDescTemplates, kQuillbook, kFeatures, kTraps, kHoard and kContainers.
extern const char* const kTableExists;  // ?1 the table's name; a row when it exists
extern const char* const kAllItems;
extern const char* const kAllRoomToItems;
extern const char* const kAllWordListItems;
extern const char* const kAllFeatureValues;
extern const char* const kTreasureLinks;
extern const char* const kTreasureTypes;

}  // namespace mirvex::sql
