/*
 * Follows one press at a time: the constructor hooks touch events, onTouch() turns their phases
 * into calls of the look hooks, and mIsDown carries the press from one event to the next.
 */
#include "utils/baseComponents/TouchedSprite/TouchedSprite.h"

#include "platform/display/Stage.h"

namespace zelvo {

using platform::display::Cursor;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

TouchedSprite::TouchedSprite() {
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touchEvent = dynamic_cast<TouchEvent*>(&e)) onTouch(*touchEvent);
    });
}

void TouchedSprite::onTouch(TouchEvent& event) {
    if (!mClicked || disposed()) return;
    if (auto* s = stage()) s->cursor(event.interactsWith(this) ? Cursor::Hand : Cursor::Arrow);
    const auto* touch = event.getTouch(this);
    // The event has no touch on this sprite: the look is reset, but mIsDown keeps its value.
    if (!touch) {
        upState();
        return;
    }
    const TouchPhase phase = touch->phase();
    if (phase == TouchPhase::BEGAN && !mIsDown) {
        downState();
        mIsDown = true;
    } else if (phase == TouchPhase::HOVER && !mIsDown) {
        overState();
    } else if (phase == TouchPhase::MOVED && mIsDown) {
        // Beyond the tolerance the up look shows; the press holds until the release.
        const auto bounds = getBounds(nullptr);
        // With bounds from 100 to 200, x may run from 90 to 210 inclusive before the look changes.
        const double x = touch->globalX(), y = touch->globalY();
        if (x < bounds.x - MAX_DRAG_DIST || y < bounds.y - MAX_DRAG_DIST || x > bounds.right() + MAX_DRAG_DIST ||
            y > bounds.bottom() + MAX_DRAG_DIST)
            upState();
    } else if (phase == TouchPhase::ENDED && mIsDown) {
        upState();
        // A listener may release the last owner, and members are still read after the dispatch.
        auto keep = weak_from_this().lock();
        dispatchEventWith(TRIGGERED, true);
        if (!disposed()) click();
        // Cleared last, so isDown() is still true in listeners and click() unless the sprite is
        // disposed.
        mIsDown = false;
    } else {
        mIsDown = false;
        upState();
    }
}

void TouchedSprite::dispose() {
    if (disposed()) return;
    removeEventListener(touchListener_);
    touchListener_ = 0;
    mIsDown = false;
    Sprite::dispose();
}

}  // namespace zelvo
