/*
 * Dresses the common button base in the red look for labels of up to two lines. `init` runs the
 * base set-up before the skin size and shadow are applied, and label text goes to the base
 * unconverted.
 */
#include "gameViews/tournament/ui/buttons/RedButton2Lines.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void RedButton2Lines::init() {
    BaseButton::init();
    sizeToSkin();
    shadows(blackShadow2());
}

std::string RedButton2Lines::FontFamily() const { return platform::canvas::Fonts::TITLE; }

BaseButton::SkinPictures RedButton2Lines::skinPictures() const {
    return {MainTextureUI::BUTTON_TOURNAMENT_RED_ON, MainTextureUI::BUTTON_TOURNAMENT_RED_DOWN,
            MainTextureUI::BUTTON_TOURNAMENT_RED_HOVER, MainTextureUI::BUTTON_TOURNAMENT_RED_DISABLE};
}

BaseButton::LabelLook RedButton2Lines::labelLook() const {
    // Centring is asked for explicitly so that two lines of unequal length share one middle.
    return propertyLook(0xFFFFFF, 0xFFFFFF, platform::canvas::TextAlign::Center);
}

platform::controls::Label::TextRendererFactory RedButton2Lines::getLabelFactory() {
    return labelFactoryOf(startingFormat(), true);
}

}  // namespace zelvo
