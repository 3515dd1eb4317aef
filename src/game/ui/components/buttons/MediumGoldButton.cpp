#include "ui/components/buttons/MediumGoldButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void MediumGoldButton::init() {
    BigGoldButton::init();
    FONT = FontFamily();
    FONT_SIZE = FontSize();
}

BaseButton::SkinPictures MediumGoldButton::skinPictures() const {
    return {MainTextureUI::BUTTON_SALES_ACCEPT_ON, MainTextureUI::BUTTON_SALES_ACCEPT_DOWN,
            MainTextureUI::BUTTON_SALES_ACCEPT_HOVER, MainTextureUI::BUTTON_SALES_ACCEPT_ON};
}

platform::controls::Label::TextRendererFactory MediumGoldButton::getLabelFactory() {
    // A device font: the label is not drawn in an embedded one.
    return labelFactoryOf(startingFormat(), false);
}

}  // namespace zelvo
