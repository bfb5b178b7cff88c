#include "layout/LevelLayout.h"

#include "layout/GridDrawing.h"
#include "layout/RoomConnection.h"
#include "layout/RoomPlacement.h"

namespace mirvex {

LevelLayout::LevelLayout(cRTFFile& doc, RandomSource& random, TrapPlacement& traps,
                         const MapGeometry& geometry)
    : mState(doc, random, traps, geometry) {}

void LevelLayout::ResetGrid() {
    mirvex::ResetGrid(mState);
}

void LevelLayout::PlaceRooms(std::int32_t roomLimit) {
    mirvex::PlaceRooms(mState, roomLimit);
}

void LevelLayout::ConnectRooms() {
    mirvex::ConnectRooms(mState);
}

}  // namespace mirvex
