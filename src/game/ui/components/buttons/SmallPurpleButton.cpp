/*
 * Configures BaseButton with a minimum touch area at construction, then a shadow, pictures and
 * label colours through its overrides.
 */
#include "ui/components/buttons/SmallPurpleButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SmallPurpleButton::SmallPurpleButton() { minimumTouchArea(84, 84); }

void SmallPurpleButton::init() {
    BaseButton::init();
    shadows(blackShadow2());
}

BaseButton::SkinPictures SmallPurpleButton::skinPictures() const {
    // Two pictures serve four slots: the middle two share one, the outer two the other.
    return {MainTextureUI::BTN_PURPLE_SMALL, MainTextureUI::BTN_PURPLE_SMALL_OVER, MainTextureUI::BTN_PURPLE_SMALL_OVER,
            MainTextureUI::BTN_PURPLE_SMALL};
}

BaseButton::LabelLook SmallPurpleButton::labelLook() const {
    return fieldLook(0xFFFFFF, 0x8B837B, false);
}

}  // namespace zelvo
