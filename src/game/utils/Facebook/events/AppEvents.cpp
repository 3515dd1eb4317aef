/*
 * Traces each event, then wraps it in a record and posts it through the application's facade. The
 * single instance has no fields, so calls share no state and need no order.
 */
#include "utils/Facebook/events/AppEvents.h"

#include <cmath>
#include <cstdint>

#include "platform/core/Runtime.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

namespace pj = platform::json;

AppEvents& AppEvents::getInstance() {
    static AppEvents instance;
    return instance;
}

std::string AppEvents::path() { return FacebookConnect::APP_ID() + "/activities"; }

AppEvents::Json AppEvents::record(const std::string& event, const std::string& action, const Json& params) {
    auto* rt = platform::core::Runtime::current();
    const double now = rt ? rt->wallSeconds() : 0.0;
    Json out = Json::object();
    out["_eventName"] = event;
    out["_appVersion"] = std::to_string(MainServerVars::FlashVersion());
    // Rounded down to whole seconds, 12.9 giving 12; without a runtime the time is 0.
    out["_logTime"] = static_cast<std::int64_t>(std::floor(now));
    if (!action.empty()) out["action"] = action;
    // Parameters go in last, so one named "action" replaces the argument's; null or any other
    // non-object adds nothing.
    if (params.is_object())
        for (const auto& [name, value] : params.items()) out[name] = value;
    return out;
}

void AppEvents::call(const std::string& event, const std::string& action, const Json& params) {
    DebugTrace::write("app event " + event + " " + action + " " + pj::stringify(params));
    auto* facebook = FacebookConnect::ofApplication();
    // The trace is already written here, so an event is traced even when there is no facade to
    // post it.
    if (!facebook) return;
    // The record goes as a list of one, turned into text because it travels as a form value.
    const Json list = Json::array({record(event, action, params)});
    // The facade adds its own token as `access_token`.
    facebook->graphRequest(path(),
                           {{"event", EVENT},
                            {"advertiser_tracking_enabled", "1"},
                            {"application_tracking_enabled", "1"},
                            {"custom_events", pj::stringify(list)}},
                           "POST", [](const platform::device::SocialSdk::GraphResponse&) {});
}

}  // namespace zelvo
