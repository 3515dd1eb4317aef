/*
 * Builds the star's picture for its type and then reports it, so that the model sizes a view that
 * already has its content.
 */
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectView.h"

#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ZelvoStarEffectView::initClass(const std::string& type, std::function<void()> created) {
    image_ = MainTextureUI::createImgByName(type == ZelvoFlyEffectController::RED ? MainTextureUI::RED_STAR
                                                                                 : MainTextureUI::BLUE_STAR);
    if (image_) addChild(image_);
    // Called even when there is no image, so the star still runs its life and is removed.
    if (created) created();
}

}  // namespace zelvo
