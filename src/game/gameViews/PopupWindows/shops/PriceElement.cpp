/*
 * Lays out a price line around x 0, using the package's currency and prices. makeSum builds an
 * icon and an amount with their widths, initClass adds up those widths to find the left edge, then
 * walks x rightwards placing each piece. The same steps serve the full price and the discount, and
 * the sprite is flattened once all of it is in place.
 */
#include "gameViews/PopupWindows/shops/PriceElement.h"

#include <cmath>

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

constexpr double TEXT_HEIGHT = 22;
constexpr double USD_BOX_WIDTH = 20;
constexpr double AMOUNT_BOX_WIDTH = 50;

std::shared_ptr<GpuTextField> text(double width, const std::string& value, const TextStyle& style) {
    auto field = std::make_shared<GpuTextField>(width, TEXT_HEIGHT, value, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->touchable(false);
    // Half the box height up, so the text box is centred on the line's y 0.
    field->y(-TEXT_HEIGHT / 2);
    return field;
}

}  // namespace

bool PriceElement::hasDiscount(const StorePackage& package) {
    const double discount = package.discount_price();
    // A discount that is NaN or infinite counts as none, just like 0.
    return std::isfinite(discount) && discount != 0;
}

PriceElement::Sum PriceElement::makeSum(const std::string& currency, double value, bool discount) {
    Sum sum;
    if (currency == SILVER) {
        auto coin = MainTextureUI::createImgByName(MainTextureUI::GAME_SILVER_ICON);
        if (coin) {
            coin->touchable(false);
            coin->y(-coin->height() / 2);
            sum.iconWidth = coin->width();
            sum.icon = coin;
        }
    } else if (currency == USD) {
        sum.icon = text(USD_BOX_WIDTH, "$", discount ? InterfaceVars::STORE_RED_PRICE : InterfaceVars::STORE_USD);
        sum.iconWidth = USD_ICON_WIDTH;
    }
    const TextStyle& style = discount ? InterfaceVars::STORE_RED_PRICE
                             : currency == USD ? InterfaceVars::STORE_USD
                                               : InterfaceVars::STORE_SLVER;
    sum.amount = text(AMOUNT_BOX_WIDTH, StringUtils::plainNumber(value), style);
    // The layout uses the measured text, not the 50-wide box, so that the next piece follows the
    // digits closely.
    sum.amountWidth = sum.amount->textBounds().width;
    return sum;
}

void PriceElement::initClass(const StorePackage& package) {
    const std::string currency = package.currency().value_or("");
    const bool discount = hasDiscount(package);
    Sum price = makeSum(currency, package.price(), false);
    Sum reduced;
    // For a "$" price with texts 30 and 24 wide, the count is 9 + 30 + 6 + 9 + 24 = 78, so half_
    // is 39 and the line starts at -39.
    double counted = price.iconWidth + price.amountWidth;
    if (discount) {
        reduced = makeSum(currency, package.discount_price(), true);
        counted += DISCOUNT_GAP_COUNTED + reduced.iconWidth + reduced.amountWidth;
    }
    half_ = counted / 2;

    double x = -half_;
    if (price.icon) {
        price.icon->x(x);
        addChild(price.icon);
    }
    // Without an icon the width is 0, and the amount starts right at the left edge.
    x += price.iconWidth;
    price.amount->x(x);
    addChild(price.amount);
    x += price.amountWidth;
    priceIcon_ = price.icon;
    priceText_ = price.amount;

    if (discount) {
        // The real gap is one unit wider than the counted one: in the example above the line runs
        // from -39 to 40.
        x += DISCOUNT_GAP;
        if (reduced.icon) {
            reduced.icon->x(x);
            addChild(reduced.icon);
        }
        x += reduced.iconWidth;
        reduced.amount->x(x);
        addChild(reduced.amount);
        discountIcon_ = reduced.icon;
        discountText_ = reduced.amount;

        strikeLine_ = MainTextureUI::createImgByName(MainTextureUI::SHOP_RED_LINE);
        if (strikeLine_) {
            strikeLine_->touchable(false);
            strikeLine_->width(price.amountWidth + STRIKE_EXTRA);
            strikeLine_->height(STRIKE_HEIGHT);
            strikeLine_->x(price.amount->x() - STRIKE_EXTRA / 2);
            strikeLine_->y(-STRIKE_HEIGHT / 2);
            addChild(strikeLine_);
        }
    }
    // Comes last, because flattening captures the children as they are at that moment.
    flatten();
}

void PriceElement::dispose() {
    priceIcon_.reset();
    priceText_.reset();
    discountIcon_.reset();
    discountText_.reset();
    strikeLine_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
