/*
 * Builds the right part of a row as a large number with a coin image beside it.
 */
#include "gameViews/PopupWindows/bonus/view/items/SilverIconItem.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void SilverIconItem::createRight() {
    createNumber(InterfaceVars::HOROSCOPE_InfoNumberBig);
    icon_ = MainTextureUI::createImgByName(MainTextureUI::SilverBigIcon);
    if (!icon_) return;
    icon_->touchable(false);
    // Measured from the number's left edge, so createNumber has to run first; a longer number
    // moves the image further left.
    icon_->x(valueField_->x() - ICON_GAP - icon_->width());
    icon_->y((boxHeight() - icon_->height()) / 2);
    addChild(icon_);
}

void SilverIconItem::dispose() {
    icon_.reset();
    SimpleItem::dispose();
}

}  // namespace zelvo
