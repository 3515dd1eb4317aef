/*
 * Configures BaseButton through its overrides: init() sets the font and shadows, while
 * skinPictures() and labelLook() return the pictures and label colours.
 */
#include "ui/components/buttons/SmallGoldButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::TextAlign;

void SmallGoldButton::init() {
    // The font fields are set before BaseButton::init() runs, so they already hold these values
    // during it.
    FONT = "Arial";
    FONT_SIZE = 11;
    BaseButton::init();
    shadows(whiteShadow2(), whiteShadow2(), whiteShadow2(), blackShadow2());
}

BaseButton::SkinPictures SmallGoldButton::skinPictures() const {
    return {MainTextureUI::sPopupBtnBiggoldSmallOn, MainTextureUI::sPopupBtnBiggoldSmallPress,
            MainTextureUI::sPopupBtnBiggoldSmallOver, MainTextureUI::sPopupBtnBiggoldSmallDis};
}

BaseButton::LabelLook SmallGoldButton::labelLook() const {
    return fieldLook(0x33120B, 0x8B837B, true, platform::canvas::TextAlign::Center);
}

}  // namespace zelvo
