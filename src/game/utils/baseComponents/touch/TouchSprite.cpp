/*
 * Turns the display framework's touch events into tap, roll-over and roll-out callbacks. One
 * listener, remembered by its id, feeds onTouch, which weighs each event against the stored hover
 * flag and press time. Switching touch off or disposing removes that listener, and an id of 0
 * means none is attached.
 */
#include "utils/baseComponents/touch/TouchSprite.h"

#include "platform/core/Runtime.h"

namespace zelvo {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
std::int64_t nowMs() {
    auto* rt = platform::core::Runtime::current();
    return rt ? rt->nowMs() : 0;
}

// Called on a copy: a callback that disposes the sprite clears the stored one while it runs.
void call(const TouchSprite::Callback& stored, TouchEvent& event) {
    if (!stored) return;
    TouchSprite::Callback f = stored;
    f(event);
}
}  // namespace

void TouchSprite::touchable(bool on) {
    if (on && !touchListener_ && !disposed()) {
        touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
            if (auto* touchEvent = dynamic_cast<TouchEvent*>(&e)) onTouch(*touchEvent);
        });
    } else if (!on && touchListener_) {
        removeEventListener(touchListener_);
        touchListener_ = 0;
    }
    Sprite::touchable(on);
}

void TouchSprite::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    // No touch on this sprite means the pointer is elsewhere, which counts as a roll-out just when
    // a hover was noted before.
    if (!touch) {
        if (!rolledOver_) return;
        rolledOver_ = false;
        call(onRollOutCallback_, event);
        return;
    }
    switch (touch->phase()) {
        case TouchPhase::HOVER:
            // Further hover events change nothing until a roll-out resets the flag.
            if (rolledOver_) return;
            rolledOver_ = true;
            call(onRollOverCallback_, event);
            return;
        case TouchPhase::BEGAN:
            touchStart_ = nowMs();
            return;
        case TouchPhase::ENDED:
            // The limit is inclusive: after a press at 1000 ms, a release at 1500 is a tap and one
            // at 1501 is not.
            if (nowMs() - touchStart_ <= TAP_MS) call(touchCallback_, event);
            return;
        default:
            return;
    }
}

void TouchSprite::dispose() {
    if (disposed()) return;
    touchCallback_ = nullptr;
    onRollOverCallback_ = nullptr;
    onRollOutCallback_ = nullptr;
    if (touchListener_) removeEventListener(touchListener_);
    touchListener_ = 0;
    Sprite::dispose();
}

}  // namespace zelvo
