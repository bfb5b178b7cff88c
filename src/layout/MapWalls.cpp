#include "layout/MapWalls.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace mirvex {

namespace {

// Disjoint half-open intervals [start, end) along one grid line, merged when
// they touch.
class Intervals {
  public:
    void Add(std::int32_t start, std::int32_t end) {
        if (start >= end) return;
        auto next = mRuns.upper_bound(start);
        if (next != mRuns.begin() && std::prev(next)->second >= start) {
            --next;
            start = next->first;
        }
        while (next != mRuns.end() && next->first <= end) {
            end = std::max(end, next->second);
            next = mRuns.erase(next);
        }
        mRuns.emplace(start, end);
    }

    void Remove(std::int32_t start, std::int32_t end) {
        if (start >= end) return;
        auto run = mRuns.upper_bound(start);
        if (run != mRuns.begin() && std::prev(run)->second > start) --run;
        while (run != mRuns.end() && run->first < end) {
            const auto [runStart, runEnd] = *run;
            run = mRuns.erase(run);
            if (runStart < start) mRuns.emplace(runStart, start);
            if (runEnd > end) mRuns.emplace(end, runEnd);
        }
    }

    const std::map<std::int32_t, std::int32_t>& Runs() const { return mRuns; }

  private:
    std::map<std::int32_t, std::int32_t> mRuns;
};

// Every horizontal grid line by its y, every vertical one by its x.
class GridLines {
  public:
    void Add(MapPoint from, MapPoint to) {
        std::int32_t start = 0, end = 0;
        if (Intervals* line = LineOf(from, to, start, end)) line->Add(start, end);
    }
    void Remove(MapPoint from, MapPoint to) {
        std::int32_t start = 0, end = 0;
        if (Intervals* line = LineOf(from, to, start, end)) line->Remove(start, end);
    }

    std::map<std::int32_t, Intervals> Across;
    std::map<std::int32_t, Intervals> Down;

  private:
    // The line a straight segment lies on and its extent along it; none for a
    // slanted segment.
    Intervals* LineOf(MapPoint from, MapPoint to, std::int32_t& start, std::int32_t& end) {
        if (from.Y == to.Y) {
            std::tie(start, end) = std::minmax(from.X, to.X);
            return &Across[from.Y];
        }
        if (from.X == to.X) {
            std::tie(start, end) = std::minmax(from.Y, to.Y);
            return &Down[from.X];
        }
        return nullptr;
    }
};

bool IsWall(const MapShape& shape) {
    if (shape.Kind != MapShapeKind::Line || shape.Color != kMapBlack) return false;
    return shape.Part == MapPart::HallWall || shape.Part == MapPart::WallPiece ||
           shape.Part == MapPart::DoorLine;
}

// The box the stairs' walls and end rungs outline, from its top-left to its
// bottom-right corner; none when the drawing has no stairs.
std::optional<MapSegment> StairsBox(const MapDrawing& drawing) {
    std::optional<MapSegment> box;
    for (const MapShape& shape : drawing.Shapes()) {
        if (shape.Kind != MapShapeKind::Line || shape.Part != MapPart::StairsRung) continue;
        const MapPoint top{shape.From.X, std::min(shape.From.Y, shape.To.Y)};
        const MapPoint bottom{shape.From.X, std::max(shape.From.Y, shape.To.Y)};
        if (!box) box = MapSegment{top, bottom};
        box->From = {std::min(box->From.X, top.X), std::min(box->From.Y, top.Y)};
        box->To = {std::max(box->To.X, bottom.X), std::max(box->To.Y, bottom.Y)};
    }
    return box;
}

std::int64_t PointKey(MapPoint point) {
    return (static_cast<std::int64_t>(point.X) << 32) ^ static_cast<std::uint32_t>(point.Y);
}

}  // namespace

