/*
 * Blinks the picture by changing the icon's alpha on each display frame. startAnimation resets the
 * count and attaches the frame listener, and blinkStep detaches it after the second pass.
 */
#include "gameViews/barrel/Icons/BlincMovieBarrelIcon.h"

#include <algorithm>
#include <cmath>

#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "platform/display/Events.h"

namespace zelvo {

void BlincMovieBarrelIcon::createNewImg(int image_number) {
    removeChildren(0, -1, true);
    picture_ = BarrelArt::picture(fBarrelSlot::artName(image_number));
    if (picture_) addChild(picture_);
    newImagePosition();
}

void BlincMovieBarrelIcon::newImagePosition() {
    if (picture_) place(*picture_);
}

void BlincMovieBarrelIcon::startAnimation() {
    step_ = 0;
    mAnimationRepetitions = 1;
    attach();
}

void BlincMovieBarrelIcon::stopAnimation() {
    if (!blinking()) return;
    mAnimationRepetitions = 0;
    // The step below then goes past STEPS, which brings alpha back to 1 and, with no repetitions
    // left, detaches the listener.
    step_ = STEPS;
    blinkStep();
}

void BlincMovieBarrelIcon::attach() {
    // A restart during a blink keeps the one listener; a second would double the pace.
    if (listener_) return;
    listener_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { blinkStep(); });
}

void BlincMovieBarrelIcon::detach() {
    if (!listener_) return;
    removeEventListener(listener_);
    listener_ = 0;
}

void BlincMovieBarrelIcon::blinkStep() {
    ++step_;
    // Alpha falls from 1 to 0 at half of STEPS and climbs back: a quarter of the way gives 0.5.
    alpha(std::clamp(std::abs(1.0 - 2.0 * step_ / STEPS), 0.0, 1.0));
    if (step_ <= STEPS) return;
    if (mAnimationRepetitions > 0) {
        // The next pass starts on the next frame.
        step_ = 0;
        --mAnimationRepetitions;
        return;
    }
    detach();
}

void BlincMovieBarrelIcon::dispose() {
    detach();
    picture_.reset();
    pBarrelSlot::dispose();
}

}  // namespace zelvo
