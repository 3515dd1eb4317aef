/*
 * Sends the store's unfinished purchases to the game server and closes in the store those answered
 * with a data object. A login starts the pass: iOS reads the pending transactions directly, while
 * Android waits for the service and then for the inventory event, guarded by the two awaiting
 * flags. After the first login an iOS success event can also start a verification. StorePurchases
 * is shared with the processors, and each id is marked there before its request goes out.
 */
#include "utils/payments/PaymentsRecovery.h"

#include "core/server/PresetEnums.h"
#include "platform/device/AndroidBilling.h"
#include "platform/device/IosStore.h"
#include "utils/payments/AndroidPayment.h"
#include "utils/payments/IOSPayment.h"
#include "utils/payments/StorePurchases.h"

namespace zelvo {

namespace pj = platform::json;
using platform::device::AndroidBilling;
using platform::device::IosStore;
using platform::json::Json;
using Verified = StorePayment::Verified;

// Either store may be null, and then gets no listeners. Both stores must outlive this object,
// since the destructor removes the listeners through the same pointers.
PaymentsRecovery::PaymentsRecovery(IosStore* iosStore, AndroidBilling* androidBilling)
    : ios_(iosStore), android_(androidBilling) {
    if (ios_) {
        iosListeners_.push_back(ios_->addEventListener(IosStore::PURCHASE_SUCCEEDED, [this](platform::core::Event& e) {
            if (const Json* event = e.dataAs<Json>()) onIosPurchase(*event);
        }));
    }
    if (android_) {
        androidListeners_.push_back(android_->addEventListener(AndroidBilling::SERVICE_READY, [this] {
            if (awaitingReady_) loadAndroidInventory();
        }));
        androidListeners_.push_back(android_->addEventListener(AndroidBilling::INVENTORY_LOADED, [this](platform::core::Event& e) {
            if (const Json* event = e.dataAs<Json>()) onAndroidInventory(*event);
        }));
    }
}

PaymentsRecovery::~PaymentsRecovery() {
    for (auto id : iosListeners_) ios_->removeEventListener(id);
    for (auto id : androidListeners_) android_->removeEventListener(id);
}

void PaymentsRecovery::afterLogin() {
    loggedIn_ = true;
    if (ios_) {
        std::vector<std::string> open;
        for (const auto& record : ios_->pendingTransactions()) {
            const std::string id = pj::readText(record, "transactionId");
            // A transaction without an id can't be tracked or closed, so it is left out along with
            // the held ones.
            if (!id.empty() && !StorePurchases::getInstance().held(id)) open.push_back(id);
        }
        verifyIosTransactions(std::move(open));
    }
    if (android_) {
        if (android_->ready())
            loadAndroidInventory();
        else
            awaitingReady_ = true;
    }
}

void PaymentsRecovery::onIosPurchase(const Json& event) {
    // Before the first login the purchase waits in the store; the login's pass takes it.
    const std::string id = pj::readText(event, "transactionId");
    if (!loggedIn_ || id.empty() || StorePurchases::getInstance().held(id)) return;
    // Only a transaction the store holds as paid and unfinished, never a stray event.
    for (const auto& record : ios_->pendingTransactions()) {
        if (pj::readText(record, "transactionId") == id) {
            verifyIosTransactions({id});
            return;
        }
    }
}

void PaymentsRecovery::verifyIosTransactions(std::vector<std::string> transactions) {
    if (transactions.empty()) return;
    auto& purchases = StorePurchases::getInstance();
    // All ids are marked before the request starts, so a success event arriving meanwhile finds
    // them held and sends no second receipt.
    for (const auto& id : transactions) purchases.startVerification(id);
    ++sent_;
    std::weak_ptr<int> alive = life_;
    StorePayment::verify(PresetEnums::APPLE_PAYMENT_VERIFY, Json{{"receipt_data", ios_->appReceipt()}},
                         [this, alive, transactions](Verified how, const Json& record) {
                             // Runs even when this object is gone: the ids were marked in
                             // StorePurchases, not here, and their verification has to be ended
                             // there.
                             for (const auto& id : transactions)
                                 StorePurchases::getInstance().endVerification(id, how == Verified::WithData);
                             if (how != Verified::WithData)
                                 StorePayment::logError(IOSPayment::LOG_TYPE, StorePayment::LOG_VERIFICATION_FAILED, &record);
                             // Nothing before this line touches a member; ios_ may be used only
                             // once the token shows that the object is still there.
                             if (alive.expired() || !StorePayment::finishes(how, record)) return;
                             // One receipt covers them all: two pending transactions make one
                             // request, add 1 to sent_ and are both closed by its answer.
                             for (const auto& id : transactions) ios_->finishTransaction(id);
                         });
}

void PaymentsRecovery::loadAndroidInventory() {
    awaitingReady_ = false;
    // Set before the call, so an answer that comes while loadInventory is still running is
    // accepted.
    awaitingInventory_ = true;
    android_->loadInventory();
}

void PaymentsRecovery::onAndroidInventory(const Json& event) {
    // Inventory events this object did not ask for are ignored. Clearing the flag lets one load
    // give one pass, even when its list is missing.
    if (!awaitingInventory_) return;
    awaitingInventory_ = false;
    const Json* list = pj::find(event, "purchases");
    if (!list || !list->is_array()) return;
    auto& purchases = StorePurchases::getInstance();
    for (const auto& purchase : *list) {
        const std::string token = pj::readText(purchase, "purchaseToken");
        const std::string item = pj::readText(purchase, "itemId");
        // A purchase is skipped by its own token or by a claim on its item, so either mark is
        // enough to leave it alone.
        if (token.empty() || purchases.held(token) || purchases.claimed(AndroidPayment::claimKey(item))) continue;
        purchases.startVerification(token);
        ++sent_;
        std::weak_ptr<int> alive = life_;
        StorePayment::verify(PresetEnums::ANDROID_PAYMENT_VERIFY, AndroidPayment::verificationParams(purchase),
                             [this, alive, token, item](Verified how, const Json& record) {
                                 StorePurchases::getInstance().endVerification(token, how == Verified::WithData);
                                 if (how != Verified::WithData)
                                     StorePayment::logError(AndroidPayment::LOG_TYPE, StorePayment::LOG_VERIFICATION_FAILED,
                                                            &record);
                                 if (alive.expired() || !StorePayment::finishes(how, record)) return;
                                 android_->consume(item);
                             });
    }
}

}  // namespace zelvo
