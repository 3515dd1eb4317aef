/*
 * Drives one Google Play purchase as a state machine fed by billing events and the server's
 * answers. The plain path is Buying, Verifying, ConsumingAfter, Ended; an item already owned goes
 * from Buying through LoadingOwned, VerifyingOwned and ConsumingBeforeRetry back to Buying.
 * Handlers drop events that do not fit the current state or the product in id_, so state_ is set
 * before the call whose event it waits for. ended() undoes the listeners and the claim that make()
 * set up.
 */
#include "utils/payments/AndroidPayment.h"

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "utils/connections/Log.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/StorePurchases.h"

namespace zelvo {

namespace pj = platform::json;
using platform::device::AndroidBilling;

namespace {
// The search resumes 3 characters on, past the stars just written, so a secret made of stars
// cannot match them again. With the secret "T", "a=TT" becomes "a=***T" and then "a=******". An
// empty secret would match everywhere and make the loop endless.
void hide(std::string& text, const std::string& secret) {
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) text.replace(at, secret.size(), "***");
}
}  // namespace

void AndroidPayment::make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) {
    // Read before accept(), which takes the package by move.
    const auto productId = package ? package->google_play_id() : std::nullopt;
    if (!accept(std::move(package), std::move(responder), productId)) return;
    AndroidBilling* billing = Zelvo::zelvo() ? Zelvo::zelvo()->androidBilling() : nullptr;
    if (!billing) {
        fail(Json{{"error_code", 1}, {"error", "no billing service"}});
        return;
    }
    // Claim, listeners and state come before purchase(), so an event raised during that call is
    // already handled.
    StorePurchases::getInstance().claim(claimKey(id_));
    listen(*billing);
    state_ = State::Buying;
    billing->purchase(id_);
}

void AndroidPayment::listen(AndroidBilling& billing) {
    billing_ = &billing;
    // billing_ is a plain pointer; this token expires with the service and tells whether the
    // pointer may still be used.
    billingAlive_ = billing.lifeToken();
    auto on = [&billing, this](const char* type, std::function<void(AndroidPayment&, const Json&)> act) {
        // The listener holds the processor while the purchase runs.
        auto keep = std::static_pointer_cast<AndroidPayment>(shared_from_this());
        // Through `keep` the service holds this processor until ended() removes the listeners.
        // Events that come after the end, or carry no Json, are dropped.
        listeners_.push_back(billing.addEventListener(type, [keep, act](platform::core::Event& e) {
            const Json* event = e.dataAs<Json>();
            if (event && !keep->isEnded()) act(*keep, *event);
        }));
    };
    on(AndroidBilling::PURCHASE_SUCCEEDED, [](AndroidPayment& p, const Json& e) { p.onPurchased(e); });
    on(AndroidBilling::PURCHASE_FAILED, [](AndroidPayment& p, const Json& e) { p.onPurchaseFailed(e); });
    on(AndroidBilling::INVENTORY_LOADED, [](AndroidPayment& p, const Json& e) { p.onInventory(e); });
    on(AndroidBilling::CONSUME_SUCCEEDED, [](AndroidPayment& p, const Json& e) { p.onConsumed(true, e); });
    on(AndroidBilling::CONSUME_FAILED, [](AndroidPayment& p, const Json& e) { p.onConsumed(false, e); });
}

// purchaseTime goes through toText(), so a time stored as a number is also sent as text.
Json AndroidPayment::verificationParams(const Json& purchase) {
    return Json{{"jsonData", pj::readText(purchase, "json")},
                {"itemId", pj::readText(purchase, "itemId")},
                {"purchaseToken", pj::readText(purchase, "purchaseToken")},
                {"purchaseTime", pj::toText(pj::present(purchase, "purchaseTime") ? purchase["purchaseTime"] : Json(""))},
                {"orderId", pj::readText(purchase, "orderId")}};
}

Json AndroidPayment::loggedRecord(const Json& purchase) {
    // Read first, since the field is overwritten below and hide() still needs the value for the
    // text in `json`.
    const std::string token = pj::readText(purchase, "purchaseToken");
    Json logged = purchase;
    if (!logged.is_object()) return logged;
    if (pj::present(logged, "purchaseToken")) logged["purchaseToken"] = "***";
    if (logged.contains("json") && logged["json"].is_string()) {
        std::string text = logged["json"].get<std::string>();
        hide(text, token);
        logged["json"] = text;
    }
    return logged;
}

