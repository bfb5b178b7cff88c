#include "layout/RoomConnection.h"

#include <optional>

#include "base/Rounding.h"
#include "layout/HallDrawing.h"

namespace mirvex {

namespace {

struct Hit {
    std::int32_t row;
    std::int32_t column;
};

// Where a room lies; the scans need nothing else of it.
struct RoomBox {
    std::int32_t Row, Col, Height, Width;
};

RoomBox BoxOf(const MapRoom& room) { return {room.Row, room.Col, room.Height, room.Width}; }

// The outcome of one side's scan, kept while the grid stays as it was. A room
// that no straight hall can reach makes thousands of passes, each trying its
// sides with fresh draws; the scans themselves read cells only, so they give
// the same answer until a hall or door is drawn, which forgets every outcome.
class SideScan {
  public:
    template <typename Scan>
    std::optional<Hit> Find(Scan scan) {
        if (!mKnown) {
            mHit = scan();
            mKnown = true;
        }
        return mHit;
    }
    void Forget() { mKnown = false; }

  private:
    bool mKnown = false;
    std::optional<Hit> mHit;
};

struct SideScans {
    SideScan West, East, North;
    void Forget() {
        West.Forget();
        East.Forget();
        North.Forget();
    }
};

// Each side is tried on a draw below 0.35.
bool SideTried(LevelState& state) {
    return state.DrawWhole(100) < 35;
}

// Each end of a hall is an opening on a draw below 0.4, otherwise a door.
DoorKind DrawDoorKind(LevelState& state) {
    return state.DrawWhole(10) < 4 ? DoorKind::Opening : DoorKind::Door;
}

// True when `target` already lists room i. The test is a plain substring test
// on the two-digit text, so room 5 also counts as listed in "105 ".
bool AlreadyJoined(const LevelState& state, std::int16_t target, std::int16_t i) {
    return target != 0 && state.Room(target).Links.find(LinkText(i)) != std::string::npos;
}

// The room a side's scan reached, next to the cell it found; 0 for a hall.
std::int16_t WestTarget(const LevelGrid& grid, const Hit& hit) {
    return grid(hit.row, hit.column - 1).RoomNumber;
}
std::int16_t EastTarget(const LevelGrid& grid, const Hit& hit) {
    return grid(hit.row, hit.column).RoomNumber;
}
std::int16_t NorthTarget(const LevelGrid& grid, const Hit& hit) {
    return grid(hit.row - 1, hit.column).RoomNumber;
}


// The rows a side scan of a room tries, nearest the middle first: mid + 1,
// mid - 1, mid + 2, mid - 2, ... with mid the room's middle row, Row plus half
// of Height - 1, rounded half to even as a whole (rows 10 to 13 and rows 11 to
// 14 both have mid 12). The middle row itself is never tried. Every row tried
// is a row of the room.
template <typename ScanRow>
std::optional<Hit> ScanSideRows(const RoomBox& room, ScanRow scanRow) {
    const double half = (room.Height - 1) / 2.0;
    const std::int32_t mid = static_cast<std::int32_t>(RoundHalfEven(room.Row + half));
    for (std::int32_t k = 1; k <= half; ++k) {
        if (auto hit = scanRow(mid + k)) return hit;
        if (auto hit = scanRow(mid - k)) return hit;
    }
    return std::nullopt;
}

std::optional<Hit> ScanWest(const LevelState& state, const RoomBox& room) {
    const LevelGrid& grid = state.Grid;
    return ScanSideRows(room, [&](std::int32_t row) -> std::optional<Hit> {
        for (std::int32_t c = room.Col - 1; c >= 1; --c) {
            if (grid(row, c).Occupied()) return Hit{row, c + 1};
        }
        return std::nullopt;
    });
}

void ConnectWest(LevelState& state, std::int16_t i, const RoomBox& room, SideScans& scans) {
    if (!SideTried(state)) return;
    const LevelGrid& grid = state.Grid;
    const std::optional<Hit> hit = scans.West.Find([&] { return ScanWest(state, room); });
    if (!hit) return;
    const std::int16_t target = WestTarget(grid, *hit);
    if (AlreadyJoined(state, target, i)) return;

    DrawDoor(state, hit->row, room.Col, true, DrawDoorKind(state));
    DrawHall(state, hit->row, hit->column, static_cast<std::int16_t>(room.Col - hit->column), false,
             false);
    if (room.Col != hit->column) DrawDoor(state, hit->row, hit->column, true, DrawDoorKind(state));
    RecordLink(state, i, target);
    scans.Forget();  // the grid has changed
}

std::optional<Hit> ScanEast(const LevelState& state, const RoomBox& room) {
    const LevelGrid& grid = state.Grid;
    const std::int32_t east = room.Col + room.Width;
    return ScanSideRows(room, [&](std::int32_t row) -> std::optional<Hit> {
        for (std::int32_t c = east; c <= grid.Size(); ++c) {
            if (grid(row, c).Occupied()) return Hit{row, c};
        }
        return std::nullopt;
    });
}

void ConnectEast(LevelState& state, std::int16_t i, const RoomBox& room, SideScans& scans) {
    if (!SideTried(state)) return;
    const LevelGrid& grid = state.Grid;
    const std::int32_t east = room.Col + room.Width;  // first column past the room
    const std::optional<Hit> hit = scans.East.Find([&] { return ScanEast(state, room); });
    if (!hit) return;
    const std::int16_t target = EastTarget(grid, *hit);
    if (AlreadyJoined(state, target, i)) return;

    DrawDoor(state, hit->row, east, true, DrawDoorKind(state));
    DrawHall(state, hit->row, east, static_cast<std::int16_t>(hit->column - east), false, false);
    if (hit->column != east) DrawDoor(state, hit->row, hit->column, true, DrawDoorKind(state));
    RecordLink(state, i, target);
    scans.Forget();  // the grid has changed
}

std::optional<Hit> ScanNorth(const LevelState& state, const RoomBox& room) {
    const LevelGrid& grid = state.Grid;
    // Columns mid + 1, mid - 1, ... mid + K, mid - K, mid and K each rounded half
    // to even as a whole. For widths 4 and 8 the last pair includes one column
    // just outside the room, on the left or the right depending on where the
    // room starts; a room in column 1 would look at column 0, which does not
    // exist and finds nothing.
    const double halfWidth = (room.Width - 1) / 2.0;
    const std::int32_t half = static_cast<std::int32_t>(RoundHalfEven(halfWidth));
    const std::int32_t mid = static_cast<std::int32_t>(RoundHalfEven(room.Col + halfWidth));
    const auto scanColumn = [&](std::int32_t column) -> std::optional<Hit> {
        if (column < 1 || column > grid.Size()) return std::nullopt;
        for (std::int32_t r = room.Row - 1; r >= 1; --r) {
            if (grid(r, column).Occupied()) return Hit{r + 1, column};
        }
        return std::nullopt;
    };
    std::optional<Hit> hit;
    for (std::int32_t k = 1; k <= half && !hit; ++k) {
        hit = scanColumn(mid + k);
        if (!hit) hit = scanColumn(mid - k);
    }
    return hit;
}

void ConnectNorth(LevelState& state, std::int16_t i, const RoomBox& room, SideScans& scans) {
    if (!SideTried(state)) return;
    const LevelGrid& grid = state.Grid;
    const std::optional<Hit> hit = scans.North.Find([&] { return ScanNorth(state, room); });
    if (!hit) return;
    const std::int16_t target = NorthTarget(grid, *hit);
    if (AlreadyJoined(state, target, i)) return;

    DrawDoor(state, room.Row, hit->column, false, DrawDoorKind(state));
    DrawHall(state, hit->row, hit->column, static_cast<std::int16_t>(room.Row - hit->row), true,
             false);
    if (room.Row != hit->row) DrawDoor(state, hit->row, hit->column, false, DrawDoorKind(state));
    RecordLink(state, i, target);
    scans.Forget();  // the grid has changed
}

// Whether a side's draw could lead anywhere: a side that finds no cell, or
// finds a room that already lists this one, returns having drawn only whether
// it is tried. Nothing but a hall drawn by this room changes that answer.
bool AnySideCanConnect(const LevelState& state, std::int16_t i, const RoomBox& room,
                       SideScans& scans) {
    const auto usable = [&](const std::optional<Hit>& hit, auto target) {
        return hit && !AlreadyJoined(state, target(state.Grid, *hit), i);
    };
    return usable(scans.West.Find([&] { return ScanWest(state, room); }), WestTarget) ||
           usable(scans.East.Find([&] { return ScanEast(state, room); }), EastTarget) ||
           usable(scans.North.Find([&] { return ScanNorth(state, room); }), NorthTarget);
}

}  // namespace

void RecordLink(LevelState& state, std::int16_t i, std::int16_t target) {
    if (target != 0) {
        MapRoom& reached = state.Room(target);
        reached.Connected = true;
        reached.Links += LinkText(i) + " ";
    }
    MapRoom& room = state.Room(i);
    room.Connected = true;
    room.Links += LinkText(target) + " ";
}

void ConnectRooms(LevelState& state) {
    const auto alone = [&](std::int16_t i) {
        return state.Room(i).Links.find_first_not_of(' ') == std::string::npos;
    };
    for (std::int16_t i = 1; i <= state.RoomCount; ++i) ConnectRoom(state, i);
    for (std::int16_t i = 1; i <= state.RoomCount; ++i) {
        for (std::int32_t turn = 0; turn < kConnectionRetries && alone(i); ++turn)
            ConnectRoom(state, i);
    }
    for (std::int16_t i = 1; i <= state.RoomCount; ++i) {
        if (state.Room(i).Links.empty()) ConnectIsolatedRoom(state, i);
    }
}

void ConnectRoom(LevelState& state, std::int16_t i) {
    // The level's rooms are all placed: the reference stays valid while halls are built.
    const MapRoom& connecting = state.Room(i);
    const RoomBox room = BoxOf(connecting);
    SideScans scans;
    for (std::int32_t pass = 0; pass < kConnectionPasses; ++pass) {
        if (!AnySideCanConnect(state, i, room, scans)) {
            // Each pass from here takes its three side draws and changes
            // nothing; a room reached by another already stops after this one.
            const std::int32_t passes = connecting.Connected ? 1 : kConnectionPasses - pass;
            state.SkipDraws(3 * static_cast<std::uint64_t>(passes));
            return;
        }
        ConnectWest(state, i, room, scans);
        ConnectEast(state, i, room, scans);
        ConnectNorth(state, i, room, scans);
        if (connecting.Connected) return;
    }
}

void ConnectIsolatedRoom(LevelState& state, std::int16_t i) {
    const MapRoom room = state.Room(i);
    const LevelGrid& grid = state.Grid;
    const std::int32_t size = grid.Size();
    const std::int32_t half = size / 2;
    const std::int32_t x = state.DrawWhole(room.Height) + room.Row;  // the row the hall leaves by

    // The search moves away from the nearer side edge in steps of three columns
    // and scans each column's rows away from the nearer top or bottom edge. Every
    // column and row it reads lies inside the grid.
    const bool top = room.Row < half;
    const bool left = room.Col < half;
    const std::int32_t columnStep = left ? 3 : -3;
    const std::int32_t rowStep = top ? 1 : -1;
    std::optional<Hit> hit;
    for (std::int32_t j = left ? room.Col + room.Width + 3 : room.Col - 3;
         j >= 1 && j <= size && !hit; j += columnStep) {
        for (std::int32_t r = x; r >= 1 && r <= size; r += rowStep) {
            if (grid(r, j).Occupied()) {
                hit = Hit{r, j};
                break;
            }
        }
    }
    if (!hit) return;
    const std::int32_t r = hit->row;
    const std::int32_t j = hit->column;
    const std::int32_t east = room.Col + room.Width;

    // The leg along column j runs between the corner cell (x, j) and the cell
    // found; it has Length -1 when that cell lies in row x itself.
    if (top) {
        DrawDoor(state, r, j, false, DrawDoorKind(state));
        DrawHall(state, x + 1, j, static_cast<std::int16_t>(r - x - 1), true, false);
    } else {
        DrawDoor(state, r + 1, j, false, DrawDoorKind(state));
        DrawHall(state, r + 1, j, static_cast<std::int16_t>(x - r - 1), true, false);
    }
    if (left) {
        DrawDoor(state, x, east, true, DrawDoorKind(state));
        DrawHall(state, x, east, static_cast<std::int16_t>(j - east), false, false);
    } else {
        DrawDoor(state, x, room.Col, true, DrawDoorKind(state));
        DrawHall(state, x, j + 1, static_cast<std::int16_t>(room.Col - j - 1), false, false);
    }
    if (top && !left) {
        // Neither leg of this bend covers its corner cell (the leg across stops
        // at j + 1, the leg down starts at x + 1); mark it, so that later
        // searches see the hall that is drawn there.
        MapCell& corner = state.Grid(x, j);
        corner.State = -1;
        corner.Kind = kCellHall;
    }
    // Close the two sides of the corner cell that neither leg uses.
    DrawDoor(state, top ? x : x + 1, j, false, DoorKind::WallPiece);
    DrawDoor(state, x, left ? j + 1 : j, true, DoorKind::WallPiece);

    MapRoom& connected = state.Room(i);
    connected.Connected = true;
    connected.Links += "00 ";
}

}  // namespace mirvex
