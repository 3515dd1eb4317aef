/*
 * Shows one login screen at a time as a child of this sprite. Each state change of the model
 * replaces the screen, even when the state is the same, and a first connection removes it.
 */
#include "gameViews/login/VLoginComponent.h"

#include "gameViews/login/MLoginComponent.h"
#include "gameViews/login/state/EnterGuestNameState.h"
#include "gameViews/login/state/LoadingState.h"
#include "gameViews/login/state/LoginState.h"

namespace zelvo {

VLoginComponent::VLoginComponent(std::shared_ptr<MLoginComponent> model) : model_(std::move(model)) {
    // The listeners hold a bare this, so they must be removed before the view goes; dispose() and
    // the destructor both do it.
    changeListener_ = model_->addEventListener(MLoginComponent::ON_STATE_CHANGE, [this] { onStateChange(); });
    connectedListener_ = model_->addEventListener(MLoginComponent::ON_STATE_CONNECTED, [this] { clearState(); });
}

VLoginComponent::~VLoginComponent() {
    if (model_) {
        model_->removeEventListener(changeListener_);
        model_->removeEventListener(connectedListener_);
    }
}

void VLoginComponent::clearState() {
    if (!current_) return;
    // current_ is emptied before the removal, so a nested clearState() finds nothing to remove.
    auto screen = std::move(current_);
    current_.reset();
    screen->removeFromParent(true);
}

void VLoginComponent::onStateChange() {
    clearState();
    const std::string& state = model_->state();
    // Any name other than the two tested, not just "enter_name", shows the nickname screen.
    if (state == MLoginComponent::LOGIN_STATE)
        current_ = std::make_shared<LoginState>(model_);
    else if (state == MLoginComponent::LOADING_STATE)
        current_ = std::make_shared<LoadingState>(model_);
    else
        current_ = std::make_shared<EnterGuestNameState>(model_);
    current_->build();
    addChild(current_);
}

void VLoginComponent::dispose() {
    if (model_) {
        model_->removeEventListener(changeListener_);
        model_->removeEventListener(connectedListener_);
    }
    changeListener_ = connectedListener_ = 0;
    clearState();
    Sprite::dispose();
}

}  // namespace zelvo
