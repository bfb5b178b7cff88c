#include "generator/LevelPreview.h"

#include <algorithm>
#include <string>

#include "generator/OptionReading.h"
#include "generator/RunControl.h"

namespace mirvex {

namespace {

// Thrown once the level asked for is kept: nothing after it is wanted.
struct LevelCaught {};

class LevelCatcher : public DungeonListener {
  public:
    LevelCatcher(std::int32_t wanted, const std::function<bool()>& cancelled, Level& caught)
        : mWanted(wanted), mCancelled(cancelled), mCaught(caught) {}

    void AddLevel(const Level& level) override {
        if (mCancelled && mCancelled()) throw RunCancelled();
        if (level.Number != mWanted) return;
        mCaught = level;
        throw LevelCaught{};
    }

  private:
    std::int32_t mWanted;
    const std::function<bool()>& mCancelled;
    Level& mCaught;
};

}  // namespace

std::optional<PreviewedLevel> PreviewLevel(Generator& generator, const GenerationOptions& options,
                                           std::int32_t level,
                                           const std::function<bool()>& cancelled) {
    ValidateOptions(options);
    PreviewedLevel preview;
    preview.LevelCount = LevelCount(options);
    if (preview.LevelCount < 1) return preview;
    const std::int32_t wanted = std::clamp(level, 1, preview.LevelCount);
    // The level count decides no draw; the run simply ends at the level wanted.
    GenerationOptions shortened = options;
    shortened.Levels = std::to_string(wanted);
    LevelCatcher catcher(wanted, cancelled, preview.Map);
    try {
        generator.Generate(shortened, catcher);
    } catch (const LevelCaught&) {
        return preview;
    } catch (const RunCancelled&) {
        return std::nullopt;
    }
    return preview;  // not reached: the last level made is the one wanted
}

}  // namespace mirvex
