// The one source of randomness of a run. Every random choice of the generator
// takes uniform single-precision draws r with 0 <= r < 1 from the source passed
// to it by reference, at the moment it needs them; boundary cases of several
// rules depend on the draws being single precision.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace mirvex {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw in [0, 1), exactly representable as a float.
    virtual float Next() = 0;
    // Takes and drops that many draws, exactly as that many calls of Next
    // would: a caller that knows the draws can change nothing skips them.
    virtual void Skip(std::uint64_t draws) {
        for (std::uint64_t n = 0; n < draws; ++n) Next();
    }
    // Starts the draws again from a seed, so a seed and the same answers make
    // the same dungeon however many were made before. A source that plays back
    // fixed draws has no seed and refuses.
    virtual void Reseed(std::uint64_t seed);
};

// Seeded Mersenne Twister: the same seed gives the same draws on every machine,
// so a document can be made again from the seed it reports.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    // A seed from the clock mixed with the system's entropy, different per run.
    static std::uint64_t FreshSeed();

    std::uint64_t Seed() const { return mSeed; }
    float Next() override;
    void Reseed(std::uint64_t seed) override;
    // One engine step per draw, so the engine's own jump ahead does the same.
    void Skip(std::uint64_t draws) override { mEngine.discard(draws); }

private:
    std::uint64_t mSeed;
    std::mt19937_64 mEngine;
};

// Plays back a fixed list of draws; tests use it to pin exact outcomes.
// Running out of draws is an error, so a test notices an unexpected draw.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<float> draws);
    float Next() override;
    std::size_t Used() const { return mNext; }
    std::size_t Remaining() const { return mDraws.size() - mNext; }

private:
    std::vector<float> mDraws;
    std::size_t mNext = 0;
};

}  // namespace mirvex
