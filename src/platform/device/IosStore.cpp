#include "platform/device/IosStore.h"

#include "platform/core/Base64.h"

namespace platform::device {

using namespace platform::json;

IosStore::IosStore(const DeviceSettings& settings) : ScriptedStore(settings.section("iosStore"), "ios-") {}

std::string IosStore::purchase(const std::string& productId, int quantity) {
    if (!isSupported()) return "";
    const Json script = scriptFor(productId);
    const std::string outcome = readText(script, "outcome", "success");
    Json record{{"productId", productId}, {"transactionId", nextId()}, {"quantity", quantity}};
    const std::string id = record["transactionId"];
    answers_.schedule(script, [this, script, outcome, record] {
        if (outcome == "cancelled") {
            dispatchEventWith(PURCHASE_CANCELLED, false, record);
        } else if (outcome == "failed" || outcome == "alreadyOwned") {
            Json r = record;
            r["error"] = outcome == "alreadyOwned" ? "already owned" : readText(script, "reason", "purchase failed");
            dispatchEventWith(PURCHASE_FAILED, false, r);
        } else if (outcome == "deferred") {
            kept("deferred")[record["transactionId"].get<std::string>()] = record;
            save();
            dispatchEventWith(PURCHASE_DEFERRED, false, record);
            const std::string then = readText(script, "then");
            if (then == "approve" || then == "decline") {
                const std::string tid = record["transactionId"];
                answers_.schedule(readInt(script, "thenDelayMs", 0), [this, then, tid] {
                    then == "approve" ? approveDeferred(tid) : declineDeferred(tid);
                });
            }
        } else {
            complete(record);
        }
    });
    return id;
}

void IosStore::complete(const Json& record) {
    owned().push_back(record);
    save();
    dispatchEventWith(PURCHASE_SUCCEEDED, false, record);
}

std::optional<Json> IosStore::takeDeferred(const std::string& transactionId) {
    Json& deferred = kept("deferred");
    auto it = deferred.find(transactionId);
    if (it == deferred.end()) return std::nullopt;
    Json record = *it;
    deferred.erase(it);
    save();
    return record;
}

bool IosStore::approveDeferred(const std::string& transactionId) {
    auto record = takeDeferred(transactionId);
    if (!record) return false;
    complete(*record);
    return true;
}

bool IosStore::declineDeferred(const std::string& transactionId) {
    auto record = takeDeferred(transactionId);
    if (!record) return false;
    (*record)["error"] = "declined";
    dispatchEventWith(PURCHASE_FAILED, false, *record);
    return true;
}

std::string IosStore::appReceipt() {
    return platform::core::Base64::encode(stringify(Json{{"store", "stand-in"}, {"transactions", owned()}}));
}

bool IosStore::finishTransaction(const std::string& transactionId) {
    Json& list = owned();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (readText(*it, "transactionId") == transactionId) {
            list.erase(it);
            save();
            return true;
        }
    }
    return false;
}

}  // namespace platform::device
