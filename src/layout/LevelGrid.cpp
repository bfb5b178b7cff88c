/*
 * Stores the grid row by row in one vector of cells, and raises a MirvexError for a size below 1
 * or for any cell read outside it.
 */
#include "layout/LevelGrid.h"

#include <string>

#include "base/Error.h"

namespace mirvex {

LevelGrid::LevelGrid(std::int32_t size) : mSize(size) {
    if (size < 1) {
        throw MirvexError(
            "A level grid needs at least one cell a side, not " + std::to_string(size) + ".",
            ErrorNumber::InvalidArgument, "LevelGrid");
    }
    // A size of 40 makes 1,600 default cells, every one free, of no kind and of room 0.
    mCells.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
}

void LevelGrid::RaiseOutside(std::int32_t row, std::int32_t column) const {
    throw MirvexError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                          ") lies outside the " + std::to_string(mSize) + "-cell level grid.",
                      ErrorNumber::SubscriptOutOfRange, "LevelGrid");
}

void LevelGrid::Clear() {
    // Each cell is reset in place; the size and the vector's length stay as they are.
    for (MapCell& cell : mCells) cell = MapCell{};
}

}  // namespace mirvex
