/*
 * Dresses the common button base in the red look and turns label text to upper case on its way in.
 * `init` runs the base set-up before the skin size and shadow are applied.
 */
#include "gameViews/tournament/ui/buttons/RedButton.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextCase.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

// Converting before the base call means the base receives only the upper-case text through this
// override.
void RedButton::label(std::string text) { BaseButton::label(platform::canvas::toUpperCase(text)); }

void RedButton::init() {
    BaseButton::init();
    sizeToSkin();
    shadows(blackShadow2());
}

std::string RedButton::FontFamily() const { return platform::canvas::Fonts::TITLE; }

BaseButton::SkinPictures RedButton::skinPictures() const {
    return {MainTextureUI::BUTTON_TOURNAMENT_RED_ON, MainTextureUI::BUTTON_TOURNAMENT_RED_DOWN,
            MainTextureUI::BUTTON_TOURNAMENT_RED_HOVER, MainTextureUI::BUTTON_TOURNAMENT_RED_DISABLE};
}

BaseButton::LabelLook RedButton::labelLook() const { return propertyLook(0xFFFFFF, 0xFFFFFF); }

platform::controls::Label::TextRendererFactory RedButton::getLabelFactory() {
    return labelFactoryOf(startingFormat(), true);
}

}  // namespace zelvo
