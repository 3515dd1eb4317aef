/*
 * Shows the offer for one package and routes a press on its button. Dollars go to the payments
 * processor and lock the button until the outcome returns; other currencies compare the player's
 * silver with the cost and open one of two popups. The outcome only unlocks the button here.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"

#include <cmath>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "platform/display/Image.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/events/ShopPopupEvent.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/PaymentOutcome.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/responders/AmuletItemResponder.h"

namespace zelvo {

double AmuletStateBuy::cost(const StorePackage& package) {
    return PriceElement::hasDiscount(package) ? package.discount_price() : package.price();
}

// The create methods read package_, so it is set first; they are virtual and run from here, not
// from a constructor, so that a subclass's versions are used. A null package leaves the state
// empty.
void AmuletStateBuy::initClass(const std::shared_ptr<StorePackage>& package) {
    package_ = package;
    if (!package_) return;
    createPrice();
    createButton();
    createTransparent();
}

void AmuletStateBuy::createPrice() {
    price_ = std::make_shared<PriceElement>();
    price_->initClass(*package_);
    price_->x(76);
    price_->y(200);
    price_->touchable(false);
    addChild(price_);
}

void AmuletStateBuy::createButton() {
    button_ = std::make_shared<SmallGoldButton>();
    button_->setSize(SmallGoldButton::WIDTH, SmallGoldButton::HEIGHT);
    button_->label(buttonLabel());
    button_->x(BUY_X);
    button_->y(BUY_Y);
    // The state owns the button, which owns this listener; a strong pointer would keep the state
    // alive through its own button.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    button_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<AmuletStateBuy>(weak.lock());
        if (self && !self->disposed()) self->OkBtnClick();
    });
    addChild(button_);
}

void AmuletStateBuy::createTransparent() {
    if (!PriceElement::hasDiscount(*package_)) return;
    sale_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TALISMAN_SHOP_SALE);
    if (!sale_) return;
    // The badge is added last and lies over the button and price, so it must let touches through.
    sale_->touchable(false);
    addChild(sale_);
}

void AmuletStateBuy::OkBtnClick() {
    // While a payment is pending a further press is dropped here, even if OkBtnClick is called
    // without the button.
    if (!package_ || paying_) return;
    ShopPopupEvent event;
    event.setAmulet(package_->name().value_or(""));
    event.setAction(ShopPopupEvent::BUY);
    // The event is sent before the currency is looked at, so it counts presses, including those
    // that end in the not-enough popup.
    event.exec();

    // A package without a currency is compared as an empty string and takes the silver path.
    if (package_->currency().value_or("") == PriceElement::USD) {
        // Set before makePayment: if the outcome came during that call, setting it afterwards
        // would leave the state paying for good.
        paying_ = true;
        if (button_) {
            button_->isEnabled(false);
            button_->alpha(DISABLED_ALPHA);
        }
        auto responder = std::make_shared<AmuletItemResponder>();
        std::weak_ptr<EventDispatcher> weak = weak_from_this();
        // The payment may end after this state was replaced or the store closed: only a state
        // still shown takes the outcome.
        responder->onFinishPayment([weak](const PaymentOutcome& outcome) {
            auto self = std::static_pointer_cast<AmuletStateBuy>(weak.lock());
            if (self && !self->disposed() && self->parent()) self->paymentFinished(outcome);
        });
        DebugTrace::write("amulet store: payment of package " + std::to_string(package_->id()));
        PaymentsProcessor::getInstance().makePayment(package_, responder);
        return;
    }

    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    // Without a player or resources the silver counts as 0.
    const double silver = resources ? resources->silver() : 0;
    auto screen = GameMain::main();
    auto popups = screen ? screen->popupWindows() : nullptr;
    if (!popups) return;
    // Keeps this state alive while a popup opens over it.
    auto keep = shared_from_this();
    // A copy of the pointer, because dispose clears package_ and keeping the object alive does not
    // prevent that.
    const auto package = package_;
    // The comparison is strict: at a cost of 50, silver of 51 asks for confirmation and 50 opens
    // the other popup.
    if (silver > cost(*package)) popups->createPopub(PopupWindowsController::CONFIRM_BY, package);
    else popups->createPopub(PopupWindowsController::NOT_ENOUGTH_SILVER, package);
}

// Every outcome is handled alike, so the button can be pressed again after a failed payment as
// well as after a finished one.
void AmuletStateBuy::paymentFinished(const PaymentOutcome& /*outcome*/) {
    paying_ = false;
    if (!button_) return;
    button_->isEnabled(true);
    button_->alpha(1);
}

void AmuletStateBuy::dispose() {
    if (disposed()) return;
    package_.reset();
    price_.reset();
    button_.reset();
    sale_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
