/*
 * Shows a login button from two pictures: one for up and disabled, the other for pressed and over.
 */
#include "ui/components/buttons/FacebookLoginMainButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

FacebookLoginMainButton::FacebookLoginMainButton() = default;

BaseButton::SkinPictures FacebookLoginMainButton::skinPictures() const {
    return {MainTextureUI::FB_BUTTON_ON, MainTextureUI::FB_BUTTON_OVER, MainTextureUI::FB_BUTTON_OVER, MainTextureUI::FB_BUTTON_ON};
}

}  // namespace zelvo
