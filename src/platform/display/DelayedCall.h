#pragma once

#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"

namespace platform::display {

// Calls a function once `delay` seconds of the animation clock have passed (or every `delay`
// seconds, `repeatCount` times; 0 = for ever). Dispatches "removeFromJuggler" when done.
// Counting in frames (`inFrames`) makes `delay` a number of frames.
class DelayedCall : public core::EventDispatcher, public Animatable {
public:
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";

    DelayedCall(std::function<void()> call, double delay, bool inFrames = false);

    void advanceTime(double seconds) override;
    bool expired() const override { return done_; }

    // Sets the call back to its start, with a new function and delay.
    void reset(std::function<void()> call, double delay, bool inFrames = false);
    // Stops without calling.
    void cancel() { done_ = true; }

    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    bool isComplete() const { return done_; }
    int repeatCount() const { return repeatCount_; }
    void repeatCount(int n) { repeatCount_ = n; }

private:
    std::function<void()> call_;
    double total_;
    double current_ = 0;
    bool inFrames_;
    int repeatCount_ = 1;
    bool done_ = false;
};

}  // namespace platform::display
