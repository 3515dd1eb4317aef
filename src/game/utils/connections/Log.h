#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace zelvo {

// Reports problems to the game server, fire and forget. Records wait in a bounded queue until
// the command route takes them and sends them as "LOG"; the oldest are dropped when it is full.
class Log {
public:
    static constexpr const char* CATEGORY_CLIENT = "CLIENT";
    static constexpr const char* CATEGORY_SERVER_RESPONSE = "SERVER";
    static constexpr const char* SOCKET = "SOCKET";
    static constexpr const char* USER_INIT = "USER_INIT";
    static constexpr const char* TYPE_RESPONSE = "RESPONSE";
    static constexpr std::size_t MAX_PENDING = 200;

    // One log record as the server receives it; `message` is the JSON text of the reported value.
    struct Record {
        std::string message;
        std::string category;
        std::string type;
        double priority = 10;
    };

    Log() = delete;

    static void sendLogToServer(const std::string& category, const platform::json::Json& message,
                                const std::string& type, double priority = 10);
    // Hands over the records queued so far and empties the queue.
    static std::vector<Record> takePending();
};

}  // namespace zelvo
