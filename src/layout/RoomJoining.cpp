#include "layout/RoomJoining.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

#include "layout/HallDrawing.h"
#include "layout/Reachability.h"
#include "layout/RoomConnection.h"

namespace mirvex {

namespace {

struct Cell {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    bool operator==(const Cell&) const = default;
};

constexpr Cell kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

Cell Step(Cell cell, Cell step) {
    return {cell.Row + step.Row, cell.Column + step.Column};
}

// A hall to build: from a cell of the part being joined, through unused
// cells, to a reached cell.
struct HallPlan {
    Cell From;
    std::vector<Cell> Path;
    Cell To;
    std::vector<Cell> Joined;  // the part of the level the hall joins
    bool operator<(const HallPlan& other) const { return Path.size() < other.Path.size(); }
};

class Joiner {
  public:
    explicit Joiner(LevelState& state)
        : mState(state),
          mGrid(state.Grid),
          mWalls(FindWalls(state.Drawing), state.Geometry),
          mReached(ReachedCells(mGrid, mWalls, state.Room(1))) {}

    // The hall that joins the nearest unreached part; none when every room is
    // reached or no hall through unused cells reaches the rest.
    std::optional<HallPlan> Plan() const {
        const std::vector<std::int32_t> distance = DistancesFromReached();
        // The nearest room, counting from any cell of the part it lies in.
        std::optional<std::int16_t> nearest;
        std::int32_t nearestDistance = std::numeric_limits<std::int32_t>::max();
        std::vector<std::vector<Cell>> parts(static_cast<std::size_t>(mState.RoomCount) + 1);
        // Rooms of one part are as near as the part: the first of them stands for it.
        std::vector<bool> inPart(mReached.size(), false);
        for (std::int16_t i = 2; i <= mState.RoomCount; ++i) {
            const MapRoom& room = mState.Room(i);
            const Cell corner{room.Row, room.Col};
            if (Reached(corner) || inPart[Index(corner)]) continue;
            parts[static_cast<std::size_t>(i)] = PartOf(corner);
            for (const Cell cell : parts[static_cast<std::size_t>(i)]) inPart[Index(cell)] = true;
            for (const Cell cell : parts[static_cast<std::size_t>(i)]) {
                for (const Cell step : kSteps) {
                    const Cell next = Step(cell, step);
                    if (!mGrid.Contains(next.Row, next.Column) || !Walled(cell, next)) continue;
                    std::int32_t far = std::numeric_limits<std::int32_t>::max();
                    if (Reached(next)) {
                        far = 0;
                    } else if (!mGrid(next.Row, next.Column).Occupied() &&
                               distance[Index(next)] >= 0) {
                        far = distance[Index(next)] + 1;
                    }
                    if (far < nearestDistance) {
                        nearestDistance = far;
                        nearest = i;
                    }
                }
            }
        }
        if (!nearest) return std::nullopt;
        std::vector<Cell>& part = parts[static_cast<std::size_t>(*nearest)];
        std::optional<HallPlan> plan = StraightOrBent(part, false);
        if (!plan) plan = StraightOrBent(part, true);
        if (!plan) plan = Shortest(part, distance);
        plan->Joined = std::move(part);
        return plan;
    }

