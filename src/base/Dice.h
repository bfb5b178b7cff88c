// The shared dice routine. A die of s sides is one draw r, s * r in single
// precision, rounded half to even, plus one, clamped to 1..s; so face 1 comes up
// half as often as a middle face and face s one and a half times as often.
// Several rules depend on that lopsided distribution.
#pragma once

#include <cstdint>

#include "base/RandomSource.h"

namespace mirvex {

std::int32_t RollDice(RandomSource& random, std::int32_t sides, std::int32_t count);

}  // namespace mirvex
