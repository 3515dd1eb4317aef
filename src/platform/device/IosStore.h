#pragma once

#include <optional>
#include <string>

#include "platform/device/ScriptedStore.h"

namespace platform::device {

// The iOS store stand-in. `purchase(productId)` ends in one of the four purchase events, each
// with the record {productId, transactionId, quantity[, error]}; the outcome comes from the
// product's script: "success" (default), "cancelled", "failed" (with "reason"), "alreadyOwned"
// (failed, reason "already owned") or "deferred", which later, per "then" ("approve" or
// "decline", after "thenDelayMs"), gives the succeeded or failed event of the same transaction.
// A bought transaction stays pending (in the receipt and `pendingTransactions`) until
// `finishTransaction`, and a deferred one waits for its approval or refusal, both across restarts
// when a state file is set.
class IosStore : public ScriptedStore {
public:
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    static constexpr const char* PURCHASE_CANCELLED = "purchaseCancelled";
    static constexpr const char* PURCHASE_DEFERRED = "purchaseDeferred";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";

    explicit IosStore(const DeviceSettings& settings = DeviceSettings::global());

    // Starts a purchase; returns its transaction id ("" when the store is not supported).
    std::string purchase(const std::string& productId, int quantity = 1);
    // The app's store receipt: Base64 of the JSON text {store, transactions} that lists the
    // pending transactions, as a store receipt is Base64 text.
    std::string appReceipt();
    // The deferred transactions still waiting, by transaction id.
    Json deferredTransactions() { return kept("deferred"); }
    Json pendingTransactions() { return owned(); }
    bool finishTransaction(const std::string& transactionId);
    // Ends a deferred purchase now (a parent's approval or refusal).
    bool approveDeferred(const std::string& transactionId);
    bool declineDeferred(const std::string& transactionId);

private:
    void complete(const Json& record);
    // Takes a deferred transaction out of the state; none when it is not waiting.
    std::optional<Json> takeDeferred(const std::string& transactionId);
};

}  // namespace platform::device
