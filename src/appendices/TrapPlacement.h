// Where the layout offers its rooms, halls and doors to trap placement. The
// layout only knows this call; what (if anything) gets placed is decided behind it.
#pragma once

#include <cstdint>
#include <string_view>

namespace mirvex {

class TrapPlacement {
public:
    virtual ~TrapPlacement() = default;
    // Row and column of the place's top-left cell, its extent in cells, and
    // where: "Room", "Hall" or "Door".
    virtual void PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height,
                           std::int32_t width, std::string_view where) = 0;
};

}  // namespace mirvex
