/*
 * Ties a trail star's view to its model. The view makes its picture and calls back into the model,
 * which then starts the shrinking; when the star is small enough, the model calls the removal
 * callback it was given at the start.
 */
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectController.h"

#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectModel.h"
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectView.h"

namespace zelvo {

void ZelvoStarEffectController::initClass(const EffectParams& params) {
    SimpleEffectController::initClass(params);
    view_ = std::make_shared<ZelvoStarEffectView>();
    model_ = std::make_shared<ZelvoStarEffectModel>();
    // The model needs its view before the view is set up, because created() does nothing without
    // one.
    model_->initClass(view_, params.point.value_or(platform::display::Point{0, 0}),
                      removal());
    // Weak, so that the callback handed to the view does not keep the model alive.
    std::weak_ptr<ZelvoStarEffectModel> model = model_;
    view_->initClass(params.imgType.value_or(ZelvoFlyEffectController::BLUE), [model] {
        if (auto m = model.lock()) m->created();
    });
}

std::shared_ptr<platform::display::DisplayObject> ZelvoStarEffectController::view() { return view_; }

void ZelvoStarEffectController::dispose() {
    disposeParts(model_, view_);
}

}  // namespace zelvo
