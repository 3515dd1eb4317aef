#pragma once

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The picture of one win line across the five drums. Its blink, counted in display frames, is
// a pulse (31 frames), a rise (15), a hold at full opacity (2000 ms) and a fall (15); between
// blinks it is fully transparent.
class WinLineImg : public platform::display::Sprite {
public:
    enum class Phase { Idle, Pulse, Rise, Hold, Fall };

    static constexpr int PULSE_STEPS = 30;
    static constexpr int HOLD_MS = 2000;

    WinLineImg();

    // Takes the picture of line `line` (1 to 17); another number shows no picture.
    void createNewLine(int line = 0);
    void startAnimation();

    Phase phase() const { return phase_; }
    int step() const { return step_; }
    const std::shared_ptr<platform::display::Image>& mImage() const { return mImage_; }

    void dispose() override;

private:
    void onEnterFrame();
    void showStep();

    std::shared_ptr<platform::display::Image> mImage_;
    Phase phase_ = Phase::Idle;
    int step_ = 0;
    platform::core::TimeoutHandle holdTimer_;
};

}  // namespace zelvo
