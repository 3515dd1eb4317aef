/*
 * Gives screen effects their defaults: a name drawn at start, an empty view, and a callback for an
 * effect that ends by itself.
 */
#include "gameViews/animationEffects/SimpleEffectController.h"

#include "gameViews/animationEffects/EffectTargets.h"
#include "platform/display/Sprite.h"
#include "utils/WeakSelf.h"
#include "utils/GenerateName.h"

namespace zelvo {

std::shared_ptr<platform::display::DisplayObject> SimpleEffectController::view() {
    return std::make_shared<platform::display::Sprite>();
}

std::function<void()> SimpleEffectController::removal() {
    // Held weakly, so that an effect whose own model stores the callback does not keep itself
    // alive.
    std::weak_ptr<SimpleEffectController> self = weakSelf(*this);
    return [self] { effect_targets::remove(self); };
}

void SimpleEffectController::initClass(const EffectParams& /*params*/) { name_ = GenerateName::name(); }

}  // namespace zelvo
