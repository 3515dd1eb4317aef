#pragma once

#include <functional>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

// Waits counted in display frames: each wait's function is called when its count runs out. It
// counts on the frames it hears, so it must stand in the displayed tree. It draws nothing.
// The timer made last is `globalTimer()`.
class EnterFrameTimer : public platform::display::Sprite {
public:
    struct FrameWait {
        int time = 0;  // frames still to count
        std::function<void()> callBack;
    };

    EnterFrameTimer();
    ~EnterFrameTimer() override;

    static EnterFrameTimer* globalTimer();

    int frameRate() const { return frameRate_; }
    const std::vector<FrameWait>& timers() const { return timers_; }

    // A wait of n frames (n >= 1) calls its function on the n-th frame after this call; 0 or
    // fewer frames, on the next frame. Waits ending on one frame are called in the order added.
    // A wait added by a wait's function is first counted on the next frame.
    void addTimerFrames(int frames, std::function<void()> callBack);
    // Calls the wait's function when it has one; removes nothing itself.
    void removeTimers(const FrameWait& wait);

    // Drops every pending wait.
    void dispose() override;

private:
    void onEnterFrame();

    int frameRate_ = 48;
    std::vector<FrameWait> timers_;
};

}  // namespace zelvo
