/*
 * Runs the silver shop from the catalogue request to the end of a payment. initClass opens the
 * window, listens for the answer and sends the request; onCatalogue then hands the rows to the
 * view, and buyCoins starts a payment for the selected one. The flags awaiting_ and buying_ gate
 * both the button's state and the purchase itself, so updateBuyButton has to follow each change
 * that should show. Callbacks hold the controller weakly and check that it is not disposed before
 * they touch it.
 */
#include "gameViews/PopupWindows/shops/SilverShopController.h"

#include "Zelvo.h"
#include "gameViews/PopupWindows/shops/SilverShopModel.h"
#include "gameViews/PopupWindows/shops/SilverShopView.h"
#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/DebugTrace.h"
#include "utils/FreedMemory.h"
#include "utils/Facebook/events/BuySilverCoinsEvent.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/PaymentOutcome.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/responders/SilverItemResponder.h"

namespace zelvo {

namespace {
// A plain pointer that owns nothing, so both dispose and the destructor have to clear it.
SilverShopController* sSilverShop = nullptr;
}

SilverShopController::~SilverShopController() {
    // Cleared only while it still points here: a shop opened later may have put itself in its
    // place.
    if (sSilverShop == this) sSilverShop = nullptr;
    stopListening();
}

SilverShopController* SilverShopController::silverShop() { return sSilverShop; }

// Null when there is no view or it is of another type, so callers check the result.
std::shared_ptr<SilverShopView> SilverShopController::shopView() const {
    return std::dynamic_pointer_cast<SilverShopView>(mView);
}

std::shared_ptr<ShopSilverList> SilverShopController::list() const {
    const auto view = shopView();
    return view ? view->list() : nullptr;
}

std::shared_ptr<ProtoPopupView> SilverShopController::createView() { return std::make_shared<SilverShopView>(); }

std::shared_ptr<BaseWindowModel> SilverShopController::createModel() { return std::make_shared<SilverShopModel>(); }

void SilverShopController::initClass(const std::any& obj) {
    sSilverShop = this;
    BaseWindowController::initClass(obj);

    // Shown; now the catalogue.
    auto& router = HTTPConnect::connect().resonseParser();
    // Held weakly, so that stopListening can tell whether the router still exists before it
    // removes the listener.
    router_ = router.weak_from_this();
    const auto weak = weakAs<SilverShopController>();
    awaiting_ = true;
    // The listener and the flag are in place before the request goes out, so the answer cannot
    // arrive unheard.
    answerListener_ = router.addEventListener(ServerRequest::STORE_SILVER, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onCatalogue();
    });
    const std::string platform = Zelvo::zelvo() ? Zelvo::zelvo()->platform() : std::string();
    ServerRequest().newRequest(ServerRequest::STORE_SILVER, {{"platform", platform}, {"shop_id", SHOP_ID}});
}

void SilverShopController::setupEvents() {
    BaseWindowController::setupEvents();
    const auto view = shopView();
    if (!view || !view->buyButton()) return;
    const auto weak = weakAs<SilverShopController>();
    buyListener_ = view->buyButton()->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->buyCoins();
    });
}

void SilverShopController::removeEvents() {
    if (const auto view = shopView(); view && view->buyButton() && buyListener_)
        view->buyButton()->removeEventListener(buyListener_);
    // A zero id means no listener, which makes a second removal harmless.
    buyListener_ = 0;
    BaseWindowController::removeEvents();
}

void SilverShopController::stopListening() {
    if (auto router = router_.lock(); router && answerListener_) router->removeEventListener(answerListener_);
    answerListener_ = 0;
    router_.reset();
}

void SilverShopController::onCatalogue() {
    // Only the first answer to the request is used; dispose clears the flag too, so a late one
    // stops here.
    if (!awaiting_) return;
    awaiting_ = false;
    stopListening();
    const auto view = shopView();
    if (!view) return;
    auto rows = std::make_shared<ShopSilverList>();
    rows->initSilverList();
    // The view must have the list before updateBuyButton runs, since that reads the selected
    // package through the view.
    view->showList(rows);
    updateBuyButton();
    // The catalogue answer, read, is freed once its handlers are done.
    giveBackFreedMemory();
    DebugTrace::write("silver shop: " + std::to_string(rows->count()) + " packages shown, package " +
                      std::to_string(rows->selectedId()) + " selected");
}

void SilverShopController::updateBuyButton() {
    const auto view = shopView();
    if (!view || !view->buyButton()) return;
    const auto rows = view->list();
    // Never a payment without a package: an empty catalogue leaves the button disabled.
    view->buyButton()->isEnabled(!awaiting_ && !buying_ && rows && rows->selectedPackage());
}

void SilverShopController::buyCoins() {
    const auto view = shopView();
    const auto rows = list();
    // Checked here as well as through the button's state, because this method is public and can be
    // called without a press.
    if (disposed() || awaiting_ || buying_ || !view || !rows) return;
    std::shared_ptr<StorePackage> package = rows->selectedPackage();
    if (!package) return;
    // Set before the payment starts, so a second call during it returns at the guard above.
    buying_ = true;
    updateBuyButton();

    BuySilverCoinsEvent event;
    event.setPackageName(package->name().value_or(""));
    event.setAction(BuySilverCoinsEvent::BUY);
    event.exec();

    auto responder = std::make_shared<SilverItemResponder>();
    const auto weak = weakAs<SilverShopController>();
    // Only a shop still open is touched: a purchase may end after the shop has closed.
    responder->onFinishPayment([weak](const PaymentOutcome& outcome) {
        auto self = weak.lock();
        // The last test also turns away an older shop that a newer one has replaced.
        if (self && !self->disposed() && sSilverShop == self.get()) self->paymentFinished(outcome);
    });
    DebugTrace::write("silver shop: payment of package " + std::to_string(package->id()));
    PaymentsProcessor::getInstance().makePayment(package, responder);
}

void SilverShopController::paymentFinished(const PaymentOutcome& outcome) {
    DebugTrace::write(std::string("silver shop: purchase ended, ") +
                      (outcome.result ? "granted" : outcome.deferred ? "on hold" : "not granted"));
    // The button opens again whatever the outcome, whether granted, on hold or not granted, as
    // long as a package is still selected.
    buying_ = false;
    updateBuyButton();
}

void SilverShopController::onCloseHandler(platform::core::Event& event) {
    if (disposed()) return;
    // The event goes out before the base handler, which goes on to close the shop.
    BuySilverCoinsEvent analytics;
    analytics.setAction(BuySilverCoinsEvent::CLOSE);
    analytics.exec();
    BaseWindowController::onCloseHandler(event);
}

void SilverShopController::closePanel() {
    if (disposed()) return;
    // Holds the controller until close() returns, as closing may release the last other reference.
    auto keep = shared_from_this();
    close();
}

void SilverShopController::dispose() {
    // From here silverShop() no longer returns this shop, even if the object itself lives on for a
    // while.
    if (sSilverShop == this) sSilverShop = nullptr;
    awaiting_ = false;
    stopListening();
    BaseWindowController::dispose();
}

}  // namespace zelvo
