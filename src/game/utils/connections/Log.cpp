#include "utils/connections/Log.h"

#include "utils/DebugTrace.h"

namespace zelvo {

namespace {
std::vector<Log::Record>& pending() {
    static std::vector<Log::Record> records;
    return records;
}
}  // namespace

void Log::sendLogToServer(const std::string& category, const platform::json::Json& message, const std::string& type,
                          double priority) {
    auto& records = pending();
    if (records.size() >= MAX_PENDING) records.erase(records.begin());
    records.push_back({platform::json::stringify(message), category, type, priority});
    DebugTrace::write("log " + category + "/" + type + ": " + records.back().message);
}

std::vector<Log::Record> Log::takePending() {
    std::vector<Log::Record> out;
    out.swap(pending());
    return out;
}

}  // namespace zelvo
