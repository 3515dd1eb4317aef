#pragma once

#include <functional>
#include <memory>

#include "utils/payments/IPaymentProcessor.h"

namespace zelvo {

class IPaymentResponder;
class StorePackage;

// The one entry of every purchase for real money. Each call chooses the road the device
// supports (the iOS store, else Android billing, else the social network's pay dialog), makes a
// new processor of that road and starts the purchase with it; the caller hears of the end only
// through its responder.
class PaymentsProcessor {
public:
    static constexpr const char* PAYMENT_FACEBOOK = "facebook";
    static constexpr const char* PAYMENT_IOS = "ios";
    static constexpr const char* PAYMENT_ANDROID = "android";
    static constexpr bool USE_SANDBOX = false;

    using Road = std::function<std::shared_ptr<IPaymentProcessor>()>;

    static PaymentsProcessor& getInstance();
    PaymentsProcessor(const PaymentsProcessor&) = delete;
    PaymentsProcessor& operator=(const PaymentsProcessor&) = delete;

    // Chooses the road from the device's store facilities (or the substitute, while one is set).
    void initialize();
    // A road that stands in for the device's choice while set (tests and tools); none gives the
    // choice back to the device.
    void substituteRoad(Road road) { substitute_ = std::move(road); }
    // The name of the road chosen last ("ios", "android" or "facebook").
    const char* road() const { return roadName_; }
    // Chooses the road, makes its processor and starts the purchase; returns the processor.
    std::shared_ptr<IPaymentProcessor> makePayment(std::shared_ptr<StorePackage> storePackage,
                                                   std::shared_ptr<IPaymentResponder> responder);

private:
    PaymentsProcessor() = default;

    Road processorClass_;
    Road substitute_;
    const char* roadName_ = PAYMENT_FACEBOOK;
};

}  // namespace zelvo
