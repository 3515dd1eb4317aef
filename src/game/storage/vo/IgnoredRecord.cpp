/*
 * Wraps an ignored server value and the text describing it in one client-category log message of
 * response type.
 */
#include "storage/vo/IgnoredRecord.h"

#include "utils/connections/Log.h"

namespace zelvo {

void logIgnoredRecord(const std::string& what, const platform::json::Json& value) {
    Log::sendLogToServer(Log::CATEGORY_CLIENT, platform::json::Json{{"message", what}, {"response", value}},
                         Log::TYPE_RESPONSE, 5);
}

}  // namespace zelvo
