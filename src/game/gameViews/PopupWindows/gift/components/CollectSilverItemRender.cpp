/*
 * Supplies the silver rows' coins picture, which takes no touches; when no image is made, the
 * result is null.
 */
#include "gameViews/PopupWindows/gift/components/CollectSilverItemRender.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

std::shared_ptr<platform::display::DisplayObject> CollectSilverItemRender::createPicture() {
    auto coins = MainTextureUI::createImgByName(MainTextureUI::SilverBigIcon);
    if (coins) coins->touchable(false);
    return coins;
}

}  // namespace zelvo
