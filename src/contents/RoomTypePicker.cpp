#include "contents/RoomTypePicker.h"

#include "base/Error.h"
#include "base/Rounding.h"

namespace mirvex {

RoomTypePicker::RoomTypePicker(const std::vector<RoomType>& roomTypes)
    : mRoomTypes(roomTypes), mUsedCount(roomTypes.size(), 0) {}

void RoomTypePicker::ResetRoomTypeCounts() { std::fill(mUsedCount.begin(), mUsedCount.end(), 0); }

bool RoomTypePicker::AnyTypeAvailable() const {
    for (std::size_t i = 0; i < mRoomTypes.size(); ++i) {
        if (mUsedCount[i] <= mRoomTypes[i].MaxPerLevel) return true;
    }
    return false;
}

std::int32_t RoomTypePicker::PickRoomType(RandomSource& random) {
    const auto count = static_cast<std::int32_t>(mRoomTypes.size());
    if (count == 0) {
        throw MirvexError("There are no room types to choose from.", ErrorNumber::SubscriptOutOfRange);
    }
    // When a level has more rooms than the limits allow, every type has reached
    // its limit and the weighted draw below could never end: take any type.
    if (!AnyTypeAvailable()) {
        const auto k = static_cast<std::int32_t>(Int(random.Next() * static_cast<float>(count))) + 1;
        ++mUsedCount[static_cast<std::size_t>(k - 1)];
        return k;
    }
    for (;;) {
        const auto k = static_cast<std::int32_t>(RoundHalfEven(random.Next() * static_cast<float>(count)));
        if (k == 0) continue;
        const std::size_t index = static_cast<std::size_t>(k - 1);
        if (mUsedCount[index] > mRoomTypes[index].MaxPerLevel) continue;
        ++mUsedCount[index];
        return k;
    }
}

}  // namespace mirvex
