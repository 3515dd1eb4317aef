/*
 * Counts the waits down on each ENTER_FRAME and calls those that run out. A pass works on a list
 * moved out of `timers_`, because a called function may add waits or dispose of the timer
 * meanwhile.
 */
#include "utils/controllers/EnterFrameTimer.h"

#include <utility>

#include "platform/core/Runtime.h"

namespace zelvo {

namespace {
EnterFrameTimer*& latest() {
    static EnterFrameTimer* timer = nullptr;
    return timer;
}
}  // namespace

EnterFrameTimer::EnterFrameTimer() {
    latest() = this;
    addEventListener(ENTER_FRAME, [this] { onEnterFrame(); });
}

EnterFrameTimer::~EnterFrameTimer() {
    // Only the newest timer clears the pointer: destroying an older one leaves it, and destroying
    // the newest leaves null, not the one before.
    if (latest() == this) latest() = nullptr;
}

EnterFrameTimer* EnterFrameTimer::globalTimer() { return latest(); }

void EnterFrameTimer::addTimerFrames(int frames, std::function<void()> callBack) {
    if (disposed()) return;
    timers_.push_back(FrameWait{frames, std::move(callBack)});
}

void EnterFrameTimer::removeTimers(const FrameWait& wait) {
    if (!wait.callBack) return;
    // A failing function must not take the other waits with it.
    std::function<void()> fn = wait.callBack;
    if (auto* rt = platform::core::Runtime::current()) {
        rt->guard(fn, "frame wait");
    } else {
        fn();
    }
}

void EnterFrameTimer::onEnterFrame() {
    if (timers_.empty()) return;
    std::vector<FrameWait> counting = std::move(timers_);
    timers_.clear();  // waits added by the functions below gather here
    std::vector<FrameWait> kept;
    kept.reserve(counting.size());
    for (auto& wait : counting) {
        // A function called earlier in this pass may have disposed of the timer; the remaining
        // waits are then dropped uncalled.
        if (disposed()) return;
        // Counting comes before the test, so 3 frames give 2, 1, 0 and a call on the third.
        if (--wait.time <= 0) {
            removeTimers(wait);
        } else {
            kept.push_back(std::move(wait));
        }
    }
    if (disposed()) return;
    // Waits added during the pass go behind the older ones, which keeps the calling order.
    for (auto& added : timers_) kept.push_back(std::move(added));
    timers_ = std::move(kept);
}

void EnterFrameTimer::dispose() {
    timers_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
