/*
 * Makes the icon and then reports back, even without a picture, because the model waits for that
 * report to start.
 */
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectView.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::ChainZelvoFly {

void ZelvoFlyEffectView::initClass(std::function<void()> created) {
    image_ = MainTextureUI::createImgByName(MainTextureUI::GAME_ZELVOPOINT_ICON);
    if (image_) addChild(image_);
    if (created) created();
}

}  // namespace zelvo::ChainZelvoFly
