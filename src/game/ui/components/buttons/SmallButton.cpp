#include "ui/components/buttons/SmallButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void SmallButton::init() {
    FONT = "Arial";
    FONT_SIZE = 11;
    BaseButton::init();
    if (_useFilters)
        shadows(getUpNativeFilters(), getHoverNativeFilters(), getDownNativeFilters(), getDisabledNativeFilters());
    height(34);
}

BaseButton::SkinPictures SmallButton::skinPictures() const {
    return {MainTextureUI::SMALL_BUTTON_ON, MainTextureUI::SMALL_BUTTON_PRESS, MainTextureUI::SMALL_BUTTON_OVER,
            MainTextureUI::SMALL_BUTTON_DISABLE, true};
}

BaseButton::LabelLook SmallButton::labelLook() const {
    LabelLook look = fieldLook(0x660000, 0xAB9283, true);
    look.up = 0x594437;
    return look;
}

}  // namespace zelvo
