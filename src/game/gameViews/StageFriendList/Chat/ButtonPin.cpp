/*
 * Builds a two-state pin from two buttons, with visibility deciding which one is offered. Each
 * button's click calls the method for the opposite state, and that method updates the flag, swaps
 * the buttons and then dispatches the event.
 */
#include "gameViews/StageFriendList/Chat/ButtonPin.h"

#include "ui/components/buttons/AnimatedButton.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

namespace {
std::shared_ptr<AnimatedButton> stateButton(const TextStatesForButton& looks) {
    auto button = std::make_shared<AnimatedButton>();
    button->atlas(ButtonPin::ATLAS);
    button->initClass(looks);
    button->stopTouchEvent(true);
    button->stopPropagation(true);
    return button;
}
}  // namespace

ButtonPin::ButtonPin(bool isPinned) {
    pinnedButton_ = stateButton(ShowLoadPath::popPinned());
    unpinnedButton_ = stateButton(ShowLoadPath::popPin());
    addChild(pinnedButton_);
    addChild(unpinnedButton_);
    // The buttons are the pin's own children and are disposed with it, so they never call into a
    // pin that is gone.
    pinnedButton_->buttonClick([this] {
        // After dispose() both button pointers are null, and a state change would dereference
        // them.
        if (!disposed()) unpinned();
    });
    unpinnedButton_->buttonClick([this] {
        if (!disposed()) pinned();
    });
    // A state call is needed even for the default, since nothing has hidden either button yet.
    pinned();
    if (!isPinned) unpinned();
}

void ButtonPin::pinned() {
    // Flag and visibility change before the event, so a listener that asks on() gets the new
    // state.
    pinned_ = true;
    pinnedButton_->visible(true);
    unpinnedButton_->visible(false);
    dispatchEventWith(ON_UNPINNED);
}

void ButtonPin::unpinned() {
    pinned_ = false;
    pinnedButton_->visible(false);
    unpinnedButton_->visible(true);
    dispatchEventWith(ON_PINNED);
}

void ButtonPin::dispose() {
    if (disposed()) return;
    if (pinnedButton_) pinnedButton_->dispose();
    if (unpinnedButton_) unpinnedButton_->dispose();
    pinnedButton_.reset();
    unpinnedButton_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
