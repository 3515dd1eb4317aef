/*
 * Supplies the sale close button's pictures, using the up picture for the disabled state as well.
 */
#include "ui/components/buttons/SalesCloseButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

BaseButton::SkinPictures SalesCloseButton::skinPictures() const {
    return {MainTextureUI::SALES_CLOSE_BTN_ON, MainTextureUI::SALES_CLOSE_BTN_PRESS, MainTextureUI::SALES_CLOSE_BTN_HOVER,
            MainTextureUI::SALES_CLOSE_BTN_ON};
}

}  // namespace zelvo
