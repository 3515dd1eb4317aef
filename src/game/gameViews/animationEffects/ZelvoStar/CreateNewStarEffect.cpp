/*
 * Makes one trail star and puts it on the low effect layer, starting it before it is added.
 */
#include "gameViews/animationEffects/ZelvoStar/CreateNewStarEffect.h"

#include <memory>

#include "gameViews/animationEffects/EffectTargets.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectController.h"

namespace zelvo {

CreateNewStarEffect::CreateNewStarEffect(const std::string& type, const platform::display::Point& point) {
    auto star = std::make_shared<ZelvoStarEffectController>();
    EffectParams params;
    params.point = point;
    params.imgType = type;
    star->initClass(params);
    // The layers take over the star here; without them it is freed when the constructor returns,
    // as nothing else holds it.
    if (const auto layers = effect_targets::mainEffect()) layers->addEffect(star, MainEffectController::LOW);
}

}  // namespace zelvo
