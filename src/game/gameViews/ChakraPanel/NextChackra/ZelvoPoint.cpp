/*
 * Switches one ring point between its pictures and runs its blink on one-shot timers. state() sets
 * the picture and the number of steps; each step flips the picture and arms the next timer while
 * steps remain. runTimerBlinck_ marks the pending step, so whoever cancels the timer must clear it
 * too, or the next blink would wait for a step that does not come.
 */
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoint.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void ZelvoPoint::initClass() {
    const auto make = [this](const TextureEntry& entry) {
        auto image = MainTextureUI::createImgByName(entry);
        if (image) {
            image->x(-1);
            addChild(image);
        }
        return image;
    };
    unlit_ = make(MainTextureUI::ZELVO_POINT_NO_ACTIVE);
    lit_ = make(MainTextureUI::ZELVO_POINT_ACTIVE);
    flash_ = make(MainTextureUI::ZELVO_POINT_WHITE);
    show(Picture::Unlit);
}

void ZelvoPoint::show(Picture picture) {
    shown_ = picture;
    if (unlit_) unlit_->visible(picture == Picture::Unlit);
    if (lit_) lit_->visible(picture == Picture::Lit);
    if (flash_) flash_->visible(picture == Picture::Flash);
}

void ZelvoPoint::state(const std::string& name) {
    // Read before the name is overwritten, or the "last" check below would not see that the point
    // was unlit.
    const bool wasUnlit = mStateName == NOT_ACTIVE;
    mStateName = name;
    if (name == NOT_ACTIVE) {
        blinkTimer_.cancel();
        runTimerBlinck_ = false;
        blink_coef = 0;
        show(Picture::Unlit);
        return;
    }
    show(Picture::Lit);
    startBlink(name == LAST && wasUnlit ? 6 : 2);
}

void ZelvoPoint::startBlink(int steps) {
    blink_coef = steps;
    // The blink starts from lit, so 2 steps show the flash after 100 ms and the lit picture again
    // after 200 ms.
    isActivState = true;
    if (!runTimerBlinck_) scheduleStep();  // else the pending step goes on with the new count
}

void ZelvoPoint::scheduleStep() {
    runTimerBlinck_ = true;
    // Held weakly, so a pending step does not keep a removed point alive.
    std::weak_ptr<ZelvoPoint> weak = weakSelf(*this);
    blinkTimer_ = platform::core::TimeoutHandle(PLAY_ANIMATION_TIME, [weak] {
        if (auto self = weak.lock()) self->blinkStep();
    });
}

void ZelvoPoint::blinkStep() {
    runTimerBlinck_ = false;
    if (disposed() || blink_coef <= 0) return;
    --blink_coef;
    isActivState = !isActivState;
    show(isActivState ? Picture::Lit : Picture::Flash);
    if (blink_coef > 0) scheduleStep();
}

void ZelvoPoint::dispose() {
    blinkTimer_.cancel();
    runTimerBlinck_ = false;
    unlit_.reset();
    lit_.reset();
    flash_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
