// The walls and doors of a level as a token or a line of sight meets them,
// read from the drawing as it is seen: the black segments of room outlines,
// hall walls, door segments and wall pieces, less what a later light-grey
// opening covers, less the segment of every door (a door is a portal, not a
// wall) and less whatever runs across a room's floor (the stairs in room 1, a
// bent hall drawn through a room), joined into maximal straight runs. The
// stairs are a passage out of their room: closed at both ends where an end
// lies outside the room, and open to the room they leave through its outline.
// Every wall of the layout lies along a grid line; a slanted line would be
// left out.
#pragma once

#include <vector>

#include "model/MapDrawing.h"

namespace mirvex {

struct MapSegment {
    MapPoint From;
    MapPoint To;
    bool operator==(const MapSegment&) const = default;
};

// Points joined one after the other; a closed outline ends where it starts.
using MapPolyline = std::vector<MapPoint>;

struct MapWalls {
    // Horizontal runs first, top to bottom, then vertical runs, left to right;
    // each runs left to right or top to bottom. No two runs on one grid line
    // touch.
    std::vector<MapSegment> Walls;
    // The segment of each door square, once per place, in drawing order.
    std::vector<MapSegment> Doors;
};

MapWalls FindWalls(const MapDrawing& drawing);

// The walls as polylines: every chain of runs joined end to end is one line,
// so no two lines meet at an end of both. Chains begin with the first run, in
// the order given, that is not yet part of one.
std::vector<MapPolyline> JoinWalls(const std::vector<MapSegment>& walls);

}  // namespace mirvex
