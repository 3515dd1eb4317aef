#pragma once

#include <functional>
#include <memory>

#include "utils/payments/BaseResponder.h"
#include "utils/payments/PaymentOutcome.h"

namespace zelvo {

class IPaymentProcessor;

// The responder of a purchase of free spins (the balancing bonus window's offer). A verified
// purchase (a `status` that is there and not "fail") adds the package's first item's `count` to
// the free spins, refreshes the free-spins cloud and the spin buttons, and opens the spins
// congratulation with the package; every end (granted, refused, failed, on hold) reaches
// `onFinishPayment` once.
class BuySpinResponder : public BaseResponder {
public:
    using Finish = std::function<void(const PaymentOutcome&)>;

    const Finish& onFinishPayment() const { return onFinishPayment_; }
    void onFinishPayment(Finish callback) { onFinishPayment_ = std::move(callback); }

    void onSuccess(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;
    void onFail(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;
    void onDeferred(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;

private:
    void finish(const PaymentOutcome& outcome);

    Finish onFinishPayment_;
};

}  // namespace zelvo
