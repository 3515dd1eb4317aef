#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"

namespace platform::core {

// A repeating timer on the runtime's clock. Every `delay` ms it counts up `currentCount` and
// dispatches "timer"; after `repeatCount` ticks (0 = for ever) it stops and dispatches
// "timerComplete". Ticks keep their cadence: each is due one delay after the previous one was due.
// Destroying the timer cancels it.
class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit Timer(std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;

    std::int64_t delay() const { return delay_; }
    // Changing the delay of a running timer restarts its current wait.
    void delay(std::int64_t ms);
    int repeatCount() const { return repeatCount_; }
    void repeatCount(int count) { repeatCount_ = count; }
    int currentCount() const { return currentCount_; }
    bool running() const { return scheduled_ != 0; }

    // Starts counting; no effect while running.
    void start();
    // Stops counting; the count is kept.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void schedule(std::int64_t dueMs);
    void tick();

    Runtime* runtime_;
    std::weak_ptr<void> life_;
    std::int64_t delay_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerId scheduled_ = 0;
    std::int64_t due_ = 0;
};

}  // namespace platform::core
