/*
 * Adds an icon to the purple skin and moves icon and label by the same offset, so they stay lined
 * up with each other.
 */
#include "ui/components/buttons/BigPinkX5Button.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void BigPinkX5Button::init() {
    BaseButton::init();
    shadows(blackShadow2());
    // Without the picture the button simply has no icon. The local variable hides the icon method,
    // hence this->.
    if (auto icon = MainTextureUI::createImgByName(MainTextureUI::X5)) this->icon(ButtonState::Up, icon);
    iconOffsetX(SHIFT);
    labelOffsetX(SHIFT);
}

BaseButton::SkinPictures BigPinkX5Button::skinPictures() const {
    return {MainTextureUI::sPopupBtnBigPurpulOn, MainTextureUI::sPopupBtnBigPurpulPress,
            MainTextureUI::sPopupBtnBigPurpulOver, MainTextureUI::sPopupBtnBiggoldDis};
}

BaseButton::LabelLook BigPinkX5Button::labelLook() const {
    return propertyLook(0xFFFFFF, InterfaceVars::TEXT_COLOR_DISABLED, platform::canvas::TextAlign::Center);
}

}  // namespace zelvo
