#include "generator/LevelPreview.h"

#include <algorithm>
#include <string>
#include <utility>

#include "generator/OptionReading.h"
#include "generator/RunControl.h"

namespace mirvex {

namespace {

// Thrown once the last level wanted is handed on: the appendices are not.
struct LevelsDone {};

class LevelCollector : public DungeonListener {
  public:
    LevelCollector(std::int32_t last, const std::function<void(Level&&)>& made,
                   const std::function<bool()>& cancelled)
        : mLast(last), mMade(made), mCancelled(cancelled) {}

    void AddLevel(const Level& level) override {
        if (mCancelled && mCancelled()) throw RunCancelled();
        Level map = level;
        map.RoomKey.clear();
        map.RoomKey.shrink_to_fit();
        map.Summary.reset();
        map.Contributions.clear();
        map.Contributions.shrink_to_fit();
        mMade(std::move(map));
        if (level.Number >= mLast) throw LevelsDone{};
    }

  private:
    std::int32_t mLast;
    const std::function<void(Level&&)>& mMade;
    const std::function<bool()>& mCancelled;
};

// The levels 1 to `last` of the dungeon the options make.
bool MakeLevels(Generator& generator, const GenerationOptions& options, std::int32_t last,
                const std::function<void(Level&&)>& made, const std::function<bool()>& cancelled) {
    // The run ends at the last level wanted. The whole level count stays: the
    // ready-to-run key draws by each level's share of the dungeon's depth and
    // puts stairs down on every level but the last.
    LevelCollector collector(last, made, cancelled);
    try {
        generator.Generate(options, collector);
    } catch (const LevelsDone&) {
        return true;
    } catch (const RunCancelled&) {
        return false;
    }
    return true;  // not reached: the last level wanted ends the run
}

}  // namespace

std::optional<std::int32_t> PreviewLevels(Generator& generator, const GenerationOptions& options,
                                          const std::function<void(Level&&)>& made,
                                          const std::function<bool()>& cancelled) {
    ValidateOptions(options);
    const std::int32_t count = LevelCount(options);
    if (count < 1) return count;
    if (!MakeLevels(generator, options, count, made, cancelled)) return std::nullopt;
    return count;
}

std::optional<PreviewedLevel> PreviewLevel(Generator& generator, const GenerationOptions& options,
                                           std::int32_t level,
                                           const std::function<bool()>& cancelled) {
    ValidateOptions(options);
    PreviewedLevel preview;
    preview.LevelCount = LevelCount(options);
    if (preview.LevelCount < 1) return preview;
    const std::int32_t wanted = std::clamp(level, 1, preview.LevelCount);
    const auto keep = [&](Level&& made) {
        if (made.Number == wanted) preview.Map = std::move(made);
    };
    if (!MakeLevels(generator, options, wanted, keep, cancelled)) return std::nullopt;
    return preview;
}

}  // namespace mirvex
