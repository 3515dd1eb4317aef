/*
 * Moves a view between its up, over and down looks. upState() and overState() only choose the
 * fade's direction, and step() then does the drawing on each frame.
 */
#include "ui/components/buttons/mButton.h"

#include <algorithm>

#include "platform/display/Events.h"
#include "ui/components/buttons/vButton.h"

namespace zelvo {

// The frame listener holds a plain pointer to this model while the view is shared, so it must be
// removed before the model goes.
mButton::~mButton() { noAnimatedNewState(); }

void mButton::upState() {
    mouseOver_ = false;
    if (!view_) return;
    view_->allHide();
    fadeStep_ = FADE_STEP;
    animatedNewState();
}

void mButton::downState() {
    if (!view_) return;
    view_->allHide();
    noAnimatedNewState();
    upAlpha_ = 0;
    view_->stateDown(1);
}

void mButton::overState() {
    mouseOver_ = true;
    if (!view_) return;
    view_->allHide();
    fadeStep_ = -FADE_STEP;
    animatedNewState();
}

void mButton::up() {
    if (!view_) return;
    view_->allHide();
    view_->stateUp(1);
}

void mButton::over() {
    if (!view_) return;
    view_->allHide();
    view_->stateOver(1);
}

void mButton::animatedNewState() {
    // A running fade keeps its listener and simply follows the new fadeStep_.
    if (animating_ || !view_) return;
    animating_ = true;
    frameListener_ = view_->addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { step(); });
}

void mButton::noAnimatedNewState() {
    animating_ = false;
    if (view_ && frameListener_) view_->removeEventListener(frameListener_);
    frameListener_ = 0;
}

void mButton::step() {
    upAlpha_ += fadeStep_;
    view_->stateUp(upAlpha_);
    // Starting at 1, the first step towards over gives up 0.7 and over 0.8.
    view_->stateOver(1.5 - upAlpha_);
    if (upAlpha_ < -0.5 || upAlpha_ > 1.5) noAnimatedNewState();
    upAlpha_ = std::clamp(upAlpha_, -0.5, 1.5);
}

void mButton::dispose() {
    // Removing the listener needs view_, so this comes before the reset.
    noAnimatedNewState();
    view_.reset();
}

}  // namespace zelvo
