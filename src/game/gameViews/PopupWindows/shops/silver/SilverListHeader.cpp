/*
 * Draws the title bar above the silver rows: a faint strip, three column titles and a line
 * beneath. It takes its column positions from `ShopSilverItem`, so moving a column there moves its
 * title too. Nothing in it reacts to touches.
 */
#include "gameViews/PopupWindows/shops/silver/SilverListHeader.h"

#include <utility>

#include "gameViews/PopupWindows/shops/silver/ShopSilverItem.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void SilverListHeader::initClass() {
    // `strip_` marks the header as built.
    if (strip_) return;
    strip_ = MainTextureUI::createImgByName(MainTextureUI::DARK_RECT);
    if (strip_) {
        strip_->width(WIDTH);
        strip_->height(HEIGHT);
        strip_->alpha(0.2);
        strip_->touchable(false);
        addChild(strip_);
    }
    const std::pair<const char*, double> columns[] = {{AMOUNT, ShopSilverItem::AMOUNT_X},
                                                      {GIFT, ShopSilverItem::GIFT_X},
                                                      {PRICE, ShopSilverItem::PRICE_X}};
    for (const auto& [title, x] : columns) {
        auto field = std::make_shared<GpuTextField>(150, 30, title, platform::canvas::Fonts::ARIAL);
        InterfaceVars::setTextFieldStyle(*field, InterfaceVars::STORE_SILVER_HEADER);
        field->touchable(false);
        field->x(x);
        // Centres the 30-high field in the strip, then lowers it by 4.
        field->y((HEIGHT - 30) / 2 + 4);
        addChild(field);
        titles_.push_back(field);
    }
    line_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (line_) {
        line_->width(WIDTH);
        // Sits just below the strip, whereas a row keeps its line within its own height.
        line_->y(HEIGHT);
        line_->touchable(false);
        addChild(line_);
    }
}

// No handlers were registered, so dropping the references is enough before the base class cleans
// up.
void SilverListHeader::dispose() {
    strip_.reset();
    line_.reset();
    titles_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
