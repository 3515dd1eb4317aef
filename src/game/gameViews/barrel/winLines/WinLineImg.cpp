/*
 * Plays the blink of one win line as a state machine, moved on by the frame listener added in the
 * constructor. Pulse, Rise and Fall count step_ and turn it into opacity through showStep, while
 * Hold waits for a timer.
 */
#include "gameViews/barrel/winLines/WinLineImg.h"

#include <algorithm>
#include <cmath>

#include "gameViews/barrel/BarrelArt.h"
#include "platform/display/Events.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

WinLineImg::WinLineImg() {
    touchable(false);
    alpha(0);
    addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { onEnterFrame(); });
}

void WinLineImg::createNewLine(int line) {
    if (mImage_) {
        removeChild(mImage_.get());
        mImage_.reset();
    }
    if (!ChipsArays::isLine(line)) return;
    mImage_ = BarrelArt::picture(BarrelArt::winLine(line));
    if (mImage_) addChild(mImage_);
}

void WinLineImg::startAnimation() {
    // A restart during Hold must cancel the old timer, or it would push the new pulse into Fall.
    holdTimer_.cancel();
    phase_ = Phase::Pulse;
    step_ = 0;
    showStep();
}

void WinLineImg::showStep() {
    // A triangle over the steps: 0 gives 0, 15 gives 1 and 30 gives 0. The pulse also shows step
    // 31, where the value is negative and the clamp keeps it at 0.
    const double a = 1 - std::abs(1 - 2.0 * step_ / PULSE_STEPS);
    alpha(std::clamp(a, 0.0, 1.0));
}

void WinLineImg::onEnterFrame() {
    switch (phase_) {
        case Phase::Pulse:
            ++step_;
            showStep();
            if (step_ > PULSE_STEPS) {
                phase_ = Phase::Rise;
                step_ = 0;
            }
            break;
        case Phase::Rise:
            ++step_;
            showStep();
            if (alpha() >= 1) {
                phase_ = Phase::Hold;
                // step_ stays at 15 through the hold, so Fall continues from full opacity down to
                // 0 at step 30.
                holdTimer_ = platform::core::TimeoutHandle(HOLD_MS, [this] { phase_ = Phase::Fall; });
            }
            break;
        case Phase::Fall:
            ++step_;
            showStep();
            if (step_ >= PULSE_STEPS) phase_ = Phase::Idle;
            break;
        default:
            break;
    }
}

void WinLineImg::dispose() {
    holdTimer_.cancel();
    phase_ = Phase::Idle;
    mImage_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
