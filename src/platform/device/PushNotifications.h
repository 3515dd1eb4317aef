#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/ScriptedAnswers.h"

namespace platform::device {

// Push-notification registration. `registerForPush` answers with one of three events, as the
// settings "push" say: {"outcome": "token" (default) | "failed" | "disabled" | "none",
// "token": "...", "delayMs": N}; "none" (or "never": true) gives no answer at all, like a device
// without a push service.
class PushNotifications : public platform::core::EventDispatcher {
public:
    static constexpr const char* TOKEN = "token";        // data: the token text
    static constexpr const char* FAILED = "failed";      // data: a reason text
    static constexpr const char* DISABLED = "disabled";  // notifications disabled in the settings

    explicit PushNotifications(const DeviceSettings& settings = DeviceSettings::global());

    void registerForPush(const std::string& projectId);
    // Replaces the script (tests).
    void script(Json script) { script_ = std::move(script); }

private:
    Json script_;
    ScriptedAnswers answers_;
};

}  // namespace platform::device
