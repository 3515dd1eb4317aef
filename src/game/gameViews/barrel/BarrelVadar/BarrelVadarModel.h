#pragma once

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"

namespace zelvo {

class BarrelVadarLineController;
class WinningCombination;

// What the five drums do together: the staggered start, the looks at the answer, the storm,
// the brake of all drums, and the notice that every drum stands; after the stop, the scatters,
// the bonus symbol and the icons of one win line.
class BarrelVadarModel : public std::enable_shared_from_this<BarrelVadarModel> {
public:
    using Lines = std::vector<std::shared_ptr<BarrelVadarLineController>>;

    // Milliseconds: first and later looks at the answer, the storm, the looped sound's start.
    static constexpr int LOOK_MS = 2000;
    static constexpr int STORM_MS = 6000;
    static constexpr int LOOP_SOUND_MS = 200;

    explicit BarrelVadarModel(Lines lines);

    const Lines& lines() const { return lines_; }

    void startRotation(int direction, int startLine = 0);
    // A drum has come to rest; when none moves, the machine is told that the drums stand.
    void lineStopped();
    // The paying scatters send their points flying; a bonus symbol calls up the bonus wheel.
    void zelvoAndReelPlayWin();
    // The icons of one win line animate, on its first `vadar_number` drums.
    void playWin(const WinningCombination& win);
    void stopAnimation();

    bool stormRunning() const { return storm_; }
    void dispose();

private:
    void look();
    void brakeAll();
    void startStorm();

    Lines lines_;
    platform::core::TimeoutHandle lookTimer_;
    platform::core::TimeoutHandle stormTimer_;
    platform::core::TimeoutHandle soundTimer_;
    bool storm_ = false;
    bool spinning_ = false;
};

}  // namespace zelvo
