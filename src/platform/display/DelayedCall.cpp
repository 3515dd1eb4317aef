#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace platform::display {

namespace {
// Sums of frame times (0.020 + 0.021 + ...) miss their target by rounding; within this, they hit.
constexpr double kEpsilon = 1e-9;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> call, double delay, bool inFrames)
    : call_(std::move(call)), total_(std::max(0.0, delay)), inFrames_(inFrames) {}

void DelayedCall::reset(std::function<void()> call, double delay, bool inFrames) {
    call_ = std::move(call);
    total_ = std::max(0.0, delay);
    inFrames_ = inFrames;
    current_ = 0;
    done_ = false;
}

void DelayedCall::advanceTime(double seconds) {
    if (done_) return;
    current_ += inFrames_ ? 1.0 : seconds;
    if (current_ + kEpsilon < total_) return;
    bool last = repeatCount_ == 1;
    if (!last) {
        if (repeatCount_ > 1) --repeatCount_;
        current_ = std::max(0.0, current_ - total_);
    } else {
        current_ = total_;
        done_ = true;
    }
    // Keep the function alive while it runs: it may reset this call.
    std::function<void()> fn = call_;
    if (fn) fn();
    if (done_) dispatchEventWith(REMOVE_FROM_JUGGLER);
}

}  // namespace platform::display
