/*
 * Dresses a base button in the big purple pictures and gives it a white label in an embedded font,
 * with one black shadow.
 */
#include "ui/components/buttons/BigPinkButton.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void BigPinkButton::init() {
    BaseButton::init();
    shadows(blackShadow2());
}

BaseButton::SkinPictures BigPinkButton::skinPictures() const {
    // The order is up, pressed, over, disabled; the last borrows the gold button's disabled
    // picture.
    return {MainTextureUI::sPopupBtnBigPurpulOn, MainTextureUI::sPopupBtnBigPurpulPress,
            MainTextureUI::sPopupBtnBigPurpulOver, MainTextureUI::sPopupBtnBiggoldDis};
}

std::string BigPinkButton::FontFamily() const { return platform::canvas::Fonts::TITLE; }

platform::controls::Label::TextRendererFactory BigPinkButton::getLabelFactory() {
    return labelFactoryOf(startingFormat(), true);
}

BaseButton::LabelLook BigPinkButton::labelLook() const {
    return propertyLook(0xFFFFFF, 0x8B837B);
}

}  // namespace zelvo
