/*
 * Carries the steps the store roads share: accepting a package, verifying with the server and
 * ending the purchase. Every end passes through end(), which hands the responder out once, so
 * whichever of succeed and fail comes first wins and later calls do nothing. verify, finishes and
 * logError are static and touch no purchase, which lets PaymentsRecovery use them without a
 * processor.
 */
#include "utils/payments/StorePayment.h"

#include "core/server/ServerFactory.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"
#include "utils/connections/Log.h"

namespace zelvo {

namespace pj = platform::json;

void StorePayment::verify(const RequestPreset& preset, const Json& params, VerifyDone done) {
    auto request = ServerFactory::getInstance().createByPreset(preset);
    if (!request) {
        // done can run before verify returns, so a caller must have its state ready beforehand.
        done(Verified::Failed, Json{{"error", 0}, {"message", "the request could not be made"}});
        return;
    }
    for (const auto& [key, value] : params.items()) request->addParam(key, value);
    request->setOnSuccess([done](const ResponseEnvelope& answer) {
        done(pj::present(answer.record(), "data") ? Verified::WithData : Verified::WithoutData, answer.record());
    });
    request->setOnFail([done](const Json& failure) { done(Verified::Failed, failure); });
    request->start();
}

bool StorePayment::finishes(Verified how, const Json& record) {
    // The first test guards the read of data. A data that is text, such as "ok", counts as
    // WithData but does not finish the purchase in the store.
    return how == Verified::WithData && record["data"].is_object();
}

void StorePayment::logError(const std::string& type, const std::string& error, const Json* data) {
    Json message{{"error", error}};
    if (data) message["data"] = *data;
    Log::sendLogToServer(Log::CATEGORY_CLIENT, message, type, LOG_PRIORITY);
}

void StorePayment::openErrorWindow() {
    const auto main = GameMain::main();
    if (!main || !main->popupWindows()) return;
    main->popupWindows()->createPopub(PopupKind::of<PaymentsErrorController>(), Json{{"message", ERROR_MESSAGE}});
}

StorePayment::Json StorePayment::failureResult(Verified how, const Json& record) {
    if (how == Verified::Failed && pj::present(record, "data")) return record;
    return Json{{"result", record}};
}

bool StorePayment::accept(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder,
                          const std::optional<std::string>& productId) {
    responder_ = std::move(responder);
    if (!package || !productId || productId->empty()) {
        const char* error = package ? LOG_NO_PRODUCT_ID : LOG_NO_PACKAGE;
        storePackage_ = nullptr;
        const Json refusal{{"error_code", 1}};
        if (auto responder = end()) responder->onFail(refusal, self());
        logError(logType_, error);
        openErrorWindow();
        return false;
    }
    storePackage_ = std::move(package);
    id_ = *productId;
    return true;
}

std::shared_ptr<IPaymentProcessor> StorePayment::self() {
    return std::dynamic_pointer_cast<IPaymentProcessor>(shared_from_this());
}

std::shared_ptr<IPaymentResponder> StorePayment::end() {
    if (ended_) return nullptr;
    // Set before the hook, so a report made from within ended() gets nullptr. IOSPayment also
    // calls its hook directly after a store success, so the hook has to stand running twice.
    ended_ = true;
    ended();
    return std::move(responder_);
}

void StorePayment::succeed(const Json& result) {
    // Taken before end(), because the hook may drop the listeners that hold the last reference to
    // this processor.
    auto keep = self();
    if (auto responder = end()) responder->onSuccess(result, keep);
}

void StorePayment::fail(const Json& result) {
    auto keep = self();
    if (auto responder = end()) responder->onFail(result, keep);
}

void StorePayment::deferred(const Json& result) {
    if (ended_ || !responder_) return;
    auto keep = self();
    // The responder stays in the field, since a deferred purchase can still succeed or fail later;
    // the local copy keeps it alive through the call.
    auto responder = responder_;
    responder->onDeferred(result, keep);
}

void StorePayment::failReported(const Json& result, const std::string& error, const Json& data) {
    // Checked here as well as in end(), so a repeated failure brings no second log entry or
    // window.
    if (ended_) return;
    fail(result);
    logError(logType_, error, &data);
    openErrorWindow();
}

void StorePayment::failVerification(Verified how, const Json& record) {
    failReported(failureResult(how, record), LOG_VERIFICATION_FAILED, record);
}

}  // namespace zelvo
