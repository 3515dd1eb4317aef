/*
 * Sets up one scatter point's flight, giving the same picture type to the model for its stars and
 * to the view.
 */
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"

namespace zelvo {

void ZelvoFlyEffectController::initClass(const EffectParams& params) {
    const std::string type = params.imgType.value_or(BLUE);
    auto model = std::make_shared<ZelvoFlyEffectModel>();
    model->imgType(type);
    // The lambda holds the type by reference, so it may run only before this method returns.
    build(std::move(model), params,
          [&type](ZelvoFlyEffectView& view, std::function<void()> created) { view.initClass(type, std::move(created)); });
}

}  // namespace zelvo
