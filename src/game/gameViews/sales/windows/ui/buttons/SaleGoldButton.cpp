/*
 * Gives the button base the sale's pictures in its fixed slot order, the last slot repeating the
 * first.
 */
#include "gameViews/sales/windows/ui/buttons/SaleGoldButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

BaseButton::SkinPictures SaleGoldButton::skinPictures() const {
    return {MainTextureUI::BUTTON_SALES_ACCEPT_ON, MainTextureUI::BUTTON_SALES_ACCEPT_DOWN,
            MainTextureUI::BUTTON_SALES_ACCEPT_HOVER, MainTextureUI::BUTTON_SALES_ACCEPT_ON};
}

}  // namespace zelvo
