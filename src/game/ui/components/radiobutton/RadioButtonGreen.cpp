/*
 * Supplies the checked and unchecked textures, in that order; initStates() is called here because
 * a base constructor cannot reach this createStates() override.
 */
#include "ui/components/radiobutton/RadioButtonGreen.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

RadioButtonGreen::RadioButtonGreen() { initStates(); }

CheckBox::States RadioButtonGreen::createStates() {
    return {MainTextureUI::textureByName(MainTextureUI::RADIOBOX_GREEN_CHECKED),
            MainTextureUI::textureByName(MainTextureUI::RADIOBOX_GREEN_UNCHECKED)};
}

}  // namespace zelvo
