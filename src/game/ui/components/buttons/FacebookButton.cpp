/*
 * Shows a two-picture login button with a centred label, its content padded from the top and left.
 */
#include "ui/components/buttons/FacebookButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::TextAlign;

void FacebookButton::init() {
    BaseButton::init();
    shadows(blackShadow2());
    paddingTop(10);
    paddingLeft(10);
}

BaseButton::SkinPictures FacebookButton::skinPictures() const {
    // Pressed and over share the OFF picture; up and disabled share the ON one.
    return {MainTextureUI::FACEBOOK_LOGIN_BUTTON_ON, MainTextureUI::FACEBOOK_LOGIN_BUTTON_OFF,
            MainTextureUI::FACEBOOK_LOGIN_BUTTON_OFF, MainTextureUI::FACEBOOK_LOGIN_BUTTON_ON};
}

BaseButton::LabelLook FacebookButton::labelLook() const {
    LabelLook look = fieldLook(0xFFFFFF, 0xFFFFFF, false, platform::canvas::TextAlign::Center);
    // Set after fieldLook so that only the size is replaced.
    look.size = 30;  // a fixed size in the FONT field's family
    return look;
}

}  // namespace zelvo