MapWalls FindWalls(const MapDrawing& drawing) {
    GridLines lines;
    std::vector<MapSegment> rooms;  // each from its top-left to its bottom-right corner
    MapWalls result;
    const std::optional<MapSegment> stairs = StairsBox(drawing);
    bool stairsEnds = false;
    for (const MapShape& shape : drawing.Shapes()) {
        // The stairs' ends are walls from the moment the stairs are drawn, so
        // an opening drawn on one later still opens it.
        if (stairs && !stairsEnds && shape.Part == MapPart::StairsRung) {
            stairsEnds = true;
            lines.Add(stairs->From, {stairs->From.X, stairs->To.Y});
            lines.Add({stairs->To.X, stairs->From.Y}, stairs->To);
        }
        if (shape.Kind == MapShapeKind::Box && shape.Part == MapPart::Room) {
            const MapPoint topLeft{std::min(shape.From.X, shape.To.X),
                                   std::min(shape.From.Y, shape.To.Y)};
            const MapPoint bottomRight{std::max(shape.From.X, shape.To.X),
                                       std::max(shape.From.Y, shape.To.Y)};
            const MapPoint topRight{bottomRight.X, topLeft.Y};
            const MapPoint bottomLeft{topLeft.X, bottomRight.Y};
            lines.Add(topLeft, topRight);
            lines.Add(bottomLeft, bottomRight);
            lines.Add(topLeft, bottomLeft);
            lines.Add(topRight, bottomRight);
            rooms.push_back({topLeft, bottomRight});
        } else if (IsWall(shape)) {
            lines.Add(shape.From, shape.To);
        } else if (shape.Kind == MapShapeKind::Line && shape.Part == MapPart::Opening) {
            lines.Remove(shape.From, shape.To);
        }
        if (shape.Kind == MapShapeKind::Line && shape.Part == MapPart::DoorLine) {
            const MapSegment door{shape.From, shape.To};
            const MapSegment reversed{shape.To, shape.From};
            if (std::find(result.Doors.begin(), result.Doors.end(), door) == result.Doors.end() &&
                std::find(result.Doors.begin(), result.Doors.end(), reversed) ==
                    result.Doors.end()) {
                result.Doors.push_back(door);
            }
        }
    }
    for (const MapSegment& door : result.Doors) lines.Remove(door.From, door.To);
    // The outline of the room the stairs leave by does not close them off.
    if (stairs) {
        for (auto& [x, line] : lines.Down) {
            if (x > stairs->From.X && x < stairs->To.X) line.Remove(stairs->From.Y, stairs->To.Y);
        }
    }
    // A room's floor is open: nothing drawn across its inside is a wall there.
    for (const MapSegment& room : rooms) {
        for (auto& [y, line] : lines.Across) {
            if (y > room.From.Y && y < room.To.Y) line.Remove(room.From.X, room.To.X);
        }
        for (auto& [x, line] : lines.Down) {
            if (x > room.From.X && x < room.To.X) line.Remove(room.From.Y, room.To.Y);
        }
    }

    for (const auto& [y, line] : lines.Across) {
        for (const auto& [start, end] : line.Runs()) result.Walls.push_back({{start, y}, {end, y}});
    }
    for (const auto& [x, line] : lines.Down) {
        for (const auto& [start, end] : line.Runs()) result.Walls.push_back({{x, start}, {x, end}});
    }
    return result;
}

std::vector<MapPolyline> JoinWalls(const std::vector<MapSegment>& walls) {
    // The runs that end at each point: at most one across and one down, as
    // runs on one line never touch.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> ends;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        ends[PointKey(walls[i].From)].push_back(i);
        ends[PointKey(walls[i].To)].push_back(i);
    }
    std::vector<bool> used(walls.size(), false);
    // A run not yet in a line that ends at the point, if any.
    const auto next = [&](MapPoint point) -> std::optional<std::size_t> {
        for (const std::size_t run : ends[PointKey(point)]) {
            if (!used[run]) return run;
        }
        return std::nullopt;
    };
    const auto farEnd = [&](std::size_t run, MapPoint point) {
        return walls[run].From == point ? walls[run].To : walls[run].From;
    };

    std::vector<MapPolyline> lines;
    for (std::size_t first = 0; first < walls.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<MapPoint> forward{walls[first].From, walls[first].To};
        while (const auto run = next(forward.back())) {
            used[*run] = true;
            forward.push_back(farEnd(*run, forward.back()));
        }
        std::vector<MapPoint> backward;  // from the first run's start outwards
        MapPoint at = walls[first].From;
        while (const auto run = next(at)) {
            used[*run] = true;
            at = farEnd(*run, at);
            backward.push_back(at);
        }
        MapPolyline line(backward.rbegin(), backward.rend());
        line.insert(line.end(), forward.begin(), forward.end());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace mirvex
