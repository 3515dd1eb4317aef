#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Runtime.h"
#include "utils/WinCombination.h"

namespace zelvo {

class Barrel;

// The spin presentation's win cycle: the icons of each win line in turn for 44 display frames,
// then every line picture blinking for 3800 ms, over and over until the next spin starts. The
// end of the first pass is one of the spin's end conditions.
class BarrelModel : public std::enable_shared_from_this<BarrelModel> {
public:
    static constexpr int PLAY_LINES_ANIMATION_TIME = 3800;
    static constexpr int PLAY_VADAR_WIN_TIME = 917;
    static constexpr int ICON_STEP_FRAMES = 44;

    explicit BarrelModel(std::weak_ptr<Barrel> barrel);

    // Scatters and bonus symbol, then the win cycle (or, without win lines, the notice that the
    // first pass is over).
    void startPlayWin();
    // Stops the cycle and removes the line pictures; any pending step does nothing.
    void endSpin();

    bool mPlayWin() const { return mPlayWin_; }
    bool mFirstTimeIconsPlay() const { return mFirstTimeIconsPlay_; }
    bool mFirstTimeLinesPlay() const { return mFirstTimeLinesPlay_; }
    std::size_t index() const { return index_; }
    const WinCombination::WinStates& wins() const { return wins_; }

private:
    void iconStep();
    void afterIconStep();
    void afterLines();
    void afterFrames(int frames, std::function<void()> step);

    std::weak_ptr<Barrel> barrel_;
    WinCombination::WinStates wins_;
    std::size_t index_ = 0;
    bool mPlayWin_ = false;
    bool mFirstTimeIconsPlay_ = false;
    bool mFirstTimeLinesPlay_ = false;
    // Each start or stop of the cycle makes the steps scheduled before it stale.
    std::uint64_t cycle_ = 0;
    platform::core::TimeoutHandle linesTimer_;
};

}  // namespace zelvo
