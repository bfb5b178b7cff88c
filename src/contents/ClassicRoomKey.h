// The classic room key: a random type for every room, its description,
// features and items, up to four groups of the chosen monsters and a hoard,
// drawn in the program's original order (RoomKey.h). The room-type counts and
// the hoard rows live as long as the program run.
#pragma once

#include "contents/RoomKeyStrategy.h"
#include "contents/RoomTypePicker.h"
#include "contents/Treasure.h"

namespace mirvex {

class ClassicRoomKey : public RoomKeyStrategy {
  public:
    explicit ClassicRoomKey(const std::vector<RoomType>& roomTypes) : mRoomTypes(roomTypes) {}

    void WriteLevelKey(LevelKeyContext& context, Level& level) override;

  private:
    RoomTypePicker mRoomTypes;
    HoardState mHoard;
};

}  // namespace mirvex
