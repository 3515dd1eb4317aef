/*
 * Sets the button's touch area and its pictures; `BTN_MENU_ON` fills both the first and the last
 * picture slot.
 */
#include "gameViews/menu/bottom/left/MenuButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

MenuButton::MenuButton() { minimumTouchArea(72, 72); }

BaseButton::SkinPictures MenuButton::skinPictures() const {
    return {MainTextureUI::BTN_MENU_ON, MainTextureUI::BTN_MENU_PRESS, MainTextureUI::BTN_MENU_HOVER, MainTextureUI::BTN_MENU_ON};
}

}  // namespace zelvo
