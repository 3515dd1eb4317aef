/*
 * Lays out one package as a row of fixed size and passes the radio mark's click on with the
 * package id. `initClass` builds the children from left to right, skipping the optional ones the
 * package does not call for. The row never decides the selection itself: its owner sets it through
 * `selected` and `notSelected`.
 */
#include "gameViews/PopupWindows/shops/silver/ShopSilverItem.h"

#include <algorithm>

#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "gameViews/PopupWindows/shops/silver/RadioButton.h"
#include "gameViews/PopupWindows/shops/silver/SilverPriceElement.h"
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

constexpr double RADIO_X = 25;
constexpr double ICON_X = 75;
constexpr double TEXT_Y = 22;
constexpr double GIFT_SIDE = 70;
// The box the big silver icon is fitted into, proportions kept.
constexpr double ICON_WIDTH = 85;
constexpr double ICON_HEIGHT = 70;

// Sizes itself to the text horizontally, so `width()` can be used afterwards to place what
// follows; the 60 is just the starting width.
std::shared_ptr<GpuTextField> label(const std::string& text) {
    auto f = std::make_shared<GpuTextField>(60, 44, text, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*f, InterfaceVars::STORE_SILVER_MASS);
    f->autoScale(false);
    f->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    f->touchable(false);
    f->y(TEXT_Y);
    return f;
}

}  // namespace

void ShopSilverItem::initClass(const std::shared_ptr<StorePackage>& package) {
    // A row is bound to one package for good. A null package leaves it unbuilt, so a later call
    // can still fill it.
    if (package_ || !package) return;
    package_ = package;
    id_ = package->id();

    radio_ = std::make_shared<RadioButton>();
    radio_->initClass();
    radio_->x(RADIO_X);
    // Needs the radio's `initClass` first, as the height comes from the buttons it adds.
    radio_->y((HEIGHT - radio_->height()) / 2);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    radio_->click([weak] {
        auto self = std::static_pointer_cast<ShopSilverItem>(weak.lock());
        if (!self || self->disposed()) return;
        // Called through a copy, so the owner may clear `click_` from inside the callback.
        if (auto callback = self->click_) callback(self->id_);
    });
    addChild(radio_);

    icon_ = MainTextureUI::createImgByName(MainTextureUI::SilverBigIcon);
    if (icon_) {
        icon_->touchable(false);
        // The icon is shrunk to fit but never enlarged. At 170 x 100 the ratios are 0.5 and 0.7,
        // so the scale is 0.5 and the result 85 x 50. An image without a size keeps scale 1, which
        // avoids dividing by zero.
        const double fit = icon_->width() > 0 && icon_->height() > 0
                               ? std::min({1.0, ICON_WIDTH / icon_->width(), ICON_HEIGHT / icon_->height()})
                               : 1.0;
        icon_->scaleX(fit);
        icon_->scaleY(fit);
        icon_->x(ICON_X);
        // Must follow the scaling, as it centres the icon by its scaled height: 50 high gives y =
        // 18.5.
        icon_->y((HEIGHT - icon_->height()) / 2);
        addChild(icon_);
    }

    const auto& items = package->items();
    // The first item carries the silver; an empty list or a null item shows 0.
    const std::int32_t silver = !items.empty() && items[0] ? items[0]->count() : 0;
    amount_ = label(StringUtils::numberDelimiter(silver));
    amount_->x(AMOUNT_X);
    addChild(amount_);

    if (items.size() > 1 && items[1]) {
        plus_ = label("+");
        // Follows the real width of the amount: 80 wide puts the plus at 170 + 80 + 8 = 258.
        plus_->x(AMOUNT_X + amount_->width() + 8);
        addChild(plus_);
        gift_ = std::make_shared<StoreAmuletImg>(items[1]->image().value_or(""), items[1]->id(), false);
        gift_->currentWidth(GIFT_SIDE);
        gift_->currentHeight(GIFT_SIDE);
        gift_->x(GIFT_X);
        gift_->y((HEIGHT - GIFT_SIDE) / 2);
        addChild(gift_);
    }

    price_ = std::make_shared<SilverPriceElement>();
    price_->initClass(*package);
    price_->x(PRICE_X);
    price_->y(TEXT_Y);
    addChild(price_);

    line_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (line_) {
        line_->touchable(false);
        line_->width(WIDTH);
        // Placed inside the row's height, so the line does not reach into the next row.
        line_->y(HEIGHT - line_->height());
        addChild(line_);
    }

    if (package->bestValue()) {
        bestDeal_ = MainTextureUI::createImgByName(MainTextureUI::BEST_DEAL);
        if (bestDeal_) {
            bestDeal_->touchable(false);
            bestDeal_->x(WIDTH - bestDeal_->width());
            bestDeal_->y(0);
            addChild(bestDeal_);
        }
    }
}

// Changes the mark without firing `click`, so a list can call this while handling a click and not
// loop.
void ShopSilverItem::selected() {
    if (radio_) radio_->selected();
}

void ShopSilverItem::notSelected() {
    if (radio_) radio_->notSelectes();
}

void ShopSilverItem::dispose() {
    if (disposed()) return;
    // Cleared first, so a late click of the radio finds no callback.
    click_ = nullptr;
    radio_.reset();
    icon_.reset();
    amount_.reset();
    plus_.reset();
    gift_.reset();
    price_.reset();
    line_.reset();
    bestDeal_.reset();
    package_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
