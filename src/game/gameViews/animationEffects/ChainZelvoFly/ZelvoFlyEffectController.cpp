/*
 * Gives the shared build the chain flight's own model and the call that makes its picture.
 */
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectController.h"

namespace zelvo::ChainZelvoFly {

void ZelvoFlyEffectController::initClass(const EffectParams& params) {
    build(std::make_shared<ZelvoFlyEffectModel>(isChain_), params,
          [](ZelvoFlyEffectView& view, std::function<void()> created) { view.initClass(std::move(created)); });
}

}  // namespace zelvo::ChainZelvoFly
