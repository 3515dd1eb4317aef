#include "gameViews/animationEffects/MainEffectController.h"

#include "gameViews/GameViews.h"

namespace zelvo {

void MainEffectController::initClass(GameViews& view) {
    low_ = std::make_shared<platform::display::Sprite>();
    low_->touchable(false);
    normal_ = std::make_shared<platform::display::Sprite>();
    normal_->touchable(false);
    view.addMainEffect(low_);
    view.addMainEffect(normal_);
}

void MainEffectController::dispose() {
    for (auto* layer : {&low_, &normal_}) {
        if (!*layer) continue;
        (*layer)->removeFromParent();
        (*layer)->dispose();
        layer->reset();
    }
}

}  // namespace zelvo
