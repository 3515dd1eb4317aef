#pragma once
// Bounded waits for integration tests: run the runtime's loop on the real clock until something
// happened or a deadline passed, and say what did not happen.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "Deadline.h"

namespace testsupport {

// Runs the loop until `done()` holds; fails (for ASSERT_TRUE/EXPECT_TRUE) after `deadlineMs`.
inline ::testing::AssertionResult waitUntil(platform::core::Runtime& rt, const std::function<bool()>& done,
                                            std::int64_t deadlineMs = kEventDeadlineMs,
                                            const std::string& what = "the condition") {
    if (rt.waitFor(done, deadlineMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " did not come within " << deadlineMs << " ms";
}

// Records the events of some types that a dispatcher sends, for waiting on and reading back.
// The dispatcher must outlive the log.
class EventLog {
  public:
    struct Entry {
        std::string type;
        std::any data;
    };

    EventLog(platform::core::EventDispatcher& source, const std::vector<std::string>& types)
        : source_(source) {
        for (const auto& type : types) {
            ids_.push_back(source_.addEventListener(type, [this](platform::core::Event& e) {
                entries_.push_back({e.type(), e.data()});
            }));
        }
    }
    ~EventLog() {
        for (auto id : ids_) source_.removeEventListener(id);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t count(const std::string& type) const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.type == type;
        return n;
    }
    // Waits until `type` was heard at least `n` times.
    ::testing::AssertionResult waitFor(platform::core::Runtime& rt, const std::string& type,
                                       std::size_t n = 1, std::int64_t deadlineMs = kEventDeadlineMs) {
        return waitUntil(
            rt, [&] { return count(type) >= n; }, deadlineMs, "event \"" + type + "\" x" + std::to_string(n));
    }

  private:
    platform::core::EventDispatcher& source_;
    std::vector<platform::core::ListenerId> ids_;
    std::vector<Entry> entries_;
};

}  // namespace testsupport
