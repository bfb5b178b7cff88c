// How a level's rooms are stocked and keyed, once its map is finished. Two
// strategies sit behind this one interface, chosen by the answers: the classic
// key (ClassicRoomKey.h), the program's steps and draws as they always were,
// and the ready-to-run key (ReadyToRunKey.h), stocked and written as a game
// master keys a level by hand. Neither reaches into the other; the layout's
// draws come before either, and the strategy says what more it needs of the
// map (every room joined, the stairs down) before it writes.
#pragma once

#include <cstdint>

#include "appendices/TrapPlacer.h"
#include "contents/RoomContext.h"
#include "model/Level.h"

namespace mirvex {

struct LevelKeyContext {
    RoomContext& Room;  // the random source, the data, the chosen monsters, the level's number
    TrapPlacer& Traps;  // the level's traps; a key may set more
    std::int32_t LevelCount = 1;
};

class RoomKeyStrategy {
  public:
    virtual ~RoomKeyStrategy() = default;

    // What the key needs of the layout before it is written.
    virtual bool JoinsEveryRoom() const { return false; }
    virtual bool PlacesStairsDown() const { return false; }
    // Whether the key reads where each room's exits lead (the map's rooms list them).
    virtual bool ReadsExits() const { return false; }

    // A new dungeon begins: what the key counts across its levels starts again.
    virtual void BeginDungeon() {}

    // Writes the level's room key (and whatever else the strategy keys: the
    // overview, more traps). An error ends the room key where it happened: the
    // entries made so far stay, and the error is passed on.
    virtual void WriteLevelKey(LevelKeyContext& context, Level& level) = 0;
};

}  // namespace mirvex
