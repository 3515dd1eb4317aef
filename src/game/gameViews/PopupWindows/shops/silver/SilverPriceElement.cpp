/*
 * Lays out a package's price on one line, measuring the text so that the cross line and the
 * discount price follow its real width. The plain price comes first because the other two parts
 * take their positions from its bounds. A repeated build is skipped while price_ is held.
 */
#include "gameViews/PopupWindows/shops/silver/SilverPriceElement.h"

#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/StorePackage.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

constexpr double TEXT_HEIGHT = 36;

std::shared_ptr<GpuTextField> field(const std::string& text, const TextStyle& style) {
    auto f = std::make_shared<GpuTextField>(200, TEXT_HEIGHT, text, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*f, style);
    // Prices differ in length, so the field grows sideways with its text instead of scaling the
    // text into the starting width of 200.
    f->autoScale(false);
    f->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    f->touchable(false);
    return f;
}

}  // namespace

std::string SilverPriceElement::priceText(double price) { return "$" + StringUtils::plainNumber(price); }

void SilverPriceElement::initClass(const StorePackage& package) {
    if (price_) return;
    price_ = field(priceText(package.price()), InterfaceVars::STORE_SILVER_USD);
    addChild(price_);
    // The rule of every price line: a discount price of 0 is no discount.
    if (PriceElement::hasDiscount(package)) {
        const double textWidth = price_->textBounds().width;
        crossLine_ = MainTextureUI::createImgByName(MainTextureUI::SILVER_CROSS_LINE);
        if (crossLine_) {
            crossLine_->touchable(false);
            // With text bounds at x 0 and width 60, the line is 85 wide and runs from -12.5 to
            // 72.5; the new price starts 10 further on, at 82.5.
            crossLine_->width(textWidth + CROSS_EXTRA);
            crossLine_->x(price_->textBounds().x - CROSS_EXTRA / 2);
            crossLine_->y((TEXT_HEIGHT - crossLine_->height()) / 2);
            addChild(crossLine_);
        }
        newPrice_ = field(priceText(package.discountPrice()), InterfaceVars::STORE_SILVER_NEW_PRICE);
        newPrice_->x(price_->textBounds().x + textWidth + CROSS_EXTRA / 2 + GAP);
        addChild(newPrice_);
    }
    flatten();
}

void SilverPriceElement::dispose() {
    price_.reset();
    crossLine_.reset();
    newPrice_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
