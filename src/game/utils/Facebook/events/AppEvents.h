#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// Sends analytics events. Here: each event becomes one line of the debug trace
// ("app event <name> <action> <parameters>"); the posting to the social network's analytics
// grows around it.
class AppEvents {
public:
    static AppEvents& getInstance();

    void call(const std::string& event, const std::string& action = "",
              const platform::json::Json& params = nullptr);

    AppEvents(const AppEvents&) = delete;
    AppEvents& operator=(const AppEvents&) = delete;

private:
    AppEvents() = default;
};

}  // namespace zelvo
