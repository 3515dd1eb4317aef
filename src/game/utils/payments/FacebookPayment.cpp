/*
 * Runs a purchase through the social network's dialog and then through a status check on the game
 * server. make keeps the responder, onDialog takes it out of the field when the dialog answers,
 * and from there the request's two callbacks carry it. The dialog's and the request's callbacks
 * also hold the processor, so it needs no other owner while it waits for an answer.
 */
#include "utils/payments/FacebookPayment.h"

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/UrlEncoding.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

namespace pj = platform::json;

FacebookPayment::Json FacebookPayment::dialogParams(const std::string& productUrl) {
    return Json{{"method", "pay"},       {"action", "purchaseitem"}, {"product_url", productUrl},
                {"product", productUrl}, {"quantity", 1},            {"quantity_max", 1},
                {"credits_purchase", false}};
}

void FacebookPayment::make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) {
    storePackage_ = std::move(package);
    responder_ = std::move(responder);
    // The processor must already be owned by a shared_ptr, otherwise shared_from_this throws.
    auto self = std::static_pointer_cast<FacebookPayment>(shared_from_this());
    Zelvo* app = Zelvo::zelvo();
    const auto productUrl = storePackage_ ? storePackage_->url_package() : std::nullopt;
    if (!app || !productUrl || productUrl->empty()) {
        // Moving the responder out leaves the field null, and a null responder is simply not told.
        if (auto r = std::move(responder_)) r->onFail(Json{{"error_code", 1}}, self);
        return;
    }
    // A hosting page hides the game while the dialog is up and shows it again once it answered.
    if (platform::device::HostingPage::available()) platform::device::HostingPage::call("hideFlash");
    app->socialSdk().ui("pay", dialogParams(*productUrl), [self](const Json& answer) {
        if (platform::device::HostingPage::available()) platform::device::HostingPage::call("showFlash");
        self->onDialog(answer);
    });
}

void FacebookPayment::onDialog(const Json& answer) {
    auto self = std::static_pointer_cast<FacebookPayment>(shared_from_this());
    // A second answer of the same dialog finds the field empty and returns, so a purchase starts
    // at most one check.
    auto responder = std::move(responder_);
    if (!responder) return;
    // The status "complete" with payment_id 7 goes on to the check; any other status, or
    // "complete" without an id, fails with the dialog's answer attached as data.
    const bool complete = pj::readText(answer, "status") == FB_STATUS_COMPLETE && pj::isSet(answer, "payment_id");
    auto request = complete ? ServerFactory::getInstance().createByPreset(PresetEnums::FB_PAYMENT_CHECK_STATUS) : nullptr;
    if (!request) {
        responder->onFail(Json{{"error_code", ERROR_CODE}, {"error_message", ERROR_MESSAGE}, {"data", answer}}, self);
        return;
    }
    const std::string paymentId = pj::toText(answer["payment_id"]);
    // The id comes from outside: one path segment, encoded.
    request->setUrl(*PresetEnums::FB_PAYMENT_CHECK_STATUS.url + platform::net::percentEncode(paymentId))
        .addParam("id", paymentId)
        .setOnSuccess([self, responder](const ResponseEnvelope& envelope) { responder->onSuccess(envelope.record(), self); })
        .setOnFail([self, responder](const Json& failure) { responder->onFail(failure, self); });
    request->start();
}

}  // namespace zelvo
