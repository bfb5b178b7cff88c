// The level grid: GridSize x GridSize cells, addressed (row, column) from 1, as
// the map draws them. Every access is checked, so a scan that strayed past an
// edge would fail loudly instead of reading a neighbouring row's cell; the
// layout is written so that it never does.
#pragma once

#include <cstdint>
#include <vector>

namespace mirvex {

// What covers a cell. A hall drawn over a room's cell turns it into a hall cell
// but keeps the room's number, so halls that enter rooms still lead somewhere.
inline constexpr std::int32_t kCellNothing = 0;
inline constexpr std::int32_t kCellRoom = 1;
inline constexpr std::int32_t kCellHall = 2;  // halls and stairs

struct MapCell {
    std::int16_t State = 0;  // 0 free; -1 covered by a room, a hall or the stairs
    std::int32_t Kind = kCellNothing;
    std::int16_t RoomNumber = 0;  // 0 when no room of this level covers the cell

    bool Occupied() const { return State == -1; }
};

class LevelGrid {
  public:
    explicit LevelGrid(std::int32_t size);

    std::int32_t Size() const { return mSize; }
    bool Contains(std::int32_t row, std::int32_t column) const {
        return row >= 1 && row <= mSize && column >= 1 && column <= mSize;
    }
    // Raise a MirvexError for a cell outside the grid. Inline: the hall scans
    // of room connection read cells by the million.
    MapCell& operator()(std::int32_t row, std::int32_t column) {
        return mCells[IndexOf(row, column)];
    }
    const MapCell& operator()(std::int32_t row, std::int32_t column) const {
        return mCells[IndexOf(row, column)];
    }

    // Every cell back to free, nothing, room 0.
    void Clear();

  private:
    std::size_t IndexOf(std::int32_t row, std::int32_t column) const {
        if (!Contains(row, column)) RaiseOutside(row, column);
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(mSize) +
               static_cast<std::size_t>(column - 1);
    }
    [[noreturn]] void RaiseOutside(std::int32_t row, std::int32_t column) const;

    std::int32_t mSize;
    std::vector<MapCell> mCells;
};

}  // namespace mirvex
