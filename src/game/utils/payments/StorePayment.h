#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/server/RequestPreset.h"
#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"

namespace zelvo {

// What the two store roads (iOS store, Android billing) share: refusing a package without a
// product id, sending the verification request and sorting its end, and the failure report
// (the responder first, then the log record, then the payment error window). The recovery of
// unfinished purchases uses the same verification and report.
class StorePayment : public platform::core::EventDispatcher, public IPaymentProcessor {
public:
    using Json = platform::json::Json;

    static constexpr const char* ERROR_MESSAGE = "Cannot complete<br>your request.";
    static constexpr const char* LOG_NO_PACKAGE = "Cannot set store package";
    static constexpr const char* LOG_NO_PRODUCT_ID = "Cannot set product store id";
    static constexpr const char* LOG_STORE_FAILED = "Payment store purchase failed";
    static constexpr const char* LOG_VERIFICATION_FAILED = "Payment verification failed";
    static constexpr double LOG_PRIORITY = 2;

    // How a verification ended: the request failed (`record` the failure record), the answer had
    // no `data` field, or it had one (`record` the whole answer).
    enum class Verified { Failed, WithoutData, WithData };
    using VerifyDone = std::function<void(Verified, const Json& record)>;

    // Sends the preset's request with the parameters (in order) and reports its end once.
    static void verify(const RequestPreset& preset, const Json& params, VerifyDone done);
    // An answer's `data` that finishes the purchase: an object (the server decided).
    static bool finishes(Verified how, const Json& record);
    // Logs to the server under "CLIENT" with the road's type, priority 2: {error[, data]}.
    static void logError(const std::string& type, const std::string& error, const Json* data = nullptr);
    // Opens the payment error window on the game screen (none without one).
    static void openErrorWindow();
    // What `onFail` gets of a failed verification: the failure record itself when it has a
    // `data` field, else {result: record}.
    static Json failureResult(Verified how, const Json& record);

    const std::string& id() const override { return id_; }
    const std::shared_ptr<StorePackage>& storePackage() const override { return storePackage_; }

protected:
    explicit StorePayment(std::string logType) : logType_(std::move(logType)) {}

    // Keeps the package, its product id and the responder; a missing package or product id is
    // refused (onFail {error_code: 1}, log, window) and false returned.
    bool accept(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder,
                const std::optional<std::string>& productId);
    // The purchase ends: the road's own clean-up runs (`ended`), then the responder is told.
    void succeed(const Json& result);
    void fail(const Json& result);
    void deferred(const Json& result);
    // onFail, then the log record with `data`, then the window.
    void failReported(const Json& result, const std::string& error, const Json& data);
    // A failed verification as the store roads report it.
    void failVerification(Verified how, const Json& record);
    bool isEnded() const { return ended_; }
    // Drops the road's store listeners and claims.
    virtual void ended() {}

    std::string id_;
    std::shared_ptr<StorePackage> storePackage_;
    std::string logType_;

private:
    std::shared_ptr<IPaymentProcessor> self();
    // Ends the purchase and hands the responder over to the caller; none when already ended.
    std::shared_ptr<IPaymentResponder> end();

    std::shared_ptr<IPaymentResponder> responder_;
    bool ended_ = false;
};

}  // namespace zelvo
