/*
 * Implements the run's random sources: a seeded 64-bit Mersenne Twister that turns each engine
 * step into one float draw, and a scripted source that returns a fixed list in order and raises an
 * error once the list is used up.
 */
#include "base/RandomSource.h"

#include <chrono>
#include <utility>

#include "base/Error.h"

namespace mirvex {

// This base version refuses, so every source that does not override Reseed, the scripted one
// included, raises InvalidArgument.
void RandomSource::Reseed(std::uint64_t /*seed*/) {
    throw MirvexError("This random source plays back fixed draws and cannot be seeded.",
                      ErrorNumber::InvalidArgument, "RandomSource");
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : mSeed(seed), mEngine(seed) {}

void SeededRandomSource::Reseed(std::uint64_t seed) {
    mSeed = seed;
    mEngine.seed(seed);
}

std::uint64_t SeededRandomSource::FreshSeed() {
    std::random_device entropy;
    const auto clock = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Two 32-bit entropy draws fill the high and low halves, and the clock's tick count is XORed
    // over them.
    const std::uint64_t mixed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^ clock;
    // Keep seeds short enough to type back in; 48 bits are plenty of variety.
    return mixed & 0xFFFFFFFFFFFFULL;
}

// Keeps the top 24 of the 64 bits: a step whose top bits are 2^23 yields 8388608 / 16777216 = 0.5,
// and the largest yields 1 - 2^-24, never 1.
float SeededRandomSource::Next() {
    // 24 random bits give every float of the form k / 2^24, uniform in [0, 1).
    return static_cast<float>(mEngine() >> 40) * (1.0f / 16777216.0f);
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<float> draws) : mDraws(std::move(draws)) {}

float ScriptedRandomSource::Next() {
    if (mNext >= mDraws.size()) {
        throw MirvexError("The scripted random source ran out of draws after " +
                              std::to_string(mDraws.size()) + " draws.",
                          ErrorNumber::SubscriptOutOfRange, "ScriptedRandomSource");
    }
    return mDraws[mNext++];
}

}  // namespace mirvex
