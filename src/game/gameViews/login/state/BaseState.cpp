#include "gameViews/login/state/BaseState.h"

#include "gameViews/GameTextureBack.h"
#include "gameViews/login/MLoginComponent.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

BaseState::BaseState(std::shared_ptr<MLoginComponent> model) : model_(std::move(model)) {}

BaseState::~BaseState() = default;

void BaseState::build() {
    if (built_) return;
    built_ = true;
    background_ = std::make_shared<GameTextureBack>();
    background_->initClass();
    addChild(background_);
    init();
}

double BaseState::centreX() { return InterfaceVars::progectWidth() / 2.0; }
double BaseState::centreY() { return InterfaceVars::progectHeight() / 2.0; }

}  // namespace zelvo
