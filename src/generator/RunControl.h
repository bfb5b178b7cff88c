// Following a run and ending it early: the window's progress bar and its
// Cancel, and a preview overtaken by a newer one. A listener may end a run by
// throwing from any call; RunControl throws RunCancelled once asked to, between
// levels and before the dungeon is committed, so a cancelled run leaves no file
// and any earlier file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "model/DungeonListener.h"

namespace mirvex {

// Not a MirvexError: no step of the generator that carries on after its own
// failures may mistake a cancel for one and go on.
class RunCancelled : public std::runtime_error {
  public:
    RunCancelled() : std::runtime_error("The run was cancelled.") {}
};

class RunControl : public DungeonListener {
  public:
    // cancelled is asked at each call; levelDone, when given, hears the number
    // of each level made and the dungeon's level count.
    explicit RunControl(
        std::function<bool()> cancelled,
        std::function<void(std::int32_t level, std::int32_t levels)> levelDone = {});

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void EndLevels() override;
    void EndDungeon(const Appendices& appendices) override;

  private:
    void StopIfCancelled() const;

    std::function<bool()> mCancelled;
    std::function<void(std::int32_t, std::int32_t)> mLevelDone;
    std::int32_t mLevels = 0;
};

}  // namespace mirvex
