#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// Sends analytics events as custom app events of the social network: each `call` makes one
// record and posts it, alone in its list, to the app's "activities" on the Graph through the
// social-network facade (with the facade's token, "" for a guest). Fire and forget: nothing
// waits for the answer, nothing is retried, and a failed post never reaches the caller. Each
// call also writes one debug-trace line, "app event <name> <action> <parameters>" (never the
// token).
class AppEvents {
public:
    using Json = platform::json::Json;

    static constexpr const char* EVENT = "CUSTOM_APP_EVENTS";

    static AppEvents& getInstance();

    void call(const std::string& event, const std::string& action = "", const Json& params = nullptr);

    // The record of one event: `_eventName`, `_appVersion` (the launch parameters' build, "-1"
    // without one), `_logTime` (the runtime's wall clock in whole seconds), `action` when it is
    // not empty, then every parameter under its own name (replacing a key of the same name).
    static Json record(const std::string& event, const std::string& action, const Json& params);
    // The Graph path of the posts: the facade's app id followed by "/activities".
    static std::string path();

    AppEvents(const AppEvents&) = delete;
    AppEvents& operator=(const AppEvents&) = delete;

private:
    AppEvents() = default;
};

}  // namespace zelvo
