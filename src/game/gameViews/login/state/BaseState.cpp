/*
 * Builds the background and the derived screen's content in one pass, and manages a single spinner
 * for the derived screens.
 */
#include "gameViews/login/state/BaseState.h"

#include "gameViews/GameTextureBack.h"
#include "gameViews/login/MLoginComponent.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

BaseState::BaseState(std::shared_ptr<MLoginComponent> model) : model_(std::move(model)) {}

BaseState::~BaseState() = default;

void BaseState::build() {
    if (built_) return;
    // Set before `init`, so a nested or repeated call returns early and cannot add a second
    // background.
    built_ = true;
    background_ = std::make_shared<GameTextureBack>();
    background_->initClass();
    addChild(background_);
    init();
}

double BaseState::centreX() { return InterfaceVars::progectWidth() / 2.0; }
double BaseState::centreY() { return InterfaceVars::progectHeight() / 2.0; }

void BaseState::showSpinner(platform::display::DisplayObjectContainer& group, double x, double y) {
    removeSpinner();
    spinner_ = std::make_shared<ZelvoLoading>();
    spinner_->x(x);
    spinner_->y(y);
    group.addChild(spinner_);
    spinner_->start();
}

void BaseState::removeSpinner() {
    if (!spinner_) return;
    // The member is emptied before the spinner leaves its parent, so a call made during the
    // removal finds none and returns.
    auto spinner = std::move(spinner_);
    spinner_.reset();
    spinner->removeFromParent(true);
}

void BaseState::dispose() {
    spinner_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
