/*
 * Builds the screen's background in a fixed order: the view, then the pad, then the main picture.
 * Later children cover earlier ones, and laying the picture also flattens the view, so the pad has
 * to be in it by then.
 */
#include "gameViews/background/Background.h"

#include "gameViews/background/BackgroundView.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"
#include "utils/EmbdedGraphick/EmbdedTexture.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void Background::initClass() {
    view_ = std::make_shared<BackgroundView>();
    createPad();
    createNewBackground();
}

void Background::createPad() {
    auto pad = MainTextureUI::createImgByName(MainTextureUI::GAME_CONT_BG);
    if (!pad) return;
    // The size holds the 8-pixel margin twice: 1116 - 16 = 1100 wide and 740 - 16 = 724 high.
    pad->width(1116);
    pad->height(740);
    pad->x(-8);
    pad->y(-8);
    pad->touchable(false);
    view_->addChild(pad);
}

void Background::createNewBackground() {
    view_->newBackground(EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK));
}

void Background::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
