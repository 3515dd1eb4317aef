/*
 * Lifts the footer's picture by its own height: one 140 high gets y -140 and ends at the origin.
 */
#include "gameViews/footer/FooterBackground.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

FooterBackground::FooterBackground() {
    touchable(false);
    picture_ = MainTextureUI::createImgByName(MainTextureUI::GAME_FOOTER_BG);
    if (!picture_) return;
    addChild(picture_);
    picture_->y(-picture_->height());
}

}  // namespace zelvo
