#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"

namespace zelvo {

// The payment road where the device has no store: the social network's pay dialog for the
// package's product object, then the game server's check of the payment the dialog reports,
// whose whole answer goes to the responder. Nothing is logged and no window opens here.
class FacebookPayment : public platform::core::EventDispatcher, public IPaymentProcessor {
public:
    using Json = platform::json::Json;

    static constexpr const char* FB_STATUS_COMPLETE = "complete";
    static constexpr const char* FB_STATUS_FAIL = "fail";
    static constexpr int ERROR_CODE = 9991;
    static constexpr const char* ERROR_MESSAGE = "Facebook fail payment";

    const std::string& id() const override { return id_; }
    const std::shared_ptr<StorePackage>& storePackage() const override { return storePackage_; }
    // A package without a product object fails at once ({error_code: 1}) and opens no dialog.
    void make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) override;

    // The dialog's parameters for a product object.
    static Json dialogParams(const std::string& productUrl);

private:
    void onDialog(const Json& answer);

    std::string id_;
    std::shared_ptr<StorePackage> storePackage_;
    std::shared_ptr<IPaymentResponder> responder_;
};

}  // namespace zelvo
