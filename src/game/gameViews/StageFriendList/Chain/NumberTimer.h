#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::core {
class Timer;
}

namespace zelvo {

// The countdown of the chain's waits: "0:" and the seconds in two digits (0:60, 0:09, 0:00), in a
// 200 x 30 text. It ticks every second from its creation, at most 60 times: each tick shows the
// count, then counts one down; at 0 or below the countdown ends and calls its end callback once.
// The text is empty until the count is first shown.
class NumberTimer : public platform::display::Sprite {
public:
    static constexpr std::int64_t TICK_MS = 1000;
    static constexpr int MAX_TICKS = 60;
    static constexpr int START_COUNT = 60;

    NumberTimer();
    ~NumberTimer() override;

    int time() const { return count_; }
    // The count (a negative one becomes 0), shown at once.
    void time(int value);
    void fontSize(double size);
    void endTime(std::function<void()> callback) { end_ = std::move(callback); }
    // Stops the ticks and calls the end callback, if any (only the first time).
    void stopTime();

    // "0:" and the count with two digits.
    static std::string format(int count);

    const std::shared_ptr<platform::canvas::GpuTextField>& field() const { return field_; }
    bool running() const;

    void dispose() override;

private:
    void tick();
    void show();

    int count_ = START_COUNT;
    bool ended_ = false;
    std::function<void()> end_;
    std::shared_ptr<platform::canvas::GpuTextField> field_;
    std::shared_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId tickListener_ = 0;
};

}  // namespace zelvo
