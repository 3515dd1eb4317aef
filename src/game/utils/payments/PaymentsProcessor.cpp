/*
 * Picks how a purchase is paid for and starts it. makePayment runs initialize before each
 * purchase, initialize leaves a factory in processorClass_, and that factory builds the fresh
 * processor whose make starts the purchase.
 */
#include "utils/payments/PaymentsProcessor.h"

#include "Zelvo.h"
#include "utils/payments/AndroidPayment.h"
#include "utils/payments/FacebookPayment.h"
#include "utils/payments/IOSPayment.h"

namespace zelvo {

PaymentsProcessor& PaymentsProcessor::getInstance() {
    static PaymentsProcessor instance;
    return instance;
}

namespace {
template <class Processor>
std::shared_ptr<IPaymentProcessor> make() {
    return std::make_shared<Processor>();
}
}  // namespace

void PaymentsProcessor::initialize() {
    // A substitute leaves roadName_ alone, so road() goes on naming the last device choice.
    if (substitute_) {
        processorClass_ = substitute_;
        return;
    }
    Zelvo* app = Zelvo::zelvo();
    if (app && app->iosStore() && app->iosStore()->isSupported()) {
        processorClass_ = make<IOSPayment>;
        roadName_ = PAYMENT_IOS;
    } else if (app && app->androidBilling() && app->androidBilling()->isSupported()) {
        processorClass_ = make<AndroidPayment>;
        roadName_ = PAYMENT_ANDROID;
    } else {
        processorClass_ = make<FacebookPayment>;
        roadName_ = PAYMENT_FACEBOOK;
    }
}

std::shared_ptr<IPaymentProcessor> PaymentsProcessor::makePayment(std::shared_ptr<StorePackage> storePackage,
                                                                  std::shared_ptr<IPaymentResponder> responder) {
    initialize();
    auto processor = processorClass_();
    // The responder can hear of a failure before this returns: FacebookPayment fails at once for a
    // package without a product url.
    processor->make(std::move(storePackage), std::move(responder));
    return processor;
}

}  // namespace zelvo
