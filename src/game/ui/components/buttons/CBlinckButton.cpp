/*
 * Runs a blink loop on a repeated single wait: blinck starts it, newBlinck flips the phase and
 * arms the timer, and onWaitEnd shows the step and arms the next. A press or hover stops the loop
 * by clearing blinking_, which a pending wait checks when it ends.
 */
#include "ui/components/buttons/CBlinckButton.h"

namespace zelvo {

using platform::display::TouchPhase;

void CBlinckButton::initClass(std::optional<TextureStatesForButton> states) {
    cButton::initClass(std::move(states));
    // Comes after the base setup because blinck does nothing while mClicked is false.
    blinck();
}

void CBlinckButton::blinck() {
    if (!mClicked || blinking_) return;
    blinking_ = true;
    newBlinck();
}

void CBlinckButton::newBlinck() {
    if (!mClicked || !blinking_) return;
    // phase_ starts true and flips to false here, so the first step, after 400 ms, is over and the
    // second, at 800 ms, is up.
    phase_ = !phase_;
    timer_ = platform::core::TimeoutHandle(BLINK_MS, [this] { onWaitEnd(); });
}

void CBlinckButton::onWaitEnd() {
    if (!mClicked || !blinking_) return;
    if (phase_) upState();  // dobleBlickTrue
    else overState();  // dobleBlickFalse
    newBlinck();
}

void CBlinckButton::downState() {
    // Clearing the flag lets the next overState take effect after a press.
    state_is_over = false;
    if (mMoldel) mMoldel->downState();
}

void CBlinckButton::overState() {
    if (state_is_over) return;
    state_is_over = true;
    if (mMoldel) mMoldel->overState();
}

void CBlinckButton::onTouch(platform::display::TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    mTouch = touch ? std::optional(*touch) : std::nullopt;
    if (!mClicked) {
        if (touch && touch->phase() == TouchPhase::ENDED) mIsDown = false;  // the press ends silently
        return;
    }
    handCursor(touch && mUseHandCursor && mEnabled);
    if (!touch) {
        if (mEnabled) blinck();
        return;
    }
    const TouchPhase phase = touch->phase();
    if (phase == TouchPhase::BEGAN && !mIsDown) {
        blinking_ = false;
        downState();
        mIsDown = true;
    } else if (phase == TouchPhase::HOVER && !mIsDown) {
        blinking_ = false;
        overState();
    } else if (phase == TouchPhase::MOVED && mIsDown) {
        if (!touchNear()) blinck();  // the press stays
    } else if (phase == TouchPhase::ENDED && mIsDown) {
        // Keeps the button alive if a listener or the callback drops its last owner.
        auto keep = weak_from_this().lock();
        blinck();
        mIsDown = false;
        dispatchEventWith(TRIGGERED, true);
        // Calls a copy, so the handler may replace mClickReturner while it runs.
        if (auto callback = mClickReturner) callback();
    } else {
        mIsDown = false;
        blinck();
    }
}

void CBlinckButton::dispose() {
    // The wait captures a bare this, so it is cancelled before the base teardown.
    timer_.cancel();
    cButton::dispose();
}

}  // namespace zelvo
