#pragma once

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "utils/payments/StorePayment.h"

namespace platform::device {
class IosStore;
}

namespace zelvo {

// The payment road of iOS devices: buys the package's iOS product in the store, sends the app's
// receipt to the game server, finishes the transaction once the server answered with a `data`
// object, and hands that `data` to the responder. It takes only the store events of its own
// transaction (the one its purchase call returned), so a purchase on hold and a newer one never
// take each other's events.
class IOSPayment : public StorePayment {
public:
    static constexpr const char* LOG_TYPE = "APPLE_PAYMENT";

    IOSPayment() : StorePayment(LOG_TYPE) {}
    void make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) override;
    // The store's transaction of this purchase ("" before the store was asked).
    const std::string& transactionId() const { return transaction_; }

private:
    void listen(platform::device::IosStore& store);
    // The event is of this purchase: its product and its transaction.
    bool ours(const Json& event) const;
    void onSucceeded(const Json& event);
    void ended() override;

    platform::device::IosStore* store_ = nullptr;
    std::weak_ptr<void> storeAlive_;
    std::vector<platform::core::ListenerId> listeners_;
    std::string transaction_;
};

}  // namespace zelvo
