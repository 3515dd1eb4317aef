/*
 * Dresses a base button in the big gold pictures and draws its label in an embedded font, with
 * separate colours for enabled and disabled.
 */
#include "ui/components/buttons/BigGoldButton.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void BigGoldButton::init() {
    // The font fields are set before the base init, so it already finds the title font at 30.
    FONT = platform::canvas::Fonts::TITLE;
    FONT_SIZE = 30;
    BaseButton::init();
    shadows(whiteShadow2(), whiteShadow2(), whiteShadow2(), blackShadow2());
}

BaseButton::SkinPictures BigGoldButton::skinPictures() const {
    return {MainTextureUI::sPopupBtnBiggoldOn, MainTextureUI::sPopupBtnBiggoldPress,
            MainTextureUI::sPopupBtnBiggoldOver, MainTextureUI::sPopupBtnBiggoldDis};
}

platform::controls::Label::TextRendererFactory BigGoldButton::getLabelFactory() {
    return labelFactoryOf(startingFormat(), true);
}

BaseButton::LabelLook BigGoldButton::labelLook() const {
    return propertyLook(0x33120B, 0x8B837B);
}

}  // namespace zelvo
