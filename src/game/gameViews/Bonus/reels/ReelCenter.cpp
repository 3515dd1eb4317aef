/*
 * Shifts the picture by half its size so that its middle lies on the sprite's origin, and flattens
 * once it has been added.
 */
#include "gameViews/Bonus/reels/ReelCenter.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ReelCenter::initClass() {
    if (auto image = MainTextureUI::createImgByName(MainTextureUI::ZELVO_REEL_CENTER)) {
        image->x(-image->width() / 2);
        image->y(-image->height() / 2);
        addChild(image);
    }
    flatten();
}

}  // namespace zelvo
