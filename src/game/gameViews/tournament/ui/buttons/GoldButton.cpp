/*
 * Dresses the common button base in the gold look. `init` lets the base set itself up before
 * sizing the button to its skin and giving its shadows, while the overrides hand over the font,
 * pictures and label look.
 */
#include "gameViews/tournament/ui/buttons/GoldButton.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void GoldButton::init() {
    BaseButton::init();
    sizeToSkin();
    shadows(whiteShadow2(), whiteShadow2(), whiteShadow2(), blackShadow2());
}

std::string GoldButton::FontFamily() const { return platform::canvas::Fonts::TITLE; }

BaseButton::SkinPictures GoldButton::skinPictures() const {
    // The fourth picture repeats the first, so the disabled state adds no picture of its own.
    return {MainTextureUI::BUTTON_TOURNAMENT_YELLOW_ON, MainTextureUI::BUTTON_TOURNAMENT_YELLOW_DOWN,
            MainTextureUI::BUTTON_TOURNAMENT_YELLOW_HOVER, MainTextureUI::BUTTON_TOURNAMENT_YELLOW_ON};
}

BaseButton::LabelLook GoldButton::labelLook() const {
    return propertyLook(FontColor(), FontColor(), platform::canvas::TextAlign::Center);
}

platform::controls::Label::TextRendererFactory GoldButton::getLabelFactory() {
    return labelFactoryOf(startingFormat(), true);
}

}  // namespace zelvo
