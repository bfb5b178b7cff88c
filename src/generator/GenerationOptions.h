// The answers the generator reads when Generate starts. The wizard fills them
// from its controls, mirvex-cli from a profile and its flags; the texts are kept
// as typed, and the generator reads the numbers out of them itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirvex {

struct GenerationOptions {
    std::string DMName;
    std::string Dungeon;
    std::string Adventure;
    std::string Levels = "1";
    std::string MaxRooms = "30";
    bool AdventurersGrid = true;
    std::string MonFromLevel = "1";
    std::string MonToLevel = "1";
    std::string Terrain = "Any";
    std::string Climate = "Any";
    bool Subterranean = true;
    bool EveryRoomEncounter = false;
    // After room connection, join every room that cannot be reached from the
    // stairs' room with one more hall each; off, the levels are as they
    // always were.
    bool JoinEveryRoom = false;
    // Stock the rooms and write the key as a game master does by hand (every
    // room joined, stairs down, a key true to the map, level overviews); off,
    // the classic key, as it always was.
    bool ReadyToRun = false;
    std::vector<std::string> Monsters;  // the chosen monsters, sorted, no repeats
    // When given, the random source starts from this seed at Generate, so the
    // same seed and answers make the same dungeon; otherwise the draws go on
    // from wherever the run's source stands.
    std::optional<std::uint64_t> Seed;

    bool operator==(const GenerationOptions&) const = default;
};

}  // namespace mirvex
