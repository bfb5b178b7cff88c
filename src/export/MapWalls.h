// The walls and doors of a level as a virtual tabletop needs them, read from
// the drawing as it is seen: the black segments of room outlines, hall walls,
// door segments and wall pieces, less what a later light-grey opening covers,
// less the segment of every door (a door is a portal, not a wall) and less
// whatever runs across a room's floor (the stairs in room 1, a bent hall drawn
// through a room), joined into maximal straight runs. Every wall of the layout
// lies along a grid line; a slanted line would be left out.
#pragma once

#include <vector>

#include "model/MapDrawing.h"

namespace mirvex {

struct MapSegment {
    MapPoint From;
    MapPoint To;
    bool operator==(const MapSegment&) const = default;
};

struct MapWalls {
    // Horizontal runs first, top to bottom, then vertical runs, left to right;
    // each runs left to right or top to bottom.
    std::vector<MapSegment> Walls;
    // The segment of each door square, once per place, in drawing order.
    std::vector<MapSegment> Doors;
};

MapWalls FindWalls(const MapDrawing& drawing);

}  // namespace mirvex
