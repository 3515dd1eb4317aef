/*
 * Configures BaseButton through its overrides, adding one shadow after the base init() and
 * returning pictures and label colours on request.
 */
#include "ui/components/buttons/SmallPinkButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::TextAlign;

void SmallPinkButton::init() {
    BaseButton::init();
    shadows(blackShadow2());
}

BaseButton::SkinPictures SmallPinkButton::skinPictures() const {
    // The last slot repeats the first picture, so a disabled button differs by its label colour.
    return {MainTextureUI::sPopupBtnPurpulSmallOn, MainTextureUI::sPopupBtnPurpulSmallPress,
            MainTextureUI::sPopupBtnPurpulSmallOver, MainTextureUI::sPopupBtnPurpulSmallOn};
}

BaseButton::LabelLook SmallPinkButton::labelLook() const {
    return fieldLook(0xFFFFFF, 0x8B837B, true, platform::canvas::TextAlign::Center);
}

}  // namespace zelvo
