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
    mCells.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
}

std::size_t LevelGrid::IndexOf(std::int32_t row, std::int32_t column) const {
    if (!Contains(row, column)) {
        throw MirvexError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                              ") lies outside the " + std::to_string(mSize) + "-cell level grid.",
                          ErrorNumber::SubscriptOutOfRange, "LevelGrid");
    }
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(mSize) +
           static_cast<std::size_t>(column - 1);
}

MapCell& LevelGrid::operator()(std::int32_t row, std::int32_t column) {
    return mCells[IndexOf(row, column)];
}

const MapCell& LevelGrid::operator()(std::int32_t row, std::int32_t column) const {
    return mCells[IndexOf(row, column)];
}

void LevelGrid::Clear() {
    for (MapCell& cell : mCells) cell = MapCell{};
}

}  // namespace mirvex
