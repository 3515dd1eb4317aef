#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace platform::device {

using platform::json::Json;

// When a stand-in answers a call, as a script says: `"delayMs": N` answers N ms later on the
// runtime's clock (default 0: on the loop's next turn, never inside the call, as a real device
// answers), `"never": true` never answers. The answers still pending when the owner goes away are
// cancelled, so no answer reaches a destroyed object.
class ScriptedAnswers {
public:
    ScriptedAnswers() = default;
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // Schedules `answer` per the timing keys of `script`; returns false when it never answers.
    bool schedule(const Json& script, std::function<void()> answer);
    void schedule(std::int64_t delayMs, std::function<void()> answer);
    void cancelAll() { pending_.clear(); }
    std::size_t pending() const;

private:
    std::list<platform::core::TimeoutHandle> pending_;
};

}  // namespace platform::device
