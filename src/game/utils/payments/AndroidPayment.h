#pragma once

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "utils/payments/StorePayment.h"

namespace platform::device {
class AndroidBilling;
}

namespace zelvo {

// The payment road of Android devices: buys the package's Google Play product, sends the
// purchase record to the game server, consumes the item once the server answered with a `data`
// object and then hands that `data` to the responder. It takes only the billing events of its
// own product.
//
// A purchase that fails because the item is still owned (a purchase paid before and never
// consumed) first has that owned purchase verified: consuming it unverified would destroy a paid
// purchase. Only after the server answered it with a `data` object is it consumed and the item
// bought once more; otherwise the press ends as a failed verification with the item still owned.
// Any other failure ends the purchase at once, quietly.
class AndroidPayment : public StorePayment {
public:
    static constexpr const char* LOG_TYPE = "GOOGLE_PAYMENT";
    static constexpr double RECORD_PRIORITY = 8;

    enum class State { Idle, Buying, LoadingOwned, VerifyingOwned, ConsumingBeforeRetry, Verifying, ConsumingAfter, Ended };

    AndroidPayment() : StorePayment(LOG_TYPE) {}
    void make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) override;
    State state() const { return state_; }

    // The key under which a purchase of the product is claimed while it runs.
    static std::string claimKey(const std::string& productId) { return "android:" + productId; }
    // The five fields of the verification request, from a purchase record.
    static Json verificationParams(const Json& purchase);
    // The purchase record as it is logged: its token hidden wherever it occurs.
    static Json loggedRecord(const Json& purchase);

private:
    void listen(platform::device::AndroidBilling& billing);
    void onPurchased(const Json& event);
    void onPurchaseFailed(const Json& event);
    void onInventory(const Json& event);
    void onConsumed(bool succeeded, const Json& event);
    // Logs the record and verifies it; `owned`: a purchase found owned, verified before its consume.
    void verifyPurchase(const Json& purchase, bool owned);
    void ended() override;

    platform::device::AndroidBilling* billing_ = nullptr;
    std::weak_ptr<void> billingAlive_;
    std::vector<platform::core::ListenerId> listeners_;
    State state_ = State::Idle;
    Json failure_;  // the failed purchase's event, while its owned purchase is looked at
    Json kept_;     // the verification's `data` while the item is consumed
};

}  // namespace zelvo
