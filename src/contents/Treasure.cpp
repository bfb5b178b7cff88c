#include "contents/Treasure.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/Dice.h"
#include "base/Error.h"
#include "base/NumberText.h"
#include "base/Rounding.h"
#include "contents/UsedText.h"

namespace mirvex {

namespace {

constexpr std::array<const char*, TreasureRow::kKinds> kSuffixes = {"cp", "sp", "gp", "pp", " gems"};

// Draws for an amount before giving up on a range that allows almost nothing.
constexpr int kMaxAmountDraws = 1000000;

// An amount from Min up to (not including) Max. When no whole number lies in
// that range the draw could never succeed; the amount is then Min.
double DrawAmount(RandomSource& random, double minimum, double maximum) {
    if (std::ceil(minimum) >= maximum) return minimum;
    for (int draw = 0; draw < kMaxAmountDraws; ++draw) {
        const double amount = std::floor(maximum * static_cast<double>(random.Next()));
        if (amount >= minimum) return amount;
    }
    return minimum;
}

// The hoard and container rows are picked with the same lopsided weighting: the
// first row one and a half times as often as a middle row, the last half as often.
std::size_t PickRow(RandomSource& random, std::size_t count) {
    const double k = RoundHalfEven(static_cast<double>(random.Next()) * static_cast<double>(count) - 1.0);
    return k <= 0 ? 0 : static_cast<std::size_t>(k);
}

}  // namespace

MonsterTreasureText MonsterTreasure(RoomContext& room, std::int32_t monsterId) {
    const float lairDraw = room.Random.Next() * 100.0f;
    const bool inLair = std::floor(lairDraw) <= 10;
    std::array<double, TreasureRow::kKinds> totals{};
    for (const TreasureRow& row : room.Queries.TreasureRows(monsterId, inLair)) {
        for (int kind = 0; kind < TreasureRow::kKinds; ++kind) {
            if (row.Min[kind] <= 0) continue;
            const float chance = room.Random.Next() * 100.0f;
            if (static_cast<double>(chance) < row.PCT[kind] * 100.0) {
                totals[kind] += DrawAmount(room.Random, row.Min[kind], row.Max[kind]);
            }
        }
    }
    std::string text;
    for (int kind = 0; kind < TreasureRow::kKinds; ++kind) {
        if (totals[kind] <= 0) continue;
        if (!text.empty()) text += ", ";
        text += FormatNumber(totals[kind]) + kSuffixes[kind];
    }
    return {text, inLair};
}

void WriteHoard(RoomContext& room, HoardState& state, RoomEntry& entry) {
    if (!room.RoomHasEncounter) return;
    if (!state.Opened) {
        state.Hoard = room.Queries.HoardRows();
        state.Containers = room.Queries.ContainerRows();
        state.Opened = true;
    }
    if (state.Hoard.empty()) {
        throw MirvexError("Table Hoard is empty; a room's hoard draws its entries from it.",
                          ErrorNumber::Database);
    }
    if (state.Containers.empty()) {
        throw MirvexError("Table Containers is empty; every hoard is put in a container.",
                          ErrorNumber::Database);
    }
    // The per-level count limits nothing: no step raises it, so every room with
    // an encounter gets its roll.
    if (room.CurrentLevel != state.Level) {
        state.Level = room.CurrentLevel;
        state.LevelCount = 0;
    }
    if (!(state.LevelCount < room.CurrentLevel && room.Random.Next() * 100.0f < 30.0f)) return;

    Hoard& hoard = entry.Treasure.emplace();
    hoard.Container = state.Containers[PickRow(room.Random, state.Containers.size())];

    const float r1 = room.Random.Next();
    const float r2 = room.Random.Next();
    const double level = room.CurrentLevel;
    const double entries =
        RoundHalfEven((static_cast<double>(r2) * level + 1.0) * static_cast<double>(r1 * 3.0f + 1.0f));

    std::vector<std::string_view> descriptions;
    descriptions.reserve(state.Hoard.size());
    for (const HoardEntry& row : state.Hoard) descriptions.emplace_back(row.Description);
    UsedTexts used(std::move(descriptions));
    for (double e = 0; e < entries; ++e) {
        // When every description is used the hoard ends with what it has.
        if (!used.AnyUnused()) break;
        std::size_t row = 0;
        do {
            row = PickRow(room.Random, state.Hoard.size());
        } while (used.Used(row));
        const HoardEntry* drawn = &state.Hoard[row];
        used.Append(drawn->Description);

        const double count =
            RoundHalfEven(drawn->NumHigh * static_cast<double>(room.Random.Next()) + level * drawn->NumLow);
        HoardEntryLine& line = hoard.Entries.emplace_back();
        line.Description = drawn->Description;
        line.Coins = drawn->Coins;
        line.Count = count;
        if (drawn->Coins) continue;
        for (double n = 0; n < count; ++n) {
            HoardPiece& piece = line.Pieces.emplace_back();
            piece.Magical = drawn->Magical == "Y";
            if (drawn->Magical == "M") piece.Magical = room.Random.Next() * 100.0f < 15.0f;
            if (piece.Magical) {
                const float b1 = room.Random.Next();
                const float b2 = room.Random.Next();
                piece.Bonus = RoundHalfEven((b2 * 3.0f + 1.0f) * (b1 * 2.0f - 1.0f));
            }
            if (drawn->ValueLow > 0 || drawn->ValueHigh > 0) {
                piece.Value = RoundHalfEven(level * (drawn->ValueHigh * static_cast<double>(room.Random.Next())));
                if (piece.Value < drawn->ValueLow) piece.Value = drawn->ValueLow;
            }
        }
    }
}

}  // namespace mirvex
