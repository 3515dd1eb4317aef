#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::core {
class Timer;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class StorePackage;

// The state of a special amulet the player has running: the owned badge and the time left,
// counted down from what the player's special-amulet list held when the state was built (an hour
// when the list has no such amulet). The text is empty for the first second; the count ends on
// "0 sec left" and the state does not change by itself (the list's own expiry rebuilds the
// column).
class AmuletWithTimer : public platform::display::Sprite {
public:
    static constexpr std::int64_t DEFAULT_LEFT = 3600;
    static constexpr std::int64_t TICK_MS = 1000;

    void initClass(const std::shared_ptr<StorePackage>& package);

    std::int64_t timeLeft() const { return left_; }
    bool counting() const;
    const std::shared_ptr<platform::canvas::GpuTextField>& timerText() const { return text_; }
    const std::shared_ptr<platform::display::Image>& ownedBadge() const { return owned_; }

    void dispose() override;

private:
    void tick();
    void stopTimer();

    std::shared_ptr<platform::display::Image> owned_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<platform::core::Timer> timer_;
    std::int64_t left_ = DEFAULT_LEFT;
};

}  // namespace zelvo
