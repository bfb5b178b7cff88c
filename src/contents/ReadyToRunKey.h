// The ready-to-run key: a level stocked and keyed as a game master does it by
// hand. Each room rolls what it holds (monsters in about a third of the rooms,
// a trap or a special feature, or nothing, some of it with treasure), and each
// entry says what the map shows of it (size, exits, stairs, trap letters), what
// the party sees, who is there and what they are doing, how its trap or
// special feature plays, and treasure to hand out. A level opens with its
// overview: who lives there, a wandering monster table, the stairs, the traps,
// the best treasure, the experience and the hooks that tie its rooms together.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/KeyDressing.h"
#include "contents/KeyMonsters.h"
#include "contents/KeyTreasure.h"
#include "contents/RoomKeyStrategy.h"

namespace mirvex {

class ReadyToRunKey : public RoomKeyStrategy {
  public:
    bool JoinsEveryRoom() const override { return true; }
    bool PlacesStairsDown() const override { return true; }
    bool ReadsExits() const override { return true; }
    void BeginDungeon() override;
    void WriteLevelKey(LevelKeyContext& context, Level& level) override;

  private:
    // What the key reads once a run (the data never changes while it runs) or
    // once a dungeon (its chosen monsters).
    void Prepare(RoomContext& room);

    KeyUsage mUsage;
    std::unique_ptr<DressingTables> mTables;
    std::vector<HoardEntry> mHoard;
    std::vector<std::string> mContainers;
    std::unique_ptr<TreasureTable> mTreasure;
    std::optional<std::vector<std::string>> mMonstersFor;
    std::vector<KeyMonster> mMonsters;
};

}  // namespace mirvex
