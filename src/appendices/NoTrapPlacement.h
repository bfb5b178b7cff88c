// Trap placement that places nothing and draws nothing: what the layout is
// given while the document carries no traps.
#pragma once

#include "appendices/TrapPlacement.h"

namespace mirvex {

class NoTrapPlacement : public TrapPlacement {
  public:
    void PlaceTrap(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::string_view) override {}
};

}  // namespace mirvex
