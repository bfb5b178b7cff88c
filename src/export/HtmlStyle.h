// The style sheet the dungeon's HTML page carries inside itself: readable from
// a phone's width to a laptop's, light or dark as the reader's system is, and
// printed as the document prints (each level on a new page, its map whole on a
// page of its own, the players' grid on the next, no table row split).
#pragma once

#include <string_view>

namespace mirvex {

std::string_view DungeonPageStyle();

}  // namespace mirvex
