#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::display {
class Tween;
}

namespace zelvo {

// The number on show of a balance line and its count: shown at once, or counted to a target over
// one second with a quadratic ease-out, rounded (halves upward) on every display frame. A new count
// replaces a running one; showing a number at once stops the count.
class BalanceCount : public std::enable_shared_from_this<BalanceCount> {
public:
    static constexpr double COUNT_SECONDS = 1.0;

    explicit BalanceCount(std::function<void(std::int32_t)> show) : show_(std::move(show)) {}
    ~BalanceCount();

    std::int32_t value() const { return value_; }
    // True while a count may still change the number on show.
    bool counting() const { return counting_; }

    // Shows the number at once and stops a running count.
    void showNow(std::int32_t value);
    // Counts from the number on show to the target.
    void countTo(std::int32_t target);
    // Stops a running count, leaving the number on show.
    void stop();

private:
    void step();

    std::function<void(std::int32_t)> show_;
    std::int32_t value_ = 0;
    bool counting_ = false;
    // The count record: the value being counted.
    std::shared_ptr<double> record_ = std::make_shared<double>(0);
    std::shared_ptr<platform::display::Tween> tween_;
};

}  // namespace zelvo
