#pragma once

#include <string>

#include "platform/device/ScriptedStore.h"

namespace platform::device {

// The iOS store stand-in. `purchase(productId)` ends in one of the four purchase events, each
// with the record {productId, transactionId, quantity[, error]}; the outcome comes from the
// product's script: "success" (default), "cancelled", "failed" (with "reason"), "alreadyOwned"
// (failed, reason "already owned") or "deferred", which later, per "then" ("approve" or
// "decline", after "thenDelayMs"), gives the succeeded or failed event of the same transaction.
// A bought transaction stays pending (in the receipt and `pendingTransactions`) until
// `finishTransaction`, across restarts when a state file is set.
class IosStore : public ScriptedStore {
public:
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    static constexpr const char* PURCHASE_CANCELLED = "purchaseCancelled";
    static constexpr const char* PURCHASE_DEFERRED = "purchaseDeferred";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";

    explicit IosStore(const DeviceSettings& settings = DeviceSettings::global());

    // Starts a purchase; returns its transaction id ("" when the store is not supported).
    std::string purchase(const std::string& productId, int quantity = 1);
    // The app's store receipt: JSON text listing the pending transactions.
    std::string appReceipt();
    Json pendingTransactions() { return owned(); }
    bool finishTransaction(const std::string& transactionId);
    // Ends a deferred purchase now (a parent's approval or refusal).
    bool approveDeferred(const std::string& transactionId);
    bool declineDeferred(const std::string& transactionId);

private:
    void complete(const Json& record);
    Json deferred_ = Json::object();  // transaction id -> record
};

}  // namespace platform::device
