#pragma once

#include <string>

#include "platform/device/ScriptedStore.h"

namespace platform::device {

// The Android billing stand-in.
//
// `start(publicKey)` answers "serviceReady", or "serviceFailed" for an empty key or a script
// {"start": {"outcome": "failed"}}. `loadInventory()` answers "inventoryLoaded" with
// {purchases: [record...]}: the purchases not yet consumed. `purchase(itemId)` answers
// "purchaseSucceeded" with {purchases: [record]} or "purchaseFailed" with {itemId, reason, code};
// buying an item that is still owned fails with "already owned" (code 7), as the real service
// does. `consume(itemId)` answers "consumeSucceeded" {itemId, purchase} or "consumeFailed"
// {itemId, reason}. A purchase record is {itemId, orderId, purchaseToken, purchaseTime, json,
// signature}; `json` is the purchase's JSON text. Owned purchases are kept in the state file.
class AndroidBilling : public ScriptedStore {
public:
    static constexpr const char* SERVICE_READY = "serviceReady";
    static constexpr const char* SERVICE_FAILED = "serviceFailed";
    static constexpr const char* INVENTORY_LOADED = "inventoryLoaded";
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    static constexpr const char* CONSUME_SUCCEEDED = "consumeSucceeded";
    static constexpr const char* CONSUME_FAILED = "consumeFailed";
    static constexpr int CODE_ITEM_ALREADY_OWNED = 7;

    explicit AndroidBilling(const DeviceSettings& settings = DeviceSettings::global());

    void start(const std::string& publicKey);
    bool ready() const { return ready_; }
    void loadInventory();
    void purchase(const std::string& itemId);
    void consume(const std::string& itemId);
    // The purchases not yet consumed.
    Json pendingInventory() { return owned(); }
    // Scripts the next consumes: {"outcome": "failed", "reason": ...} or timing keys.
    void consumeScript(Json script) { consumeScript_ = std::move(script); }

private:
    Json makeRecord(const std::string& itemId);
    Json startScript_;
    Json consumeScript_;
    bool ready_ = false;
};

}  // namespace platform::device
