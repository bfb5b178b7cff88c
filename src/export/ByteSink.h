// Where a writer hands the bytes of a file it makes, piece by piece and in
// order, so that a large file need not be held whole.
#pragma once

#include <functional>
#include <string_view>

namespace mirvex {

using ByteSink = std::function<void(std::string_view bytes)>;

}  // namespace mirvex