    // Draws the hall: a door at each end, each straight leg a hall, each bend
    // closed on its two outer sides; then the cells are marked and the link
    // recorded. The hall and the part it joins are reached from then on: the
    // hall's walls close every side of it but its way through, as drawn.
    void Build(const HallPlan& plan) {
        std::vector<Cell> way{plan.From};
        way.insert(way.end(), plan.Path.begin(), plan.Path.end());
        way.push_back(plan.To);
        DrawEdge(way[0], way[1], DoorKind::Door);
        std::vector<bool> bends(way.size(), false);
        for (std::size_t i = 1; i + 1 < way.size(); ++i) {
            const bool across = way[i - 1].Row == way[i].Row;
            const bool nextAcross = way[i].Row == way[i + 1].Row;
            bends[i] = across != nextAcross;
        }
        // Legs: the runs of cells between the ends and the bends.
        for (std::size_t first = 1; first + 1 < way.size();) {
            if (bends[first]) {
                ++first;
                continue;
            }
            std::size_t last = first;
            while (last + 2 < way.size() && !bends[last + 1]) ++last;
            const bool across = way[first].Row == way[first + 1].Row;
            const Cell low{std::min(way[first].Row, way[last].Row),
                           std::min(way[first].Column, way[last].Column)};
            const auto length = static_cast<std::int16_t>(
                across ? std::abs(way[last].Column - way[first].Column) + 1
                       : std::abs(way[last].Row - way[first].Row) + 1);
            DrawHall(mState, low.Row, low.Column, length, !across, false);
            first = last + 1;
        }
        for (std::size_t i = 1; i + 1 < way.size(); ++i) {
            if (!bends[i]) continue;
            for (const Cell step : kSteps) {
                const Cell side = Step(way[i], step);
                if (side == way[i - 1] || side == way[i + 1]) continue;
                DrawEdge(way[i], side, DoorKind::WallPiece);
            }
        }
        // Two rooms side by side share one door.
        if (!plan.Path.empty()) DrawEdge(way[way.size() - 2], way.back(), DoorKind::Door);
        for (const Cell cell : plan.Path) {
            MapCell& marked = mGrid(cell.Row, cell.Column);
            marked.State = -1;
            marked.Kind = kCellHall;
        }
        for (std::size_t i = 1; i + 1 < way.size(); ++i) {
            for (const Cell step : kSteps) {
                const Cell side = Step(way[i], step);
                if (!mGrid.Contains(side.Row, side.Column)) continue;
                const bool through = side == way[i - 1] || side == way[i + 1];
                mWalls.SetBetween(way[i].Row, way[i].Column, side.Row, side.Column, !through);
            }
            mReached[Index(way[i])] = 1;
        }
        if (plan.Path.empty()) {
            mWalls.SetBetween(plan.From.Row, plan.From.Column, plan.To.Row, plan.To.Column, false);
        }
        for (const Cell cell : plan.Joined) mReached[Index(cell)] = 1;
        // A hall from (or to) a hall cell joins its room to no room, as room
        // connection records it.
        const std::int16_t from = mGrid(plan.From.Row, plan.From.Column).RoomNumber;
        const std::int16_t to = mGrid(plan.To.Row, plan.To.Column).RoomNumber;
        if (from != 0) {
            RecordLink(mState, from, to);
        } else if (to != 0) {
            RecordLink(mState, to, 0);
        }
    }

  private:
    std::size_t Index(Cell cell) const { return CellIndex(mGrid, cell.Row, cell.Column); }
    bool Reached(Cell cell) const { return mReached[Index(cell)] != 0; }
    bool Free(Cell cell) const {
        return mGrid.Contains(cell.Row, cell.Column) && !mGrid(cell.Row, cell.Column).Occupied();
    }
    bool Walled(Cell cell, Cell next) const {
        return mWalls.Between(cell.Row, cell.Column, next.Row, next.Column);
    }
    // A reached cell whose wall towards `from` can take a door.
    bool Landing(Cell from, Cell cell) const {
        return mGrid.Contains(cell.Row, cell.Column) && mGrid(cell.Row, cell.Column).Occupied() &&
               Reached(cell) && Walled(from, cell);
    }

    void DrawEdge(Cell cell, Cell next, DoorKind kind) {
        if (cell.Row == next.Row) {
            DrawDoor(mState, cell.Row, std::max(cell.Column, next.Column), true, kind);
        } else {
            DrawDoor(mState, std::max(cell.Row, next.Row), cell.Column, false, kind);
        }
    }

    // The occupied cells a walker reaches from the cell.
    std::vector<Cell> PartOf(Cell start) const {
        std::vector<Cell> part{start};
        std::vector<bool> seen(mReached.size(), false);
        seen[Index(start)] = true;
        for (std::size_t i = 0; i < part.size(); ++i) {
            for (const Cell step : kSteps) {
                const Cell next = Step(part[i], step);
                if (!mGrid.Contains(next.Row, next.Column) ||
                    !mGrid(next.Row, next.Column).Occupied() || seen[Index(next)] ||
                    Walled(part[i], next)) {
                    continue;
                }
                seen[Index(next)] = true;
                part.push_back(next);
            }
        }
        return part;
    }

