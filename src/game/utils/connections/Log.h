#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// Reports problems to the game server, fire and forget: each report becomes the command "LOG"
// of the command route, queued with the game's commands. Nothing is kept on the device, and a
// failed report is neither retried nor reported again.
//
// Records of one message (same category, type and message name) go out at most once in
// SAME_MESSAGE_INTERVAL_MS; the first one after that carries how many were left out meanwhile
// (an object message gains the field "left_out", a text ends with " (left_out: n)", another value
// becomes {"message": value, "left_out": n}), so that a flood of bad
// answers or events never becomes a flood of log requests.
class Log {
public:
    static constexpr const char* CATEGORY_CLIENT = "CLIENT";
    static constexpr const char* CATEGORY_SERVER_RESPONSE = "SERVER";
    static constexpr const char* SOCKET = "SOCKET";
    static constexpr const char* USER_INIT = "USER_INIT";
    static constexpr const char* CATEGORY_URL_REQUEST = "URL_REQUEST";
    static constexpr const char* CATEGORY_TEST_VARS = "TEST_VARS";
    static constexpr const char* CATEGORY_ERRORS = "ERRORS";
    static constexpr const char* CATEGORY_FACEBOOK = "FACEBOOK";
    static constexpr const char* CATEGORY_STORE = "STORE";
    static constexpr const char* CATEGORY_PAYMENT_DEBUG = "PAYMENT_DEBUG";
    static constexpr const char* CATEGORY_FLASH_CRASH = "CLIENT_CRASH";
    static constexpr const char* TYPE_RESPONSE = "RESPONSE";
    static constexpr const char* LEFT_OUT = "left_out";
    static constexpr std::int64_t SAME_MESSAGE_INTERVAL_MS = 60'000;

    Log() = delete;

    // Sends `message` as JSON text (an object as a JSON object, a text as a quoted JSON string)
    // with its category, type and priority. The access token and the social-network token are
    // replaced by "***" wherever they occur in the text.
    static void sendLogToServer(const std::string& category, const platform::json::Json& message,
                                const std::string& type, double priority = 10);
    // Does nothing.
    static void setLog(const std::string& category, const platform::json::Json& message, const std::string& type,
                       double priority = 10);

    // The text with every occurrence of the current access token and social-network token hidden.
    static std::string hideTokens(std::string text);
};

}  // namespace zelvo
