/*
 * Stacks the shadow and the background and merges them into one static picture. An image that
 * can't be created is left out, and the other is still shown.
 */
#include "gameViews/PopupWindows/base/ScoresBack.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ScoresBack::createBackground() {
    _mPad = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG);
    if (_mPad) {
        _mPad->x(-8);
        _mPad->y(-8);
        _mPad->width(ProtoPopupController::sWidth);
        _mPad->height(ProtoPopupController::sHeight);
        addChild(_mPad);
    }
    _backgroundImage = MainTextureUI::createImgByName(MainTextureUI::POPUP_BIG_BG);
    if (_backgroundImage) {
        _backgroundImage->y(-2);
        addChild(_backgroundImage);
    }
    // Touches are turned off for the whole sprite, so neither image needs its own setting.
    touchable(false);
    // Flattening comes last, because the merged picture holds only what was added and placed
    // before it.
    flatten();
}

}  // namespace zelvo
