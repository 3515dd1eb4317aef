#pragma once

#include <cstdint>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The digit layer of the horoscope preview: while it plays, a new digit every 200 ms.
// `stop` only forbids new digits: the one whose timer is armed still comes, and the digits
// shown finish their animation.
class HoroscopeNumbers : public platform::display::Sprite {
public:
    static constexpr std::int64_t NEW_NUBER = 200;

    void initClass() {}
    void play();
    void stop() { allowed_ = false; }
    bool playing() const { return allowed_; }
    // Whether the next digit's timer is armed.
    bool armed() const { return timer_.pending(); }

    void dispose() override;

private:
    void arm();
    void next();

    bool allowed_ = false;
    platform::core::TimeoutHandle timer_;
};

}  // namespace zelvo
