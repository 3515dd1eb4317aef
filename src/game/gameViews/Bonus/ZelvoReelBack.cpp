/*
 * Stacks the optional shadow, moved to (-8, -8), under the optional background and reports the
 * frame complete.
 */
#include "gameViews/Bonus/ZelvoReelBack.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ZelvoReelBack::createBackground() {
    if (auto shadow = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG)) {
        shadow->x(-SHADOW);
        shadow->y(-SHADOW);
        shadow->width(ProtoPopupController::sWidth);
        shadow->height(ProtoPopupController::sHeight);
        addChild(shadow);
    }
    if (auto back = MainTextureUI::createImgByName(MainTextureUI::POPUP_BIG_BG)) addChild(back);
    // Flattened only after both pictures are in, since the cached drawing is made from the
    // children present.
    flatten();
    loadComplete();
}

}  // namespace zelvo
