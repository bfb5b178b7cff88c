// The answers the generator reads when Generate starts. The wizard fills them
// from its controls, mirvex-cli from a profile and its flags; the texts are kept
// as typed, and the generator reads the numbers out of them itself.
#pragma once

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
    std::vector<std::string> Monsters;  // the chosen monsters, sorted, no repeats
};

}  // namespace mirvex
