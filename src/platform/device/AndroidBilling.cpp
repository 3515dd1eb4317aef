/*
 * Acts out an in-app billing service from settings. Requests pass a callback to
 * answers_.schedule(), and that callback works out the outcome, changes the owned() list where
 * needed and reports by event. A successful purchase adds a record that loadInventory() then lists
 * and consume() removes, with save() called after each change.
 */
#include "platform/device/AndroidBilling.h"

#include <cmath>

#include "platform/core/Runtime.h"

namespace platform::device {

using namespace platform::json;

AndroidBilling::AndroidBilling(const DeviceSettings& settings)
    : ScriptedStore(settings.section("androidBilling"), "GPA.") {
    const Json& s = settings.section("androidBilling");
    startScript_ = isSet(s, "start") ? s["start"] : Json::object();
    consumeScript_ = isSet(s, "consume") ? s["consume"] : Json::object();
}

void AndroidBilling::start(const std::string& publicKey) {
    if (!isSupported()) return;
    // The result is settled at the call, but ready_ changes only when the scheduled answer runs.
    const bool ok = !publicKey.empty() && readText(startScript_, "outcome", "ready") != "failed";
    answers_.schedule(startScript_, [this, ok] {
        ready_ = ok;
        dispatchEventWith(ok ? SERVICE_READY : SERVICE_FAILED);
    });
}

void AndroidBilling::loadInventory() {
    answers_.schedule(0, [this] { dispatchEventWith(INVENTORY_LOADED, false, Json{{"purchases", owned()}}); });
}

Json AndroidBilling::makeRecord(const std::string& itemId) {
    const std::string orderId = nextId();
    const std::string token = "token-" + orderId;
    // Taken from the runtime's clock, so a virtual clock controls it: 1.2345 s becomes 1234 ms.
    // Runtime::get() throws if there is no runtime.
    const auto time = static_cast<std::int64_t>(std::floor(platform::core::Runtime::get().wallSeconds() * 1000.0));
    Json purchase{{"orderId", orderId},   {"packageName", "zelvo.standin"}, {"productId", itemId},
                  {"purchaseTime", time}, {"purchaseState", 0},             {"purchaseToken", token}};
    return Json{{"itemId", itemId}, {"orderId", orderId}, {"purchaseToken", token},
                {"purchaseTime", time}, {"json", stringify(purchase)}, {"signature", ""}};
}

void AndroidBilling::purchase(const std::string& itemId) {
    if (!isSupported()) return;
    const Json script = scriptFor(itemId);
    answers_.schedule(script, [this, script, itemId] {
        std::string outcome = readText(script, "outcome", "success");
        // Ownership is checked when the answer runs, not at the call: of two overlapping purchases
        // of one item, the later answer finds the earlier one's record and fails, whatever its
        // script says.
        for (const auto& p : owned())
            if (readText(p, "itemId") == itemId) outcome = "alreadyOwned";
        if (outcome == "success") {
            Json record = makeRecord(itemId);
            // Stored before the event, so a listener that asks for the inventory or consumes the
            // item finds it.
            owned().push_back(record);
            save();
            dispatchEventWith(PURCHASE_SUCCEEDED, false, Json{{"purchases", Json::array({record})}});
            return;
        }
        Json failure{{"itemId", itemId}};
        if (outcome == "alreadyOwned") {
            failure["reason"] = "already owned";
            failure["code"] = CODE_ITEM_ALREADY_OWNED;
        } else {
            failure["reason"] = outcome == "cancelled" ? "cancelled" : readText(script, "reason", "purchase failed");
            failure["code"] = outcome == "cancelled" ? 1 : 6;
        }
        dispatchEventWith(PURCHASE_FAILED, false, failure);
    });
}

void AndroidBilling::consume(const std::string& itemId) {
    const Json script = consumeScript_;
    answers_.schedule(script, [this, script, itemId] {
        Json& list = owned();
        auto it = list.begin();
        while (it != list.end() && readText(*it, "itemId") != itemId) ++it;
        if (readText(script, "outcome", "success") == "failed" || it == list.end()) {
            // An item that is not owned gives "not owned" even when the script asks for a failure
            // with its own reason.
            std::string reason = it == list.end() ? "not owned" : readText(script, "reason", "consume failed");
            dispatchEventWith(CONSUME_FAILED, false, Json{{"itemId", itemId}, {"reason", reason}});
            return;
        }
        // Copied first because erase() invalidates the iterator and the event still carries the
        // record.
        Json purchase = *it;
        list.erase(it);
        save();
        dispatchEventWith(CONSUME_SUCCEEDED, false, Json{{"itemId", itemId}, {"purchase", purchase}});
    });
}

}  // namespace platform::device
