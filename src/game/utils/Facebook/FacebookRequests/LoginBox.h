#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/SocialSdk.h"
#include "platform/json/Json.h"

namespace zelvo {

// Asks the player for permissions (a login with the comma-separated `scope`) and answers the
// first permission event of the SDK that follows, whichever request caused it: the result is
// one entry {permission, status "granted"} per name the event lists (never null), the error
// {code, message} when the event carries both, else an empty record. `next` hears once.
class LoginBox : public std::enable_shared_from_this<LoginBox> {
public:
    using Json = platform::json::Json;
    using Callback = std::function<void(const Json& result, const Json& error)>;

    static std::shared_ptr<LoginBox> start(std::string scope, Callback next);

    // Made by `start`, which asks the SDK.
    LoginBox(std::string scope, Callback next);

    using PermissionEvent = platform::device::SocialSdk::PermissionEvent;

    // Waits for the first of the SDK's permission events (updated or failed), then stops
    // listening to both and hands on whether it was an update and what the event carries. The
    // waiting listeners hold `heard`; they go with the SDK.
    static void awaitPermissionEvent(platform::device::SocialSdk& sdk,
                                     std::function<void(bool updated, const PermissionEvent& event)> heard);

private:
    void answer(const PermissionEvent& event);

    std::string scope_;
    Callback next_;
};

}  // namespace zelvo
