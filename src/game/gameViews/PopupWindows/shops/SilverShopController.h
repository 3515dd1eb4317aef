#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowController.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ShopSilverList;
class SilverShopView;
struct PaymentOutcome;

// The silver shop (popup kind SILVER_STORES): it asks the server for the silver catalogue
// (shop 3) and, while it waits, shows a turning spinner with "Buy Coins" disabled; the answer
// brings the rows with one package selected and enables "Buy Coins", which buys the selected
// package for real money. While it is open it is reachable as `silverShop`, so that the purchase
// congratulation's "Back to game" can close it too. An answer that comes after the shop has
// closed is not heard, and a purchase that ends after it has closed touches nothing of it.
//
// Closing by the close button sends the analytics "close"; `closePanel()` and Escape do not.
class SilverShopController : public BaseWindowController {
public:
    static constexpr int SHOP_ID = 3;

    ~SilverShopController() override;

    // The open silver shop, or null while none is open.
    static SilverShopController* silverShop();

    void initClass(const std::any& obj = {}) override;
    // Closes the shop (without the analytics of its close button).
    virtual void closePanel();
    void dispose() override;

    bool awaitingCatalogue() const { return awaiting_; }
    std::shared_ptr<SilverShopView> shopView() const;
    std::shared_ptr<ShopSilverList> list() const;

    // What "Buy Coins" does: buys the selected package (nothing while none is selected or a
    // purchase is under way).
    void buyCoins();

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void setupEvents() override;
    void removeEvents() override;
    void onCloseHandler(platform::core::Event& event) override;

private:
    void onCatalogue();
    void stopListening();
    void paymentFinished(const PaymentOutcome& outcome);
    void updateBuyButton();

    bool awaiting_ = false;
    bool buying_ = false;
    platform::core::ListenerId answerListener_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> router_;
    platform::core::ListenerId buyListener_ = 0;
};

}  // namespace zelvo