    // For every unused cell, how many unused cells a hall needs at least from
    // it to a reached cell it can open into (0 when it lies beside one); -1
    // where no hall leads.
    std::vector<std::int32_t> DistancesFromReached() const {
        std::vector<std::int32_t> distance(mReached.size(), -1);
        std::deque<Cell> open;
        for (std::int32_t row = 1; row <= mGrid.Size(); ++row) {
            for (std::int32_t column = 1; column <= mGrid.Size(); ++column) {
                const Cell cell{row, column};
                if (!Free(cell)) continue;
                for (const Cell step : kSteps) {
                    if (Landing(cell, Step(cell, step))) {
                        distance[Index(cell)] = 0;
                        open.push_back(cell);
                        break;
                    }
                }
            }
        }
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop_front();
            for (const Cell step : kSteps) {
                const Cell next = Step(cell, step);
                if (!Free(next) || distance[Index(next)] >= 0) continue;
                distance[Index(next)] = distance[Index(cell)] + 1;
                open.push_back(next);
            }
        }
        return distance;
    }

    // The shortest hall from the part with no bend (or, when bent, one bend).
    std::optional<HallPlan> StraightOrBent(const std::vector<Cell>& part, bool bent) const {
        std::optional<HallPlan> best;
        const auto consider = [&](HallPlan plan) {
            if (!best || plan < *best) best = std::move(plan);
        };
        for (const Cell from : part) {
            for (const Cell step : kSteps) {
                const Cell first = Step(from, step);
                if (!mGrid.Contains(first.Row, first.Column) || !Walled(from, first)) continue;
                if (!bent && Landing(from, first)) consider({from, {}, first});
                std::vector<Cell> path;
                for (Cell at = first; Free(at); at = Step(at, step)) {
                    if (best && path.size() + 1 >= best->Path.size()) break;
                    path.push_back(at);
                    const Cell ahead = Step(at, step);
                    if (!bent) {
                        if (Landing(at, ahead)) consider({from, path, ahead});
                        continue;
                    }
                    // Turn at this cell, to either side.
                    for (const Cell turn : kSteps) {
                        if (turn.Row == step.Row || turn.Column == step.Column) continue;
                        if (Landing(at, Step(at, turn))) consider({from, path, Step(at, turn)});
                        std::vector<Cell> bentPath = path;
                        for (Cell leg = Step(at, turn); Free(leg); leg = Step(leg, turn)) {
                            if (best && bentPath.size() + 1 >= best->Path.size()) break;
                            bentPath.push_back(leg);
                            const Cell end = Step(leg, turn);
                            if (Landing(leg, end)) consider({from, bentPath, end});
                        }
                    }
                }
            }
        }
        return best;
    }

    // The shortest way through unused cells, following the distances down.
    HallPlan Shortest(const std::vector<Cell>& part,
                      const std::vector<std::int32_t>& distance) const {
        HallPlan plan;
        std::int32_t best = std::numeric_limits<std::int32_t>::max();
        for (const Cell from : part) {
            for (const Cell step : kSteps) {
                const Cell next = Step(from, step);
                if (!Free(next) || !Walled(from, next) || distance[Index(next)] < 0) continue;
                if (distance[Index(next)] < best) {
                    best = distance[Index(next)];
                    plan.From = from;
                    plan.Path = {next};
                }
            }
        }
        // Down the distances to a cell beside a reached one, keeping straight
        // where the way allows.
        Cell heading{0, 0};
        while (true) {
            const Cell at = plan.Path.back();
            if (distance[Index(at)] == 0) {
                for (const Cell step : kSteps) {
                    if (Landing(at, Step(at, step))) {
                        plan.To = Step(at, step);
                        return plan;
                    }
                }
            }
            std::optional<Cell> chosen;
            for (const Cell step : kSteps) {
                const Cell next = Step(at, step);
                if (!Free(next) || distance[Index(next)] != distance[Index(at)] - 1) continue;
                if (!chosen || step == heading) chosen = step;
            }
            heading = *chosen;
            plan.Path.push_back(Step(at, heading));
        }
    }

    LevelState& mState;
    LevelGrid& mGrid;
    CellWalls mWalls;
    CellMarks mReached;
};

}  // namespace

std::int32_t JoinEveryRoom(LevelState& state) {
    // The walls are read from the drawing once; each hall then updates them
    // and what is reached as it is built.
    Joiner joiner(state);
    std::int32_t halls = 0;
    while (const auto plan = joiner.Plan()) {
        joiner.Build(*plan);
        ++halls;
    }
    return halls;
}

}  // namespace mirvex
