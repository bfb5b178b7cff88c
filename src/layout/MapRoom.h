// One placed room of a level, and how rooms name each other in their Links.
// Room n of a level is LevelRooms entry n; its cells are rows Row to
// Row + Height - 1 and columns Col to Col + Width - 1, all inside the grid.
#pragma once

#include <cstdint>
#include <string>

namespace mirvex {

struct MapRoom {
    std::int16_t Row = 0;
    std::int16_t Col = 0;
    std::int16_t Height = 0;  // 4 to 12 rows
    std::int16_t Width = 0;   // 3 to 11 columns
    bool Connected = false;   // true exactly when Links is not empty
    // The joined rooms in the order their halls were built, each written with at
    // least two digits and a space ("05 12 105 "); "00 " is a hall that ends at
    // another hall, or the bent hall of a room nothing else reached.
    std::string Links;
};

// A room number as Links writes it: at least two digits ("05", "12", "105").
inline std::string LinkText(std::int32_t roomNumber) {
    std::string text = std::to_string(roomNumber);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

}  // namespace mirvex
