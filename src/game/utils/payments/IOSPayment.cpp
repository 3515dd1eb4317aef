#include "utils/payments/IOSPayment.h"

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/StorePurchases.h"

namespace zelvo {

namespace pj = platform::json;
using platform::device::IosStore;

void IOSPayment::make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) {
    const auto productId = package ? package->apple_in_app_id() : std::nullopt;
    if (!accept(std::move(package), std::move(responder), productId)) return;
    IosStore* store = Zelvo::zelvo() ? Zelvo::zelvo()->iosStore() : nullptr;
    if (!store) {
        // No store on this device after all: nothing was bought.
        const Json failure{{"error_code", 1}, {"error", "no store"}};
        failReported(failure, LOG_STORE_FAILED, failure);
        return;
    }
    listen(*store);
    transaction_ = store->purchase(id_);
    StorePurchases::getInstance().claim(transaction_);
}

void IOSPayment::listen(IosStore& store) {
    store_ = &store;
    storeAlive_ = store.lifeToken();
    auto on = [&store, this](const char* type, std::function<void(IOSPayment&, const Json&)> act) {
        // The listener holds the processor while the purchase runs.
        auto keep = std::static_pointer_cast<IOSPayment>(shared_from_this());
        listeners_.push_back(store.addEventListener(type, [keep, act](platform::core::Event& e) {
            const Json* event = e.dataAs<Json>();
            if (!event || keep->isEnded() || !keep->ours(*event)) return;
            act(*keep, *event);
        }));
    };
    on(IosStore::PURCHASE_SUCCEEDED, [](IOSPayment& p, const Json& e) { p.onSucceeded(e); });
    on(IosStore::PURCHASE_CANCELLED, [](IOSPayment& p, const Json& e) { p.fail(e); });
    on(IosStore::PURCHASE_DEFERRED, [](IOSPayment& p, const Json& e) { p.deferred(e); });
    on(IosStore::PURCHASE_FAILED, [](IOSPayment& p, const Json& e) { p.failReported(e, LOG_STORE_FAILED, e); });
}

bool IOSPayment::ours(const Json& event) const {
    return !transaction_.empty() && pj::readText(event, "transactionId") == transaction_ &&
           pj::readText(event, "productId") == id_;
}

void IOSPayment::onSucceeded(const Json&) {
    // In verification before the claim goes, so the recovery never takes it; not listening any
    // more, so a repeated event of this transaction finds no one.
    StorePurchases::getInstance().startVerification(transaction_);
    ended();
    const std::string receipt = store_->appReceipt();
    auto self = std::static_pointer_cast<IOSPayment>(shared_from_this());
    verify(PresetEnums::APPLE_PAYMENT_VERIFY, Json{{"receipt_data", receipt}}, [self](Verified how, const Json& record) {
        auto& purchases = StorePurchases::getInstance();
        purchases.endVerification(self->transaction_, how == Verified::WithData);
        if (how != Verified::WithData) {
            self->failVerification(how, record);
            return;
        }
        // Closed only once the server has decided; any other end leaves it to be verified again.
        if (finishes(how, record) && !self->storeAlive_.expired()) self->store_->finishTransaction(self->transaction_);
        self->succeed(record["data"]);
    });
}

void IOSPayment::ended() {
    if (!storeAlive_.expired())
        for (auto id : listeners_) store_->removeEventListener(id);
    listeners_.clear();
    if (!transaction_.empty()) StorePurchases::getInstance().release(transaction_);
}

}  // namespace zelvo
