// The random choice of a room's type under per-level limits. A type is taken
// while its count this level is at most its MaxPerLevel, so it can come up
// MaxPerLevel + 1 times; the last type of the table is drawn with half the
// weight of the others. The counts start again with every level's room key.
#pragma once

#include <cstdint>
#include <vector>

#include "base/RandomSource.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

class RoomTypePicker {
public:
    explicit RoomTypePicker(const std::vector<RoomType>& roomTypes);

    // The index (from 1) of the chosen type; raises its count.
    std::int32_t PickRoomType(RandomSource& random);
    void ResetRoomTypeCounts();
    std::int32_t UsedCount(std::int32_t type) const { return mUsedCount[static_cast<std::size_t>(type - 1)]; }

private:
    bool AnyTypeAvailable() const;

    const std::vector<RoomType>& mRoomTypes;
    std::vector<std::int32_t> mUsedCount;
};

}  // namespace mirvex
