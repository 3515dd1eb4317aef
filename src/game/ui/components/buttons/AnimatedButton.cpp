#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

using platform::display::TouchPhase;

std::shared_ptr<vButton> AnimatedButton::createView() {
    auto view = std::make_shared<vAnimatedButton>();
    view->fromServer(fromServer_);
    return view;
}

void AnimatedButton::fromServer(bool on) {
    fromServer_ = on;
    if (auto view = animatedView()) view->fromServer(on);
}

void AnimatedButton::initClass(std::optional<TextStatesForButton> states) {
    // The touch listener and the last touch stay across re-initialisations: a touch is handled
    // once, and a pointer resting on the button keeps the over look on the new pictures.
    clearView();
    makeViewAndModel();
    mStates = std::move(states);
    if (mStates) {
        if (atlas_.empty()) {
            createStates();
        } else {
            animatedView()->atlas(atlas_);
            animatedView()->createStatesFromTextures(*mStates);
        }
        if (mEnabled && mTouch && mTouch->phase() == TouchPhase::HOVER && touchNear()) {
            mView->allHide();
            mView->stateOver(1);
        }
    }
    addListeners();
}

void AnimatedButton::createStates() {
    if (auto view = animatedView(); view && mStates) view->createStates(*mStates);
}

void AnimatedButton::onTouch(platform::display::TouchEvent& event) {
    if (stopTouchEvent_) event.stopPropagation();
    cButton::onTouch(event);
    if (stopPropagation_) {
        if (const auto* touch = event.getTouch(this); touch && touch->phase() == TouchPhase::ENDED) event.stopPropagation();
    }
}

}  // namespace zelvo