void AndroidPayment::onPurchased(const Json& event) {
    if (state_ != State::Buying) return;
    const Json* list = pj::find(event, "purchases");
    if (!list || !list->is_array()) return;
    // The first record of this product decides; records of other products in the same event are
    // passed over.
    for (const auto& purchase : *list) {
        if (pj::readText(purchase, "itemId") != id_) continue;
        verifyPurchase(purchase, false);
        return;
    }
}

void AndroidPayment::onPurchaseFailed(const Json& event) {
    if (state_ != State::Buying || pj::readText(event, "itemId") != id_) return;
    if (pj::readInt(event, "code") != AndroidBilling::CODE_ITEM_ALREADY_OWNED) {
        fail(event);
        return;
    }
    // Owned: a paid purchase not consumed yet. Its record comes with the inventory.
    failure_ = event;
    state_ = State::LoadingOwned;
    billing_->loadInventory();
}

void AndroidPayment::onInventory(const Json& event) {
    if (state_ != State::LoadingOwned) return;
    const Json* list = pj::find(event, "purchases");
    if (list && list->is_array()) {
        for (const auto& purchase : *list) {
            if (pj::readText(purchase, "itemId") != id_) continue;
            // A verification of this token is already running, so no second one is sent and the
            // purchase ends with the kept failure.
            if (StorePurchases::getInstance().verifying(pj::readText(purchase, "purchaseToken"))) break;
            verifyPurchase(purchase, true);
            return;
        }
    }
    // Not owned after all, or its verification is out already: the purchase failed.
    fail(failure_);
}

void AndroidPayment::verifyPurchase(const Json& purchase, bool owned) {
    const std::string token = pj::readText(purchase, "purchaseToken");
    Log::sendLogToServer(Log::CATEGORY_CLIENT, loggedRecord(purchase), LOG_TYPE, RECORD_PRIORITY);
    StorePurchases::getInstance().startVerification(token);
    state_ = owned ? State::VerifyingOwned : State::Verifying;
    // The callback's own shared pointer keeps the processor alive until the server answers.
    auto self = std::static_pointer_cast<AndroidPayment>(shared_from_this());
    verify(PresetEnums::ANDROID_PAYMENT_VERIFY, verificationParams(purchase),
           [self, token, owned](Verified how, const Json& record) {
               // Done before the isEnded() check, so the token does not stay marked as being
               // verified when the purchase has ended meanwhile.
               StorePurchases::getInstance().endVerification(token, how == Verified::WithData);
               if (self->isEnded()) return;
               const bool alive = !self->billingAlive_.expired();
               if (owned) {
                   if (!finishes(how, record) || !alive) {
                       // Data came but cannot be used, or the service is gone: passed on as
                       // WithoutData, so that a failure does not carry the success value.
                       self->failVerification(how == Verified::WithData ? Verified::WithoutData : how, record);
                       return;
                   }
                   self->state_ = State::ConsumingBeforeRetry;
                   self->billing_->consume(self->id_);
                   return;
               }
               if (how != Verified::WithData) {
                   self->failVerification(how, record);
                   return;
               }
               if (!finishes(how, record) || !alive) {
                   // Left owned, to be verified again; the responder refuses what is no object.
                   self->succeed(record["data"]);
                   return;
               }
               // Kept for onConsumed(), which hands it over whether the consume succeeds or not.
               self->kept_ = record["data"];
               self->state_ = State::ConsumingAfter;
               self->billing_->consume(self->id_);
           });
}

void AndroidPayment::onConsumed(bool succeeded, const Json& event) {
    if (pj::readText(event, "itemId") != id_) return;
    if (state_ == State::ConsumingAfter) {
        // The server has answered; a failed consume leaves the item owned, for the next purchase
        // of it or the recovery to clear, and the caller is not kept waiting.
        succeed(kept_);
        return;
    }
    if (state_ != State::ConsumingBeforeRetry) return;
    if (!succeeded) {
        fail(event);
        return;
    }
    // The old item is consumed, so the product is bought anew; this purchase runs through
    // onPurchased() like a first one.
    state_ = State::Buying;
    billing_->purchase(id_);
}

void AndroidPayment::ended() {
    state_ = State::Ended;
    // Once the token has expired billing_ must not be used, so the ids are just forgotten.
    if (!billingAlive_.expired())
        for (auto id : listeners_) billing_->removeEventListener(id);
    listeners_.clear();
    StorePurchases::getInstance().release(claimKey(id_));
}

}  // namespace zelvo
