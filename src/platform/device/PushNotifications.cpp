#include "platform/device/PushNotifications.h"

namespace platform::device {

using namespace platform::json;

PushNotifications::PushNotifications(const DeviceSettings& settings) : script_(settings.section("push")) {}

void PushNotifications::registerForPush(const std::string& projectId) {
    const std::string outcome = readText(script_, "outcome", "token");
    if (outcome == "none") return;
    std::string token = readText(script_, "token", "stand-in-push-token-" + projectId);
    std::string reason = readText(script_, "reason", "registration failed");
    answers_.schedule(script_, [this, outcome, token, reason] {
        if (outcome == "failed")
            dispatchEventWith(FAILED, false, reason);
        else if (outcome == "disabled")
            dispatchEventWith(DISABLED);
        else
            dispatchEventWith(TOKEN, false, token);
    });
}

}  // namespace platform::device
