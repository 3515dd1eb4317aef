/*
 * Builds a repeating timer from one-shot runtime timeouts: each tick sets the next from its
 * planned due time, and scheduled_ holds the pending one's id or 0.
 */
#include "platform/core/Timer.h"

#include <algorithm>

namespace platform::core {

Timer::Timer(std::int64_t delayMs, int repeatCount)
    : runtime_(&Runtime::get()), life_(runtime_->lifeToken()), delay_(std::max<std::int64_t>(0, delayMs)),
      repeatCount_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::delay(std::int64_t ms) {
    delay_ = std::max<std::int64_t>(0, ms);
    if (running()) {
        stop();
        start();
    }
}

void Timer::start() {
    if (running() || life_.expired()) return;
    schedule(runtime_->nowMs() + delay_);
}

void Timer::stop() {
    if (scheduled_ != 0 && !life_.expired()) runtime_->clearTimeout(scheduled_);
    scheduled_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::schedule(std::int64_t dueMs) {
    due_ = dueMs;
    scheduled_ = runtime_->setTimeout(dueMs - runtime_->nowMs(), [this] { tick(); });
}

void Timer::tick() {
    scheduled_ = 0;
    ++currentCount_;
    const std::int64_t due = due_;
    // Arm the next tick before the listeners run, so a listener's stop() or reset() wins.
    bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Counting from the planned time absorbs lateness: due at 1000, run at 1030 with delay 100,
    // the next waits 70 ms. The minimum of 1 keeps a zero delay from ticking for ever at one
    // virtual instant.
    if (!complete) schedule(due + std::max<std::int64_t>(1, delay_));
    // Without this, a TIMER listener could destroy the timer before the second dispatch.
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
    dispatchEventWith(TIMER);
    if (complete) dispatchEventWith(TIMER_COMPLETE);
}

}  // namespace platform::core
