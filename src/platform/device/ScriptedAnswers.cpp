#include "platform/device/ScriptedAnswers.h"

namespace platform::device {

bool ScriptedAnswers::schedule(const Json& script, std::function<void()> answer) {
    if (platform::json::readBool(script, "never")) return false;
    schedule(static_cast<std::int64_t>(platform::json::readInt(script, "delayMs", 0)), std::move(answer));
    return true;
}

void ScriptedAnswers::schedule(std::int64_t delayMs, std::function<void()> answer) {
    // Drop handles of answers already given.
    pending_.remove_if([](const platform::core::TimeoutHandle& h) { return !h.pending(); });
    pending_.emplace_back(delayMs, std::move(answer));
}

std::size_t ScriptedAnswers::pending() const {
    std::size_t n = 0;
    for (const auto& h : pending_) n += h.pending() ? 1 : 0;
    return n;
}

}  // namespace platform::device
